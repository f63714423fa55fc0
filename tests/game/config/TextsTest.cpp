#include "game/config/Texts.h"

#include "engine/canvas/text/Label.h"
#include "game/config/WorldParam.h"
#include "game/config/texts/ConfigCacheBookName.h"
#include "game/config/texts/ConfigMulFAQ.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/config/texts/ConfigTimeZone.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/GameTest.h"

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
// would show English on another screen, or lose a number that the other count shows.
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
        }
    }
    EXPECT_GT(counted, 30) << "the shipped texts were not loaded";
}

} // namespace
} // namespace Zandrel
