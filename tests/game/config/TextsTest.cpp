#include "game/config/Texts.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/canvas/text/Label.h"
#include "game/config/WorldParam.h"
#include "game/config/texts/ConfigCacheBookName.h"
#include "game/config/texts/ConfigMulFAQ.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/config/texts/ConfigTimeZone.h"
#include "game/events/CountedText.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/support/GameTest.h"
#include "support/SourceFolder.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;

class Texts : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetTable("mul_language",
                 {"wordKey\tlanEn\tlanFr", "^text_a\tSummer {0}\tÉTÉ {0} {1}", "^text_b\tEnglish\t", "^text_c\t\t"});
        SetTable("resources_excerpt_language", {"wordKey\tlanEn", "^text_c\tBuilt in {0}"});
        User().m_curLanguage.SetValue(ELanguageType::FR);
    }
};

TEST_F(Texts, FallBackOnEnglishAndThenOnTheBuiltInTable) {
    EXPECT_EQ(Text("^text_a", 1), "ÉTÉ 1 {1}");
    EXPECT_EQ(TextInCase("^text_a", EMulTextType::FirstUpper, {"A", "B"}), "Été a b");
    EXPECT_EQ(Text("^text_b"), "English");
    EXPECT_EQ(Text("^text_c", "x"), "Built in x");
    EXPECT_EQ(TryText("plain {0}", {1}), "plain {0}");
    User().m_curLanguage.SetValue(ELanguageType::IT);
    EXPECT_EQ(TryText("^text_a"), "Summer {0}");
    EXPECT_THAT(TakeErrors(), ElementsAre());

    EXPECT_EQ(Text("^text_missing"), "");
    EXPECT_EQ(TakeErrors().Count(), 2);
    EXPECT_EQ(Config::Get()->mul_language->getTextValue("^text_missing", "default"), "default");
    EXPECT_THAT(TakeErrors(), ElementsAre("#ERR#加载多语言配置出错^text_missing"));
}

TEST_F(Texts, LabelsFollowTheLanguage) {
    const Ref<Label> label = Node::Create("label")->Add<Label>();
    label->SetText("^text_a", 1, 2);
    EXPECT_EQ(label->Text(), "ÉTÉ 1 2");
    User().m_curLanguage.SetValue(ELanguageType::EN);
    EXPECT_EQ(label->Text(), "Summer 1");
}

// A size the player reads takes the language's decimal mark: "4,49 Mo" in French, "4.49 MB" in English.
TEST_F(Texts, ANumberShownToThePlayerTakesTheLanguagesDecimalMark) {
    EXPECT_EQ(ShownNumber("4.49"), "4,49");
    for (const auto& [language, shown] : {std::pair{ELanguageType::EN, "4.49"}, std::pair{ELanguageType::GE, "4,49"},
                                          std::pair{ELanguageType::RU, "4,49"}, std::pair{ELanguageType::ID, "4,49"}}) {
        User().m_curLanguage.SetValue(language);
        EXPECT_EQ(ShownNumber("4.49"), shown) << EnumName(language);
    }
    EXPECT_EQ(ShownNumber("12"), "12");
}

TEST_F(Texts, OnlyAnAbsentWorldParameterGivesTheDefault) {
    SetTable("world_param", {"Key\tValue", "word\tabc", "empty\t", "three\t1,a,3"});
    EXPECT_EQ(WorldParam("word", 5), 0);
    EXPECT_EQ(WorldParam("absent", 0.5f), 0.5f);
    EXPECT_EQ(WorldParam("empty", "default"), "");
    EXPECT_THAT(WorldParam("empty", List<int>{1}), ElementsAre());
    EXPECT_THAT(WorldParam("three", List<int>()), ElementsAre(1, 0, 3));
    EXPECT_EQ(WorldParam("three", Vec3()), Vec3(1, 0, 3));
    EXPECT_EQ(Config::Get()->world_param->GetActivityCoverValue("word", ""), "abc");
}

TEST_F(Texts, SmallTablesBuildTheirIndexes) {
    const Config& config = *Config::Get();
    SetTable("resources_time_zone", {"regCountry\tzoneId", "IN\tGMT+5:30", "US\tGMT-5"});
    EXPECT_EQ(config.resources_time_zone->GetOffsetHour("IN"), 0);
    EXPECT_EQ(config.resources_time_zone->GetOffsetHour("US"), -5);
    EXPECT_EQ(TakeErrors().Count(), 1);

    SetTable("mul_faq", {"id\ttype\torder", "1\tpay\t1", "2\tread\t9", "3\tpay\t2"});
    EXPECT_EQ(config.mul_faq->configMulFAQs["pay"].front()->id, 3);

    SetTable("cache_book_name", {"globalName\tenBookName", "salt\tSalt"});
    EXPECT_EQ(config.cache_book_name->GetBookName("salt"), "");
    User().m_curLanguage.SetValue(ELanguageType::ID);
    EXPECT_EQ(config.cache_book_name->GetBookName("salt"), "Salt");
}

/// The places a text fills in, "{0}" and the like.
List<std::string> PlacesOf(const std::string& text) {
    List<std::string> places;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const std::size_t end = text.find('}', at);
        if (end == std::string::npos) break;
        std::string place = text.substr(at, end - at + 1);
        if (!places.Contains(place)) places.push_back(std::move(place));
    }
    std::sort(places.begin(), places.end());
    return places;
}

class ShippedTexts : public GameTest {};

// A text worded for a count of one ("_singular") or of more ("_complex") stands in for the text of its key: that key
// has a row, the wording is written in every language, and it fills in the same numbers. Otherwise a count of one
// would show English on another screen, or lose a number that the other count shows. Russian words the counts that
// end in 2 to 4 (but 12 to 14) in a third way, so the row of the other counts has a "_few" row beside it, written in
// Russian; the other languages never read it.
TEST_F(ShippedTexts, EveryWordingForACountHasItsKeyEveryLanguageAndTheSamePlaces) {
    constexpr std::string_view Endings[] = {"_singular", "_complex"};
    const auto& texts = *Config::Get()->mul_language;
    int counted = 0;
    for (const auto& [key, row] : texts.values()) {
        for (const std::string_view ending : Endings) {
            if (!key.ends_with(ending)) continue;
            ++counted;
            // The limited tasks name their other wording "_plural".
            const std::string plain = key.substr(0, key.size() - ending.size());
            const auto base = texts.Find(plain) ? texts.Find(plain) : texts.Find(plain + "_plural");
            if (!base) {
                ADD_FAILURE() << key << " has no row for the key it words";
                continue;
            }
            const std::pair<const std::string&, const std::string&> columns[] = {
                {row->lanEn, base->lanEn}, {row->lanSp, base->lanSp}, {row->lanFr, base->lanFr},
                {row->lanGe, base->lanGe}, {row->lanPo, base->lanPo}, {row->lanRu, base->lanRu},
                {row->lanId, base->lanId}};
            for (const auto& [worded, other] : columns) {
                EXPECT_FALSE(worded.empty()) << key << " lacks a language";
                if (!other.empty()) {
                    EXPECT_EQ(PlacesOf(worded), PlacesOf(other)) << key << ": " << worded;
                }
            }
            const std::string& many = ending == "_complex" ? key : base->wordKey;
            const auto few = texts.Find(many + "_few");
            if (!few || few->lanRu.empty()) {
                ADD_FAILURE() << many << " has no Russian row for a count of few";
                continue;
            }
            EXPECT_EQ(PlacesOf(few->lanRu), PlacesOf(base->lanRu)) << many << "_few: " << few->lanRu;
        }
    }
    EXPECT_GT(counted, 30) << "the shipped texts were not loaded";
}

// Russian words 1, 21 and 31 as one, 2 to 4 and 22 to 24 as few, and 0, 5 to 20 and 25 to 30 as many; the other
// languages keep their two wordings, French and Portuguese naming none as one.
TEST_F(ShippedTexts, EachLanguageWordsACountByItsOwnRule) {
    struct Case {
        ELanguageType language;
        int count;
        const char* coins;
        const char* task;
    };
    const Case cases[] = {
        {ELanguageType::RU, 1, "R-монета", "Прочитайте 1 главу"},
        {ELanguageType::RU, 2, "R-монеты", "Прочитайте 2 главы"},
        {ELanguageType::RU, 5, "R-монет", "Прочитайте 5 глав"},
        {ELanguageType::RU, 11, "R-монет", "Прочитайте 11 глав"},
        {ELanguageType::RU, 12, "R-монет", "Прочитайте 12 глав"},
        {ELanguageType::RU, 21, "R-монета", "Прочитайте 21 главу"},
        {ELanguageType::RU, 22, "R-монеты", "Прочитайте 22 главы"},
        {ELanguageType::RU, 25, "R-монет", "Прочитайте 25 глав"},
        {ELanguageType::RU, 0, "R-монет", "Прочитайте 0 глав"},
        {ELanguageType::EN, 1, "R coin", "Read 1 chapter"},
        {ELanguageType::EN, 2, "R coins", "Read 2 chapters"},
        {ELanguageType::EN, 22, "R coins", "Read 22 chapters"},
        {ELanguageType::FR, 0, "pièce R", "Lisez 0 chapitre"},
        {ELanguageType::FR, 3, "pièces R", "Lisez 3 chapitres"},
        {ELanguageType::GE, 2, "R-Münzen", "Lies 2 Kapitel"},
    };
    for (const Case& c : cases) {
        User().m_curLanguage.SetValue(c.language);
        EXPECT_EQ(CountedText("^text_rcoin", c.count, {}), c.coins) << EnumName(c.language) << " " << c.count;
        EXPECT_EQ(CountedText("^text_new_task_des7", c.count, {c.count}), c.task) << EnumName(c.language);
    }
    User().m_curLanguage.SetValue(ELanguageType::RU);
    EXPECT_EQ(Text(CountedKey("^text_prop_name1", "^text_prop_name1_complex", 3)), "Алмаза");
    EXPECT_EQ(Text(CountedKey("^text_prop_name1", "^text_prop_name1_complex", 31)), "Алмаз");
    // A key without a row for few is read in its wording of many.
    EXPECT_EQ(CountedKey("^text_day", "^text_days", 2), "^text_days");
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

/// The words of a text, each with whether it begins a sentence and whether an apostrophe ends it ("t'", "t’").
struct Word {
    std::string letters;
    bool startsSentence = false;
    bool elided = false;
};

List<Word> WordsOf(std::string_view text) {
    List<Word> words;
    Word word;
    bool sentence = true;
    const auto finish = [&](bool elided) {
        if (!word.letters.empty()) words.push_back({word.letters, word.startsSentence, elided});
        word.letters.clear();
    };
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = Strings::Decode(text, at);
        if (Strings::IsLetter(character) || Strings::IsDigit(character)) {
            if (word.letters.empty()) word.startsSentence = sentence;
            Strings::Append(word.letters, character);
            sentence = false;
            continue;
        }
        finish(character == U'\'' || character == U'\u2019');
        if (std::u32string_view(U".!?:\n").find(character) != std::u32string_view::npos) sentence = true;
    }
    finish(false);
    return words;
}

// A membership's name is filled into the sentences that name it, and each language writes the name in one case:
// German with its article in the nominative ("die Diamantkarte"), Russian in the genitive ("алмазной карты"). So a
// sentence gives the name a place of that case: not after a German preposition that asks for the dative ("Inhaber von
// die Diamantkarte"), nor right after a Russian imperative, which asks for the accusative ("Получите алмазной карты").
TEST_F(ShippedTexts, AMembershipsNameStandsWhereItsCaseIsRight) {
    const std::string_view sentences[] = {"^text_rebate_vip_only", "^text_rebate_acquire_tip",
                                          "^text_collect_own_identity"};
    const std::string_view names[] = {"^text_name_vippass", "^text_name_readingreward", "^text_name_diamondcard"};
    const std::regex dative(R"((^|[^\w])(von|mit|aus|bei|nach|seit|zu) (der|die|das) )");
    for (const std::string_view key : sentences) {
        for (const std::string_view nameKey : names) {
            User().m_curLanguage.SetValue(ELanguageType::GE);
            const std::string german = Text(key, Text(nameKey));
            EXPECT_FALSE(std::regex_search(german, dative)) << german;
            User().m_curLanguage.SetValue(ELanguageType::RU);
            const std::string name = Text(nameKey), russian = Text(key, name);
            for (std::size_t at = russian.find(name); at != std::string::npos; at = russian.find(name, at + 1)) {
                const List<Word> before = WordsOf(std::string_view(russian).substr(0, at));
                EXPECT_TRUE(before.empty() || !before.back().letters.ends_with("те")) << russian;
            }
        }
    }
}

// The game does not know the player's sex, so no text guesses it. The names a player earns and wears (achievements,
// medals, titles, and the same as items) name a deed or a quality, not a person of one sex ("Lectura de medianoche",
// not "Lectora de medianoche"); the player does not speak of themselves in a Russian past of one sex ("Я прочитал"),
// nor thank in Portuguese with "obrigado" on a button the player taps. The avatars that show a person are named for
// that person, and stay so.
TEST_F(ShippedTexts, NoTextGuessesThePlayersSex) {
    const std::regex earned(
        R"(\^text_(achievement_name|medal-?|title-?)\d+|\^text_prop_name(5\d\d\d|6\d\d\d|801|901))");
    struct Persons {
        ELanguageType language;
        List<std::string_view> words;
    };
    const Persons persons[] = {
        {ELanguageType::SP, {"lector", "lectora", "viajero", "guardián", "guardiana", "tejedor", "tejedora"}},
        {ELanguageType::FR, {"lecteur", "lectrice", "voyageur", "gardien", "tisseur", "tourneur", "heureux"}},
        {ELanguageType::GE,
         {"leser", "mitternachtsleser", "reisende", "hüter", "geschichtenweber", "seitenwender", "herzensgeber"}},
        {ELanguageType::PO, {"leitor", "leitora", "guardião", "guardiã", "tecelão", "tecelã"}},
        {ELanguageType::RU, {"читатель", "путешественник", "хранитель", "ткач", "листатель"}},
    };
    const std::regex russianPast(R"((^|[ ,])Я [^ .,]+л[а]?[ ,.(])");
    const std::regex thanks(R"(^(Não|Sim), obrigad[oa]$)");
    int names = 0;
    for (const auto& [key, row] : Config::Get()->mul_language->values()) {
        EXPECT_FALSE(std::regex_search(row->lanRu, russianPast)) << key << ": " << row->lanRu;
        EXPECT_FALSE(std::regex_search(row->lanPo, thanks)) << key << ": " << row->lanPo;
        if (!std::regex_match(key, earned)) continue;
        ++names;
        for (const Persons& language : persons) {
            const std::string& name = row->In(language.language);
            for (const Word& word : WordsOf(name))
                EXPECT_FALSE(language.words.Contains(Strings::ToLower(word.letters)))
                    << key << " (" << EnumName(language.language) << "): " << name;
        }
    }
    EXPECT_GT(names, 15) << "the earned names were not found";
}

// The game speaks to the player in one register for each language, the one most of its texts use: "vous", "du",
// "tú", "você", "вы" and "kamu". A window whose texts mix the two reads as two voices. Each language's words of the
// other register that the game's own texts never hold (its imperatives are not listed, they cannot be told apart from
// other forms by their letters alone) are looked for in every text of the game and of the service; the books'
// folders are left out, as a character there may speak to another as she likes.
TEST_F(ShippedTexts, SpeakToThePlayerInOneRegisterForEachLanguage) {
    struct Register {
        std::string_view language;
        List<std::string_view> words;
        /// A word that is written in capitals: then it is only of that register inside a sentence ("Sie" begins a
        /// sentence about her too).
        bool capitals = false;
    };
    const Register others[] = {
        {"fr", {"tu", "te", "t'", "toi", "ta", "tes", "tienne"}},
        {"ge", {"Sie", "Ihnen", "Ihr", "Ihre", "Ihren", "Ihrem", "Ihrer", "Ihres"}, true},
        {"sp", {"usted", "ustedes"}},
        {"po", {"tu", "te", "ti", "teu", "tua", "teus", "tuas", "contigo"}},
        {"ru",
         {"ты", "тебя", "тебе", "тобой", "твой", "твоя", "твоё", "твое", "твои", "твоего", "твоей", "твоим", "твоих",
          "твоему", "твою", "твоими"}},
        {"id", {"anda"}},
    };
    const std::filesystem::path content = SourceFolderHolding("content/platform") / "content";
    int texts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        const std::filesystem::path relative = entry.path().lexically_relative(content);
        if (entry.path().extension() != ".tsv" || *relative.begin() == "books") continue;
        std::ostringstream read;
        read << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        const List<std::string> lines = Strings::Split(Strings::Replace(read.str(), "\r", ""), '\n');
        const List<std::string> head = Strings::Split(lines.front(), '\t');
        // Texts are rows of a key and their languages; other tables only name them.
        if (head.empty() || head.front() != "key") continue;
        for (int line = 1; line < lines.Count(); ++line) {
            const List<std::string> cells = Strings::Split(lines[line], '\t');
            for (const Register& other : others) {
                const int column = head.IndexOf(std::string(other.language));
                if (column < 0 || !cells.HasIndex(column)) continue;
                ++texts;
                for (const Word& word : WordsOf(Strings::Replace(cells[column], "\\n", "\n"))) {
                    if (other.capitals && word.startsSentence) continue;
                    const std::string seen = other.capitals ? word.letters : Strings::ToLower(word.letters);
                    if (other.words.Contains(seen) || (word.elided && other.words.Contains(seen + "'")))
                        ADD_FAILURE() << relative.string() << ":" << line + 1 << " " << cells.front() << " ("
                                      << other.language << ") says \"" << word.letters << (word.elided ? "'" : "")
                                      << "\": " << cells[column];
                }
            }
        }
    }
    EXPECT_GT(texts, 10000) << "the texts were not found under " << content;
}

} // namespace
} // namespace Zandrel
