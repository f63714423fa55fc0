/*
 * Builds the home page from the model's rows and runs its scrolling. RefreshModel clones a
 * template into modelParent for each enabled row, while the placed top banner is reused;
 * RefreshContentLayout then measures the result after a short wait. moudleList holds the modules
 * in row order, banner included, and passes activation, animation and visibility on to them.
 * clearList holds only the clones, so Clear can destroy those and leave the banner alive.
 */
#include "game/lobby/bookcase/UINewBookCaseWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/motion/Tweens.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/banners/TopBanner.h"
#include "game/lobby/bookcase/YouMayAlsoLike.h"
#include "game/lobby/category/UICategoryWindow.h"
#include "game/lobby/home/BaseMoudle.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/widgets/scrolling/CustomScrollRect.h"

namespace Zandrel {

REGISTER_COMPONENT(UINewBookCaseWindow)

namespace {

constexpr float LayoutWait = 0.1f, ScrollTopSeconds = 0.5f;
constexpr int VisibilityFrames = 10;

} // namespace

void UINewBookCaseWindow::OnCreated() {
    scroll->downLimit = DownLimit;
    // The header card's resting height, from which OnScrollChangeValue measures the pull.
    cardTransY = cardTransform->LocalPosition().y;
    myTopBanner = topBanner->Get<TopBanner>();
    myTopBanner->SetPageScroll(scroll);
    // Templates stay hidden; RefreshModel switches on each copy.
    for (const Ref<Node>& blueprint : {topCharts, youMayAlsoLike}) blueprint->SetActive(false);
    if (commonMoudle) commonMoudle->SetActive(false);
    scroll->onValueChanged.Add(this, &UINewBookCaseWindow::OnScrollChangeValue);
}

void UINewBookCaseWindow::ShowWindow(bool forceInit) {
    if (isInit && !forceInit) return;
    RefreshModel();
    LetterRefreshContentLayout();
    isInit = true;
}

void UINewBookCaseWindow::RefreshModel() {
    const List<Shared<ConfigLobbyMoudle>> rows = LogicMgr::Get()->m_newLobbyLogic->GetLobbyMoudles();
    // Checked before Clear, so an empty model leaves the page already built as it is.
    if (rows.empty()) return Log::Error("配置出错，请修复{}", UserData().m_RegCountry);
    Clear();
    for (const Shared<ConfigLobbyMoudle>& row : rows) {
        if (!row->IsEnable()) continue;
        if (row->GetMoudleName() == MoudleName::TopBanner) {
            myTopBanner->SetProperty(row, true);
            moudleList.push_back(myTopBanner);
            continue;
        }
        const Ref<Node> blueprint = GetMoudleBlueprint(row->moudleId);
        // A row without a template of its own is skipped when no common one is placed.
        if (!blueprint) continue;
        const Ref<Node> copy = blueprint->Clone(modelParent);
        copy->SetActive(true);
        const Ref<BaseMoudle> moudle = copy->Get<BaseMoudle>();
        moudle->SetProperty(row, true);
        moudleList.push_back(moudle);
        clearList.push_back(copy);
        // Kept for the scroll handler, which asks this feed for more pages.
        if (const Ref<YouMayAlsoLike> feed = copy->Get<YouMayAlsoLike>()) m_youMapAlsoLikeInstance = feed;
    }
}

void UINewBookCaseWindow::Clear() {
    for (const Ref<Node>& copy : clearList)
        if (copy) copy->DestroyNow();
    clearList.clear();
    moudleList.clear();
    // The feed was one of the destroyed copies, so the reference goes with them.
    m_youMapAlsoLikeInstance = {};
}

Ref<Node> UINewBookCaseWindow::GetMoudleBlueprint(const std::string& moudleName) const {
    if (moudleName == EnumName(MoudleName::TopBanner)) return topBanner;
    if (moudleName == EnumName(MoudleName::TopCharts)) return topCharts;
    if (moudleName == EnumName(MoudleName::YouMayAlsoLike)) return youMayAlsoLike;
    // Ids that match none of the three names share the common template, if there is one.
    return commonMoudle ? Ref<Node>(commonMoudle) : Ref<Node>();
}

// Does nothing when no banner row was enabled at the last build.
void UINewBookCaseWindow::RefreshTopBanner() {
    for (const Ref<BaseMoudle>& moudle : moudleList)
        if (const Ref<TopBanner> banner = moudle.As<TopBanner>()) return banner->Init();
}

void UINewBookCaseWindow::EnableTopBanner() {
    myTopBanner->EnableCard();
}

void UINewBookCaseWindow::DisableTopBanner() {
    myTopBanner->DisableCard();
}

void UINewBookCaseWindow::ShowMoudleAnim() {
    // Loops over a copy of the list, so a module that causes a rebuild does not upset the loop.
    for (const Ref<BaseMoudle>& moudle : List(moudleList))
        if (moudle) moudle->ShowAnim();
}

void UINewBookCaseWindow::HideMoudleAnim() {
    for (const Ref<BaseMoudle>& moudle : List(moudleList))
        if (moudle) moudle->HideAnim();
}

void UINewBookCaseWindow::ResetScroll() {
    isScrolling = true;
    const Ref<Node> content = scroll->Content();
    scroll->StopMovement();
    // Ends an earlier return to the top first, so two motions do not pull at the content together.
    Tweens::Kill(content);
    Tweens::MoveY(content, 0, ScrollTopSeconds).Ease(EEase::Linear).OnComplete({this, [this] { isScrolling = false; }});
}

void UINewBookCaseWindow::OpenCategories() {
    LogicMgr::Get()->m_newLobbyLogic->DisableTopBanenr();
    const Ref<UICategoryWindow> window = UI::Get()->GetWindow<UICategoryWindow>();
    // The banner is stopped even when the window is missing or already visible.
    if (window && !window->IsVisible()) window->ShowWindow(-1);
}

void UINewBookCaseWindow::OnScrollChangeValue(Vec2) {
    const Ref<Node> content = scroll->Content();
    const float y = content->LocalPosition().y;
    // Pulled down past the top: the header card follows at a fifth of the pull.
    if (y < 0) {
        const Vec3 at = cardTransform->LocalPosition();
        // A pull to -100 puts the card 20 below its resting height.
        cardTransform->SetLocalPosition({at.x, cardTransY + y / ParallaxDivisor, at.z});
    }
    if (!m_youMapAlsoLikeInstance || !m_youMapAlsoLikeInstance->CanRequestNextPage()) return;
    // Negative while content remains below the view: position 2000, view 1900 and content 5000
    // give -1100, past the -1500 mark, so a page is requested; position 1000 gives -2100 and
    // nothing happens. The new page triggers a fresh layout.
    const float left = content->AnchoredPosition().y + scroll->GetNode()->Size().y - content->Size().y;
    if (left >= FeedPrefetch)
        m_youMapAlsoLikeInstance->RequestNextPage({this, &UINewBookCaseWindow::LetterRefreshContentLayout});
}

void UINewBookCaseWindow::LetterRefreshContentLayout() {
    StartRoutine(RefreshContentLayout());
}

Routine UINewBookCaseWindow::RefreshContentLayout() {
    co_await Seconds(LayoutWait);
    // The rebuild must come before the height is read: modules 3000 high give a background of
    // 3400.
    Layout::RebuildNow(modelParent);
    bgRect->SetHeight(modelParent->Size().y + BgExtra);
}

void UINewBookCaseWindow::OnFrame() {
    // Checks on every tenth frame only. Rows disabled at build time are not in the list, so
    // enabling one needs a new RefreshModel.
    if (Time::FrameCount() % VisibilityFrames != 0) return;
    for (const Ref<BaseMoudle>& moudle : moudleList)
        if (moudle && moudle->GetConfig()) moudle->SetActive(moudle->GetConfig()->IsEnable());
}

void UINewBookCaseWindow::OnActivated() {
    for (const Ref<BaseMoudle>& moudle : List(moudleList))
        if (moudle) moudle->BeforeEnable();
}

void UINewBookCaseWindow::OnDeactivated() {
    for (const Ref<BaseMoudle>& moudle : List(moudleList))
        if (moudle) moudle->BeforeDisable();
}

} // namespace Zandrel
