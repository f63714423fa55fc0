/*
 * Gives windows their common life: `Show` activates the node, runs the hooks and has the manager
 * put it on top, and `Hide` reverses this and informs the manager, the jump logic and the
 * listeners. A window that leaves with a motion calls `HideAnimtion` first, so that the window
 * below is uncovered early and `Hide` does not do it a second time. `OnHideCB` is shared by all
 * windows, and each one subscribes to it when created.
 */
#include "game/ui/UIWindow.h"

#include "game/activities/jumps/JumpLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/resources/ResLoader.h"
#include "game/ui/ScreenAdaptation.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// The share of a hide motion after which the window below counts as uncovered.
constexpr float UncoverAfter = 0.1f;

// The signal is static and outlives the windows, so its subscribers are dropped at a reset.
[[maybe_unused]] const bool s_forgetsOnReset = Loop::Join(EPhase::Reset, [] { UIWindow::OnHideCB.Clear(); });

Routine WaitTime(float seconds, Action<> callback) {
    co_await Seconds(seconds);
    callback();
}

} // namespace

REGISTER_COMPONENT(UIWindow)

void UIWindow::OnCreated() {
    if (clickClose) mClickClose = LoadBehind("UIBookClickWindow");
    // Loaded after the tap catcher and also made first sibling, so the background ends up beneath
    // the catcher.
    if (showBG) mBG = LoadBehind("UIWindowBG");
    if (!windowAnimation) windowAnimation = OwnNode().Get<WindowAnimation>();
    if (m_closeButton) m_closeButton->onClick.Add(this, &UIWindow::OnClickClose);
    OnHideCB.Add(this, &UIWindow::OnHideCallBack);
}

Ref<Node> UIWindow::LoadBehind(std::string_view templateName) {
    const Ref<Node> node = WindowTemplates::Load(templateName, GetNode());
    if (node) node->SetAsFirstSibling();
    return node;
}

void UIWindow::OnStarted() {
    ScreenAdaptation::UIAdaptive(GetNode());
}

void UIWindow::OnActivated() {
    stayTime = 0;
}

void UIWindow::OnFrame() {
    // Cleared before the call, so a `Show` from inside the hook earns another first update in the
    // next frame.
    if (std::exchange(mFirstUpdate, false)) OnFirstUpdate();
    stayTime += Time::Delta();
}

void UIWindow::Show() {
    mFirstUpdate = true;
    haveHideAnim = false;
    // A timer left from an interrupted hide would report the window below as uncovered while this
    // one is showing again.
    m_uncovering.Cancel();
    SetActive(true);
    OnShowFinished();
    OnShowEffectObject();
    const Ref<UI> ui = UI::Get();
    // Without the manager the window is active, but it is not sorted and plays no sound.
    if (!ui) return;
    ui->MoveToTop(this);
    ui->SortDepth(this);
    ui->CheckTopLayerLastWindow();
    ui->PlayAudio(showAudio);
}

void UIWindow::Hide() {
    SetActive(false);
    OnHideFinished();
    // If `HideAnimtion` has already arranged the uncovering, it is not repeated here. The flag is
    // reset for the next hide.
    if (!std::exchange(haveHideAnim, false)) HandleShowEffect();
    if (UI::Get()) UI::Get()->CheckTopLayerLastWindow();
    if (const auto logics = LogicMgr::Get(); logics && logics->jumpLogic)
        logics->jumpLogic->ResumeJump(OwnNode().Name());
    if (UI::Get()) UI::Get()->NotifyHideWindow(this);
    // Pop-ups switch this off because they raise the signal themselves when their hide begins.
    if (callHideCB) OnHideCB(this);
}

void UIWindow::HideAnimtion(float duration) {
    haveHideAnim = true;
    m_uncovering.Cancel();
    // A motion of 0.2 s uncovers the window below after 0.02 s.
    m_uncovering = Delay::After(duration * UncoverAfter, {this, &UIWindow::HandleShowEffect});
}

void UIWindow::HandleShowEffect() {
    if (UI::Get()) UI::Get()->HandleShowEffectObject(this);
}

bool UIWindow::IsVisible() const {
    // Looks only at the node's own flag, so a pop-up counts as visible until its exit motion has
    // ended.
    return IsActiveSelf();
}

void UIWindow::HandleEscape() {
    OnClickClose();
}

void UIWindow::OnClickClose() {
    Hide();
}

void UIWindow::OnHideFinished() {
    hideCountTime = UI::DESTROY_WIN_TIME;
}

void UIWindow::SetBGVisible(bool visible) {
    if (mBG) mBG->SetActive(visible);
}

void UIWindow::PlayShowAnimation() {
    if (windowAnimation) windowAnimation->PlayShowAnimation();
}

bool UIWindow::IsShowAnimationPlaying() {
    // Without a `windowAnimation` this is false, so a caller that waits for the end need not wait.
    return windowAnimation && windowAnimation->IsShowAnimationPlaying();
}

void UIWindow::PlayHideAnimation() {
    if (windowAnimation) windowAnimation->PlayHideAnimation();
}

bool UIWindow::IsHideAnimationPlaying() {
    return windowAnimation && windowAnimation->IsHideAnimationPlaying();
}

RoutineHandle UIWindow::Wait(float seconds, Action<> callback, Ref<Component> host) {
    if (!host) host = this;
    return host->StartRoutine(WaitTime(seconds, std::move(callback)));
}

void UIWindow::Discard(const Ref<Node>& node) {
    ResLoader::DestroyObject(node);
}

void UIWindow::SetPage(int pageIndex) {}
void UIWindow::OnShowEffectObject() {}
void UIWindow::OnHideEffectObject() {}
void UIWindow::OnFirstUpdate() {}
void UIWindow::OnShowFinished() {}
void UIWindow::OnHideCallBack(Ref<UIWindow> uIWindow) {}

} // namespace Zandrel
