/*
 * Runs the chart window: two lists on cards under two tabs, opened over the lobby. A tab press and
 * a change of the front card both end in OnToggleClick, which keeps tabs, line, cards and lists in
 * step. A list asks for its first page when first shown. For the all-time chart the reply handler
 * adds the ids to the lobby logic before DrawPage reads them from there; trending is drawn from
 * what the lobby logic already holds.
 */
#include "game/lobby/charts/UITopChartWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/templates/Theme.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BooksGetLogic.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/banners/BannerKinds.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/ui/UI.h"
#include "game/widgets/carousels/CardCollection.h"
#include "game/widgets/tabs/UITweenerLine.h"

namespace Zandrel {

REGISTER_COMPONENT(TopChartList)
REGISTER_COMPONENT(UITopChartWindow)
REGISTER_COMPONENT(UITopChartBookItem)

namespace {

constexpr auto PageName = "UITopChartWindow";
constexpr auto OpenSource = "TopCharts";
constexpr float TabSeconds = 0.23f, SlideInSeconds = 0.4f, SlideOutSeconds = 0.3f;
constexpr int PopularTab = 0, TrendingTab = 1;

NewLobbyLogic& Lobby() {
    return *LogicMgr::Get()->m_newLobbyLogic;
}

} // namespace

void TopChartList::OnCreated() {
    bookCoverItem->SetActive(false);
}

// Later calls stop at init, so a tab can be shown again freely. OnPageFailed clears init after a
// failed first page, which makes the next call ask again.
void TopChartList::Show(ChartType type) {
    showType = type;
    if (init) return;
    init = true;
    m_bLoading = true;
    AskForPage();
}

// A page whose covers are already there is not asked for: page 2 with 20 covers just ends the
// loading. DrawPage is called back only on success, so a request that was not sent and one that
// fails both go to OnPageFailed.
void TopChartList::AskForPage() {
    if (bookItems.Count() >= curPage * PageNum) {
        m_bLoading = false;
        return;
    }
    if (showType == ChartType::Trending) return DrawPage();
    const auto sent =
        HttpMsgReq::SendOfficalGetRankListReq(AllTimeOrder, curPage, PageNum, {this, &TopChartList::DrawPage});
    if (!sent) return OnPageFailed();
    sent.OnFailure({this, &TopChartList::OnPageFailed});
}

// PullNextPage has raised curPage before the request, so a failed page 3 goes back to 2 and the
// next pull raises it to 3 again.
void TopChartList::OnPageFailed() {
    // The page is asked for again by the next pull; a first page, at once when the list is shown again.
    if (curPage > 1)
        --curPage;
    else
        init = false;
    m_bLoading = false;
    m_waitForPull = true;
}

void TopChartList::DrawPage() {
    const List<int>& chart = showType == ChartType::Trending ? Lobby().GetTrending() : Lobby().GetAllTimePopular();
    // On a chart of 25, page 3 starts at 20 and takes the 5 ids left. A chart that ends before
    // that start draws nothing.
    const int first = PageNum * (curPage - 1);
    if (first >= chart.Count()) return; // the end of the chart: the list stays loading, and asks for nothing more
    const int count = std::min(PageNum, chart.Count() - first);
    const List<int> ids(chart.begin() + first, chart.begin() + first + count);
    // A copy of the chart as it is now, shared by this page's covers; ids added by later pages do
    // not change it.
    const auto whole = MakeShared<List<int>>(chart);
    books = LogicMgr::Get()->m_BooksGetLogic->GetBookDatasByIds(ids);
    int position = 0;
    for (const Shared<DataOfficialBook>& book : books) {
        if (!book) continue;
        const Ref<NormalCover> cover = bookCoverItem->GetNode()->Clone(content)->Get<NormalCover>();
        cover->InitBookInfo(book->m_iId, MoudleType::Cover, MoudleName::TopCharts, whole);
        cover->InitBookExposureData(PageName, EnumName(showType), position++);
        cover->SetActive(true);
        cover->SetOpenSource(OpenSource);
        bookItems.push_back(cover);
    }
    // The flag falls in a later callback, not here, so OnFrame cannot ask for the next page until
    // that has run.
    Delay::After(0, {this, [this] { m_bLoading = false; }});
}

// The flag goes up before AskForPage, because a request that is not sent clears it again within
// that call.
void TopChartList::PullNextPage() {
    if (m_bLoading || showType != ChartType::AllTimePopular) return;
    m_waitForPull = false;
    m_bLoading = true;
    ++curPage;
    AskForPage();
}

void TopChartList::OnFrame() {
    if (showType != ChartType::AllTimePopular || m_bLoading || !init) return;
    // Below 0 the list is pulled past its end. After a failure at -0.1 nothing is asked until the
    // position is back at 0 or above; the next dip below 0 then asks.
    const bool pulled = scroll->VerticalPosition() < 0;
    // After a failure, only a new pull asks again.
    if (m_waitForPull) {
        if (!pulled) m_waitForPull = false;
        return;
    }
    if (pulled) PullNextPage();
}

void UITopChartWindow::OnCreated() {
    UIWindow::OnCreated();
}

// On later openings the current list is shown again, which matters only if its first page failed.
// The page itself is set back to y 0, since Hide slides it a screen height down.
void UITopChartWindow::ShowWindow(const std::string& title) {
    if (const Ref<UILobbyWindow> lobby = UI::Get()->GetWindow<UILobbyWindow>())
        lobby->HideBottomWithBackBtn({this, &UITopChartWindow::Hide}, true, false, true);
    Show();
    if (!isInit)
        SetUp();
    else if (index >= 0)
        (index == PopularTab ? Popular : Trending)
            ->Show(index == PopularTab ? ChartType::AllTimePopular : ChartType::Trending);
    SlideIn();
    selfRect->SetAnchoredPosition({selfRect->AnchoredPosition().x, 0});
    titleText->SetText(title);
}

void UITopChartWindow::SetUp() {
    isInit = true;
    toggleAllTimePopular->onValueChanged.Add(this, [this](bool on) { OnToggleClick(on, PopularTab); });
    toggleTrending->onValueChanged.Add(this, [this](bool on) { OnToggleClick(on, TrendingTab); });
    // The cards are registered under the tab numbers 0 and 1, so the front card's number serves as
    // the tab.
    cardCollection->onTopChanged.Add(this, [this](Ref<Node>, int front) { OnToggleClick(true, front); });
    cardCollection->SpawnRegister(PopularTab, Popular->GetNode());
    cardCollection->SpawnRegister(TrendingTab, Trending->GetNode());
    for (const Ref<Toggle>& tab : {toggleAllTimePopular, toggleTrending})
        uITweenerLine->Add(tab->GetNode()->Find("mark"), {});
    uITweenerLine->Init();
    rank1Text->SetText("^text_hot_total");
    rank2Text->SetText("^text_book_return_trending");
    // The direct call chooses the first tab whether or not SetOn notifies; if it does, the second
    // call stops at the index check.
    toggleAllTimePopular->SetOn(true);
    OnToggleClick(true, PopularTab);
}

// The tab being switched off is ignored. The index is stored before the toggle and the cards move,
// so a call that comes back from them for the same tab ends at the check.
void UITopChartWindow::OnToggleClick(bool on, int tab) {
    if (!on) return;
    rank1Text->SetColor(Theme::ColorOf(tab == PopularTab ? "text" : "textFaint"));
    rank2Text->SetColor(Theme::ColorOf(tab == TrendingTab ? "text" : "textFaint"));
    uITweenerLine->JumpTo(tab, TabSeconds);
    if (tab == index) return;
    index = tab;
    (tab == PopularTab ? toggleAllTimePopular : toggleTrending)->SetOnWithoutNotify(true);
    cardCollection->MoveTo(tab, TabSeconds);
    if (tab == TrendingTab)
        Trending->Show(ChartType::Trending);
    else
        Popular->Show(ChartType::AllTimePopular);
}

// The resting place is read once, before the first slide moves the body. With a rest of 40 and a
// screen height of 1000 the body starts at -960. The home page is hidden only at the end, as it is
// still in view during the slide.
void UITopChartWindow::SlideIn() {
    if (!m_restY) m_restY = animContent->AnchoredPosition().y;
    Tweens::Kill(animContent);
    animContent->SetAnchoredPosition({animContent->AnchoredPosition().x, *m_restY - UI::SCREEN_HEIGHT});
    Tweens::SlideY(animContent, *m_restY, SlideInSeconds)
        .Ease(EEase::OutQuart)
        .OnComplete({this, [] { Lobby().HideLobbyWindow(); }});
}

void UITopChartWindow::Hide() {
    // The slide-in must not finish after this: its end would hide the home page again.
    if (animContent) {
        Tweens::Kill(animContent);
        if (m_restY) animContent->SetAnchoredPosition({animContent->AnchoredPosition().x, *m_restY});
    }
    // The home page comes back before the slide-out uncovers it. The window itself is hidden at
    // the end of that slide, or at once without selfRect.
    Lobby().ShowLobbyWindow();
    Lobby().EnableTopBanner();
    if (!selfRect) return UIWindow::Hide();
    Tweens::Kill(selfRect);
    Tweens::SlideY(selfRect, -UI::SCREEN_HEIGHT, SlideOutSeconds).OnComplete({this, [this] { UIWindow::Hide(); }});
}

// Ends a slide-out that still runs, so that its completion does not hide the window later, perhaps
// after a new opening.
void UITopChartWindow::OnDeactivated() {
    if (selfRect) Tweens::Kill(selfRect);
    UIWindow::OnDeactivated();
}

void UITopChartWindow::HandleEscape() {
    LogicMgr::Get()->m_LobbyLogic->OnClickLobbyBackButton();
}

} // namespace Zandrel
