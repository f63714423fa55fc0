/*
 * Checks the rules that shape search text, then drives the search window against a scripted
 * service. The rule tests call static functions on plain values and need no window. The window
 * tests share one fixture: the lobby address points at the scripted service, Open brings the
 * window up, and Search queues a reply, sends the text and waits for the exchange to end. The
 * reply has to be queued before the text is sent, because the service answers from what it was
 * given.
 */
#include "engine/canvas/text/Label.h"
#include "engine/gfx/InputQueue.h"
#include "engine/net/Http.h"
#include "game/kernel/DataGameParam.h"
#include "game/lobby/search/SearchRules.h"
#include "game/lobby/search/UIBookSearchWindow.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/support/ScriptedService.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

TEST(BookSearchRules, ReaderCountsAreCutNotRounded) {
    // Digits past the first decimal are dropped: 12345 is 12.345 thousand and gives 12.3k, and
    // 1999999 gives 1.9m where rounding would give 2.0m. 999999 stays at 999.9k, so a cut count
    // never reads as 1000.0k.
    const std::pair<int, const char*> cases[] = {{999, "999"},       {1000, "1.0k"},    {12345, "12.3k"},
                                                 {999999, "999.9k"}, {1234567, "1.2m"}, {1999999, "1.9m"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(SearchRules::SetCount(count), text) << count;
}

TEST(BookSearchRules, LongSummariesKeepTwentySixWords) {
    std::string words;
    for (int i = 1; i <= 30; ++i) words += Concat(i == 1 ? "" : " ", "w", i);
    // "w1 w2 w3 " is nine characters long, hence the 9. The dots follow the 26th word without a
    // space, and a text within the limit comes back unchanged.
    EXPECT_EQ(SearchRules::TrimContent(words).substr(0, 9), "w1 w2 w3 ");
    EXPECT_TRUE(SearchRules::TrimContent(words).ends_with("w26..."));
    EXPECT_EQ(SearchRules::TrimContent("a few words"), "a few words");
}

TEST(BookSearchRules, TheHistoryKeepsTheSixNewestOnce) {
    List<std::string> history;
    for (const char* text : {"a", "b", "c", "d", "e", "f", "g"}) SearchRules::AddToHistory(history, text);
    EXPECT_EQ(history, (List<std::string>{"g", "f", "e", "d", "c", "b"}));
    // Adding a text already held moves it to the front instead of storing it twice, so the list
    // stays at six and nothing falls off the end.
    SearchRules::AddToHistory(history, "d");
    EXPECT_EQ(history, (List<std::string>{"d", "g", "f", "e", "c", "b"}));
    EXPECT_EQ(SearchRules::SplitHistory(SearchRules::JoinHistory(history)), history);
    EXPECT_TRUE(SearchRules::SplitHistory("").empty());
}

/// The search page facing a scripted service that finds a book for any text but "nothing".
class BookSearch : public WindowTest {
protected:
    void BeforeStart() override { DataGameParam::s_sLobbyUrl = m_service.Url(); }

    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
        Http::SetPatience(20);
        UserData().m_iUserID = 100;
    }

    // Builds a successful reply with a single book, using id for the book, its big book and its
    // one language entry. The name goes into the JSON unescaped, so it must hold no quotes or
    // backslashes.
    static std::string Found(int id, std::string_view name) {
        return Concat(R"({"code":0,"bookList":[{"BookSource":1,"BookId":)", id,
                      R"(,"bookKey":"k","bookBase":{"BookName":")", name, R"(","Language":2,"BigBookId":)", id,
                      R"(,"olBookId":[)", id, R"(],"OpenLanguages":[2],"olChapterCount":[3]}}]})");
    }

    Ref<UIBookSearchWindow> Open() {
        const auto window = UI::Get()->GetWindow<UIBookSearchWindow>();
        window->ShowWindow({});
        window->Init();
        RunSeconds(0.6f);
        return window;
    }

    void Search(const Ref<UIBookSearchWindow>& window, const std::string& text, const std::string& reply) {
        // Earlier searches leave their calls in the list, so the wait compares with the count from
        // before this one. A timeout at the ASSERT ends only this helper, and the calling test
        // runs on.
        const int calls = m_service.Calls().Count();
        m_service.Will({ScriptedService::Answer::Reply(reply)});
        window->OnSearchBooks(text);
        ASSERT_TRUE(RunUntil([&] { return m_service.Calls().Count() > calls && !Workers::IsAnyInFlight(); }));
        RunSeconds(0.2f);
    }

    ScriptedService m_service;
};

TEST_F(BookSearch, NothingFoundThenFoundPutsTheDescriptionBack) {
    const auto window = Open();
    Search(window, "zzqx", R"({"code":0,"bookList":[]})");
    EXPECT_TRUE(Shows("^text_search_nofind"));
    Search(window, "salt", Found(501, "The Salt Letter"));
    EXPECT_TRUE(Shows("The Salt Letter"));
    EXPECT_FALSE(Shows("^text_search_nofind"));
    EXPECT_TRUE(Shows("^text_search_desc"));
    // The history lacks "zzqx", though it was searched first: a search that finds nothing is not
    // remembered.
    EXPECT_EQ(window->History(), List<std::string>{"salt"});
}

TEST_F(BookSearch, ATitleTooLongForItsLineMovesAlongItAndAShortOneStays) {
    const auto window = Open();
    const auto titleX = [&](std::string_view name) {
        for (const Ref<Label>& label : window->GetNode()->GetAllInChildren<Label>(false))
            if (label->Text() == name) return label->OwnNode().AnchoredPosition().x;
        ADD_FAILURE() << name << " is not shown";
        // The fallback of 1 is neither 0 nor below -50, so a missing title also fails the
        // comparisons that use it.
        return 1.f;
    };
    const std::string longName = "The Lighthouse Keeper and the Letters She Never Sent";
    Search(window, "keeper", Found(502, longName));
    EXPECT_EQ(titleX(longName), 0);
    RunSeconds(1.5f);
    const float moved = titleX(longName);
    EXPECT_LT(moved, -50);
    RunSeconds(0.5f);
    EXPECT_LT(titleX(longName), moved);

    // A new search puts the title back at its start before it moves again.
    Search(window, "salt", Found(501, "The Salt Letter"));
    EXPECT_EQ(titleX("The Salt Letter"), 0);
    // Three seconds is longer than the long title needed to get under way, so a short title still
    // at 0 is standing still, not waiting to start.
    RunSeconds(3);
    EXPECT_EQ(titleX("The Salt Letter"), 0);
}

TEST_F(BookSearch, TheSameTitleFindsRowsAgainAfterReopeningAndTheHistorySurvivesARestart) {
    auto window = Open();
    Search(window, "salt", Found(501, "The Salt Letter"));
    PressBack();
    RunSeconds(1);
    EXPECT_FALSE(UI::Get()->IsWindowVisible<UIBookSearchWindow>());

    window = Open();
    // A reopened window hides the rows of the last visit. Sending the same text with the same
    // reply must still turn them on again.
    EXPECT_FALSE(window->GetNode()->FindDescendant("bookScroll")->IsActiveSelf());
    Search(window, "salt", Found(501, "The Salt Letter"));
    EXPECT_TRUE(window->GetNode()->FindDescendant("bookScroll")->IsActiveSelf());

    Restart();
    InstallPackedContent();
    UserData().m_iUserID = 100;
    Scenes::Load("WindowTest");
    RunFrames(2);
    // No search is sent after the restart, so "salt" can only come from what was saved for this
    // user id.
    EXPECT_EQ(Open()->History(), List<std::string>{"salt"});
}

TEST_F(BookSearch, AFailedSearchCanBeSentAgain) {
    const auto window = Open();
    Search(window, "salt", R"({"code":1})");
    EXPECT_TRUE(window->Results().empty());
    // The text is the same as in the failed search. If the window refused to repeat it, no call
    // would arrive and the wait in Search would time out.
    Search(window, "salt", Found(501, "The Salt Letter"));
    EXPECT_EQ(window->Results().Count(), 1);
}

} // namespace
} // namespace Zandrel
