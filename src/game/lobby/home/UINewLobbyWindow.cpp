/*
 * Passes most page requests straight to the book case window it holds, and itself runs the collect
 * effect, a timed flight along a curve. Showing and hiding share one static flag that decides
 * whether the modules animate. The effect is one routine behind one handle: starting another
 * flight or hiding with animation stops it, and its caller hears back only once the burst has
 * played out. Each frame the lobby model gets the chance to refresh its data.
 */
#include "game/lobby/home/UINewLobbyWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/bookcase/UINewBookCaseWindow.h"
#include "game/lobby/search/UIBookSearchWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr int EffectSteps = 25;
constexpr float EffectFlash = 0.1f, EffectStep = 0.006f, EffectBurst = 0.5f, EffectLinger = 1;

NewLobbyLogic& Model() {
    return *LogicMgr::Get()->m_newLobbyLogic;
}

} // namespace

REGISTER_COMPONENT(UINewLobbyWindow)

void UINewLobbyWindow::OnCreated() {
    UIWindow::OnCreated();
    searchGo->Get<Button>()->onClick.Add(this, &UINewLobbyWindow::OnClickSearchWindow);
    categoryGo->Get<Button>()->onClick.Add(this, [] { UINewBookCaseWindow::OpenCategories(); });
    for (const Ref<Node>& part : {objEffStart, objEffTrailRoot, objEffTrail, objEffTrail2, objEffExpode})
        part->SetActive(false);
}

void UINewLobbyWindow::Show() {
    // Read once before the flag is set back to true below, so a false flag skips the animation of
    // a single Show and both tests here agree.
    const bool animate = needUIAnim;
    if (animate)
        UIWindow::Show();
    else
        OwnNode().SetActive(true);
    needUIAnim = true;
    newCaseWindow->ShowWindow(false);
    if (animate) newCaseWindow->ShowMoudleAnim();
}

void UINewLobbyWindow::Hide() {
    if (needUIAnim) {
        newCaseWindow->HideMoudleAnim();
        StopEffect();
    }
    UIWindow::Hide();
}

void UINewLobbyWindow::ForceRefresh() {
    newCaseWindow->ShowWindow(true);
}

const List<Ref<BaseMoudle>>& UINewLobbyWindow::Moudles() const {
    return newCaseWindow->Moudles();
}

void UINewLobbyWindow::RefreshTopBanner() {
    newCaseWindow->RefreshTopBanner();
}

void UINewLobbyWindow::EnableTopBanner() {
    newCaseWindow->EnableTopBanner();
}

void UINewLobbyWindow::DisableTopBanner() {
    newCaseWindow->DisableTopBanner();
}

void UINewLobbyWindow::ResetScroll() {
    newCaseWindow->ResetScroll();
}

bool UINewLobbyWindow::IsBookCaseScorlling() const {
    return newCaseWindow->IsScrolling();
}

void UINewLobbyWindow::SetAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

void UINewLobbyWindow::OnFrame() {
    UIWindow::OnFrame();
    Model().CheckRefreshLobby();
}

void UINewLobbyWindow::OnClickSearchWindow() {
    // Leaves early so that an open search is not initialised a second time.
    if (UI::Get()->IsWindowVisible<UIBookSearchWindow>()) return;
    const auto search = UI::Get()->ShowWindow<UIBookSearchWindow>();
    search->ShowWindow(searchGo);
    search->Init();
    Model().DisableTopBanenr();
}

// The collect effect

void UINewLobbyWindow::ShowCollectEffect(Vec3 start, const Ref<Node>& target, Action<> callback) {
    // Without a target there is neither a flight nor a call back.
    if (!target) return;
    effStartPos = start;
    effEndPos = UtilUI::GetTransformPositionByParent(GetNode(), target);
    // The bend of the path takes x from the start and the rest from the end: from (100, -300, 0)
    // to (400, 500, 0) it is (100, 500, 0).
    effMidPos = {effStartPos.x, effEndPos.y, effEndPos.z};
    objEffStart->SetLocalPosition(effStartPos);
    objEffTrailRoot->SetLocalPosition(effStartPos);
    objEffExpode->SetLocalPosition(effEndPos);
    // On a hidden page the nodes are placed, but no routine starts and the callback is not called.
    if (!OwnNode().IsActive()) return;
    // Two flights would move the same nodes, so the earlier one ends first.
    m_effect.Stop();
    m_effect = StartRoutine(CollectEffect(effStartPos, effEndPos, std::move(callback)));
}

Routine UINewLobbyWindow::CollectEffect(Vec3 start, Vec3 end, Action<> callback) {
    objEffTrailRoot->SetActive(false);
    for (const Ref<Node>& part : {objEffStart, objEffTrail, objEffTrail2}) part->SetActive(true);
    co_await Seconds(EffectFlash);
    objEffTrailRoot->SetActive(true);
    co_await Seconds(EffectFlash);
    for (int i = 0; i < EffectSteps; ++i) {
        // The fraction runs from 0 to 24/25 = 0.96, so the trail stops just short of the end,
        // where the burst takes over. Without the cast the integer division would give 0 at each
        // step.
        objEffTrailRoot->SetLocalPosition(Util::ParaCurve(start, effMidPos, end, float(i) / EffectSteps));
        co_await Seconds(EffectStep);
    }
    for (const Ref<Node>& part : {objEffStart, objEffTrail, objEffTrail2}) part->SetActive(false);
    // A flight that was cut short may have left the burst on, so it goes off first to start
    // afresh.
    objEffExpode->SetActive(false);
    objEffExpode->SetActive(true);
    co_await Seconds(EffectBurst);
    objEffExpode->SetActive(false);
    // By the constants alone this comes 0.1 + 0.1 + 25 × 0.006 + 0.5 = 0.85 seconds after the
    // start; the trail's root stays on for one second more.
    if (callback) callback();
    co_await Seconds(EffectLinger);
    objEffTrailRoot->SetActive(false);
}

void UINewLobbyWindow::StopEffect() {
    if (!m_effect.IsRunning()) return;
    m_effect.Stop();
    objEffTrailRoot->SetActive(false);
    objEffExpode->SetActive(false);
}

} // namespace Zandrel
