/*
 * Checks the lobby's rules on the model itself, without opening its windows: which modules a
 * player sees, what the book lists hold, when a refresh is due, how read-link entries are sent,
 * and how a book's dates and reading decide its state and ticket. The tests share the logic
 * objects of LogicMgr, the player's data, the config tables and the service clock, and prepare
 * them through SetTable, SetServiceTime, SetPlayer and TakeBlock. The clock must be set before
 * SetPlayer, which counts the registration date back from it. Tests that provoke logged errors
 * collect them with TakeErrors.
 */
#include "game/config/Config.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/covers/EBookResUrlType.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/PlayerDataTest.h"
#include "game/reader/opening/ETicketType.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Day = UtilTime::DAY_SECOND;
constexpr int ReadLinkMessage = 77;

class LobbyModel : public PlayerDataTest {
protected:
    static NewLobbyLogic& Model() { return *LogicMgr::Get()->m_newLobbyLogic; }
    static LobbyBookInfoLogic& Entry() { return *LogicMgr::Get()->m_LobbyBookInfoLogic; }
    static void SetServiceTime(DateTime time) { UtilTime::JuageServerTimeOffset(time.Milliseconds()); }
    static void SetPlayer(std::string country, int lifeDay) {
        User().m_RegCountry = std::move(country);
        // Life days start at 1: day 1 registers the player at this moment, day 3 registers them
        // two full days ago.
        User().m_iRegDate = UtilTime::GetServerTime() - (lifeDay - 1) * Day;
    }
    static List<int> Ids(const List<Shared<ConfigLobbyMoudle>>& rows) {
        List<int> ids;
        for (const auto& row : rows) ids.push_back(row->id);
        return ids;
    }
    static void TakeBlock(LobbyRecommend292 block, List<int> freeBooks = {}) {
        UserInfoResDef res;
        res.recommend292 = MakeShared<LobbyRecommend292>(std::move(block));
        // The free books travel in the login answer beside the block, not inside it. The limits
        // test depends on this difference when it later refreshes with a block that has free books
        // of its own.
        res.freeBookArray = std::move(freeBooks);
        Model().ParseNewLobbyInfo(res);
    }
    /// The batches of read-link entries that the service has received, by their actions.
    List<List<std::string>> SentBatches() const {
        List<List<std::string>> batches;
        for (const auto& call : m_service.Calls()) {
            const Json record = call.Record();
            // The service also receives other messages, which are skipped here. Each remaining
            // call becomes one inner list, so the result shows both the order of the entries and
            // how they were grouped.
            if (record["msgType"].AsInt() != ReadLinkMessage) continue;
            List<std::string> actions;
            for (int i = 0; i < record["logs"].Count(); ++i) actions.push_back(record["logs"][i]["action"].AsString());
            batches.push_back(actions);
        }
        return batches;
    }
    static UserReadLinkLog LogOf(EBookLinkAction action) {
        return MakeReadLinkLog(action, English, BookExposureData::On(EBookLinkPage::UINewLobbyWindow, English));
    }
};

TEST_F(LobbyModel, CountryRowsOrTheDefaultChooseTheModulesNeverAMix) {
    SetTable("lobby_moudle", {"id\tmoudleId\tstyle\tisBook", "1\tTopBanner\tTopBanner\t1", "2\tpicks\tCover\t1",
                              "3\tCategory\tShortBanner\t0", "4\tTopCharts\tTopCharts\t1"});
    // A maxLifeDay of 0 sets no upper limit, while 2 to 3 includes both ends: CA gets module 4 on
    // days 2 and 3 and the default rows on days 1 and 4. The blank in "GB, FR" keeps FR from
    // matching, so FR gets the default rows too.
    SetTable("lobby_moudle_country",
             {"id\tcountry\tlifeDay\tmaxLifeDay\torder\tmoudle", "1\tdefault\t1\t0\t2\t2", "2\tdefault\t1\t0\t1\t1",
              "3\tdefault\t1\t0\t2\t3", "4\tUS,CA\t2\t3\t1\t4", "5\tGB, FR\t1\t0\t1\t3", "6\tdefault\t1\t0\t9\t99"});
    const auto& table = *Config::Get()->lobby_moudle;
    struct Case {
        const char* country;
        int lifeDay;
        List<int> moudles;
    };
    // Four of these seven cases end at the default rows (CA on days 1 and 4, FR and DE), and each
    // meets the row for module 99 once. That makes the four errors counted below.
    for (const Case& c : {Case{"CA", 2, {4}}, Case{"CA", 3, {4}}, Case{"CA", 1, {1, 2, 3}}, Case{"CA", 4, {1, 2, 3}},
                          Case{"GB", 1, {3}}, Case{"FR", 1, {1, 2, 3}}, Case{"DE", 1, {1, 2, 3}}}) {
        SetPlayer(c.country, c.lifeDay);
        EXPECT_EQ(Ids(table.FindMoudles(292)), c.moudles) << c.country << " on day " << c.lifeDay;
    }
    // The row that names module 99 is logged and left out; equal orders keep the file's order.
    EXPECT_EQ(TakeErrors().Count(), 4);
    // Asking for 312 reads the country rows from the table with that suffix, while 292 used the
    // one without. The modules themselves still come from the same lobby_moudle table.
    SetTable("lobby_moudle_country_312", {"id\tcountry\tlifeDay\tmaxLifeDay\torder\tmoudle", "1\tdefault\t1\t0\t1\t4"});
    EXPECT_EQ(Ids(table.FindMoudles(312)), List<int>{4});
}

TEST_F(LobbyModel, RowsTellTheirStyleNameAndKind) {
    // Styles match in any letter case and may be given as a number, as in row 7, but "topbanner"
    // as a moudleId is not the known name and counts as Custom. The kind follows a precedence: row
    // 2 is a Book despite its system activity, and row 3 is a Category despite its functions.
    SetTable("lobby_moudle", {"id\tmoudleId\tstyle\tisBook\tsystemActivitys\tcustomActivitys\tfunctions\tgenrateGifts",
                              "1\ttopbanner\tmegacover\t0\t\t\t\t", "2\tTopBanner\tTopBanner\t1\t3\t\t\t",
                              "3\tCategory\tShortBanner\t0\t\t\t1|2\t", "4\tgifts\tBanner\t0\t\t\t\t5",
                              "5\tx\tNoSuchStyle\t0\t\t\t\t", "6\tacts\tBanner\t0\t\t7;8\t\t", "7\tfn\t6\t0\t\t\t9\t"});
    const auto& table = *Config::Get()->lobby_moudle;
    struct Case {
        int id;
        MoudleType type;
        MoudleName name;
        MoudleFunctionType kind;
    };
    using enum MoudleFunctionType;
    for (const Case& c : {Case{1, MoudleType::MegaCover, MoudleName::Custom, None},
                          {2, MoudleType::TopBanner, MoudleName::TopBanner, Book},
                          {3, MoudleType::ShortBanner, MoudleName::Category, Category},
                          {4, MoudleType::Banner, MoudleName::Custom, Gift},
                          {5, MoudleType::None, MoudleName::Custom, None},
                          {6, MoudleType::Banner, MoudleName::Custom, CustemActivity},
                          {7, MoudleType::MiniBanner, MoudleName::Custom, Function}}) {
        const auto row = table.FindLobbyMoudle(c.id);
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(row->GetMoudleType(), c.type) << c.id;
        EXPECT_EQ(row->GetMoudleName(), c.name) << c.id;
        EXPECT_EQ(row->GetMoudleFunctionType(), c.kind) << c.id;
    }
    EXPECT_THAT(table.FindLobbyMoudle(6)->GetMoudleExtendIds(), ElementsAre(7, 8));
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(LobbyModel, ShowDaysCountFromMondayInUtc) {
    SetTable("lobby_moudle", {"id\tmoudleId\tstyle\tisBook\tshowDay", "1\tTicketFree\tBanner\t1\t6|7"});
    const auto row = Config::Get()->lobby_moudle->FindLobbyMoudle(1);
    SetServiceTime(DateTime(2026, 12, 26, 23, 59)); // a Saturday
    EXPECT_TRUE(row->ShowDayOfWeek());
    // Monday is day 1, so "6|7" means the weekend. One minute past midnight in UTC it is still
    // Sunday in zones further west, so a day taken from local time there would show the module.
    SetServiceTime(DateTime(2026, 12, 28, 0, 1)); // a Monday
    EXPECT_FALSE(row->ShowDayOfWeek());
}

TEST_F(LobbyModel, TheBookOpenedLastLeadsTheTopBannerInItsLanguage) {
    TakeBlock({.topBanner = {7, 42, 9}});
    EXPECT_EQ(*Model().GetTopBanners(), List<int>({7, 42, 9}));
    // A card may keep the list it was given. UpdateTopBanner therefore has to put a new list in
    // place and leave the old one as it was, which the check on heldByACard confirms.
    const auto heldByACard = Model().GetTopBanners();
    Model().UpdateTopBanner(42);
    EXPECT_EQ(*Model().GetTopBanners(), List<int>({42, 7, 9}));
    EXPECT_EQ(*heldByACard, List<int>({7, 42, 9}));
    // The new block no longer names 42, yet 42 still leads: the opened book is remembered apart
    // from the block and put in front of whatever arrives.
    TakeBlock({.topBanner = {7, 9}});
    EXPECT_EQ(*Model().GetTopBanners(), List<int>({42, 7, 9}));

    User().m_curLanguage.SetValue(ELanguageType::FR);
    // With the language switched to FR and -1 in place of a book, the list falls back to the
    // block's own order.
    Model().UpdateTopBanner(-1);
    EXPECT_EQ(*Model().GetTopBanners(), List<int>({7, 9}));
}

TEST_F(LobbyModel, ListsTakeTheirLimits) {
    TakeBlock({.recommendedForYou = {1, 2, 3},
               .releaseSchedule = {{.index = 1, .bookId = 5},
                                   {.index = 4, .bookId = 5},
                                   {.index = 5, .bookId = 8},
                                   {.index = 6, .bookId = 9},
                                   {.index = -1, .bookId = 11}},
               .custom = {{"picks", {4, 5}}}},
              {6, 7});
    // The limit counts schedule entries, not different books: the first three name 5, 5 and 8,
    // which leaves 5 and 8 once repeats are removed. A limit of -1 takes the whole list, and an
    // index of -1 marks a book whose release is finished.
    EXPECT_THAT(Model().GetScheduleIds(3), ElementsAre(5, 8));
    EXPECT_THAT(Model().GetScheduleIds(-1), ElementsAre(5, 8, 9, 11));
    EXPECT_THAT(Model().GetReleaseDayList(5), ElementsAre(1, 4));
    EXPECT_TRUE(Model().IsReleaseFinishBook(11));
    EXPECT_THAT(Model().GetRecommand(2), ElementsAre(1, 2));
    EXPECT_THAT(Model().GetTicketFree(-1), ElementsAre(6, 7));
    EXPECT_THAT(Model().GetCustomMoudleBooks("picks", 1), ElementsAre(4));
    // An unknown module name gives an empty list, not a failure.
    EXPECT_THAT(Model().GetCustomMoudleBooks("gone", 1), IsEmpty());
    EXPECT_EQ(TakeErrors().Count(), 1);

    // A lobby refresh never changes the free books of the login.
    GetLobbyInfoControlRes refresh;
    refresh.recommend292 = MakeShared<LobbyRecommend292>(LobbyRecommend292{.freeBookArray = {99}});
    Model().RefreshParseLobby(refresh);
    EXPECT_THAT(Model().GetTicketFree(-1), ElementsAre(6, 7));
}

TEST_F(LobbyModel, TheTicketFreePeriodEndsAtTheMidnightAfterItsLastDay) {
    const auto setDays = [](std::string_view days) {
        SetTable("lobby_moudle", {"id\tmoudleId\tstyle\tisBook\tshowDay", Concat("1\tTicketFree\tBanner\t1\t", days)});
        // The period is found through the modules the player sees, so the module also needs a
        // country row that lets it through.
        SetTable("lobby_moudle_country", {"id\tcountry\tlifeDay\tmaxLifeDay\torder\tmoudle", "1\tdefault\t1\t0\t1\t1"});
    };
    setDays("5|6|7");
    SetServiceTime(DateTime(2026, 12, 25, 10)); // a Friday
    SetPlayer("US", 1);
    // From Friday 10:00 the run 5, 6, 7 lasts until Monday 00:00, which is 62 hours or 2d:14h:0m.
    EXPECT_EQ(Model().GetEndTicketFreeTime(), UtilTime::CovertDateTimeToInt(DateTime(2026, 12, 28)));
    EXPECT_EQ(Model().GetTikcetFreeRemainTimeStr(), "2d:14h:0m");
    setDays("1|3");
    SetServiceTime(DateTime(2026, 12, 28, 22, 30, 5)); // a Monday
    SetPlayer("US", 1);
    // Only the unbroken run of days counts. Tuesday is not listed, so the period ends at the
    // midnight after Monday, although Wednesday would open it again. With less than a day left the
    // text changes to hours, minutes and seconds.
    EXPECT_EQ(Model().GetEndTicketFreeTime(), UtilTime::CovertDateTimeToInt(DateTime(2026, 12, 29)));
    EXPECT_EQ(Model().GetTikcetFreeRemainTimeStr(), "01:29:55");
    setDays("");
    // A module without show days is open at any time, so it has no end: the time is -1 and the
    // countdown stays at zero.
    EXPECT_EQ(Model().GetEndTicketFreeTime(), -1);
    EXPECT_TRUE(Model().IsTicketFreeEnable());
    EXPECT_EQ(Model().GetTikcetFreeRemainTimeStr(), "00:00:00");
}

TEST_F(LobbyModel, PastMidnightTheLobbyAsksForFreshDataOnce) {
    const auto lobbyRequests = [&] {
        return m_service.Calls().Filter([](const auto& call) { return call.Record()["msgType"].AsInt() == 515; });
    };
    SetServiceTime(DateTime(2026, 12, 28, 23, 59, 58));
    Model().SetRefreshLobbyTime(UtilTime::GetServerTime());
    Model().CheckRefreshLobby();
    SetServiceTime(DateTime(2026, 12, 29, 0, 0, 1));
    // Nobody signed in, as in the frame before a reload signs in again: nothing is asked.
    std::string& token = DataCenter::Get()->m_dataCenterUser->m_sUserToken;
    // token refers to the live user data, so clearing it signs the player out for the model as
    // well.
    token.clear();
    Model().CheckRefreshLobby();
    // The second of frames gives a request time to arrive, otherwise an empty list would prove
    // nothing. The check made while signed out must also leave the refresh due, since the next one
    // has to ask.
    RunSeconds(1);
    EXPECT_TRUE(lobbyRequests().empty());
    token = "signed in";
    Model().CheckRefreshLobby();
    Model().CheckRefreshLobby();
    ASSERT_TRUE(RunUntil([&] { return !lobbyRequests().empty(); }));
    // Both checks ran before any answer could come back, so the first must already have marked the
    // refresh as asked. The extra second would let a second request show up.
    RunSeconds(1);
    EXPECT_EQ(lobbyRequests().Count(), 1);
    // A forced refresh asks again whenever it is set.
    Model().m_forceRefreshLobby = true;
    Model().CheckRefreshLobby();
    ASSERT_TRUE(RunUntil([&] { return lobbyRequests().Count() == 2; }));
}

TEST_F(LobbyModel, ARefreshIsDueByTheSavedDayOfThePlayerSignedIn) {
    SetServiceTime(DateTime(2026, 12, 28, 12, 0, 0));
    Model().SetRefreshLobbyTime(UtilTime::GetServerTime());
    EXPECT_FALSE(Model().NeedRefreshLobby());
    // Another player, who last refreshed the day before, signs in on the same device.
    User().m_iUserID += 1;
    // The id changes first, so this value is stored for the second player. With the old id back,
    // the first player's own saved day counts again.
    ISavedPrefs::SetInt(NewLobbyLogic::LastRefreshKey, UtilTime::GetServerTime() - Day, true);
    EXPECT_TRUE(Model().NeedRefreshLobby());
    User().m_iUserID -= 1;
    EXPECT_FALSE(Model().NeedRefreshLobby());
    // What matters is the calendar day, not the time passed: nearly twelve hours after the refresh
    // nothing is due, and one second later, at midnight, it is.
    SetServiceTime(DateTime(2026, 12, 28, 23, 59, 59));
    EXPECT_FALSE(Model().NeedRefreshLobby());
    SetServiceTime(DateTime(2026, 12, 29, 0, 0, 0));
    EXPECT_TRUE(Model().NeedRefreshLobby());
    // A refresh saved now makes the new day its own.
    Model().SetRefreshLobbyTime(UtilTime::GetServerTime());
    EXPECT_FALSE(Model().NeedRefreshLobby());
}

TEST_F(LobbyModel, ABookNamedToLeaveItsFolderHasNoPicturePath) {
    std::string path;
    EXPECT_TRUE(NewLobbyLogic::GetImagePath("en_tram", EBookResUrlType::thumbCover, ELanguageType::FR, path));
    // The book name appears twice in the path, as folder and in the file name, and the language
    // code is in lower case. That is why a name with a slash is refused, even "x/y", which climbs
    // nowhere.
    EXPECT_EQ(path, "Books/en_tram/cover/fr/book_en_tram_fr");
    for (const char* name : {"../../save", "a/../../b", "", "x/y"})
        EXPECT_FALSE(NewLobbyLogic::GetImagePath(name, EBookResUrlType::bigCover, ELanguageType::EN, path)) << name;
    TakeErrors();
}

TEST_F(LobbyModel, ReadLinkEntriesGoInBatchesAndSurviveAPause) {
    const auto collector = BookLogCollection::Get();
    collector->AddBookLog(LogOf(EBookLinkAction::show));
    EXPECT_THAT(collector->Pending(), IsEmpty()) << "nothing is collected before the login";

    collector->InitBookLog();
    for (EBookLinkAction action : {EBookLinkAction::show, EBookLinkAction::click, EBookLinkAction::enter_read})
        collector->AddBookLog(LogOf(action));
    // The three entries are added without a frame in between and must arrive as one batch in the
    // order they were added.
    ASSERT_TRUE(RunUntil([&] { return !SentBatches().empty(); }));
    EXPECT_EQ(SentBatches(), List<List<std::string>>({{"show", "click", "enter_read"}}));

    // Pending at a pause, and the app killed: the next login sends them first, once.
    collector->AddBookLog(LogOf(EBookLinkAction::show));
    collector->OnAppPause();
    // The reload ends collecting, so the pending entry lives on only in the text saved at the
    // pause. InitBookLog reads it back and sends it, and the saved text must then be gone or the
    // next login would send it again.
    collector->OnReload();
    EXPECT_FALSE(collector->IsCollecting());
    collector->InitBookLog();
    ASSERT_TRUE(RunUntil([&] { return SentBatches().Count() == 2; }));
    EXPECT_EQ(SentBatches().back(), List<std::string>{"show"});
    EXPECT_EQ(ISavedPrefs::GetString(BookLogCollection::SavedLogKey, true), "");

    // A short pause forgets what it saved, and the entries go out at once, so that a kill cannot lose them.
    collector->AddBookLog(LogOf(EBookLinkAction::click));
    collector->OnAppPause();
    // Shows that the pause did write the entry, so that the check after the resume proves it was
    // removed.
    EXPECT_NE(ISavedPrefs::GetString(BookLogCollection::SavedLogKey, true), "");
    collector->OnAppResume();
    EXPECT_EQ(ISavedPrefs::GetString(BookLogCollection::SavedLogKey, true), "");
    ASSERT_TRUE(RunUntil([&] { return SentBatches().Count() == 3; }));
    EXPECT_EQ(SentBatches().back(), List<std::string>{"click"});
}

TEST_F(LobbyModel, ABooksStateFollowsItsDatesAndItsReading) {
    const auto book = Book();
    const int now = Now();
    struct Case {
        int openDate;
        EBookState state;
    };
    // The boundary belongs to the nearer state: exactly two days ahead is still OpenInTwoDays, and
    // one second more is OpenInTwoDaysLater. A date of 0 means that none is set.
    for (const Case& c : {Case{0, EBookState::ComingSoon},
                          {now + 2 * Day, EBookState::OpenInTwoDays},
                          {now + 2 * Day + 1, EBookState::OpenInTwoDaysLater}}) {
        book->m_iOpenDate = c.openDate;
        EXPECT_EQ(Entry().GetBookState(book), c.state) << c.openDate;
    }
    // An opening date of 1 lies far in the past, so from here on only the reading record decides.
    book->m_iOpenDate = 1;
    Record().m_dicCurChapterProgressInter.clear();
    Record().m_iCurChapterOrderNum = 9;
    // Progress is kept per language and is asked first: with none stored the book is Unread, even
    // though the record already names chapter 9.
    EXPECT_EQ(Entry().GetBookState(book), EBookState::Unread);
    Record().m_dicCurChapterProgressInter.Set(Concat(English), 0.5f);
    EXPECT_EQ(Entry().GetBookState(book), EBookState::ToBeContinue);
    // In the last chapter the status decides between the two states: 0 is InProgress, 1 is
    // Finished.
    Record().m_iCurChapterOrderNum = book->m_iChapterCount;
    Record().m_iCurChapterStatus = 0;
    EXPECT_EQ(Entry().GetBookState(book), EBookState::InProgress);
    Record().m_iCurChapterStatus = 1;
    EXPECT_EQ(Entry().GetBookState(book), EBookState::Finished);
    Record().m_iCurChapterOrderNum = 1;
    EXPECT_FALSE(Entry().IsFreeTicket(book, 0, false)) << "going on from the first chapter costs a ticket";
    EXPECT_TRUE(Entry().IsFreeTicket(book, 0, true));
}

TEST_F(LobbyModel, AFinishedChapterWithoutATeaserLeavesTheBlockToTheSummary) {
    const auto book = Book();
    book->m_sSummary = "A letter forty years late.";
    Record().m_dicCurChapterProgressInter.Set(Concat(English), 1.0f);
    Record().m_iCurChapterOrderNum = 1;
    Record().m_iCurChapterStatus = 1;
    ASSERT_EQ(Entry().GetBookState(book), EBookState::ChapterEnd);
    const auto chapter = MakeShared<DataChapter>();
    // The teaser is looked up through the record's current chapter id, so the chapter has to be in
    // the book's list and the ids have to agree. The record's own next summary is blanked so that
    // it cannot supply the text.
    book->m_listChapter = {chapter};
    Record().m_iCurChapterId = chapter->m_iId;
    Record().m_sNextSummary = "";
    chapter->m_sNextTitle = "Next";
    chapter->m_sNextDiscribe = "";
    // A title alone is not enough: "Next" is set, but without a description the synopsis comes
    // from the book's summary.
    EXPECT_EQ(Entry().GetShowTitleAndSynopsis(book).synopsis, "A letter forty years late.");
    chapter->m_sNextDiscribe = "The lamp goes out.";
    EXPECT_EQ(Entry().GetShowTitleAndSynopsis(book).synopsis, "The lamp goes out.");
}

TEST_F(LobbyModel, GoingOnPastAChaptersEndTakesATicketOrShowsTheWayToOne) {
    const auto book = Book();
    Record().m_dicCurChapterProgressInter.Set(Concat(English), 1.0f);
    Record().m_iCurChapterOrderNum = 2;
    Record().m_iCurChapterStatus = 1;
    ASSERT_EQ(Entry().GetBookState(book), EBookState::ChapterEnd);
    List<ETicketType> paid;
    const Action<ETicketType> pay{Owner::None(), [&](ETicketType ticket) { paid.push_back(ticket); }};
    User().SetTicket(1);
    Entry().HandleConsumeTicketLogic(book, pay, true);
    // The ticket count is set by hand before each step, so the test does not depend on whether
    // going on lowers it.
    User().SetTicket(0);
    Entry().HandleConsumeTicketLogic(book, pay, false);
    EXPECT_THAT(paid, ElementsAre(ETicketType::Normal)) << "without a ticket nothing is entered";
    // With videos left today the offer of one comes up; no video can be watched yet, so it ends unpaid.
    SetWorldParam("max_video_ticket_287", "3");
    // Makes sure the next call really reaches the video offer. With no videos left it would only
    // repeat the case without a ticket.
    ASSERT_GT(User().GetVideoTicketRemainCount(), 0);
    Entry().HandleConsumeTicketLogic(book, pay, true);
    EXPECT_THAT(paid, ElementsAre(ETicketType::Normal)) << "an offer that ends without a video pays nothing";
    // Anywhere but at a chapter's end the second form pays nothing.
    Record().m_iCurChapterStatus = 0;
    // Status 0 puts the reader inside a chapter. The action runs with Normal although the player
    // holds no ticket, so the list grows to two entries.
    Entry().HandleConsumeTicketLogic2(book, pay, true);
    EXPECT_THAT(paid, ElementsAre(ETicketType::Normal, ETicketType::Normal));
}

} // namespace
} // namespace Zandrel
