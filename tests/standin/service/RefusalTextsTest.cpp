#include <regex>

#include "game/net/records/HttpResultCode.h"
#include "standin/service/handlers/ServiceTexts.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int French = 4;
constexpr int German = 5;
constexpr int Russian = 8;
/// Chinese, which the service's texts do not hold.
constexpr int Untranslated = 1;

struct RefusalCase {
    const char* what;
    int id;
    std::string fields;
    int language;
    const char* message;
};

/// The folder above the build that holds the sources.
std::string SourceRoot() {
    std::string folder = Paths::Installation();
    while (!folder.empty() && folder != "/" && !Files::IsFolder(Files::Join(folder, "src/standin/service/handlers")))
        folder = Files::FolderOf(folder);
    return folder;
}

/// Every sentence that the service's code refuses with, thrown or worded for a reply, as written there: a `Format`
/// pattern keeps its places.
Dict<std::string, std::string> RefusalsInTheCode(const std::string& root) {
    static const std::regex refusal(R"re((?:Refusal|InLanguage)\(\s*(?:Format\(\s*)?"((?:[^"\\]|\\.)*)")re");
    Dict<std::string, std::string> sentences;
    const std::string folder = Files::Join(root, "src/standin/service");
    for (const std::string& file : Files::ListFilesRecursively(folder)) {
        if (!file.ends_with(".cpp") && !file.ends_with(".h")) continue;
        const std::string code = Files::Read(Files::Join(folder, file));
        for (std::sregex_iterator it(code.begin(), code.end(), refusal), end; it != end; ++it) {
            const std::string sentence = (*it)[1];
            // An empty one is caught inside the service; a text key is looked up by the client.
            if (!sentence.empty() && !sentence.starts_with('^') && !sentences.Contains(sentence))
                sentences.Set(sentence, "src/standin/service/" + file);
        }
    }
    return sentences;
}

int PlacesIn(std::string_view text) {
    int places = 0;
    for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++places;
    return places;
}

// A refusal whose sentence has no row comes in English on every other screen: each one the code can give has a
// row, with all seven languages, and as many places for its numbers in each.
TEST(RefusalTexts, EveryRefusalOfTheServiceHasARowInEveryLanguage) {
    const std::string root = SourceRoot();
    ASSERT_TRUE(Files::Exists(Files::Join(root, "content/standin/service/texts.tsv"))) << root;
    const List<std::string> lines =
        Strings::SplitNonEmpty(Files::Read(Files::Join(root, "content/standin/service/texts.tsv")), '\n');
    const List<std::string> header = Strings::Split(Strings::TrimEnd(lines.front()), '\t');
    const int english = header.IndexOf(std::string("en"));
    ASSERT_EQ(header.Count(), 8) << "a key and seven languages";
    Dict<std::string, List<std::string>> rows;
    for (const std::string& line : lines) {
        const List<std::string> cells = Strings::Split(Strings::TrimEnd(line), '\t');
        if (cells.HasIndex(english)) rows.Set(cells[english], cells);
    }
    const Dict<std::string, std::string> sentences = RefusalsInTheCode(root);
    EXPECT_GT(sentences.Count(), 200) << "the code was not found under " << root;
    for (const auto& [sentence, file] : sentences) {
        const List<std::string>* row = rows.Find(sentence);
        if (!row) {
            ADD_FAILURE() << file << ": \"" << sentence << "\" has no row in content/standin/service/texts.tsv";
            continue;
        }
        for (int column = 1; column < header.Count(); ++column) {
            const std::string cell = row->HasIndex(column) ? (*row)[column] : std::string();
            EXPECT_FALSE(cell.empty()) << "\"" << sentence << "\" lacks " << header[column];
            EXPECT_EQ(PlacesIn(cell), PlacesIn(sentence)) << "\"" << sentence << "\" in " << header[column];
        }
    }
}

class RefusalTextsTest : public LocalServiceTest {};

TEST_F(RefusalTextsTest, ARefusalIsWordedInTheRequestsLanguage) {
    const RefusalCase cases[] = {
        {"a chapter past the edition", 92, "'bookId':7,'chapterId':9", French, "Ce chapitre n'est pas encore sorti."},
        {"a chapter past the edition", 92, "'bookId':7,'chapterId':9", Russian, "Эта глава ещё не вышла."},
        {"a code typed wrong", 188, "'exchangeCode':'NO-SUCH'", French,
         "Un code ne contient que des lettres et des chiffres."},
        {"an unknown code", 188, "'exchangeCode':'NOSUCHCODE'", Russian, "Такой код неизвестен."},
        {"a language without texts", 92, "'bookId':7,'chapterId':9", Untranslated, "This chapter is not out yet."},
        {"a story not in the library", 92, "'bookId':999,'chapterId':1", French,
         "Cette histoire n'est pas dans la bibliothèque."},
        {"a nickname too short, with its numbers", 520, "'type':1,'nickName':'Ada','price':0", French,
         "Un pseudo compte de 4 à 25 caractères."},
        {"a signature too long, with its number", 520, "'type':3,'personalSign':'" + std::string(151, 'a') + "'",
         German, "Der Text ist länger als 150 Zeichen."},
        {"another player who is gone", 224, "'followUserId':987654", Russian, "Этого игрока больше нет."},
        {"a birthday to come", 520, "'type':2,'birthday':2000000000", French,
         "Cet anniversaire n'est pas un jour déjà passé."},
    };
    for (const RefusalCase& refusal : cases) {
        m_player.language = refusal.language;
        const Json reply = m_player.Send(refusal.id, refusal.fields);
        EXPECT_EQ(reply["code"].AsInt(), HttpResultCode::COMMON_ERROR) << refusal.what;
        EXPECT_EQ(reply["errorMsg"].AsString(), refusal.message) << refusal.what << " in " << refusal.language;
    }
}

// A sentence that no row holds, as a refusal added meanwhile would be, stays English rather than going missing.
TEST_F(RefusalTextsTest, ASentenceWithoutARowStaysInEnglish) {
    World& world = m_service->GetWorld();
    std::string worded, numbered;
    world.Transact([&] {
        worded = ServiceTexts::Refusal(world, "No row holds this sentence.", French);
        numbered = ServiceTexts::Refusal(world, "The text is longer than many characters.", French);
    });
    EXPECT_EQ(worded, "No row holds this sentence.");
    EXPECT_EQ(numbered, "The text is longer than many characters.") << "a place stands for a number only";
}

// Nothing to claim is a reply of its own code, which still records the day it was asked on.
TEST_F(RefusalTextsTest, AReplyThatRefusesButKeepsItsChangesIsWordedToo) {
    constexpr int ClaimLikeDiamonds = 549, NothingToClaim = 210;
    m_player.language = French;
    const Json reply = m_player.Send(ClaimLikeDiamonds);
    EXPECT_EQ(reply["code"].AsInt(), NothingToClaim);
    EXPECT_EQ(reply["errorMsg"].AsString(), "Les diamants des j'aime du jour ont déjà été réclamés.");
}

TEST_F(RefusalTextsTest, AnEndedSessionIsToldInTheRequestsLanguage) {
    m_player.language = French;
    m_player.token = "stale";
    const Json reply = m_player.Send(92, "'bookId':7,'chapterId':1");
    EXPECT_EQ(reply["code"].AsInt(), HttpResultCode::TOKEN_EXPIRY);
    EXPECT_EQ(reply["errorMsg"].AsString(), "Votre session a pris fin. Veuillez vous reconnecter.");
}

} // namespace
} // namespace Zandrel::Service
