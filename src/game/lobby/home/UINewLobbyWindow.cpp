#include "game/lobby/home/UINewLobbyWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/home/CommonMoudle.h"
#include "game/lobby/search/UIBookSearchWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr int VisibilityFrames = 10;
constexpr int EffectSteps = 25;
constexpr float EffectFlash = 0.1f, EffectStep = 0.006f, EffectBurst = 0.5f, EffectLinger = 1;

NewLobbyLogic& Model() {
    return *LogicMgr::Get()->m_newLobbyLogic;
}

} // namespace

REGISTER_COMPONENT(UINewLobbyWindow)

void UINewLobbyWindow::OnCreated() {
    UIWindow::OnCreated();
    commonMoudle->SetActive(false);
    searchGo->Get<Button>()->onClick.Add(this, &UINewLobbyWindow::OnClickSearchWindow);
    for (const Ref<Node>& part : {objEffStart, objEffTrailRoot, objEffTrail, objEffTrail2, objEffExpode})
        part->SetActive(false);
}

void UINewLobbyWindow::Show() {
    const bool animate = needUIAnim;
    if (animate)
        UIWindow::Show();
    else
        OwnNode().SetActive(true);
    needUIAnim = true;
    ShowPage(false);
    if (animate)
        for (const Ref<BaseMoudle>& moudle : moudleList)
            if (moudle) moudle->ShowAnim();
}

void UINewLobbyWindow::Hide() {
    if (needUIAnim) {
        for (const Ref<BaseMoudle>& moudle : moudleList)
            if (moudle) moudle->HideAnim();
        StopEffect();
    }
    UIWindow::Hide();
}

void UINewLobbyWindow::ForceRefresh() {
    ShowPage(true);
}

// The module page
// TODO(lobby): UINewBookCaseWindow builds the page, with the carousel, the charts and the feed as modules of their own;
// until it lands, this window lays the rows out itself.

void UINewLobbyWindow::ShowPage(bool force) {
    if (m_built && !force) return;
    ClearMoudles();
    BuildMoudles();
    m_built = true;
}

void UINewLobbyWindow::ClearMoudles() {
    for (const Ref<BaseMoudle>& moudle : moudleList)
        if (moudle) moudle->GetNode()->DestroyNow();
    moudleList.clear();
}

void UINewLobbyWindow::BuildMoudles() {
    const auto rows = Model().GetLobbyMoudles();
    if (rows.empty()) Log::Error(Format("配置出错，请修复 {}", UserData().m_RegCountry));
    for (const Shared<ConfigLobbyMoudle>& row : rows) {
        if (row->GetMoudleName() == MoudleName::MyBooks || !row->IsEnable()) continue;
        const Ref<Node> copy = commonMoudle->Clone(modelParent);
        copy->SetActive(true);
        const Ref<CommonMoudle> moudle = copy->Get<CommonMoudle>();
        moudle->SetProperty(row, true);
        moudleList.push_back(moudle);
    }
}

void UINewLobbyWindow::RefreshMoudleVisibility() {
    for (const Ref<BaseMoudle>& moudle : moudleList)
        if (moudle && moudle->GetConfig()) moudle->SetActive(moudle->GetConfig()->IsEnable());
}

void UINewLobbyWindow::RefreshTopBanner() {
    for (const Ref<BaseMoudle>& moudle : moudleList)
        if (moudle && moudle->GetConfig() && moudle->GetConfig()->GetMoudleName() == MoudleName::TopBanner)
            return moudle->Refresh();
}

void UINewLobbyWindow::EnableTopBanner() {
    // TODO(lobby): TopBanner::EnableTopBanner, which turns the cards again.
}

void UINewLobbyWindow::DisableTopBanner() {
    // TODO(lobby): TopBanner::DisableTopBanner, which stops the cards while another window covers the page.
}

void UINewLobbyWindow::ResetScroll() {
    scrollView->StopMovement();
    scrollView->SetVerticalPosition(1);
}

bool UINewLobbyWindow::IsBookCaseScorlling() const {
    return scrollView->IsDragging() || scrollView->Velocity() != Vec2{};
}

void UINewLobbyWindow::SetAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

void UINewLobbyWindow::OnFrame() {
    UIWindow::OnFrame();
    Model().CheckRefreshLobby();
    if (Time::FrameCount() % VisibilityFrames == 0) RefreshMoudleVisibility();
}

void UINewLobbyWindow::OnClickSearchWindow() {
    if (UI::Get()->IsWindowVisible<UIBookSearchWindow>()) return;
    const auto search = UI::Get()->ShowWindow<UIBookSearchWindow>();
    search->ShowWindow(searchGo);
    search->Init();
    Model().DisableTopBanenr();
}

// The collect effect

void UINewLobbyWindow::ShowCollectEffect(Vec3 start, const Ref<Node>& target, Action<> callback) {
    if (!target) return;
    effStartPos = start;
    effEndPos = UtilUI::GetTransformPositionByParent(GetNode(), target);
    effMidPos = {effStartPos.x, effEndPos.y, effEndPos.z};
    objEffStart->SetLocalPosition(effStartPos);
    objEffTrailRoot->SetLocalPosition(effStartPos);
    objEffExpode->SetLocalPosition(effEndPos);
    if (!OwnNode().IsActive()) return;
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
        objEffTrailRoot->SetLocalPosition(Util::ParaCurve(start, effMidPos, end, float(i) / EffectSteps));
        co_await Seconds(EffectStep);
    }
    for (const Ref<Node>& part : {objEffStart, objEffTrail, objEffTrail2}) part->SetActive(false);
    objEffExpode->SetActive(false);
    objEffExpode->SetActive(true);
    co_await Seconds(EffectBurst);
    objEffExpode->SetActive(false);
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
