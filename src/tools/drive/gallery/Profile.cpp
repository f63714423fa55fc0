#include "game/activities/UITaskCenterWindow.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/achievements/UIAchievementDetailWindow.h"
#include "game/profile/achievements/UIAchievementEquipedWindow.h"
#include "game/profile/avatar/UIAvatarDetailWindows.h"
#include "game/profile/avatar/UIAvatarSettingWindow.h"
#include "game/profile/bag/UIBagUsageWindow.h"
#include "game/profile/bag/UIBagWindow.h"
#include "game/profile/level/UIPlayerLevelUpWindow.h"
#include "game/profile/medals/UIBadgeInfoWindow.h"
#include "game/profile/medals/UIMedalWindow.h"
#include "game/profile/medals/UIPreviewBadgeWindows.h"
#include "game/profile/titles/UITitleWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// A prop whose guide has a page of pictures, a medal and a title of the prop table.
constexpr int ChoicePass = 102, HeartGiverMedal = 5003, MoonlitMuseTitle = 6002;
/// How long the wardrobe may take to make the own head.
constexpr float HeadSeconds = 10;

/// The own page among the seeded players, with today's likes to claim and a bought frame and sculpture.
void ShowSeededProfile(Driver& driver) {
    driver.Do("service seed players.txt");
    UserData().m_iHeadFrameId = 302;
    UserData().m_iAvatarId = 605;
    driver.Do("tap UILobbyWindow/ListBottomBtns[4]");
    driver.Do("wait UIProfileWindow");
}

/// The own card, as others see it.
void ShowOwnCard(Driver& driver) {
    ShowSeededProfile(driver);
    driver.Do("tap UIProfileWindow/btnPreview");
    driver.Do("wait UIProfileDetailWindow");
}

/// The own settings, with a birthday and a signature set.
void ShowEdit(Driver& driver) {
    PlayerInfoData& info = LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData();
    info.birthday = 764208000;
    info.personalSign = "Collector of secrets and small lanterns.";
    driver.Do("tap UILobbyWindow/ListBottomBtns[4]");
    driver.Do("wait UIProfileWindow");
    driver.Do("seconds 1");
    driver.Do("tap UIProfileWindow/btnEdit");
    driver.Do("wait UIProfileInfoEditWindow");
}

void ShowRename(Driver& driver) {
    ShowEdit(driver);
    driver.Do("tap UIProfileInfoEditWindow/btnNickname");
}

void ShowSign(Driver& driver) {
    ShowEdit(driver);
    driver.Do("tap UIProfileInfoEditWindow/btnSign");
}

void ShowBirthday(Driver& driver) {
    ShowEdit(driver);
    driver.Do("tap UIProfileInfoEditWindow/btnBirthday");
}

/// Every medal of the game, for a player who owns none yet.
void ShowMedals(Driver& driver) {
    driver.Do("tap UILobbyWindow/ListBottomBtns[4]");
    driver.Do("wait UIProfileWindow");
    driver.Do("seconds 1");
    UI::Get()->GetWindow<UIMedalWindow>()->ShowWindow(true);
}

/// Every title of the game, for a player who owns none yet.
void ShowTitles(Driver& driver) {
    driver.Do("tap UILobbyWindow/ListBottomBtns[4]");
    driver.Do("wait UIProfileWindow");
    driver.Do("seconds 1");
    UI::Get()->GetWindow<UITitleWindow>()->ShowWindow();
}

/// The avatars and frames, from the head on the own page.
void ShowAvatars(Driver& driver) {
    driver.Do("tap UILobbyWindow/ListBottomBtns[4]");
    driver.Do("wait UIProfileWindow");
    driver.Do("seconds 1");
    driver.Do("tap UIProfileWindow/btnHead");
    driver.Do("wait UIAvatarSettingWindow");
    // The own wardrobe head comes once the wardrobe has made it, which takes a worker longer in some runs than in
    // others.
    const auto headsDrawn = [] {
        const Ref<UIWindow> window = UI::Get()->FindWindow("UIAvatarSettingWindow");
        return window && !window->GetNode()->GetAllInChildren<UIHeadPanel>().Any([](const Ref<UIHeadPanel>& panel) {
            const Ref<Node> head = panel->OwnNode().FindDescendant("rawHead");
            return panel->GetDrawnUser() && !(head && head->IsActive());
        });
    };
    driver.TryUntil(headsDrawn, HeadSeconds);
}

void ShowFrameDetail(Driver& driver) {
    ShowAvatars(driver);
    driver.Do("tap UIAvatarSettingWindow/btnFrameTab");
    driver.Do("seconds 1");
    UI::Get()->GetWindow<UIHeadFrameDetailWindow>()->ShowWindow(UIAvatarSettingWindow::SortedFrames(), 2);
}

void ShowSculptureDetail(Driver& driver) {
    ShowAvatars(driver);
    int female = 0;
    const List<int> ids = UIAvatarSettingWindow::SortedAvatars(female);
    UI::Get()->GetWindow<UIAvatarSculptureDetailWindow>()->ShowWindow(ids, female);
}

/// The medals and titles of another player, who holds two of each.
void ShowPreview(Driver& driver, bool titles) {
    const List<DataProp> props{{.propId = 801, .propNum = 1},
                               {.propId = 5003, .propNum = 1},
                               {.propId = 901, .propNum = 1},
                               {.propId = 6002, .propNum = 1}};
    if (titles)
        UI::Get()->GetWindow<UIPreviewTitleWindow>()->ShowWindow(props);
    else
        UI::Get()->GetWindow<UIPreviewMedalWindow>()->ShowWindow(props);
}

/// The player's level before a climb was shown, given back afterwards: a climb left unrewarded would greet every
/// later picture's lobby with its pop-up, over the window of that picture.
PlayerLevelData s_levelBeforeClimb;

/// A climb of two levels that pays three diamonds and a frame.
void ShowLevelUp(Driver& driver, const char* reward) {
    PlayerLevelLogic& level = *LogicMgr::Get()->m_PlayerLevelLogic;
    s_levelBeforeClimb = level.GetPlayerLevelData();
    level.GetPlayerLevelData().e = 420;
    level.GetPlayerLevelData().rl = 1;
    level.SetOldLevel();
    UI::Get()->GetWindow<UIPlayerLevelUpWindow>()->ShowWindow(reward);
    driver.Do("seconds 3");
}

void ForgetLevelUp(Driver&) {
    PlayerLevelLogic& level = *LogicMgr::Get()->m_PlayerLevelLogic;
    level.GetPlayerLevelData() = s_levelBeforeClimb;
    level.SetOldLevel();
    UI::Get()->GetWindow<UIPlayerLevelUpWindow>()->Hide();
}

/// Achievements at every state: a stage to claim, one running, one with claimed stages and worn, and one complete.
/// The chapters and books read and the days logged in in a row are the player's own counts, which those achievements
/// show rather than their progress.
void SeedAchievements() {
    LogicMgr::Get()->m_AchievementLogic->ParseInfo(
        R"({"p":{"1":12,"2":1,"3":30,"4":30,"5":1},"s":{"1":2,"2":0,"3":1,"4":3,"5":0}})");
    DataCenterUser& user = UserData();
    user.m_iFinishChapterNum = 12;
    user.m_iFinishBookNum = 1;
    user.m_iLoginContinueDay = 30;
    user.equipedAchievementList = {4, 3};
}

void ShowAchievementPage(Driver& driver) {
    SeedAchievements();
    driver.Do("tap UILobbyWindow/ListBottomBtns[3]");
    driver.Do("wait UITaskCenterWindow");
    driver.Do("seconds 1");
    driver.Do("tap UITaskCenterWindow/imgAchievementToggle");
    driver.Do("seconds 1");
}

void ShowAchievementDetail(Driver& driver) {
    SeedAchievements();
    UI::Get()->GetWindow<UIAchievementDetailWindow>()->ShowWindow(
        LogicMgr::Get()->m_AchievementLogic->GetDataUserAchievementList()[0]);
}

void ShowAchievementsWorn(Driver& driver) {
    SeedAchievements();
    UI::Get()->GetWindow<UIAchievementEquipedWindow>()->Show();
}

/// Seven props, two of them timed, the newest one still marked new.
void ShowBag(Driver& driver) {
    DataCenterProp& props = PropData();
    props.m_lstProps.clear();
    const int now = UtilTime::GetServerTime();
    for (const auto& [id, count, hours] :
         {std::tuple{101, 2, 0}, {103, 1, 48}, {104, 3, 0}, {108, 1, 5}, {201, 1, 0}, {501, 12, 0}, {508, 4, 0}})
        props.AddProp(List<int>{id, count, hours}, now);
    // From the profile, as the player reaches it.
    driver.Do("tap UILobbyWindow/ListBottomBtns[4]");
    driver.Do("wait UIProfileWindow");
    UI::Get()->ShowWindow<UIBagWindow>();
    driver.Do("seconds 1");
}

void ShowBagDescription(Driver& driver) {
    ShowBag(driver);
    UI::Get()->FindWindow<UIBagWindow>()->Lines()[0]->bagItems[1]->OnClickItemButton();
    driver.Do("seconds 1");
}

/// The card of one medal or title, as a long press on it brings up.
template <class Info>
void ShowBadgeCard(int propNumber) {
    UI::Get()->GetWindow<Info>()->ShowWindow(Config::Get()->prop->GetPropByPropType(propNumber));
}

const bool s_registeredProfile = GalleryEntry::Register({
    {"UIBagWindow", ShowBag},
    {"UIBagWindow-description", ShowBagDescription},
    {"UIBagUsageWindow", [](Driver&) { UI::Get()->GetWindow<UIBagUsageWindow>()->ShowWindow(ChoicePass); }},
    {"UIBagSortWindow",
     [](Driver& driver) {
         ShowBag(driver);
         UI::Get()->FindWindow<UIBagWindow>()->OnClickSortTypeButton();
     }},
    {"UITaskCenterWindow-achievements", ShowAchievementPage},
    {"UIAchievementDetailWindow", ShowAchievementDetail},
    {"UIAchievementEquipedWindow", ShowAchievementsWorn},
    {"UIPlayerLevelUpWindow", [](Driver& driver) { ShowLevelUp(driver, "1,3|1,4|302,1"); }, 1, ForgetLevelUp},
    {"UIPlayerLevelUpWindow-none", [](Driver& driver) { ShowLevelUp(driver, ""); }, 1, ForgetLevelUp},
    {"UIPlayerLevelUpInfoWindow"},
    {"UIProfileWindow-likes", ShowSeededProfile, 2},
    {"UIExchangeCodeWindow"},
    {"UIProfileDetailWindow", ShowOwnCard, 2},
    {"UIProfileInfoEditWindow", ShowEdit},
    {"UIProfileRenameWindow", ShowRename},
    {"UIProfileEditSignWindow", ShowSign},
    {"UIProfileEditBirthdayWindow", ShowBirthday},
    {"UIMedalWindow", ShowMedals},
    {"UITitleWindow", ShowTitles},
    {"UIMedalInfoWindow", [](Driver&) { ShowBadgeCard<UIMedalInfoWindow>(HeartGiverMedal); }},
    {"UITitleInfoWindow", [](Driver&) { ShowBadgeCard<UITitleInfoWindow>(MoonlitMuseTitle); }},
    {"UIAvatarSettingWindow", ShowAvatars},
    {"UIPreviewMedalWindow", [](Driver& driver) { ShowPreview(driver, false); }},
    {"UIPreviewTitleWindow", [](Driver& driver) { ShowPreview(driver, true); }},
    {"UIHeadFrameDetailWindow", ShowFrameDetail},
    {"UIAvatarSculptureDetailWindow", ShowSculptureDetail},
});

} // namespace
} // namespace Zandrel::Drive
