/*
 * Runs the profile page from opening to the slide towards the player's own card and back. Show
 * resets the layout, puts on the default avatar, starts the outfit's download and locks scrolling
 * until OnAnimFinish; when the download reports back, the avatar is drawn again in the worn
 * outfit. Scrolling feeds uiProfileAnim, whose pose decides whether the closet and ranking buttons
 * react. PlayHideAnim and PlayShowAnim move the same content and groups that ResetWindow puts back
 * to rest. Event subscriptions last from Show to Hide, or to destruction.
 */
#include "game/profile/UIProfileWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/lobby/mybooks/UIMyBooksPanel.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ELanguageType.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/achievements/UIAchievementListPanel.h"
#include "game/profile/others/UIRankWindow.h"
#include "game/profile/page/LoveItem.h"
#include "game/profile/page/UIProfileAnim.h"
#include "game/profile/page/UIProfileInfoPanel.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/lists/FileList.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/widgets/text/TextEffects.h"

namespace Zandrel {
namespace {

constexpr float DesignHeight = 1920;
constexpr int AchievementsPage = 2;
constexpr int RussianOutline = 3, Outline = 5;
/// The avatar starts off to the left and walks in.
constexpr auto EntranceClip = "sidebar_animation_ruchang", ReturnClip = "sidebar_animation_jinchang";
// Each duration is longer than the pause that follows its step, so the steps overlap: the scroll
// takes 0.133 s, but the fades start 0.05 s after it.
constexpr float HideScroll = 0.133f, HideFade = 0.176f, HideBottom = 0.03f, HideTop = 0.066f, HideLobby = 0.25f;
constexpr float ShowLobby = 0.2f, ShowContent = 0.33f, GlitterDelay = 0.066f, GlitterBack = 0.2f;
/// The pauses between the steps of the slide away.
constexpr float AfterScroll = 0.05f, AfterFade = 0.05f, AfterBottom = 0.01f, AfterTop = 0.04f;
// HalfAway is a share of the content's height, so content 2400 high slides to -1200. ShrunkPanel
// is the scale at which the closet and score panels end.
constexpr float HalfAway = -0.5f, ShrunkPanel = 0.5f;

// Null when there is no UI or no lobby window, so callers test the result before use.
Ref<UILobbyWindow> Lobby() {
    const auto ui = UI::Get();
    return ui ? ui->FindWindow<UILobbyWindow>() : Ref<UILobbyWindow>{};
}

} // namespace

REGISTER_COMPONENT(UIProfileWindow)

float UIProfileWindow::LimitFor(float screenHeight) {
    // A screen 1920 high gives 709 / 3, about 236; one 1620 high gives (709 - 300) / 3, about 136.
    // Shorter screens thus need a shorter pull.
    return (DEFAULTY - (DesignHeight - screenHeight)) / 3;
}

void UIProfileWindow::OnCreated() {
    UIWindow::OnCreated();
    // Not among the FIELDS, so it is fetched here; ResetWindow and PlayShowAnim rely on it.
    canvasContent = content->Get<Group>();
    roleAnim->OwnNode().Get<UIProfileAnimEvent>()->uiProfileWindow = this;
    btnCloset->onClick.Add(this, &UIProfileWindow::OnClickCloset);
    imgRanking->onClick.Add(this, &UIProfileWindow::OnClickRanking);
    btnHide->onClick.Add(this, &UIProfileWindow::OnClickHideButton);
    // The pose is worked out from the new position first, and the click flags are copied from it
    // afterwards; the other way round they would lag one scroll event behind.
    pageScroll->onValueChanged.Add(this, [this](Vec2 position) {
        uiProfileAnim->OnValueChanged(position);
        canClickCloset = uiProfileAnim->GetPose().canClickCloset;
        canClickRanking = uiProfileAnim->GetPose().canClickRanking;
    });
    pageScroll->onEndDrag.Add(this, &UIProfileWindow::OnEndDrag);
    if (const Ref<Node> name = OwnNode().FindDescendant("txtNickname")) outLineTool = name->Get<OutLineTool>();
    if (outLineTool) outLineTool->SetOutlineWidth(CurrentLanguage() == ELanguageType::RU ? RussianOutline : Outline);
    CheckLimit();
}

void UIProfileWindow::CheckLimit() {
    m_fLimit = LimitFor(UI::SCREEN_HEIGHT);
}

void UIProfileWindow::Show() {
    // The exchange lets this block run on the first Show only. It has to come before ResetWindow,
    // which moves the avatar to roleOriginPos as soon as m_bInit is set.
    if (!std::exchange(m_bInit, true)) {
        WardrobeMgr& wardrobe = *WardrobeMgr::Get();
        wardrobe.InitDisplayBase();
        uiProfileRoleFix->InitRoleStartInfo(SexName(wardrobe.GetCharacterSexType()));
        roleOriginPos = roleImg->AnchoredPosition();
    }
    InitBookPanels();
    uiProfileAnim->UnEnableScroll();
    ResetWindow();
    // ResetWindow has just enabled the scroll view, so the lock must follow it. OnAnimFinish lifts
    // both this lock and the one set by UnEnableScroll.
    pageScroll->SetEnabled(false);
    // The default look fills the time until the outfit's files have arrived and RefreshWardrobe
    // replaces it.
    WearDefault(true);
    ScrollToTop();
    m_achievementPanel->Refresh();
    DownLoadWardrobeFile();
    EventComponent& events = *EventComponent::Get();
    events.Subscribe(PlayerLevelUpdateEventArgs::EventId, {this, &UIProfileWindow::PlayerLevelUpdate});
    events.Subscribe(BookFavoriteEventArgs::EventId, {this, &UIProfileWindow::BookFavoriteEvent});
    UIWindow::Show();
    RefreshShow(true);
    // Its end lets the page scroll.
    roleAnim->Play(EntranceClip);
}

void UIProfileWindow::InitBookPanels() {
    if (std::exchange(m_bPanelsReady, true)) return;
    m_UIProfileInfoPanel->RefreshShow();
    uiMyBooksPanel->InitPanel();
}

void UIProfileWindow::Hide() {
    UIWindow::Hide();
    WardrobeMgr::Get()->Hide();
    Unsubscribe();
}

void UIProfileWindow::SetPage(int pageIndex) {
    // Other page indices leave the scroll position as it is.
    if (pageIndex == AchievementsPage) pageScroll->Reveal(m_achievementPanel->GetNode());
}

void UIProfileWindow::OnDestroyed() {
    // A window destroyed while it is showing has not been through Hide, and its handlers are bound
    // to this object.
    Unsubscribe();
}

void UIProfileWindow::Unsubscribe() {
    const auto events = EventComponent::Get();
    if (!events) return;
    events->Unsubscribe(PlayerLevelUpdateEventArgs::EventId, {this, &UIProfileWindow::PlayerLevelUpdate});
    events->Unsubscribe(BookFavoriteEventArgs::EventId, {this, &UIProfileWindow::BookFavoriteEvent});
}

void UIProfileWindow::OnAnimFinish() {
    uiProfileAnim->EnableScroll();
    pageScroll->SetEnabled(true);
}

// Balance redraws pass false here, which leaves the heart untouched while the rest of the page is
// brought up to date.
void UIProfileWindow::RefreshShow(bool refreshLove) {
    LogicMgr::Get()->m_ProfileLogic->RefreshRedPoint();
    RefreshHeadFrame();
    if (refreshLove) RefreshLove();
    RefreshUserInfoPanel();
    RefreshClosetValue();
    UpdateBookPanels();
}

void UIProfileWindow::RefreshHeadFrame() {
    m_UIProfileInfoPanel->RefreshHead();
}

void UIProfileWindow::RefreshLove() {
    loveItem->Refresh();
}

void UIProfileWindow::RefreshUserInfoPanel() {
    m_UIProfileInfoPanel->RefreshShow();
}

void UIProfileWindow::RefreshClosetValue() {
    txtClosetValue->SetLiteralText(std::to_string(LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerScore()));
}

void UIProfileWindow::UpdateBookPanels() {
    // Favourites and reading may have changed while the page was away.
    uiMyBooksPanel->RefreshPanel();
}

void UIProfileWindow::RefreshHeadFrameRedPoint() {
    m_UIProfileInfoPanel->RefreshRedPoint();
}

void UIProfileWindow::RefreshLikes() {
    loveItem->RefreshInfo();
}

void UIProfileWindow::RefreshWardrobe(bool forceClear) {
    ShowAvatar(WardrobeMgr::Get()->GetRoleTexture(forceClear, false, AvatarPart));
}

void UIProfileWindow::WearDefault(bool forceClear) {
    ShowAvatar(WardrobeMgr::Get()->GetRoleDefaultTexture(forceClear, AvatarPart));
}

void UIProfileWindow::ShowAvatar(const Shared<RenderTexture>& role) {
    roleImg->SetActive(true);
    sceneImg->OwnNode().SetActive(true);
    WardrobeMgr& wardrobe = *WardrobeMgr::Get();
    const Shared<RenderTexture> scene = wardrobe.GetBackgroundTexture(ScenePart);
    // Each picture is set together with its texture and the part of it to show; one without a
    // texture is switched off.
    for (const auto& [image, texture, part] :
         {std::tuple{roleTexture, role, wardrobe.GetRoleUv()}, {sceneTexture, scene, wardrobe.GetBackgroundUv()}}) {
        image->SetTexture(texture);
        image->SetUvRect(part);
        image->OwnNode().SetActive(bool(texture));
    }
    roleImg->Get<Image>()->SetAlpha(role ? 0 : 1);
    sceneImg->SetAlpha(scene ? 0 : 1);
}

void UIProfileWindow::DownLoadWardrobeFile() {
    ProfileLogic& profile = *LogicMgr::Get()->m_ProfileLogic;
    // Stays false until the download's callback runs, which also redraws the avatar in the worn
    // outfit.
    profile.m_bLoadFinish = false;
    FileInfoList files;
    if (const Ref<FileSystemMgr> fileSystems = FileSystemMgr::Get())
        fileSystems->wardrobeFileSystem()->NetList().CollectWardrobeCurItemRes(WardrobeMgr::Get()->GetCurItemList(),
                                                                               files);
    // Show comes here every time, so an earlier list may still be loading; it is stopped before
    // its replacement is made.
    if (downLoadList) downLoadList->StopDownLoad();
    downLoadList = MakeShared<ResDownloadList>();
    for (const Shared<FileSystemInfo>& file : files) downLoadList->AddFile(file->fileName);
    downLoadList->DownloadStart({this, [this] {
                                     LogicMgr::Get()->m_ProfileLogic->m_bLoadFinish = true;
                                     RefreshWardrobe(true);
                                 }});
}

void UIProfileWindow::ScrollToTop() {
    // Leftover momentum would carry the page away from the top again. Vertical position 1 is the
    // top.
    pageScroll->StopMovement();
    pageScroll->SetVerticalPosition(1);
}

float UIProfileWindow::GetHeaderRate() const {
    return uiProfileAnim->GetRate();
}

Vec3 UIProfileWindow::GetRolePosition() const {
    return roleImg->Position();
}

// Undoes what the slide away leaves behind: position, alphas and scales, and the lobby's bars. It
// also enables scrolling, so a caller that wants the page locked must lock it afterwards.
void UIProfileWindow::ResetWindow() {
    pageScroll->SetEnabled(true);
    pageScroll->StopMovement();
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    canvasTopBg->SetAlpha(1);
    if (const auto lobby = Lobby()) {
        lobby->SetBottomAlpha(1);
        lobby->ResetTopPanel();
    }
    for (const Ref<Group>& group : {canvasLoveItem, canvasCloset, canvasScore}) {
        group->SetAlpha(1);
        group->OwnNode().SetLocalScale(1);
    }
    canvasLoveItem->OwnNode().SetActive(true);
    loveItem->SetParticlesAlpha(1);
    imgRanking->OwnNode().Get<Group>()->SetAlpha(1);
    canvasContent->SetAlpha(1);
    // Before the first Show has recorded it, roleOriginPos holds no real position.
    if (m_bInit) roleImg->SetAnchoredPosition(roleOriginPos);
    canClickCloset = canClickRanking = true;
    btnHide->OwnNode().SetActive(false);
    uiProfileAnim->SetRate(0);
    m_UIProfileInfoPanel->ResetPanel();
}

void UIProfileWindow::OnEndDrag(const PointerEvent&) {
    // Pulling the page down makes y negative. With a limit of 236, letting go at -300 opens the
    // card, while -100 returns here.
    if (content->AnchoredPosition().y > -m_fLimit) return;
    m_UIProfileInfoPanel->OnClickPreview();
}

void UIProfileWindow::StartHideAnim(Action<> endCallBack) {
    StartRoutine(PlayHideAnim(std::move(endCallBack)));
}

// The tweens are started and not awaited; only the pauses between them hold the routine back.
// Scrolling is locked and stopped first, so that neither a drag nor momentum works against the
// slide.
Routine UIProfileWindow::PlayHideAnim(Action<> endCallBack) {
    pageScroll->SetEnabled(false);
    pageScroll->StopMovement();
    Tweens::SlideY(content, HalfAway * content->Size().y, HideScroll);
    co_await Seconds(AfterScroll);
    Tweens::Scale(canvasLoveItem->GetNode(), 0, HideFade);
    loveItem->SetParticlesAlpha(0, HideFade);
    for (const Ref<Group>& group : {canvasLoveItem, canvasCloset, canvasScore}) Tweens::Fade(group, 0, HideFade);
    Tweens::Scale(canvasCloset->GetNode(), ShrunkPanel, HideFade);
    Tweens::Scale(canvasScore->GetNode(), ShrunkPanel, HideFade);
    Tweens::Fade(imgRanking->OwnNode().Get<Group>(), 0, HideFade);
    co_await Seconds(AfterFade);
    const auto lobby = Lobby();
    if (lobby) lobby->FadeBottom(0, HideBottom);
    co_await Seconds(AfterBottom);
    Tweens::Fade(canvasTopBg, 0, HideTop);
    // ResetWindow is handed to the lobby's animation and not called here, where it would set the
    // fading groups back to full alpha at once.
    if (lobby) lobby->PlayHideAnim({this, &UIProfileWindow::ResetWindow}, HideLobby);
    co_await Seconds(AfterTop);
    // Reached after pauses of 0.15 s in all. The fades of 0.176 s that began at 0.05 s are still
    // running then, so the callback must not count on a finished slide.
    if (endCallBack) endCallBack();
}

void UIProfileWindow::PlayShowAnim() {
    roleAnim->Play(ReturnClip);
    loveItem->SetParticlesAlpha(0);
    if (const auto lobby = Lobby()) {
        lobby->PlayShowAnim({}, ShowLobby);
        // The bar is cleared first so that the fade starts from nothing.
        lobby->SetBottomAlpha(0);
        lobby->FadeBottom(1, ShowLobby);
    }
    pageScroll->SetEnabled(false);
    content->SetAnchoredPosition({content->AnchoredPosition().x, HalfAway * content->Size().y});
    // Scrolling comes back only when the slide has ended, since a drag before that would move the
    // same content as the tween.
    Tweens::SlideY(content, 0, ShowContent).OnComplete({this, [this] { pageScroll->SetEnabled(true); }});
    canvasContent->SetAlpha(0);
    Tweens::Fade(canvasContent, 1, ShowContent);
    StartRoutine(ReturnGlitter());
}

Routine UIProfileWindow::ReturnGlitter() {
    // The glitter, cleared by PlayShowAnim, is full again after 0.066 + 0.2 s, shortly before the
    // content's slide of 0.33 s ends.
    co_await Seconds(GlitterDelay);
    loveItem->SetParticlesAlpha(1, GlitterBack);
}

void UIProfileWindow::ShowHideButton() {
    btnHide->OwnNode().SetActive(true);
}

void UIProfileWindow::OnClickHideButton() {
    UIProfileInfoPanel& panel = *m_UIProfileInfoPanel;
    // One detail is handled per click, and the level's goes before the likes'.
    if (panel.IsLvDetailShown())
        panel.OnClickLv();
    else if (panel.IsLikesDetailShown())
        panel.OnClickLikes();
    btnHide->OwnNode().SetActive(false);
}

void UIProfileWindow::OnClickRanking() {
    if (!canClickRanking) return;
    if (const auto ranks = UI::Get()->ShowWindow<UIRankWindow>()) ranks->ShowWindow();
}

void UIProfileWindow::OnClickCloset() {
    // Tested before the click is reported, so a tap that the header's pose rules out is not
    // counted either.
    if (!canClickCloset) return;
    TATools::SendBtnClick("pf_wardrobe");
    WardrobeMgr::Get()->Enter(EWardrobeEnterSource::Profile);
}

void UIProfileWindow::PlayerLevelUpdate(Ref<Object>, const GameEventArgs&) {
    RefreshUserInfoPanel();
}

void UIProfileWindow::BookFavoriteEvent(Ref<Object>, const GameEventArgs&) {
    UpdateBookPanels();
}

} // namespace Zandrel
