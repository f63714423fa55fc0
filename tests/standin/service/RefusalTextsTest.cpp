#include "game/net/records/HttpResultCode.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int French = 4;
constexpr int Russian = 8;
/// Chinese, which the service's texts do not hold.
constexpr int Untranslated = 1;

struct RefusalCase {
    const char* what;
    int id;
    const char* fields;
    int language;
    const char* message;
};

class RefusalTextsTest : public LocalServiceTest {};

TEST_F(RefusalTextsTest, ARefusalIsWordedInTheRequestsLanguage) {
    const RefusalCase cases[] = {
        {"a chapter past the edition", 92, "'bookId':7,'chapterId':9", French, "Ce chapitre n'est pas encore sorti."},
        {"a chapter past the edition", 92, "'bookId':7,'chapterId':9", Russian, "Эта глава ещё не вышла."},
        {"a code typed wrong", 188, "'exchangeCode':'NO-SUCH'", French,
         "Un code ne contient que des lettres et des chiffres."},
        {"an unknown code", 188, "'exchangeCode':'NOSUCHCODE'", Russian, "Такой код неизвестен."},
        {"a language without texts", 92, "'bookId':7,'chapterId':9", Untranslated, "This chapter is not out yet."},
        {"a refusal without a text", 92, "'bookId':999,'chapterId':1", French, "This story is not in the library."},
    };
    for (const RefusalCase& refusal : cases) {
        m_player.language = refusal.language;
        const Json reply = m_player.Send(refusal.id, refusal.fields);
        EXPECT_EQ(reply["code"].AsInt(), HttpResultCode::COMMON_ERROR) << refusal.what;
        EXPECT_EQ(reply["errorMsg"].AsString(), refusal.message) << refusal.what << " in " << refusal.language;
    }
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
