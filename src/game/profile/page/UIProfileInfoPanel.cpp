#include "game/profile/page/UIProfileInfoPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/InputQueue.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/page/UIProfileInfoLvDetail.h"
#include "game/ui/UI.h"
#include "game/widgets/motion/UIBubbleAnim.h"
#include "game/widgets/notices/UILittleAlertWindow.h"

namespace Zandrel {
namespace {

constexpr int OwnFrame = -1, OwnAvatar = -2;

bool IsOn(const Shared<LocalSwitch>& dot) {
    return dot && dot->State();
}

} // namespace

REGISTER_COMPONENT(UIProfileInfoPanel)

void UIProfileInfoPanel::OnCreated() {
    btnCopy->onClick.Add(this, &UIProfileInfoPanel::OnClickCopy);
    transPanelLv->onClick.Add(this, &UIProfileInfoPanel::OnClickLv);
    btnPreview->onClick.Add(this, &UIProfileInfoPanel::OnClickPreview);
    uiProfileInfoLvDetail->OwnNode().SetActive(false);
}

bool UIProfileInfoPanel::IsLvDetailShown() const {
    return uiProfileInfoLvDetail->OwnNode().IsActiveSelf() && m_gpLvDetailAnim->IsShow();
}

void UIProfileInfoPanel::OnClickLv() {
    // The page does not shrink its header yet, so the bubble hangs below the badge.
    uiProfileInfoLvDetail->SetPos(true);
    const bool shown = uiProfileInfoLvDetail->OwnNode().IsActiveSelf();
    if (shown && !m_gpLvDetailAnim->IsShow()) return;
    if (shown && m_gpLvDetailAnim->IsShow())
        return m_gpLvDetailAnim->PlayHideAnim({this, [this] { uiProfileInfoLvDetail->OwnNode().SetActive(false); }});
    uiProfileInfoLvDetail->OwnNode().SetActive(true);
    uiProfileInfoLvDetail->RefreshShow();
    m_gpLvDetailAnim->PlayShowAnim();
}

void UIProfileInfoPanel::OnClickPreview() {
    // TODO(profile): the page's slide away first, with the avatar flying from its picture.
    LogicMgr::Get()->m_ProfileLogic->ShowProfileDetailWindow(UserData().m_iUserID);
}

void UIProfileInfoPanel::ResetPanel() {
    uiProfileInfoLvDetail->OwnNode().SetActive(false);
}

void UIProfileInfoPanel::RefreshShow() {
    LogicMgr& logics = *LogicMgr::Get();
    const DataCenterUser& user = UserData();
    const PlayerInfoData& info = logics.m_PlayerInfoLogic->GetPlayerInfoData();
    txtUserId->SetLiteralText(Format("ID:{}", user.m_iUserID));
    // A player's own words: never markup, never a text key.
    txtNickname->SetLiteralText(user.m_sNickName);
    txtLv->SetLiteralText(Format("Lv{}", logics.m_PlayerLevelLogic->GetCurLevel()));
    txtFollowersCount->SetLiteralText(UtilString::GetSimpleNumber(info.fan));
    txtFollowingCount->SetLiteralText(UtilString::GetSimpleNumber(info.follower));
    txtLikesCount->SetLiteralText(UtilString::GetSimpleNumber(info.likeCount));
    RefreshHead();
    RefreshSign();
    RefreshThreadsCount();
    RefreshRedPoint();
}

void UIProfileInfoPanel::RefreshHead() {
    uiHeadPanel->RefreshShow(OwnFrame, OwnAvatar, 0);
}

void UIProfileInfoPanel::RefreshSign() {
    txtSign->SetLiteralText(LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().personalSign);
}

void UIProfileInfoPanel::RefreshThreadsCount() {
    txtThreadsCount->SetLiteralText(
        UtilString::GetSimpleNumber(LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().boardMsgCount));
}

void UIProfileInfoPanel::RefreshRedPoint() {
    const ProfileLogic& profile = *LogicMgr::Get()->m_ProfileLogic;
    imgHeadFrameRedPoint->SetActive(IsOn(profile.m_HeadFramePoint) || IsOn(profile.m_HeadSculptruePoint));
}

void UIProfileInfoPanel::OnClickCopy() {
    InputQueue::SetClipboard(std::to_string(UserData().m_iUserID));
    if (UI::Get()) UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(Text("^text_copy_id"));
}

} // namespace Zandrel
