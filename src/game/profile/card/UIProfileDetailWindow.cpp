#include "game/profile/card/UIProfileDetailWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/FriendLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/badges/UIPlayerMedal.h"
#include "game/profile/badges/UIPlayerSign.h"
#include "game/profile/badges/UIPlayerTitle.h"
#include "game/profile/card/UIProfileDetailAchievementEquipPanel.h"
#include "game/profile/medals/UIPreviewBadgeWindows.h"
#include "game/profile/others/UILikeDetailWindow.h"
#include "game/profile/page/UIProfileInfoLikesDetail.h"
#include "game/social/board/UIMessageBoardWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/motion/UIBubbleAnim.h"

namespace Zandrel {
namespace {

enum ERelation { Own = -1, None = 0, Follows = 1, FollowedBy = 2, Both = 3 };
constexpr float BrightenSeconds = 0.4f;

void SetButtonsHeight(const Ref<Node>& row, float height) {
    if (!row) return;
    Vec2 size = row->SizeDelta();
    size.y = height;
    row->SetSizeDelta(size);
}

} // namespace

REGISTER_COMPONENT(UIProfileDetailWindow)

void UIProfileDetailWindow::OnCreated() {
    UIWindow::OnCreated();
    btnBack->onClick.Add(this, &UIProfileDetailWindow::OnClickBack);
    btnFollow->onClick.Add(this, &UIProfileDetailWindow::OnClickButton);
    btnLove->onClick.Add(this, &UIProfileDetailWindow::OnClickLoveItem);
    btnFollowers->onClick.Add(this, &UIProfileDetailWindow::OnClickFollowers);
    btnFollowing->onClick.Add(this, &UIProfileDetailWindow::OnClickFollowing);
    btnThreads->onClick.Add(this, &UIProfileDetailWindow::OnClickThreads);
    btnTitle->onClick.Add(this, &UIProfileDetailWindow::OnClickTitle);
    btnMedal->onClick.Add(this, &UIProfileDetailWindow::OnClickMedal);
    btnLikes->onClick.Add(this, &UIProfileDetailWindow::OnClickLikes);
    hideButton->onClick.Add(this, &UIProfileDetailWindow::OnClickHideButton);
    // Made active, so that their components exist for the binding; hidden until asked for.
    hideButton->OwnNode().SetActive(false);
    uiProfileInfoLikesDetail->OwnNode().SetActive(false);
}

void UIProfileDetailWindow::ShowWindow(const Shared<PlayerInfo>& info, const List<DataProp>& propList,
                                       std::optional<Vec3> roleStartPos) {
    m_PlayerInfo = info;
    m_propList = propList;
    m_RoleStartPos = roleStartPos;
    Show();
}

void UIProfileDetailWindow::Hide() {
    UIWindow::Hide();
    const auto ui = UI::Get();
    const auto page = ui ? ui->FindVisibleWindow<UIProfileWindow>() : Ref<UIProfileWindow>{};
    if (!page) return;
    page->RefreshWardrobe(true);
    if (std::exchange(m_RoleStartPos, std::nullopt)) page->PlayShowAnim();
}

void UIProfileDetailWindow::Show() {
    UIWindow::Show();
    uiProfileInfoLikesDetail->OwnNode().SetActive(false);
    hideButton->OwnNode().SetActive(false);
    if (!m_PlayerInfo) return;
    RefreshShow();
    RefreshLoveItem();
    RefreshButton();
    btnShare->OwnNode().SetActive(IsSelf());
    PlayEnterAnim();
}

void UIProfileDetailWindow::PlayEnterAnim() {
    const Ref<Group> veil = darkVeil->GetOrAdd<Group>();
    Tweens::Kill(veil);
    darkVeil->SetActive(!m_RoleStartPos);
    if (m_RoleStartPos) return;
    veil->SetAlpha(1);
    Tweens::Fade(veil, 0, BrightenSeconds).OnComplete({this, [this] { darkVeil->SetActive(false); }});
}

bool UIProfileDetailWindow::IsSelf() const {
    return m_PlayerInfo && m_PlayerInfo->relation == Own;
}

bool UIProfileDetailWindow::IsExist() const {
    return m_PlayerInfo && m_PlayerInfo->exist == 1;
}

void UIProfileDetailWindow::RefreshShow() {
    const PlayerInfo& info = *m_PlayerInfo;
    uiHeadPanel->RefreshShow(info.headFrame, info.headIcon, info.userId);
    // A player's own words: never markup, never a text key.
    txtNickName->SetLiteralText(info.nickName);
    txtUserId->SetLiteralText(IsExist() ? Format("ID:{}", info.userId) : "");
    txtLv->SetLiteralText(Format("Lv{}", Config::Get()->player_level->GetCurPlayerLevel(info.exp)));
    txtClosetValue->SetLiteralText(std::to_string(info.score));
    uiPlayerSign->ShowSign(info.personalSign, {this, [this] { SetButtonsHeight(panelButtons, m_fOpenHeight); }},
                           {this, [this] { SetButtonsHeight(panelButtons, m_fCloseHeight); }});
    uiPlayerTitle->RefreshShow(info.title, UIPlayerTitle::ShowType::Preview);
    uiMedalPanel->RefreshShow(info.medal, UIPlayerMedal::ShowType::Preview);
    uiProfileDetailAchievementEquipPanel->ShowPanel(info.achievement);
    txtFollowingCount->SetLiteralText(UtilString::GetSimpleNumber(info.followersCount));
    txtLikesCount->SetLiteralText(UtilString::GetSimpleNumber(info.likeCount));
    txtThreadsCount->SetLiteralText(UtilString::GetSimpleNumber(info.boardMsgCount));
    RefreshFansCount();
}

void UIProfileDetailWindow::RefreshFansCount() {
    txtFollowersCount->SetLiteralText(UtilString::GetSimpleNumber(m_PlayerInfo->fansCount));
}

void UIProfileDetailWindow::RefreshLoveItem() {
    btnLove->OwnNode().SetActive(IsExist());
    const bool full = IsSelf() || m_PlayerInfo->isLikeUser != 0;
    loveFull->SetActive(full);
    loveEmpty->SetActive(!full);
}

void UIProfileDetailWindow::RefreshButton() {
    const int relation = m_PlayerInfo->relation;
    btnFollow->OwnNode().SetActive(IsExist() && relation != Own);
    followPanel->SetActive(relation == None || relation == FollowedBy);
    followingPanel->SetActive(relation == Follows);
    friendsPanel->SetActive(relation == Both);
}

void UIProfileDetailWindow::OnClickBack() {
    Hide();
}

void UIProfileDetailWindow::OnClickButton() {
    if (!IsExist()) return;
    FriendLogic& friends = *LogicMgr::Get()->m_FriendLogic;
    const int relation = m_PlayerInfo->relation;
    const int userId = m_PlayerInfo->userId;
    if (relation == None || relation == FollowedBy)
        return friends.Follow(userId, {this, &UIProfileDetailWindow::FollowCallBack});
    if (relation != Follows && relation != Both) return;
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow(
        "^text_tips_title", "^text_cancel_follow_alert",
        {this, [this, userId] {
             LogicMgr::Get()->m_FriendLogic->CancelFollow(userId, {this, &UIProfileDetailWindow::CancelFollowCallBack});
         }});
}

void UIProfileDetailWindow::FollowCallBack(int userId) {
    if (!m_PlayerInfo || m_PlayerInfo->userId != userId) return;
    m_PlayerInfo->relation |= Follows;
    ++m_PlayerInfo->fansCount;
    RefreshFansCount();
    RefreshButton();
}

void UIProfileDetailWindow::CancelFollowCallBack(int userId) {
    if (!m_PlayerInfo || m_PlayerInfo->userId != userId) return;
    m_PlayerInfo->relation &= ~Follows;
    m_PlayerInfo->fansCount = std::max(m_PlayerInfo->fansCount - 1, 0);
    RefreshFansCount();
    RefreshButton();
}

void UIProfileDetailWindow::OnClickLoveItem() {
    if (!IsExist()) return;
    if (IsSelf()) {
        if (const auto likers = UI::Get()->ShowWindow<UILikeDetailWindow>()) likers->ShowWindow();
        return;
    }
    if (m_PlayerInfo->isLikeUser != 0) return;
    const SentRequest sent =
        HttpMsgReq::SendGivesALike(m_PlayerInfo->userId, {this, &UIProfileDetailWindow::LikeCallBack});
    if (!sent) return;
    // The heart fills as the like goes; a like that fails draws it again from the card, which it left unliked.
    loveFull->SetActive(true);
    loveEmpty->SetActive(false);
    sent.OnFailure({this, [this](std::optional<int>) { RefreshLoveItem(); }});
}

void UIProfileDetailWindow::LikeCallBack() {
    m_PlayerInfo->isLikeUser = 1;
    ++m_PlayerInfo->likeCount;
    txtLikesCount->SetLiteralText(UtilString::GetSimpleNumber(m_PlayerInfo->likeCount));
    RefreshLoveItem();
}

void UIProfileDetailWindow::OnClickThreads() {
    if (IsExist()) UI::Get()->GetWindow<UIMessageBoardWindow>()->ShowWindow(m_PlayerInfo->userId);
}

void UIProfileDetailWindow::OnClickTitle() {
    if (IsExist()) UI::Get()->GetWindow<UIPreviewTitleWindow>()->ShowWindow(m_propList);
}

void UIProfileDetailWindow::OnClickMedal() {
    if (IsExist()) UI::Get()->GetWindow<UIPreviewMedalWindow>()->ShowWindow(m_propList);
}

bool UIProfileDetailWindow::IsLikesDetailShown() const {
    return uiProfileInfoLikesDetail->OwnNode().IsActiveSelf() && m_gpLikesDetailAnim->IsShow();
}

void UIProfileDetailWindow::OnClickLikes() {
    if (!IsExist()) return;
    Node& detail = uiProfileInfoLikesDetail->OwnNode();
    if (detail.IsActiveSelf() && m_gpLikesDetailAnim->IsShow()) {
        hideButton->OwnNode().SetActive(false);
        return m_gpLikesDetailAnim->PlayHideAnim(
            {this, [this] { uiProfileInfoLikesDetail->OwnNode().SetActive(false); }});
    }
    // Halfway through a fade the tap is lost rather than reversing it.
    if (detail.IsActiveSelf() && !m_gpLikesDetailAnim->IsHide()) return;
    detail.SetActive(true);
    uiProfileInfoLikesDetail->RefreshShow(m_PlayerInfo->likeCount);
    m_gpLikesDetailAnim->PlayShowAnim();
    hideButton->OwnNode().SetActive(true);
}

void UIProfileDetailWindow::OnClickHideButton() {
    if (IsLikesDetailShown()) OnClickLikes();
    hideButton->OwnNode().SetActive(false);
}

void UIProfileDetailWindow::HandleEscape() {
    if (hideButton->OwnNode().IsActiveSelf()) return OnClickHideButton();
    OnClickBack();
}

void UIProfileDetailWindow::OnClickFollowers() {
    if (IsExist()) LogicMgr::Get()->m_FriendLogic->ShowFriendWindow(m_PlayerInfo->userId, FriendLogic::Followers);
}

void UIProfileDetailWindow::OnClickFollowing() {
    if (IsExist()) LogicMgr::Get()->m_FriendLogic->ShowFriendWindow(m_PlayerInfo->userId, FriendLogic::Following);
}

} // namespace Zandrel
