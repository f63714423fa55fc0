/*
 * Shows a player's card: avatar and scene, name, level, counters, badges, likes and the follow
 * button. ShowWindow stores the player and the avatar's starting point, then Show resets the
 * layout, fills the card, puts on the default outfit and starts the download that later brings the
 * real one. Animations run as one routine kept in m_anim, and m_bIsPlayingAnim turns away back and
 * share taps meanwhile. Follow and like answers change the stored PlayerInfo first and redraw the
 * parts that depend on it.
 */
#include "game/profile/card/UIProfileDetailWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/profile/FriendLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/badges/UIPlayerMedal.h"
#include "game/profile/badges/UIPlayerSign.h"
#include "game/profile/badges/UIPlayerTitle.h"
#include "game/profile/card/UIProfileDetailAchievementEquipPanel.h"
#include "game/profile/medals/UIPreviewBadgeWindows.h"
#include "game/profile/others/UILikeDetailWindow.h"
#include "game/profile/page/LoveItem.h"
#include "game/profile/page/UIProfileAnim.h"
#include "game/profile/page/UIProfileInfoLikesDetail.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/lists/FileList.h"
#include "game/social/board/UIMessageBoardWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/windows/share/UIWardrobeShareWindow.h"
#include "game/widgets/motion/UIBubbleAnim.h"

namespace Zandrel {
namespace {

// Follows and FollowedBy are bits and Both is their sum, so following a player who follows back
// turns 2 into 3. Own is -1, which has all bits set, so it must be told apart by comparing whole
// values: a test of the Follows bit alone would be true for it.
enum ERelation { Own = -1, None = 0, Follows = 1, FollowedBy = 2, Both = 3 };
constexpr auto EnterClip = "access_animation_ruchang", LeaveClip = "access_animation_tuichang";
constexpr auto ExpandClip = "access_animation_zhankai", CollapseClip = "access_animation_shouhui";
/// The fly-in: the avatar and the scene take this long; the heart's glitter returns after the first wait.
constexpr float EnterSeconds = 0.4f, EnterGlitterAfter = 0.166f, EnterGlitterSeconds = 0.2f, EnterRest = 0.384f;
constexpr float SceneEndScale = 1.07f;
/// The fly-out, step by step.
constexpr float LeaveFirst = 0.1f, LeaveGlitterSeconds = 0.333f, LeaveSecond = 0.133f;
constexpr float LeaveMoveSeconds = 0.333f, LeaveSceneScaleSeconds = 0.33f, LeaveLast = 0.217f;
/// Around the level's text, and the badge's own scale.
constexpr float LevelBadgePadding = 47.5f, LevelBadgeScale = 0.8f;
constexpr float RussianOutline = 3, Outline = 5;

// Changes the height alone and keeps the width; a null node is passed over.
void SetHeight(const Ref<Node>& node, float height) {
    if (!node) return;
    Vec2 size = node->SizeDelta();
    size.y = height;
    node->SetSizeDelta(size);
}

} // namespace

REGISTER_COMPONENT(UIProfileDetailWindow)

void UIProfileDetailWindow::OnCreated() {
    UIWindow::OnCreated();
    btnBack->onClick.Add(this, &UIProfileDetailWindow::OnClickBack);
    btnShare->onClick.Add(this, &UIProfileDetailWindow::OnClickShare);
    btnArrow->onClick.Add(this, &UIProfileDetailWindow::OnClickArrow);
    btnFollow->onClick.Add(this, &UIProfileDetailWindow::OnClickButton);
    // The heart's button is found by its node name, so the name in the layout must stay "btnLove".
    loveItem->GetNode()->FindDescendant("btnLove")->Get<Button>()->onClick.Add(this,
                                                                               &UIProfileDetailWindow::OnClickLoveItem);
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
    // The name's outline is thinner where the script is dense.
    const bool russian = CurrentLanguage() == ELanguageType::RU;
    txtNickName->SetOutlineWidth(russian ? RussianOutline : Outline);
}

void UIProfileDetailWindow::OnDeactivated() {
    UIWindow::OnDeactivated();
    // A redraw for an outfit still coming would dress the shared avatar after the card has gone.
    if (downLoadList) downLoadList->StopDownLoad();
    downLoadList = nullptr;
}

// A given roleStartPos does more than place the avatar: it also makes the back button play the
// fly-out and the profile page play its own entrance afterwards. All fields are set before Show,
// which reads them at once.
void UIProfileDetailWindow::ShowWindow(const Shared<PlayerInfo>& info, const List<DataProp>& propList,
                                       std::optional<Vec3> roleStartPos) {
    m_PlayerInfo = info;
    m_propList = propList;
    m_RoleStartPos = roleStartPos;
    if (m_PlayerInfo) uiProfileRoleFix->InitRoleStartInfo(m_PlayerInfo->wardrobeName);
    endPosFix->InitRoleEndInfo();
    // The parameter hides the member of the same name, hence this->. The member is the layout's
    // node and serves when the caller gives no position.
    endPos = roleStartPos.value_or(this->roleStartPos->Position());
    Show();
}

void UIProfileDetailWindow::Hide() {
    UIWindow::Hide();
    const auto ui = UI::Get();
    const auto page = ui ? ui->FindVisibleWindow<UIProfileWindow>() : Ref<UIProfileWindow>{};
    if (!page) return;
    // The card drew its player's outfit through the same wardrobe manager, so a profile page
    // visible beneath has to draw its own again.
    page->RefreshWardrobe(true);
    // Taking the position out while testing it makes the page's entrance play once for each
    // showing that had one.
    if (std::exchange(m_RoleStartPos, std::nullopt)) page->PlayShowAnim();
}

void UIProfileDetailWindow::Show() {
    UIWindow::Show();
    // Runs before the check for a player, so that even a card without one starts from the unfolded
    // layout.
    ResetWindow();
    m_bIsPlayingAnim = false;
    if (!m_PlayerInfo) return;
    RefreshShow();
    // The default outfit goes on first, so the card does not show the last player's clothes while
    // files are on their way; the finished download then calls RefreshWardrobe.
    WearDefault();
    DownLoadWardrobeFile();
    RefreshLoveItem();
    RefreshButton();
    btnShare->OwnNode().SetActive(IsSelf());
    // A routine left from an earlier showing would go on moving the same nodes and could clear
    // m_bIsPlayingAnim too early.
    m_anim.Stop();
    m_anim = StartRoutine(PlayEnterAnim());
}

void UIProfileDetailWindow::ResetWindow() {
    btnBack->OwnNode().SetActive(true);
    imgShare->SetAlpha(1);
    infoPanel->SetActive(true);
    btnArrow->OwnNode().SetLocalRotation({});
    // Only the height of each block is reset, its x stays. This has to agree with m_bIsShow below:
    // the card counts as unfolded, so the next arrow tap plays the collapse clip.
    for (const auto& [block, y] :
         {std::pair{infoPanelAnim, InfoPanelY}, {loveItemAnim, LoveItemY}, {scorePanelAnim, ScorePanelY}})
        block->SetAnchoredPosition({block->AnchoredPosition().x, y});
    m_bIsShow = true;
    uiProfileInfoLikesDetail->OwnNode().SetActive(false);
    hideButton->OwnNode().SetActive(false);
}

void UIProfileDetailWindow::TintPictures(Color color, float seconds) {
    const Ref<Graphic> pictures[] = {roleImg->Get<Image>(), roleTexture, sceneImg, sceneTexture};
    for (const Ref<Graphic>& picture : pictures) {
        Tweens::Kill(picture);
        const Color tinted = Color(color.r, color.g, color.b, picture->Alpha());
        // Zero seconds sets the colour at once, which the fly-in uses to start from dark.
        if (seconds <= 0)
            picture->SetColor(tinted);
        else
            Tweens::Tint(picture, tinted, seconds);
    }
}

Routine UIProfileDetailWindow::PlayEnterAnim() {
    m_bIsPlayingAnim = true;
    // Without a starting point from the caller the pictures begin dark and brighten during the
    // flight; with one they keep their colour until the tint to white below.
    if (!m_RoleStartPos) TintPictures(DarkTint, 0);
    anim->Play(EnterClip);
    for (const Ref<Node>& moving : {roleImg, Ref<Node>(sceneImg->GetNode())}) Tweens::Kill(moving);
    // Here endPos is where the flight begins, as chosen in ShowWindow; it ends at roleEndPos.
    roleImg->SetPosition(endPos);
    roleImg->SetLocalScale(roleStartPos->LocalScale().x);
    Tweens::Move(roleImg, roleEndPos->Position(), EnterSeconds).Ease(EEase::OutCubic);
    Tweens::Scale(roleImg, roleEndPos->LocalScale().x, EnterSeconds).Ease(EEase::OutCubic);
    const Ref<Node> scene = sceneImg->GetNode();
    scene->SetPosition(sceneStartPos->Position());
    scene->SetLocalScale(1);
    Tweens::Move(scene, sceneEndPos->Position(), EnterSeconds);
    Tweens::Scale(scene, SceneEndScale, EnterSeconds);
    TintPictures(Color::White(), EnterSeconds);
    loveItem->SetParticlesAlpha(0);
    co_await Seconds(EnterGlitterAfter);
    loveItem->SetParticlesAlpha(1, EnterGlitterSeconds);
    co_await Seconds(EnterRest);
    // Reached after 0.166 + 0.384 = 0.55 seconds, when the 0.4 second moves are over, so back and
    // share work again only with the avatar in place.
    m_bIsPlayingAnim = false;
}

// Started by OnClickBack only for a card that was given a starting point. The steps add up: the
// glitter fades from 0.1 seconds, the avatar and scene move from 0.233, and Hide comes at 0.45.
Routine UIProfileDetailWindow::PlayExitAnim() {
    m_bIsPlayingAnim = true;
    anim->Play(LeaveClip);
    co_await Seconds(LeaveFirst);
    loveItem->SetParticlesAlpha(0, LeaveGlitterSeconds);
    co_await Seconds(LeaveSecond);
    Tweens::Move(roleImg, roleStartPos->Position(), LeaveMoveSeconds);
    Tweens::Scale(roleImg, roleStartPos->LocalScale().x, LeaveMoveSeconds);
    const Ref<Node> scene = sceneImg->GetNode();
    Tweens::Move(scene, sceneStartPos->Position(), LeaveMoveSeconds);
    Tweens::Scale(scene, 1, LeaveSceneScaleSeconds);
    co_await Seconds(LeaveLast);
    m_bIsPlayingAnim = false;
    Hide();
}

// Needs a stored player, which the download's callback checks before calling.
void UIProfileDetailWindow::RefreshWardrobe() {
    const PlayerInfo& info = *m_PlayerInfo;
    ShowAvatar(WardrobeMgr::Get()->GetRoleTextureByItemList(info.itemList, info.wardrobeName, true, true,
                                                            UIProfileWindow::AvatarPart));
}

void UIProfileDetailWindow::WearDefault() {
    ShowAvatar(WardrobeMgr::Get()->GetRoleDefaultTexture(true, UIProfileWindow::AvatarPart));
}

// The wardrobe's pictures cover the drawn stand-ins, which show again without them.
void UIProfileDetailWindow::ShowAvatar(const Shared<RenderTexture>& role) {
    WardrobeMgr& wardrobe = *WardrobeMgr::Get();
    const Shared<RenderTexture> scene = wardrobe.GetBackgroundTexture(UIProfileWindow::ScenePart);
    for (const auto& [image, texture, part] :
         {std::tuple{roleTexture, role, wardrobe.GetRoleUv()}, {sceneTexture, scene, wardrobe.GetBackgroundUv()}}) {
        image->SetTexture(texture);
        image->SetUvRect(part);
        image->OwnNode().SetActive(bool(texture));
    }
    roleImg->Get<Image>()->SetAlpha(role ? 0 : 1);
    sceneImg->SetAlpha(scene ? 0 : 1);
}

void UIProfileDetailWindow::DownLoadWardrobeFile() {
    FileInfoList files;
    if (const Ref<FileSystemMgr> fileSystems = FileSystemMgr::Get())
        fileSystems->wardrobeFileSystem()->NetList().CollectWardrobeCurItemRes(m_PlayerInfo->itemList, files);
    // The list of an earlier player must stop before it is replaced, or its end would set off a
    // redraw of its own.
    if (downLoadList) downLoadList->StopDownLoad();
    downLoadList = MakeShared<ResDownloadList>();
    for (const Shared<FileSystemInfo>& file : files) downLoadList->AddFile(file->fileName);
    downLoadList->DownloadStart({this, [this] {
                                     if (m_PlayerInfo) RefreshWardrobe();
                                 }});
}

bool UIProfileDetailWindow::IsSelf() const {
    return m_PlayerInfo && m_PlayerInfo->relation == Own;
}

// Any value but 1 counts as a player who is gone: the ID is left blank, the heart and the follow
// button are hidden, and taps on the counters and badges do nothing.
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
    Vec2 badge = imgLv->SizeDelta();
    // The badge is drawn at 0.8 of its size, so the wanted width is divided by that. A text 80
    // wide needs 127.5 on screen and gets 127.5 / 0.8 = 159.375.
    badge.x = (txtLv->PreferredWidth() + LevelBadgePadding) / LevelBadgeScale;
    imgLv->SetSizeDelta(badge);
    txtClosetValue->SetLiteralText(std::to_string(info.score));
    // The block keeps its height: the counters give up some of theirs while the signature is unfolded.
    uiPlayerSign->ShowSign(info.personalSign,
                           {this,
                            [this] {
                                SetHeight(panelButtons, m_fOpenHeight);
                                SetHeight(uiPlayerSign->GetNode(), uiPlayerSign->SIGN_OPEN_H);
                            }},
                           {this, [this] {
                                SetHeight(panelButtons, m_fCloseHeight);
                                SetHeight(uiPlayerSign->GetNode(), uiPlayerSign->SIGN_CLOSE_H);
                            }});
    uiPlayerTitle->RefreshShow(info.title, UIPlayerTitle::ShowType::Preview);
    uiMedalPanel->RefreshShow(info.medal, UIPlayerMedal::ShowType::Preview);
    uiProfileDetailAchievementEquipPanel->ShowPanel(info.achievement);
    // The names cross here: followersCount feeds the label for following, while fansCount feeds
    // the one for followers and is the number a follow from this card changes.
    txtFollowingCount->SetLiteralText(UtilString::GetSimpleNumber(info.followersCount));
    txtLikesCount->SetLiteralText(UtilString::GetSimpleNumber(info.likeCount));
    txtThreadsCount->SetLiteralText(UtilString::GetSimpleNumber(info.boardMsgCount));
    RefreshFansCount();
}

// Kept apart from RefreshShow so that a follow or its cancelling redraws this one label and not
// the whole card.
void UIProfileDetailWindow::RefreshFansCount() {
    txtFollowersCount->SetLiteralText(UtilString::GetSimpleNumber(m_PlayerInfo->fansCount));
}

void UIProfileDetailWindow::RefreshLoveItem() {
    loveItem->OwnNode().SetActive(IsExist());
    if (!IsExist()) return;
    // The player's own heart draws itself; what follows sets up the heart of somebody else.
    if (IsSelf()) return loveItem->Refresh();
    loveItem->SetState(LoveItem::Love);
    loveItem->PlayFlyIcon(m_PlayerInfo->likeUserInfos);
    loveItem->SetLoveDiamondShown(false);
    // For another player's card the gauge knows two states only, empty before the viewer's like
    // and full after it.
    loveItem->SetValueByLikeCount(m_PlayerInfo->isLikeUser != 0 ? LoveItem::GaugeLikes : 0, LoveItem::GaugeLikes);
}

void UIProfileDetailWindow::OnShowEffectObject() {
    UIWindow::OnShowEffectObject();
    // With no player there is nothing to draw, and the heart stays as it is.
    if (!m_PlayerInfo) return;
    loveItem->OwnNode().SetActive(true);
    // Sets the active state again, so the heart of a player who is gone does not come back with
    // the effects.
    RefreshLoveItem();
}

void UIProfileDetailWindow::OnHideEffectObject() {
    UIWindow::OnHideEffectObject();
    loveItem->OwnNode().SetActive(false);
}

void UIProfileDetailWindow::RefreshButton() {
    const int relation = m_PlayerInfo->relation;
    btnFollow->OwnNode().SetActive(IsExist() && relation != Own);
    // A relation the client does not know still offers the button, with its plain face.
    followingPanel->SetActive(relation == Follows);
    friendsPanel->SetActive(relation == Both);
    // The complement of the two tests above, so exactly one of the three faces shows: 1 gives
    // following, 3 gives friends, and 0 or 2 gives the plain one.
    followPanel->SetActive(relation != Follows && relation != Both);
}

void UIProfileDetailWindow::OnClickBack() {
    if (m_bIsPlayingAnim) return;
    // Without a starting point there is nothing to fly back to, and the card closes at once.
    if (!m_RoleStartPos) return Hide();
    m_anim.Stop();
    m_anim = StartRoutine(PlayExitAnim());
}

void UIProfileDetailWindow::OnClickShare() {
    if (m_bIsPlayingAnim || !IsSelf()) return;
    const Ref<UI> ui = UI::Get();
    // The shared picture contains the avatar, so sharing waits until the player's own outfit has
    // loaded, and an alert says so.
    if (!LogicMgr::Get()->m_ProfileLogic->IsSelfLoadFinished())
        return ui->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", "^text_wardrobe_share_tips");
    // The picture is of the card alone, without the buttons around it.
    const Ref<Node> buttons[] = {btnBack->GetNode(), btnShare->GetNode(), btnArrow->GetNode()};
    for (const Ref<Node>& button : buttons) button->SetActive(false);
    // Must stay between the two loops: the buttons are off only for the length of this call.
    const Shared<ShareTexture> picture = LogicMgr::Get()->m_ProfileLogic->GetProfileTexture();
    for (const Ref<Node>& button : buttons) button->SetActive(true);
    // The loop has switched all three buttons on, so the share button gets its own rule back.
    btnShare->OwnNode().SetActive(IsSelf());
    ui->GetWindow<UIWardrobeShareWindow>()->ShowWindow(btnShare->GetNode(), picture, false);
}

void UIProfileDetailWindow::OnClickArrow() {
    // The flag flips at once and its old value picks the clip, so an unfolded card collapses and a
    // folded one expands.
    const bool wasShown = std::exchange(m_bIsShow, !m_bIsShow);
    anim->Play(wasShown ? CollapseClip : ExpandClip);
}

// Following is sent straight away from relation 0 or 2, while leaving 1 or 3 asks first. Any other
// value, the player's own -1 included, does nothing.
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
    // The answer may arrive when the card shows somebody else, and must not change that player's
    // numbers.
    if (!m_PlayerInfo || m_PlayerInfo->userId != userId) return;
    // Adds one bit and keeps the other: 0 becomes 1, and 2 becomes 3, which turns the button to
    // friends. PlayerInfo is shared, so its other holders see the change too.
    m_PlayerInfo->relation |= Follows;
    ++m_PlayerInfo->fansCount;
    RefreshFansCount();
    RefreshButton();
}

void UIProfileDetailWindow::CancelFollowCallBack(int userId) {
    if (!m_PlayerInfo || m_PlayerInfo->userId != userId) return;
    // Clears the viewer's bit only: 3 becomes 2 and 1 becomes 0, and either brings the plain
    // follow button back.
    m_PlayerInfo->relation &= ~Follows;
    // The count is a local one and may already be 0, so it is kept from going negative.
    m_PlayerInfo->fansCount = std::max(m_PlayerInfo->fansCount - 1, 0);
    RefreshFansCount();
    RefreshButton();
}

void UIProfileDetailWindow::OnClickLoveItem() {
    if (!IsExist()) return;
    // A tap on one's own heart opens the list of those who liked; it never sends a like.
    if (IsSelf()) {
        if (const auto likers = UI::Get()->ShowWindow<UILikeDetailWindow>()) likers->ShowWindow();
        return;
    }
    // isLikeUser is set only by the answer, so the running heart animation is what stops a second
    // tap in between.
    if (m_PlayerInfo->isLikeUser != 0 || loveItem->IsLikingOthers()) return;
    const SentRequest sent =
        HttpMsgReq::SendGivesALike(m_PlayerInfo->userId, {this, &UIProfileDetailWindow::LikeCallBack});
    // When no request went out the heart must not start to fill, as no answer would follow.
    if (!sent) return;
    // The heart fills as the like goes; a like that fails stops it and draws it again from the card, which it left
    // unliked. One whose answer was lost may have been kept: it goes once more for the service's first answer.
    loveItem->SetLoveOthersAnim({});
    SendAgainWhenLost(sent, HttpMsgId::GIVES_A_LIKE, {}, {this, [this](std::optional<int>) {
                                                              loveItem->StopLoveOthersAnim();
                                                              RefreshLoveItem();
                                                          }});
}

void UIProfileDetailWindow::LikeCallBack() {
    m_PlayerInfo->isLikeUser = 1;
    ++m_PlayerInfo->likeCount;
    txtLikesCount->SetLiteralText(UtilString::GetSimpleNumber(m_PlayerInfo->likeCount));
    // The open likes panel holds its own copy of the number on screen and has to be told the new
    // one.
    if (IsLikesDetailShown()) uiProfileInfoLikesDetail->RefreshShow(m_PlayerInfo->likeCount);
    // A heart still filling ends full by itself.
    if (!loveItem->IsLikingOthers()) RefreshLoveItem();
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

// A panel in the middle of a fade is active yet does not count as shown, so both tests are needed.
bool UIProfileDetailWindow::IsLikesDetailShown() const {
    return uiProfileInfoLikesDetail->OwnNode().IsActiveSelf() && m_gpLikesDetailAnim->IsShow();
}

// Works as a switch: a shown panel fades out, a hidden one is filled and fades in. The full hide
// button goes on and off with it.
void UIProfileDetailWindow::OnClickLikes() {
    if (!IsExist()) return;
    Node& detail = uiProfileInfoLikesDetail->OwnNode();
    if (detail.IsActiveSelf() && m_gpLikesDetailAnim->IsShow()) {
        hideButton->OwnNode().SetActive(false);
        // The node is switched off only when the fade has ended; doing it now would cut the fade
        // short.
        return m_gpLikesDetailAnim->PlayHideAnim(
            {this, [this] { uiProfileInfoLikesDetail->OwnNode().SetActive(false); }});
    }
    // Halfway through a fade the tap is lost rather than reversing it.
    if (detail.IsActiveSelf() && !m_gpLikesDetailAnim->IsHide()) return;
    // Switched on before it is filled and animated, as it was inactive until this tap.
    detail.SetActive(true);
    uiProfileInfoLikesDetail->RefreshShow(m_PlayerInfo->likeCount);
    m_gpLikesDetailAnim->PlayShowAnim();
    hideButton->OwnNode().SetActive(true);
}

void UIProfileDetailWindow::OnClickHideButton() {
    if (IsLikesDetailShown()) OnClickLikes();
    // Repeated for the case where the panel was not fully shown and OnClickLikes was skipped, so
    // the button does not stay in the way.
    hideButton->OwnNode().SetActive(false);
}

void UIProfileDetailWindow::HandleEscape() {
    // Escape closes the innermost thing first: with the likes panel open it takes one press for
    // the panel and another for the card.
    if (hideButton->OwnNode().IsActiveSelf()) return OnClickHideButton();
    OnClickBack();
}

void UIProfileDetailWindow::OnClickFollowers() {
    // The same friend window serves both counters, and the last argument chooses the list it opens
    // on.
    if (IsExist()) LogicMgr::Get()->m_FriendLogic->ShowFriendWindow(m_PlayerInfo->userId, FriendLogic::Followers);
}

void UIProfileDetailWindow::OnClickFollowing() {
    if (IsExist()) LogicMgr::Get()->m_FriendLogic->ShowFriendWindow(m_PlayerInfo->userId, FriendLogic::Following);
}

} // namespace Zandrel
