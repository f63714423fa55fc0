#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using TesterRules = LocalServiceTest;

TEST_F(TesterRules, OnlyAnAccountMarkedAsATesterGetsAnEditionsScripts) {
    // The request's own marks count for nothing.
    Check(85, "'bookId':7,'Tester':true,'isAuto':1", "code=98 errorMsg~testers");
    Expect("user.diamond=100 user.ticket=2");

    Control("set user.tester=true");
    const Json reply =
        Check(85, "'bookId':7", "code=0 chapterList.0.id=1 chapterList.0.content~yard chapterList.1.content=en/2");
    const Json& chapters = reply["chapterList"];
    for (int i = 0; i < chapters.Count(); ++i) EXPECT_EQ(chapters[i]["id"].AsInt(), i + 1);
    Check(85, "'bookId':703", "code=98");
    Expect("user.diamond=100 user.ticket=2");
}

// The console's refresh buttons: a tester gets the next exclusive gift and a fresh bonus list whenever he asks; anyone
// else keeps the day's until the reset.
TEST_F(TesterRules, OnlyATesterRefreshesTheExclusiveGiftAndTheBonusListBeforeTheReset) {
    const int now = m_service->GetWorld().clock.Seconds();
    const int today = now - now % DaySeconds;
    Control(Format(
        R"(set user.exclusiveGiftEnable=1 user.exclusiveGiftResetTime=0:0:0 user.exclusiveGift={{"gid":1,"ut":{}}})",
        today + 1));
    Control(
        Format("set user.enabledHideTask=1 user.hideTaskResetTime=00:00:00 "
               "user.hideTask=\"{{\\\"ut\\\":{},\\\"l\\\":[1,4],\\\"p\\\":{{\\\"1\\\":3}},\\\"r\\\":[]}}\"",
               today));
    Check(389, "", "gift~\"gid\":1");
    Check(374, "", "task~\"p\":{\"1\":3}");

    Control("set user.tester=true");
    Check(389, "", "gift~\"gid\":2");
    // The offers come round in turn.
    Check(389, "", "gift~\"gid\":1");
    Check(374, "", "task~\"p\":{}");
}

// A book kept for testers is in no list, search or answer of anyone else's, and cannot be opened by them; a tester
// finds it in the catalogue's lists and reads its chapters, the one not yet out among them.
TEST_F(TesterRules, ABookKeptForTestersIsToldOfAndOpenedOnlyForATester) {
    const std::string folder = Paths::Home() + "/kept";
    Files::Write(folder + "/rehearsal/book.json", R"({"id": 9, "testers": true, "tags": [3], "readers": 999999,
        "editions": {"en": {"title": "The Rehearsal", "chapters": [{"title": "A"}, {"title": "B", "opensInDays": 400}]}}})");
    for (std::string_view chapter : {"1", "2"})
        Files::Write(Format("{}/rehearsal/scripts/en/{}.txt", folder, chapter), "narrator : On.");
    m_service->Control({"books", folder});

    struct Ask {
        int id;
        std::string_view fields;
        std::string_view ordinary, tester;
    };
    const Ask asks[] = {
        {107, "'BookTag':0,'page':1,'count':30", "bookList.size=1", "bookList.size=2 bookList.0.BookId=9"},
        {108, "'orderType':4,'page':1,'count':30", "bookList.size=1", "bookList.size=2 bookList.0.BookId=9"},
        {221, "'bookName':'rehearsal','page':1,'count':9", "bookList.size=0", "bookList.size=1"},
        {255, "'bookIds':[9]", "bookList.size=0", "bookList.size=1"},
        {104, "'bookId':9", "code=98 errorMsg~library", "bookInfo.BookId=9"},
        {92, "'bookId':9,'chapterId':1,'v':2", "code=98", "code=0"},
        {92, "'bookId':9,'chapterId':2,'v':2", "code=98", "code=0"},
        {85, "'bookId':9", "code=98", "chapterList.size=2"},
    };
    for (const Ask& ask : asks) Check(ask.id, ask.fields, std::string(ask.ordinary));
    Check(515, "", "recommend292.topBanner=[7]");
    Expect("user.diamond=100 user.ticket=2");

    Control("set user.tester=true");
    for (const Ask& ask : asks) Check(ask.id, ask.fields, std::string(ask.tester));
    Check(515, "", "recommend292.topBanner=[7]");
}

// A chapter with a later day of its own is refused to players until then, however long the book has been out.
TEST_F(TesterRules, AChapterWithItsOwnLaterDayOpensOnThatDay) {
    const std::string folder = Paths::Home() + "/later";
    Files::Write(folder + "/serial/book.json", R"({"id": 11, "tags": [3], "opensInDays": -5,
        "editions": {"en": {"title": "The Serial", "chapters": [{"title": "A"}, {"title": "B", "opensInDays": 7}]}}})");
    for (std::string_view chapter : {"1", "2"})
        Files::Write(Format("{}/serial/scripts/en/{}.txt", folder, chapter), "narrator : On.");
    m_service->Control({"books", folder});
    Check(92, "'bookId':11,'chapterId':1,'v':2");
    Check(92, "'bookId':11,'chapterId':2,'v':2", "code=98 errorMsg~yet.");
    Control("clock +3d");
    Check(92, "'bookId':11,'chapterId':2,'v':2");
}

} // namespace
} // namespace Zandrel::Service
