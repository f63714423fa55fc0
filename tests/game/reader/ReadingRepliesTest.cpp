/*
 * Sends a choice, a chapter completion and a chapter opening to a scripted service, then checks
 * what the player's data has become. The fixture opens a book with a reading record and 100
 * diamonds, so the tests start from known values. A test queues the reply before it sends the
 * request, waits until the call has arrived and no worker is busy, and then runs another half
 * second for the reply to take effect. Calls that the service recorded show what was sent, and in
 * what order.
 */
#include "engine/core/Workers.h"
#include "engine/net/Http.h"
#include "game/interpreter/choices/EChoicePriceFrom.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/support/ScriptedService.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/BookNetMgr.h"
#include "game/reader/support/StageTest.h"

namespace Zandrel {
namespace {

/// A book open at its first chapter, before a service that answers as told: its choices, openings and completions.
class ReadingRepliesTest : public StageTest {
protected:
    // The address has to be set before the game starts, which is why it is done in this hook and
    // not in SetUp after the base has run.
    void BeforeStart() override { DataGameParam::s_sLobbyUrl = m_service.Url(); }
    void SetUp() override {
        StageTest::SetUp();
        Http::SetPatience(20);
        LogicMgr::Get()->InitSystemActivityLogicDic();
        LogicMgr::Get()->InitCustomActivityLogicDic();
        Open(EBook::Skeletal);
        const auto book = BookData().GetBookDataById(User().m_iCurBookId);
        const auto record = MakeShared<DataOfficialBookRead>();
        // The reading record is stored under the big book id, which is a separate number from the
        // book's own id.
        record->m_iBigBookId = book->m_iBigBookId;
        record->m_iCurChapterId = 1;
        BookData().m_dicOfficialBookReadingList.Set(book->m_iBigBookId, record);
        // Adds the difference, so the balance is exactly 100 whatever it was before.
        User().AddDiamond(100 - User().GetDiamond());
    }

    /// Picks a 30-diamond option, answered with this reply; the results that the story was given.
    List<int> Pick(std::string_view reply) {
        m_service.Will({ScriptedService::Answer::Reply(reply)});
        List<int> results;
        // Counted before sending, so that the wait below looks for a new call and is not satisfied
        // by an earlier one.
        const int before = m_service.Calls().Count();
        m_reader->netMgr->SendOfficalBookChoiceReq("option_lake", "A", 30, false, EChoicePriceFrom{},
                                                   {this, [&results](int code) { results.push_back(code); }});
        // Checked straight after sending, while the answer is still under way.
        EXPECT_TRUE(results.empty()) << "the story went on before the service agreed";
        EXPECT_TRUE(m_reader->netMgr->IsChoicePending());
        EXPECT_TRUE(RunUntil([&] { return m_service.Calls().Count() > before && !Workers::IsAnyInFlight(); }));
        // An answer that has arrived still needs frames to be acted on.
        RunSeconds(0.5f);
        EXPECT_FALSE(m_reader->netMgr->IsChoicePending());
        return results;
    }
    /// The choices, saves and reading faults sent since the call number `from`; not the error reports.
    List<int> Sent(int from) const {
        List<int> types;
        const auto calls = m_service.Calls();
        for (int i = from; i < calls.Count(); ++i)
            if (const int type = calls[i].Record()["msgType"].AsInt(); List<int>{98, 87, 254}.Contains(type))
                types.push_back(type);
        return types;
    }

    // Built together with the fixture, so its address is already known when BeforeStart asks for
    // it.
    ScriptedService m_service;
};

TEST_F(ReadingRepliesTest, APaidOptionWaitsForTheServiceAndIsChargedOnlyWhenAccepted) {
    // A refused choice gives the story no result, costs nothing and is followed by no save, but it
    // does not stay pending.
    EXPECT_THAT(Pick(R"({"code":5})"), testing::ElementsAre());
    EXPECT_EQ(User().GetDiamond(), 100);
    EXPECT_THAT(Sent(0), testing::ElementsAre(98));

    // A wrong signature is told to the service, and the story goes on all the same.
    EXPECT_THAT(Pick(R"({"code":0,"payDiamond":30,"s":"wrong"})"), testing::ElementsAre(0));
    EXPECT_EQ(User().GetDiamond(), 70);
    // Counting from 1 leaves out the refused choice, which was call 0. The save and the report
    // follow the choice on their own, so they are waited for here.
    EXPECT_TRUE(RunUntil([&] { return Sent(1).Count() >= 3 && !Workers::IsAnyInFlight(); }, 5));
    // The save and the report go out together, and may reach the service in either order.
    const List<int> sent = Sent(1);
    ASSERT_EQ(sent.Count(), 3);
    EXPECT_EQ(sent[0], 98);
    EXPECT_THAT(List<int>(sent.begin() + 1, sent.end()), testing::UnorderedElementsAre(87, 254));
    const auto calls = m_service.Calls();
    const auto report = calls.Find([](const auto& call) { return call.Record()["msgType"].AsInt() == 254; });
    EXPECT_EQ(report.Record()["type"].AsInt(), 1);
}

TEST_F(ReadingRepliesTest, AChapterCompletedForABookThatIsNotReadChangesNothing) {
    m_service.Will({ScriptedService::Answer::Reply(R"({"code":0})")});
    const int finished = User().m_iFinishChapterNum;
    HttpMsgReq::SendOfficalCompleteChapterReq(999, 1, 10, 0, "", "", 0);
    ASSERT_TRUE(RunUntil([&] { return !m_service.Calls().empty() && !Workers::IsAnyInFlight(); }));
    RunSeconds(0.5f);
    // The service accepted the completion, but book 999 has no reading record. The count of
    // finished chapters stays as it was, and the error names the book.
    EXPECT_EQ(User().m_iFinishChapterNum, finished);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("book 999")));
}

TEST_F(ReadingRepliesTest, AnOpenedChapterGoesToTheBookAndChapterThatWereAskedFor) {
    // A tester opens chapter 3 of another book while this one is current.
    const int current = User().m_iCurBookId;
    Open(EBook::Layered);
    const auto other = BookData().GetBookDataById(User().m_iCurBookId);
    // Opening the second book made it current, so the first is put back. The reply must then be
    // matched by the ids in the request, not by the current book.
    User().m_iCurBookId = current;
    for (const int id : {1, 2, 3}) {
        const auto chapter = MakeShared<DataChapter>();
        chapter->m_iId = id;
        // The chapters are added by hand so that the script in the reply has a chapter 3 to go to.
        other->m_listChapter.push_back(chapter);
    }
    // Holds the id of the chapter being read in the current book, which must be the same after the
    // reply.
    const int chapters = BookData().GetBookDataById(current)->GetReadRecord()->m_iCurChapterId;
    m_service.Will(
        {ScriptedService::Answer::Reply(R"({"code":0,"chapterScript":"narrator : Hello.","localSave":"x"})")});
    HttpMsgReq::SendOpenOfficalBookReq(other->m_iId, 3, 0, "", true, 0, 0, 0);
    ASSERT_TRUE(RunUntil([&] { return !m_service.Calls().empty() && !Workers::IsAnyInFlight(); }));
    RunSeconds(0.5f);

    // Stops the test here if the reply made no reading record, since the lines below use it
    // without checking.
    ASSERT_TRUE(other->GetReadRecord());
    EXPECT_EQ(other->GetReadRecord()->m_iCurChapterId, 3);
    EXPECT_EQ(other->GetChapter(3)->m_sScript, "narrator : Hello.");
    // The "x" sent as a save cannot be used. It is reported and left out, while the chapter and
    // its script are still taken over.
    EXPECT_EQ(other->GetReadRecord()->m_sLocalSave, "");
    EXPECT_EQ(BookData().GetBookDataById(current)->GetReadRecord()->m_iCurChapterId, chapters);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("save of the opened book")));
}

} // namespace
} // namespace Zandrel
