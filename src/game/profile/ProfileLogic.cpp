/*
 * Opens the player's own profile page and the cards of players, keeps the red dots of the profile
 * area and captures the screen for sharing. The own page waits for a refresh from the service: its
 * answer runs the caller's action, then the one-shot callback, then updates the counters and shows
 * the page. A card for the own player is built at once from local data, while another player's is
 * requested and opens when the answer comes. Both kinds end in OpenCard and leave their record in
 * curPlayerInfo.
 */
#include "game/profile/ProfileLogic.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigHeadSculpture.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/lobby/ERedDotType.h"
#include "game/lobby/navigation/UINavigationPopupWindow.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/card/UIProfileDetailWindow.h"
#include "game/social/ShareTexture.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {
namespace {

// A dot that has not been set up reads as off, and Put ignores it.
bool IsOn(const Shared<LocalSwitch>& dot) {
    return dot && dot->State();
}

void Put(const Shared<LocalSwitch>& dot, bool state) {
    if (dot) dot->Set(state);
}

/// The action first, then the rest of the page's road.
void HandleRefreshPersonal(const RefreshPersonalRes& res, const Action<>& action) {
    // On failure neither the action nor the page follows, and mOpenProfileCallBack stays in place
    // for the next refresh that succeeds.
    if (res.code != HttpResultCode::SUCCESS) return;
    if (action) action();
    LogicMgr::Get()->m_ProfileLogic->HandleRefreshPersonalInfo(res);
}
REPLY_HANDLER(REFRESH_PERSONAL_INFO, HandleRefreshPersonal)

void HandleGetPlayerInfoRes(const GetPlayerInfoRes& res) {
    if (res.code == HttpResultCode::SUCCESS) LogicMgr::Get()->m_ProfileLogic->HandleGetPlayerInfo(res);
}
REPLY_HANDLER(GET_PLAYER_INFO, HandleGetPlayerInfoRes)

/// What a card shows of a player the service does not know.
void MakeUnknown(PlayerInfo& info) {
    info.userId = 0;
    info.score = 0;
    info.nickName = Text("^text_unknown");
    info.title = 0;
    info.headFrame = 0;
    info.headIcon = -1;
    info.medal.clear();
    info.exp = 0;
    info.personalSign.clear();
    info.achievement.clear();
    info.boardMsgCount = 0;
    info.relation = 0;
    info.followersCount = 0;
    info.fansCount = 0;
    info.likeCount = 0;
    info.itemList.clear();
}

void OpenCard(const Shared<PlayerInfo>& info, const List<DataProp>& props, std::optional<Vec3> roleStartPos) {
    if (const auto ui = UI::Get())
        if (const auto card = ui->GetWindow<UIProfileDetailWindow>()) card->ShowWindow(info, props, roleStartPos);
}

} // namespace

void ProfileLogic::RefreshRedPoint() {
    Put(m_HeadFramePoint, HasNewHeadFrame());
    Put(m_HeadSculptruePoint, HasNewAvatarFrame());
    Put(m_BagPoint, PropData().HasRedPoint());
    // The profile dot is the sum of the two above, so they must be set first; the bag's dot does
    // not count towards it. RefreshShow comes last because it reads the dots just written.
    Put(m_ProfilePoint, IsOn(m_HeadFramePoint) || IsOn(m_HeadSculptruePoint));
    RefreshShow();
}

// The new flag of a frame is a saved preference whose key is the bare frame id, so frame 12 is
// looked up under "12". A frame without a saved value is not new.
bool ProfileLogic::HasNewHeadFrame() const {
    return Config::Get()->picture_frame->values().Any(
        [](const auto& row) { return ISavedPrefs::GetBool(std::to_string(row->frameId), false, true); });
}

// The table is walked rather than the bag, so props that are not head sculptures cannot light this
// dot.
bool ProfileLogic::HasNewAvatarFrame() const {
    return Config::Get()->head_sculpture->values().Any([](const auto& row) {
        const Shared<DataProp> prop = PropData().FindProp(row->headId);
        return prop && IsOn(prop->redPoint);
    });
}

// FindWindow is used for windows that may not be there; a missing one is passed over and the dots
// keep their state for a later call.
void ProfileLogic::RefreshShow() {
    const auto ui = UI::Get();
    if (!ui) return;
    if (const auto lobby = ui->FindWindow<UILobbyWindow>())
        lobby->SetRedDot(ERedDotType::LobbyProfile, IsOn(m_ProfilePoint));
    if (const auto page = ui->FindWindow<UIProfileWindow>()) page->RefreshHeadFrameRedPoint();
    if (const auto navigation = ui->FindWindow<UINavigationPopupWindow>())
        navigation->SetRedDot(ERedDotType::NavigationBag, IsOn(m_BagPoint));
}

void ProfileLogic::ShowProfileWindow(Action<> openProfileCallBack) {
    // The caller's action is moved into a wrapper that adds the one-shot after it. Nothing is
    // opened here: the page follows in HandleRefreshPersonal once the reply is accepted.
    Action<> action{this, [this, before = std::move(openProfileCallBack)] {
                        if (before) before();
                        OpenProfileCallBack();
                    }};
    HttpMsgReq::SendRefreshPersonalInfo(std::move(action));
}

void ProfileLogic::OpenProfileCallBack() {
    // The slot is emptied before the callback runs, so a callback that sets a new one keeps it for
    // the next refresh.
    if (const Action<> opened = std::exchange(mOpenProfileCallBack, {})) opened();
}

void ProfileLogic::HandleRefreshPersonalInfo(const RefreshPersonalRes& res) {
    // The counters go in before the page is shown, so it does not open with the old ones.
    LogicMgr::Get()->m_PlayerInfoLogic->UpdatePersonalInfo(res);
    if (const auto ui = UI::Get())
        if (const auto page = ui->GetWindow<UIProfileWindow>()) page->Show();
}

// Makes a new record on every call out of the profile data, the user data, the level and the
// wardrobe. It is a snapshot: counters that change later do not reach a card already built.
Shared<PlayerInfo> ProfileLogic::BuildOwnPlayerInfo() const {
    LogicMgr& logics = *LogicMgr::Get();
    PlayerInfoLogic& infoLogic = *logics.m_PlayerInfoLogic;
    const PlayerInfoData& data = infoLogic.GetPlayerInfoData();
    const DataCenterUser& user = UserData();
    auto info = MakeShared<PlayerInfo>();
    info->userId = user.m_iUserID;
    info->score = data.score;
    info->title = data.title;
    info->medal = data.medal;
    info->personalSign = data.personalSign;
    info->likeCount = data.likeCount;
    info->boardMsgCount = data.boardMsgCount;
    info->followersCount = data.follower;
    info->fansCount = data.fan;
    // HandleGetPlayerInfo treats any other value as an unknown player, so the own record carries
    // the same mark as a known one.
    info->exist = 1;
    info->nickName = user.m_sNickName;
    info->headFrame = user.m_iHeadFrameId;
    info->headIcon = user.m_iAvatarId;
    info->exp = logics.m_PlayerLevelLogic->GetPlayerLevelData().e;
    info->achievement = GetMyAchievementList();
    info->relation = -1;
    WardrobeMgr& wardrobe = *WardrobeMgr::Get();
    // The display base is set up before the outfit is read from it, as UpdatePersonalInfo does
    // before writing one.
    wardrobe.InitDisplayBase();
    info->itemList = wardrobe.GetCurItemList();
    info->wardrobeName = SexName(wardrobe.GetCharacterSexType());
    info->likeUserInfos = infoLogic.GetNewestLikeUser();
    info->isLikeUser = 0;
    return info;
}

void ProfileLogic::ShowProfileDetailWindow(int userId, std::optional<Vec3> roleStartPos) {
    // For another player roleStartPos is not kept: the card opens later from HandleGetPlayerInfo
    // without a start position.
    if (userId != UserData().m_iUserID) {
        HttpMsgReq::SendGetPlayerInfo(userId);
        return;
    }
    curPlayerInfo = BuildOwnPlayerInfo();
    List<DataProp> props;
    // All entries are copied, expired ones included; the card gets its own copies and cannot
    // change the bag through them.
    for (const Shared<DataProp>& prop : PropData().m_lstProps) props.push_back(*prop);
    OpenCard(curPlayerInfo, props, roleStartPos);
}

// Takes the reply by value because it may be altered here. A missing record is replaced by an
// empty one, so the test of `exist` and the card have something to work on.
void ProfileLogic::HandleGetPlayerInfo(GetPlayerInfoRes res) {
    if (!res.playerInfo) res.playerInfo = MakeShared<PlayerInfo>();
    if (res.playerInfo->exist != 1) MakeUnknown(*res.playerInfo);
    curPlayerInfo = res.playerInfo;
    OpenCard(curPlayerInfo, res.propList, std::nullopt);
}

// Keeps the order in which the achievements are worn. One without a record stays in the list with
// step 0 instead of being left out.
List<PlayerAchievement> ProfileLogic::GetMyAchievementList() const {
    List<PlayerAchievement> worn;
    const AchievementLogic& achievements = *LogicMgr::Get()->m_AchievementLogic;
    for (int id : UserData().equipedAchievementList) {
        const DataUserAchievement* record = achievements.GetDateUserAchievement(id);
        worn.push_back({.id = id, .step = record ? record->step : 0});
    }
    return worn;
}

// Draws the UI camera once into an off-screen target and copies the result. Gives null when there
// is no UI or no camera.
Shared<ShareTexture> ProfileLogic::GetProfileTexture() {
    const auto ui = UI::Get();
    if (!ui || !ui->uiCamera) return nullptr;
    if (!mProfileTexture) mProfileTexture = RenderTexture::Temporary(int(UI::SCREEN_WIDTH), int(UI::SCREEN_HEIGHT));
    Camera& camera = *ui->uiCamera;
    // The present target is remembered and put back below; without that the UI would go on drawing
    // into the capture and not to the screen.
    const Shared<RenderTexture> screen = camera.Target();
    camera.SetTarget(mProfileTexture);
    camera.Render();
    // The copy has to be taken before Release, which gives up the target's contents.
    Shared<ShareTexture> picture = Util::GetShareTexture(*mProfileTexture);
    camera.SetTarget(screen);
    // The picture holds its own copy; the screen-sized target is only needed again at the next share.
    mProfileTexture->Release();
    return picture;
}

} // namespace Zandrel
