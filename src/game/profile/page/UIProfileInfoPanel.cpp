/*
 * Fills the own page's info card from the player's data and opens the window behind each of its
 * buttons. RefreshShow redraws the whole card by calling the smaller refreshes, and several of
 * those are also handed to the windows as callbacks, so that one part can be redrawn alone. The
 * level and likes bubbles share ToggleBubble, which relies on both the node's active flag and the
 * state of its animation.
 */
#include "game/profile/page/UIProfileInfoPanel.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/InputQueue.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/profile/FriendLogic.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/badges/UIPlayerMedal.h"
#include "game/profile/badges/UIPlayerSign.h"
#include "game/profile/badges/UIPlayerTitle.h"
#include "game/profile/edit/UIProfileInfoEditWindow.h"
#include "game/profile/level/UIPlayerLevelUpInfoWindow.h"
#include "game/profile/medals/UIMedalWindow.h"
#include "game/profile/page/UIProfileInfoLikesDetail.h"
#include "game/profile/page/UIProfileInfoLvDetail.h"
#include "game/profile/titles/UITitleWindow.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/social/board/UIMessageBoardWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/motion/UIBubbleAnim.h"
#include "game/widgets/notices/UILittleAlertWindow.h"

namespace Zandrel {
namespace {

constexpr int OwnFrame = -1, OwnAvatar = -2;
constexpr int FollowingList = 1, FollowersList = 2;
/// The level badge is as wide as its text and this much more; the title sits right after it.
constexpr float BadgePadding = 70;
// The space between the end of the nickname and the login logo.
constexpr float LogoGap = 30;
/// Above this header rate the level bubble opens under its badge.
constexpr float BubbleBelowRate = 0.9f;

// Looked up at each use rather than kept. The result is empty when the UI is gone or the window
// isn't found, so callers have to test it.
Ref<UIProfileWindow> Page() {
    const auto ui = UI::Get();
    return ui ? ui->FindWindow<UIProfileWindow>() : Ref<UIProfileWindow>{};
}

// A switch that doesn't exist counts as off.
bool IsOn(const Shared<LocalSwitch>& dot) {
    return dot && dot->State();
}

} // namespace

REGISTER_COMPONENT(UIProfileInfoPanel)

void UIProfileInfoPanel::OnCreated() {
    btnCopy->onClick.Add(this, &UIProfileInfoPanel::OnClickCopy);
    transPanelLv->onClick.Add(this, &UIProfileInfoPanel::OnClickLv);
    btnPreview->onClick.Add(this, &UIProfileInfoPanel::OnClickPreview);
    btnHead->onClick.Add(this, &UIProfileInfoPanel::OnClickHead);
    btnEdit->onClick.Add(this, &UIProfileInfoPanel::OnClickEdit);
    btnLevelDetail->onClick.Add(this, &UIProfileInfoPanel::OnClickLevelDetail);
    btnFollowers->onClick.Add(this, &UIProfileInfoPanel::OnClickFollowers);
    btnFollowing->onClick.Add(this, &UIProfileInfoPanel::OnClickFollowing);
    btnLikes->onClick.Add(this, &UIProfileInfoPanel::OnClickLikes);
    btnThreads->onClick.Add(this, &UIProfileInfoPanel::OnClickThreads);
    btnTitle->onClick.Add(this, &UIProfileInfoPanel::OnClickTitle);
    btnMedal->onClick.Add(this, &UIProfileInfoPanel::OnClickMedal);
    // Both bubbles start inactive, which ToggleBubble takes as closed, so the first tap opens
    // them.
    uiProfileInfoLvDetail->OwnNode().SetActive(false);
    uiProfileInfoLikesDetail->OwnNode().SetActive(false);
}

bool UIProfileInfoPanel::IsLvDetailShown() const {
    // The node stays active until its hide animation has ended, so the active flag alone would
    // still report a closing bubble as shown.
    return uiProfileInfoLvDetail->OwnNode().IsActiveSelf() && m_gpLvDetailAnim->IsShow();
}

bool UIProfileInfoPanel::IsLikesDetailShown() const {
    return uiProfileInfoLikesDetail->OwnNode().IsActiveSelf() && m_gpLikesDetailAnim->IsShow();
}

// A shown bubble starts to hide, one in the middle of a fade ignores the tap, and an inactive or
// fully hidden one opens. An inactive node skips the animation test, so a bubble closed by
// ResetPanel can be opened again whatever state its animation was left in.
void UIProfileInfoPanel::ToggleBubble(Node& detail, UIBubbleAnim& anim, const std::function<void()>& fill) {
    const bool open = detail.IsActiveSelf();
    if (open && anim.IsShow())
        return anim.PlayHideAnim({this, [node = Ref<Node>(&detail)] {
                                      // Runs after the fade, when the node may already have been
                                      // destroyed, hence the Ref and its test.
                                      if (node) node->SetActive(false);
                                  }});
    // Halfway through a fade the tap is lost rather than reversing it.
    if (open && !anim.IsHide()) return;
    // The content is filled at each opening, so it shows the data of that moment; this class
    // doesn't refresh it while the bubble stays open.
    detail.SetActive(true);
    fill();
    anim.PlayShowAnim();
    if (const auto page = Page()) page->ShowHideButton();
}

void UIProfileInfoPanel::OnClickLv() {
    const auto page = Page();
    // The place is chosen before the bubble opens and isn't changed by later scrolling. Below rate
    // 0.9, or with no page found, it opens above the badge; from 0.9 on it opens under it.
    uiProfileInfoLvDetail->SetPos(!page || page->GetHeaderRate() < BubbleBelowRate);
    ToggleBubble(uiProfileInfoLvDetail->OwnNode(), *m_gpLvDetailAnim, [this] { uiProfileInfoLvDetail->RefreshShow(); });
}

void UIProfileInfoPanel::OnClickLikes() {
    ToggleBubble(uiProfileInfoLikesDetail->OwnNode(), *m_gpLikesDetailAnim, [this] {
        // The bubble gets the plain count, while the card's own label passes the same number
        // through GetSimpleNumber.
        uiProfileInfoLikesDetail->RefreshShow(LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().likeCount);
    });
}

void UIProfileInfoPanel::OnClickPreview() {
    const auto page = Page();
    // With no page there is nothing to animate out, so the card opens at once and without a start
    // position.
    if (!page) return LogicMgr::Get()->m_ProfileLogic->ShowProfileDetailWindow(UserData().m_iUserID);
    page->StartHideAnim({this, [this] {
                             // The page is looked up again because it may have closed while its
                             // hide animation ran; the card then opens with no start position.
                             const auto shown = Page();
                             std::optional<Vec3> from;
                             if (shown) from = shown->GetRolePosition();
                             LogicMgr::Get()->m_ProfileLogic->ShowProfileDetailWindow(UserData().m_iUserID, from);
                         }});
}

void UIProfileInfoPanel::ResetPanel() {
    for (auto [detail, anim] : {std::pair{&uiProfileInfoLvDetail->OwnNode(), &*m_gpLvDetailAnim},
                                std::pair{&uiProfileInfoLikesDetail->OwnNode(), &*m_gpLikesDetailAnim}}) {
        // No hide animation runs here, so the groups of a shown bubble are set to alpha 0
        // directly, inactive ones included, before the node is switched off.
        if (anim->IsShow())
            for (const Ref<Group>& group : anim->OwnNode().GetAllInChildren<Group>(true)) group->SetAlpha(0);
        detail->SetActive(false);
    }
}

void UIProfileInfoPanel::OnClickHead() {
    // The avatar window records this click too; both are kept.
    TATools::SendBtnClick("pf_avatar_frame");
    LogicMgr::Get()->m_headFrameLogic->ShowAvatarWindow({this, &UIProfileInfoPanel::RefreshHead});
}

void UIProfileInfoPanel::OnClickTitle() {
    UI::Get()->GetWindow<UITitleWindow>()->ShowWindow({this, &UIProfileInfoPanel::RefreshTitle});
}

void UIProfileInfoPanel::OnClickMedal() {
    UI::Get()->GetWindow<UIMedalWindow>()->ShowWindow(true, {this, &UIProfileInfoPanel::RefreshMedal});
}

void UIProfileInfoPanel::OnClickEdit() {
    // The callback is the full RefreshShow, so the nickname, signature and everything else on the
    // card are redrawn together.
    UI::Get()->GetWindow<UIProfileInfoEditWindow>()->ShowWindow({this, &UIProfileInfoPanel::RefreshShow});
}

void UIProfileInfoPanel::OnClickLevelDetail() {
    UI::Get()->ShowWindow<UIPlayerLevelUpInfoWindow>();
}

void UIProfileInfoPanel::OnClickFollowers() {
    LogicMgr::Get()->m_FriendLogic->ShowFriendWindow(UserData().m_iUserID, FollowersList);
}

void UIProfileInfoPanel::OnClickFollowing() {
    LogicMgr::Get()->m_FriendLogic->ShowFriendWindow(UserData().m_iUserID, FollowingList);
}

void UIProfileInfoPanel::OnClickThreads() {
    // The callback redraws the thread count alone, leaving the rest of the card as it is.
    UI::Get()->GetWindow<UIMessageBoardWindow>()->ShowWindow(UserData().m_iUserID,
                                                             {this, &UIProfileInfoPanel::RefreshThreadsCount});
}

void UIProfileInfoPanel::RefreshShow() {
    LogicMgr& logics = *LogicMgr::Get();
    const DataCenterUser& user = UserData();
    const PlayerInfoData& info = logics.m_PlayerInfoLogic->GetPlayerInfoData();
    txtUserId->SetLiteralText(Format("ID:{}", user.m_iUserID));
    // A player's own words: never markup, never a text key.
    txtNickname->SetLiteralText(user.m_sNickName);
    txtLv->SetLiteralText(Format("Lv{}", logics.m_PlayerLevelLogic->GetCurLevel()));
    Node& badge = transPanelLv->OwnNode();
    // The badge must get its width before the title is placed, since the title's x is read from
    // it: a text 50 wide makes a badge of 120, and the title sits 120 right of the badge's x.
    badge.SetWidth(txtLv->PreferredWidth() + BadgePadding);
    transPanelTitle->SetAnchoredPosition(
        {badge.AnchoredPosition().x + badge.Size().x, transPanelTitle->AnchoredPosition().y});
    // The record's names differ from the labels: `fan` fills the followers count and `follower`
    // the following count.
    txtFollowersCount->SetLiteralText(UtilString::GetSimpleNumber(info.fan));
    txtFollowingCount->SetLiteralText(UtilString::GetSimpleNumber(info.follower));
    txtLikesCount->SetLiteralText(UtilString::GetSimpleNumber(info.likeCount));
    // Has to come after the nickname is set, because the logo's place is measured from that text.
    RefreshLogo();
    RefreshHead();
    RefreshSign();
    RefreshTitle();
    RefreshMedal();
    RefreshThreadsCount();
    RefreshRedPoint();
}

void UIProfileInfoPanel::RefreshLogo() {
    Node& name = txtNickname->OwnNode();
    Node& logo = imgLogo->OwnNode();
    // A nickname wider than its box counts only up to the box's edge: a text of 420 in a box of
    // 300 puts the logo at the name's x + 330.
    logo.SetAnchoredPosition(
        {name.AnchoredPosition().x + std::min(txtNickname->PreferredWidth(), name.Size().x) + LogoGap,
         logo.AnchoredPosition().y});
    const std::string sprite = UtilUI::GetLoginTypeImg();
    // A guest, or a login type without a sprite name, skips the atlas and leaves `found` empty,
    // which hides the logo.
    const auto found = sprite.empty() || UserData().m_iLoginType == int(ELoginType::Guest)
                           ? Shared<Sprite>{}
                           : UIAtlasMgr::Get()->GetSpriteByName(sprite, EAtlasType::Lobby);
    logo.SetActive(bool(found));
    if (found) imgLogo->SetSprite(found);
}

void UIProfileInfoPanel::RefreshTitle() {
    uiPlayerTitle->RefreshShow(LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().title,
                               UIPlayerTitle::ShowType::Operate);
}

void UIProfileInfoPanel::RefreshMedal() {
    uiPlayerMedal->RefreshShow(LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerMedal(), UIPlayerMedal::ShowType::Operate);
}

void UIProfileInfoPanel::RefreshHead() {
    uiHeadPanel->RefreshShow(OwnFrame, OwnAvatar, 0);
}

void UIProfileInfoPanel::RefreshSign() {
    uiPlaySign->ShowSign(LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().personalSign);
}

void UIProfileInfoPanel::RefreshThreadsCount() {
    txtThreadsCount->SetLiteralText(
        UtilString::GetSimpleNumber(LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().boardMsgCount));
}

void UIProfileInfoPanel::RefreshRedPoint() {
    const ProfileLogic& profile = *LogicMgr::Get()->m_ProfileLogic;
    // One dot stands for both switches, so it stays lit until neither is on.
    imgHeadFrameRedPoint->SetActive(IsOn(profile.m_HeadFramePoint) || IsOn(profile.m_HeadSculptruePoint));
}

void UIProfileInfoPanel::OnClickCopy() {
    InputQueue::SetClipboard(std::to_string(UserData().m_iUserID));
    // The id is already on the clipboard by now; without a UI only the notice is left out.
    if (UI::Get()) UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(Text("^text_copy_id"));
}

} // namespace Zandrel
