/*
 * Opens the windows a player meets early on, such as settings, language, sign-in, permissions,
 * book choice and the new user guide, and works them by taps on node paths. A test first sets the
 * player's data, the saved preferences or a table, then shows the window, lets time run so that it
 * settles, and reads the result from the scene. Windows and preferences outlast a single pass of a
 * loop, so loops remove the window or write the preference again before the next case. GuideTest
 * adds opening the guide, reading its step and answering its questions.
 */
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Screen.h"
#include "game/config/lobby/ConfigNewUserGuild.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/DevicePermissionsLogic.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/platform/guide/UINewChoiceItem.h"
#include "game/platform/guide/UINewChoiceWindow.h"
#include "game/platform/guide/UINewUserGuildWindow.h"
#include "game/platform/notify/INotification.h"
#include "game/platform/notify/UIDevicePermissionsAccessWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/settings/UILanguageSetWindow.h"
#include "game/settings/UISettingBasicControl.h"
#include "game/settings/UISettingSocialControl.h"
#include "game/settings/UISettingsWindow.h"
#include "game/support/WindowTest.h"
#include "tools/drive/Sight.h"

namespace Zandrel {
namespace {

namespace Sight = Drive::Sight;

bool Shown(const Ref<Node>& node) {
    return Sight::IsShown(*node);
}

// Being found at the path is enough here, so a node scrolled out of sight still counts.
bool Active(std::string_view path) {
    return !Sight::NodesAt(path).empty();
}

// Stricter than Active: at least one of the nodes must also be reachable for a tap.
bool Visible(std::string_view path) {
    return Sight::NodesAt(path).Any(Sight::IsReachable);
}

struct StartupWindowsTest : WindowTest {};

TEST_F(StartupWindowsTest, SocialPagesShowThoseListed) {
    // An id can turn on the group without either button: 3 shows objSocial alone. 0 and an empty
    // list hide the group as well.
    for (const auto& [ids, instagram, facebook, group] : {std::tuple{"2,1", true, true, true},
                                                          {"3", false, false, true},
                                                          {"0", false, false, false},
                                                          {"", false, false, false}}) {
        User().m_sCommunityIds = ids;
        // The last case's window is removed, so that the new one is built from the ids just set.
        UI::Get()->RemoveWindow<UISettingsWindow>();
        UI::Get()->GetWindow<UISettingsWindow>()->ShowWindow();
        Settle();
        // The group lies below the fold, so being active is what counts.
        EXPECT_EQ(Active("UISettingsWindow/btnInstagram"), instagram) << ids;
        EXPECT_EQ(Active("UISettingsWindow/btnFacebook"), facebook) << ids;
        EXPECT_FALSE(Active("UISettingsWindow/btnSnapchat")) << ids;
        EXPECT_EQ(Active("UISettingsWindow/objSocial"), group) << ids;
    }
}

TEST_F(StartupWindowsTest, UnsetSwitchesShowOffAndAClickTurnsThemOn) {
    User().m_iNotify = 0;
    // The key is removed rather than set to 0, so that the window has to cope with a preference
    // that was never written.
    ISavedPrefs::RemoveItem(UISettingBasicControl::AdultWarningKey, true);
    UI::Get()->GetWindow<UISettingsWindow>()->ShowWindow();
    Settle();
    const auto slider = [](std::string_view id) { return Sight::NodesAt(id).front()->Get<Slider>()->Value(); };
    EXPECT_EQ(slider("UISettingsWindow/sliNotification"), 0);
    EXPECT_EQ(slider("UISettingsWindow/sliWarning"), 0);
    EXPECT_FALSE(Visible("UISettingsWindow/objAuthorize"));

    Tap("UISettingsWindow/btnWarning");
    Tap("UISettingsWindow/btnNotification");
    Settle();
    EXPECT_EQ(ISavedPrefs::GetInt(UISettingBasicControl::AdultWarningKey, 0, true), 1);
    EXPECT_EQ(User().m_iNotify, 1);
    EXPECT_EQ(slider("UISettingsWindow/sliWarning"), 1);
    EXPECT_EQ(slider("UISettingsWindow/sliNotification"), 1);
}

TEST_F(StartupWindowsTest, ALanguageIsAskedAboutAndCancelPutsTheToggleBack) {
    const auto isOn = [](std::string_view id) { return Sight::NodesAt(id).front()->Get<Toggle>()->IsOn(); };
    // Italian is current and has no toggle among the seven below, so none of them may be on.
    // Choosing one must still ask for confirmation.
    User().m_curLanguage.SetDirect(ELanguageType::IT);
    Show<UILanguageSetWindow>();
    for (const char* id : {"togEN", "togES", "togFR", "togDE", "togPO", "togRU", "togID"})
        EXPECT_FALSE(isOn(Concat("UILanguageSetWindow/", id))) << id;
    Tap("UILanguageSetWindow/togEN");
    EXPECT_TRUE(Visible("UILanguageSetWindow/confirmNode"));
    // The window is closed and shown again so that it reads the new current language as it opens.
    UI::Get()->HideWindow<UILanguageSetWindow>();
    Settle();

    User().m_curLanguage.SetDirect(ELanguageType::EN);
    Show<UILanguageSetWindow>();
    EXPECT_TRUE(isOn("UILanguageSetWindow/togEN"));
    // The language is the current one already, so there is nothing to confirm.
    Tap("UILanguageSetWindow/togEN");
    EXPECT_FALSE(Visible("UILanguageSetWindow/confirmNode"));
    Tap("UILanguageSetWindow/togRU");
    EXPECT_TRUE(Shows("Russian"));
    Tap("UILanguageSetWindow/btnAlertCancel");
    EXPECT_FALSE(Visible("UILanguageSetWindow/confirmNode"));
    EXPECT_TRUE(isOn("UILanguageSetWindow/togEN"));
    EXPECT_FALSE(isOn("UILanguageSetWindow/togRU"));
    // Putting the toggles back is not enough: the language waiting to be confirmed must return to
    // English too, not stay Russian.
    EXPECT_EQ(UI::Get()->FindWindow<UILanguageSetWindow>()->PendingLanguage(), ELanguageType::EN);
}

TEST_F(StartupWindowsTest, SigningInNeedsTheAgreementAndTheAppleButtonStaysHidden) {
    Show<UILoginWindow>();
    RunSeconds(2);
    EXPECT_FALSE(Sight::NodesAt("UILoginWindow/loginAppleBtn").Any(Shown));
    EXPECT_TRUE(Visible("UILoginWindow/btnGoogle"));
    // This tap takes the agreement away, so the sign-in that follows is answered with the request
    // to agree.
    Tap("UILoginWindow/agreeToggle");
    Tap("UILoginWindow/btnFacebook");
    Settle();
    EXPECT_TRUE(Shows("^text_check_agreement"));
}

TEST_F(StartupWindowsTest, ANotificationDelayDropsTheFraction) {
    // The fraction is cut towards zero and not rounded down: 90.9 gives 90, 0.4 gives 0, and -5.5
    // gives -5 rather than -6.
    for (const auto& [ahead, delay] : {std::pair{90.9, 90}, {0.4, 0}, {-5.5, -5}})
        EXPECT_EQ(AndroidNotification::DelayUntil(1000 + ahead, 1000), delay) << ahead;
}

TEST_F(StartupWindowsTest, TheNotificationExplainerWaitsAWeek) {
    DataCenter::Get()->m_dataCenterPhone->m_bSystemNotifySwitch = false;
    const int now = UtilTime::GetServerTime();
    // The limit itself is still too early; the window comes back one second after it.
    for (const auto& [ago, shows] : {std::pair{DevicePermissionsLogic::SecondsBetweenReminders, false},
                                     {DevicePermissionsLogic::SecondsBetweenReminders + 1, true}}) {
        ISavedPrefs::SetInt(UIDevicePermissionsAccessWindow::NotificationTimeKey, now - ago, false);
        int calls = 0;
        LogicMgr::Get()->m_DevicePermissionsLogic->CheckPermissionsWindow({this, [&] { ++calls; }});
        Settle();
        EXPECT_EQ(UI::Get()->IsWindowVisible<UIDevicePermissionsAccessWindow>(), shows) << ago;
        // When no window is needed the caller is told at once. Otherwise it has to wait until the
        // window is done, so there is no call yet.
        EXPECT_EQ(calls, shows ? 0 : 1) << ago;
        if (!shows) continue;
        // Showing the window writes the time again, which starts the next week of waiting.
        EXPECT_GE(ISavedPrefs::GetInt(UIDevicePermissionsAccessWindow::NotificationTimeKey, 0, false), now);
        // The answer to the permission ends the wait, and the caller hears of it exactly once.
        UI::Get()->FindWindow<UIDevicePermissionsAccessWindow>()->HandlePermissionChanged(true);
        Settle();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(StartupWindowsTest, FourOfferedBooksShowTheFirstThreeAndSkipChoosesNone) {
    for (const int id : {11, 12, 13, 14}) {
        const auto book = MakeShared<DataOfficialBook>();
        // Both ids get the same number, so that a banner's book can be checked against the id it
        // was offered under.
        book->m_iId = book->m_iBigBookId = id;
        book->m_language = ELanguageType::EN;
        book->m_sGlobalName = "en_salt_letter";
        BookData().m_dicOfficialBookList.Set(id, book);
    }
    int calls = 0;
    // Starts as true, so that the false at the end can only have come from the callback being
    // given no book.
    bool chosen = true;
    UI::Get()->GetWindow<UINewChoiceWindow>()->ShowWindow(
        {11, 12, 13, 14}, {this, [&](Shared<DataOfficialBook> book, Shared<BookExposureData>) {
                               ++calls;
                               chosen = bool(book);
                           }});
    RunSeconds(3);
    // The offer keeps its order and the fourth book, 14, has no banner.
    for (const auto& [banner, id] : {std::pair{"banner1", 11}, {"banner2", 12}, {"banner3", 13}}) {
        const auto item = Sight::NodesAt(Concat("UINewChoiceWindow/", banner)).front()->Get<UINewChoiceItem>();
        ASSERT_TRUE(item->Book()) << banner;
        EXPECT_EQ(item->Book()->m_iBigBookId, id);
    }
    Tap("UINewChoiceWindow/m_skip");
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(UI::Get()->IsWindowVisible<UINewChoiceWindow>());
}

/// A guide of chats and questions, whose steps the test walks by tapping.
struct GuideTest : WindowTest {
    Ref<UINewUserGuildWindow> Open() {
        const auto guide = Show<UINewUserGuildWindow>();
        // Time for the window to come in and its first step to be ready before a test reads or
        // taps it.
        RunSeconds(6);
        return guide;
    }
    // 0 stands for having no step; the steps in these tables are numbered from 1.
    static int Step(const Ref<UINewUserGuildWindow>& guide) {
        return guide->CurrentStep() ? guide->CurrentStep()->id : 0;
    }
    static void Answer(const List<int>& slots) {
        const auto options = Sight::NodesAt("UINewUserGuildWindow/btnCheck").Filter(Sight::IsReachable);
        for (const int slot : slots) {
            // A failed assertion leaves this helper but not the test that called it, so the test
            // goes on with the question unanswered.
            ASSERT_TRUE(options.HasIndex(slot));
            WindowTest::Tap(Concat("UINewUserGuildWindow/btnCheck[", slot, "]"));
        }
    }
};

TEST_F(GuideTest, OneAnswerFollowsItsJumpOnlyWhenLeavingTheQuestion) {
    SetTable("new_user_guild", {"id\tchat\tjumpId\toption1\toption2\toptionJumpId1\tmaxChoose",
                                "1\t^text_guild_3\t3\t^text_guild_21\t^text_guild_22\t2\t2",
                                "2\t^text_guild_4\t3\t0\t0\t0\t0", "3\t^text_guild_7\t0\t0\t0\t0\t0"});
    // Question 1 jumps to 3 by itself, and its first option jumps to 2. Picking that option alone
    // leads to 2; picking both leaves no single jump to follow, so the question's own leads to 3.
    const std::pair<List<int>, int> cases[] = {{{0}, 2}, {{0, 1}, 3}};
    for (const auto& [picks, next] : cases) {
        UI::Get()->RemoveWindow<UINewUserGuildWindow>();
        const auto guide = Open();
        ASSERT_EQ(Step(guide), 1);
        Answer(picks);
        Tap("UINewUserGuildWindow/continueBtn");
        RunSeconds(5);
        EXPECT_EQ(Step(guide), next);
        // A chat reached by an answer's jump goes on by its own.
        Tap("UINewUserGuildWindow/chatContinue");
        RunSeconds(3);
        // The first case comes here from 2 by that chat's own jump. The second was at 3 before the
        // tap, and a jump of 0 names no further step, so 3 stays current.
        EXPECT_EQ(Step(guide), 3);
    }
}

TEST_F(GuideTest, TheAnswersLeaveTheQuestionReadableOnShortAndTallScreens) {
    SetTable("new_user_guild",
             {"id\tchat\tjumpId\toption1\toption2\toption3\toption4\tmaxChoose",
              "1\t^text_guild_3\t0\t^text_guild_21\t^text_guild_22\t^text_guild_21\t^text_guild_22\t1"});
    for (const int height : {1440, 1920, 2340}) {
        // The shape is set before the window is made, so that it is laid out for this height from
        // the start.
        Screen::SetShape(1080, height);
        UI::Get()->RemoveWindow<UINewUserGuildWindow>();
        const auto guide = Open();
        ASSERT_EQ(Step(guide), 1);
        const Rect question = guide->GetNode()->FindDescendant("questionBg")->WorldRect();
        const Rect answers = guide->GetNode()->FindDescendant("optionBg")->WorldRect();
        EXPECT_TRUE(question.Intersection(answers).IsEmpty()) << height;
        // Cutting the answers to the window changes nothing only if they lie wholly inside it.
        EXPECT_EQ(guide->GetNode()->WorldRect().Intersection(answers), answers) << height;
    }
}

// The line after the analysis comes in with its bubble: no tap is offered over an empty screen, and its letters
// begin as soon as her walk and the bubble allow.
TEST_F(GuideTest, TheLineAfterTheAnalysisComesWithItsBubble) {
    // Step 2 has no chat and personalProgress set to 1. It is the analysis, and it goes on to 3
    // without a tap.
    SetTable("new_user_guild", {"id\tchat\tpersonalProgress\tjumpId\toption1\toption2\tmaxChoose",
                                "1\t^text_guild_5\t0\t2\t^text_guild_25\t^text_guild_26\t1", "2\t0\t1\t3\t0\t0\t0",
                                "3\t^text_guild_7\t0\t0\t0\t0\t0"});
    const auto guide = Open();
    ASSERT_EQ(Step(guide), 1);
    Answer({0});
    Tap("UINewUserGuildWindow/continueBtn");
    // Runs single frames, for at most 20 seconds at 60 a second, so that the measuring below
    // begins on the very frame in which step 3 does.
    for (int frame = 0; frame < 60 * 20 && Step(guide) != 3; ++frame) RunFrames(1);
    ASSERT_EQ(Step(guide), 3);
    const Ref<Node> tap = guide->GetNode()->FindDescendant("chatContinue");
    const Ref<Node> text = guide->GetNode()->FindDescendant("chatText");
    const auto bubble = guide->GetNode()->FindDescendant("chatBubble")->Get<Group>();
    // The text must be set and also at full size; one without the other would not show the line.
    const auto begun = [&] { return !text->Get<Label>()->Text().empty() && text->LocalScale().x == 1; };
    float waited = 0;
    // The loop gives up after 4 seconds, well past the 1.5 allowed, so that a late line fails with
    // its measured time and a missing one cannot hang the test.
    for (; waited < 4 && !begun(); waited += 1 / 60.f) {
        EXPECT_FALSE(tap->IsActive() && bubble->Alpha() < 1) << "a tap offered at " << waited << " s";
        RunFrames(1);
    }
    EXPECT_LT(waited, 1.5f) << "the line's letters began after " << waited << " s";
}

TEST_F(GuideTest, AGuideThatLeadsNowhereGivesWayToTheLobby) {
    // Three dead ends: a table with no steps, a jump to step 9, which does not exist, and a jump
    // of 0.
    for (const auto& rows : {std::initializer_list<std::string_view>{"id\tchat\tjumpId"},
                             {"id\tchat\tjumpId", "1\t^text_guild_1\t9"},
                             {"id\tchat\tjumpId", "1\t^text_guild_1\t0"}}) {
        SetTable("new_user_guild", rows);
        UI::Get()->RemoveWindow<UINewUserGuildWindow>();
        Open();
        // An empty guide may close without a tap, so a tap is made only while the button can be
        // reached. Three rounds are enough for a single step.
        for (int i = 0; i < 3 && UI::Get()->IsWindowVisible<UINewUserGuildWindow>(); ++i) {
            if (Visible("UINewUserGuildWindow/chatContinue")) Tap("UINewUserGuildWindow/chatContinue");
            RunSeconds(4);
        }
        EXPECT_FALSE(UI::Get()->IsWindowVisible<UINewUserGuildWindow>()) << rows.size();
    }
}

} // namespace
} // namespace Zandrel
