/*
 * Prepares the signed-in player that the player data tests start from, and plays single requests
 * against the scripted service. Sign-in sends nothing: it builds the reply in memory and hands it
 * to the parsers.
 */
#include "game/playerdata/PlayerDataTest.h"
#include "engine/net/Http.h"
#include "game/kernel/DataGameParam.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/playerdata/saves/DataLocalRecord.h"

namespace Zandrel {
namespace {

/// Real seconds for a reply, on a busy machine.
constexpr float Patience = 20;

OfficialBookRes Edition(int id, ELanguageType language, bool cached) {
    if (cached) return {.BookId = id, .BookLike = 10};
    // The lists go by position: the second entries describe edition 1202, with 2 chapters. The
    // finish list has one entry, so the Spanish edition counts as unfinished.
    const BookBase base{.BookName = Concat("Title ", id),
                        .Preface = "A|B|C",
                        .OpenDate = 1,
                        .Language = int(language),
                        .BigBookId = 12,
                        .olBookId = {1201, 1202},
                        .OpenLanguages = {2, 3},
                        .olChapterCount = {3, 2},
                        .olFinishState = {1},
                        .CompleteDate = 1};
    return {.BookId = id, .BookLike = 10, .bookKey = "key", .bookBase = MakeShared<BookBase>(base)};
}

} // namespace

void PlayerDataTest::SetUp() {
    GameTest::SetUp();
    Http::SetPatience(Patience);
    SignIn();
}

void PlayerDataTest::BeforeStart() {
    // Set before the game starts, so that its requests go to the scripted service.
    DataGameParam::s_sLobbyUrl = m_service.Url();
}

void PlayerDataTest::SignIn(int userId, bool cached) {
    User().m_iUserID = userId;
    User().m_iCurBookId = English;
    UserInfoResDef res;
    res.bookList = {Edition(English, ELanguageType::EN, cached), Edition(Spanish, ELanguageType::SP, cached)};
    res.readBookList = {{.bookId = Story, .curChapterId = 1}};
    // The user id is already set here, since local saves are kept in a folder per user and are
    // loaded last.
    DataCenter::Get()->RenewForLogin();
    BookData().ParseUserBooks(res);
    BookData().ParseUserReading(res);
    LocalRecord().LoadLocalData();
}

void PlayerDataTest::Exchange(int code, const std::function<void()>& send) {
    // Counted before sending, so that an earlier call can't be taken for this one. The answer,
    // too, has to be scripted before the request leaves.
    const int calls = m_service.Calls().Count();
    m_service.Will({ScriptedService::Answer::Reply(Concat("{\"code\":", code, "}"))});
    send();
    ASSERT_TRUE(RunUntil([&] { return m_service.Calls().Count() > calls && !Workers::IsAnyInFlight(); }));
    // Idle workers don't yet mean that the reply was handled, so a few more frames run.
    RunSeconds(0.2f);
}

} // namespace Zandrel
