/*
 * Tests what a scene change, a restart or a login sets up anew and what it must leave alone. Most
 * tests enter scenes in a chosen order and then read the shared objects, such as LevelStartor,
 * LogCollection and LogicMgr. Windows go with their scene, while the log collection remembers that
 * a question about a full disk is still open, so those tests keep polling until the question shows
 * or is settled.
 */
#include "game/activities/EActivityType.h"
#include "game/activities/ECustomActivity.h"
#include "game/ads/AdLogic.h"
#include "game/ads/TapjoyManager.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/events/wheel/WheelLogic.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogCollection.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/FileSystemMgr.h"
#include "game/support/GameTest.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {
namespace {

using StartUp = GameTest;

int CountRoots(std::string_view name) {
    return Node::Roots().Filter([&](const Ref<Node>& root) { return root->Name() == name; }).Count();
}

TEST_F(StartUp, ScenesShareOneSetOfGlobalObjects) {
    const Ref<GlobalObject> global = GlobalObject::Get();
    // Transition comes twice, so that returning to a scene is covered as well as entering a new
    // one.
    for (EDomain domain : {EDomain::Transition, EDomain::Wardrobe, EDomain::Transition}) {
        // Stops the time before each change, so that a scale of 1 afterwards must come from
        // entering the scene.
        Time::SetScale(0);
        EnterScene(domain);
        EXPECT_EQ(LevelStartor::Get()->domain, domain);
        EXPECT_FALSE(DataGameParam::bQuit);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_TRUE(global && GlobalObject::Get() == global);
    for (auto name : {"LevelStartor", "GlobalObject", "EventComponent", "LogCollection", "SoundManager"})
        EXPECT_EQ(CountRoots(name), 1) << name;
    // Three scenes were entered, yet there is one child and not one for each.
    EXPECT_EQ(TapjoyManager::Get()->OwnNode().ChildCount(), 1);

    LevelStartor::Get()->OwnNode().DestroyNow();
    // Destroying the starter by itself counts as quitting, whereas the loop above expects the flag
    // to be clear after each change of scene.
    EXPECT_TRUE(DataGameParam::bQuit);
    EXPECT_FALSE(LevelStartor::Get());
}

TEST_F(StartUp, EachSceneSetsHowLongIdleWindowsAndFilesStay) {
    const auto limits = [] {
        return Concat(UI::DESTROY_WIN_TIME, "/", UI::DESTROY_WIN_CHECK_TIME, " ", FileSystemMgr::FILE_CACHE_TIME, "/",
                      FileSystemMgr::FILE_CACHE_CHECK_TIME);
    };
    // The order matters. The wardrobe shows 120/40 after the book reader and 60/20 after the
    // lobby, so it sets no limits itself and keeps those of the scene before.
    const std::pair<EDomain, const char*> steps[] = {{EDomain::Lobby, "60/20 180/60"},
                                                     {EDomain::BookReader, "120/40 300/100"},
                                                     {EDomain::Wardrobe, "120/40 300/100"},
                                                     {EDomain::Lobby, "60/20 180/60"},
                                                     {EDomain::Wardrobe, "60/20 180/60"}};
    for (const auto& [domain, expected] : steps) {
        EnterScene(domain);
        EXPECT_EQ(limits(), expected) << EnumName(domain);
    }
    EXPECT_EQ(CountRoots("GlobalObject"), 1);
    TakeErrors();
}

TEST_F(StartUp, AFullDiskIsAskedAboutUntilTheQuestionIsAnswered) {
    const auto asking = [] {
        // There may be no UI at all, which counts as not asking.
        const Ref<UI> ui = UI::Get();
        return ui && ui->IsWindowVisible<UIAlertWindow>();
    };
    // With no window to ask in, the next message asks.
    Log::Error("Disk full: cannot write a");
    EnterScene(EDomain::Transition);
    EXPECT_FALSE(asking());
    // A warning raises the question just as an error does.
    Log::Warning("Disk full: cannot write b");
    RunSeconds(1);
    EXPECT_TRUE(asking());
    // One question at a time, and one that went with its scene comes back in the next.
    EnterScene(EDomain::Transition);
    RunSeconds(1);
    EXPECT_TRUE(asking());
    Log::Error("Disk full: cannot write c");
    // A question that takes its place, as a lost connection's does, gives the place back once it is answered.
    const LogCollection& log = *LogCollection::Get();
    Dialogs::Alert("^text_net_connect_timeout", {}, {});
    // The alert window is shared, so its being visible does not tell whose question it shows; the
    // log collection has to be asked.
    EXPECT_FALSE(log.IsAskingAboutFullDisk());
    UI::Get()->GetWindow<UIAlertWindow>()->OnClickCancelBtn();
    EXPECT_TRUE(log.IsAskingAboutFullDisk());
    // Those that still come in between are turned down; the one about the disk is confirmed, each once.
    int answered = 0;
    EXPECT_TRUE(RunUntil([&] {
        // Confirming the question about the disk leads to the login scene, which ends the wait.
        // The starter can be missing for a while during the change, so it is checked first.
        if (LevelStartor::Get() && LevelStartor::Get()->domain == EDomain::Login) return true;
        const Ref<UIAlertWindow> window = UI::Get()->GetWindow<UIAlertWindow>();
        // The count of questions asked serves as the mark of the current one. With 0 remembered
        // and 3 asked, the exchange stores 3 and returns 0, so the question gets its click; on the
        // next poll 3 equals 3 and the test waits for a new one.
        if (!asking() || std::exchange(answered, window->QuestionsAsked()) == window->QuestionsAsked()) return false;
        if (log.IsAskingAboutFullDisk())
            window->OnClickConfirmBtn();
        else
            window->OnClickCancelBtn();
        return false;
    }));
    TakeErrors();
}

TEST_F(StartUp, TheFullDiskQuestionSpeaksFromTheTextsAndHasWordsOfItsOwnWithoutThem) {
    const LogCollection& log = *LogCollection::Get();
    // Other questions, such as a lost connection's, are turned down until the one about the disk shows.
    const auto ask = [&](std::string_view message) {
        // A new scene comes first, so that the message finds a UI to ask in once that is ready.
        EnterScene(EDomain::Transition);
        Log::Error(message);
        return RunUntil([&] {
            if (log.IsAskingAboutFullDisk()) return true;
            const Ref<UIAlertWindow> other = UI::Get()->GetWindow<UIAlertWindow>();
            if (other->IsVisible()) other->OnClickCancelBtn();
            return false;
        });
    };
    const auto shown = [](std::string_view id) {
        return UI::Get()->GetWindow<UIAlertWindow>()->GetNode()->FindDescendant(id)->Get<Label>()->Text();
    };
    ASSERT_TRUE(ask("Disk full: cannot write a"));
    EXPECT_EQ(shown("labTips"), Text("^text_disk_full"));
    // Left unanswered, this question would return by itself in the next scene, and the second
    // message would not be what raised it.
    UI::Get()->GetWindow<UIAlertWindow>()->OnClickConfirmBtn();

    // A disk that filled before the texts could be installed leaves no table to ask.
    Config::Get()->mul_language->LoadContent("mul_language", "");
    Config::Get()->resources_excerpt_language->LoadContent("resources_excerpt_language", "");
    ASSERT_TRUE(ask("Disk full: cannot write b"));
    // The words are written out here because, without the tables, comparing with a looked-up text
    // would prove nothing.
    EXPECT_EQ(shown("labTitle"), "Notice");
    EXPECT_EQ(shown("labTips"),
              "Your storage is full. Clear the downloaded stories and restart? Your progress is kept.");
    EXPECT_EQ(shown("labConfirm"), "Confirm");
    TakeErrors();
}

TEST_F(StartUp, OnlyTheFirstRunForcesTheLobbyDownload) {
    constexpr auto LobbyVersion = "FileSystem_ResourcesLobby2";
    EXPECT_EQ(ISavedPrefs::GetString(LobbyVersion, false), "v0.0.0");
    // Stands for a finished download. A later start must leave this version alone and not put back
    // "v0.0.0", the value found on the first run.
    ISavedPrefs::SetString(LobbyVersion, "v1.0.7", false);
    Restart();
    EXPECT_EQ(ISavedPrefs::GetString(LobbyVersion, false), "v1.0.7");
}

TEST_F(StartUp, ALoginRenewsTheActivitiesAndKeepsTheCoreLogics) {
    LogicMgr& logics = *LogicMgr::Get();
    // No activity has a logic before the first login.
    EXPECT_FALSE(logics.GetSystemActivityLogic(EActivityType::SignIn));
    const auto login = [&] {
        logics.RenewHideOptionTaskLogic();
        logics.InitSystemActivityLogicDic();
        logics.InitCustomActivityLogicDic();
    };
    login();
    // These references do not keep their targets alive. After the second login the wheel and the
    // hidden options are empty because their logics were replaced, while the one for ads still
    // points to the same object.
    const auto wheel = logics.m_WheelLogic;
    const auto hiddenOptions = logics.m_HideOptionTaskLogic;
    const auto ads = logics.m_adLogic;
    login();

    EXPECT_FALSE(wheel || hiddenOptions);
    EXPECT_TRUE(ads && logics.GetSystemActivityLogic(EActivityType::AdShop) == ads);
    EXPECT_TRUE(logics.GetCustomActivityLogic(ECustomActivity::WHEEL_GIFT).As<WheelLogic>());
    EXPECT_FALSE(logics.GetSystemActivityLogic(EActivityType::Video));

    const auto flipCard = logics.m_LuckyFlopLogic;
    logics.RenewLuckyFlopLogic();
    EXPECT_TRUE(flipCard && logics.m_LuckyFlopLogic != flipCard);
    // Renewing replaces the member only. The table of activities still holds the logic it was
    // filled with, which therefore stays alive.
    EXPECT_TRUE(logics.GetCustomActivityLogic(ECustomActivity::FLIP_CARD) == flipCard);
}

TEST_F(StartUp, EachDistinctErrorIsReportedOnce) {
    const auto& reported = LogCollection::Get()->Reported();
    // Start-up may have reported errors already, so the test counts from here. The set is held by
    // reference and shows later additions.
    const std::size_t before = reported.size();
    Log::Write({ELogLevel::Error, "broken", "here"});
    Log::Write({ELogLevel::Error, "broken", "here"});
    Log::Write({ELogLevel::Error, "broken", "there"});
    Log::Error("#ERR#only a diagnostic");
    Log::Warning("only a warning");
    // The text and its detail together make an error distinct: "here" counts once although it is
    // written twice, and "there" counts as another. The entry marked "#ERR#" and the warning add
    // nothing.
    EXPECT_EQ(reported.size(), before + 2);
    EXPECT_TRUE(reported.contains("broken\nthere"));
}

} // namespace
} // namespace Zandrel
