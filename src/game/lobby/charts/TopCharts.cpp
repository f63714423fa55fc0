/*
 * Draws the all-time and trending charts as two strips of ranked rows and snaps the strip to one
 * end when a drag stops. Init reads both id lists from the lobby logic, and FillStrip binds a
 * reused or cloned row to each id. A row asks for its book through a callback and draws once the
 * book arrives, so until then it has nothing to log or open. The rows of one fill share one id
 * list, which a click hands on to the details page.
 */
#include "game/lobby/charts/TopCharts.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/banners/BannerKinds.h"
#include "game/lobby/charts/UITopChartWindow.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/widgets/scrolling/CustomScrollRect.h"
#include "game/widgets/text/TextExtension.h"

namespace Zandrel {

REGISTER_COMPONENT(TopCharts)
REGISTER_COMPONENT(TopChartsItem)

namespace {

constexpr int Version312 = 312;
constexpr float SnapSeconds = 0.3f;
constexpr auto PageName = "UINewLobbyWindow";
constexpr auto OpenSource = "TopChart";

NewLobbyLogic& Lobby() {
    return *LogicMgr::Get()->m_newLobbyLogic;
}

} // namespace

// The blueprint is only the source that FillStrip clones, so it stays hidden and each clone is
// switched on there. ShowAnim comes last because it needs animTransform, which is looked up by
// name when the field is not set.
void TopCharts::OnCreated() {
    BaseMoudle::OnCreated();
    if (!animTransform) animTransform = OwnNode().FindDescendant("animTransform");
    topChartsBlueprint->SetActive(false);
    scroller->OnBeginDragEvt = {this, &TopCharts::OnDragBegin};
    scroller->OnDragEvt = {this, &TopCharts::OnDrag};
    scroller->OnEndDragEvt = {this, &TopCharts::OnDragEnd};
    if (const Ref<Button> more = btnMore->Get<Button>()) more->onClick.Add(this, &TopCharts::OnClickBanner);
    ResizeContent();
    HideAnim();
    ShowAnim();
}

// The strip is wider than its own frame by one screen width, which gives the scroller its range
// between the two pages.
void TopCharts::ResizeContent() {
    BaseMoudle::ResizeContent();
    content->SetWidth(UI::SCREEN_WIDTH + SelfRect()->Size().x);
}

// Starts one screen width to the right and slides to x 0, with the strip put back to its left end.
// A slide that still runs is killed first, or two tweens would drive the same node.
void TopCharts::ShowAnim() {
    if (!animTransform) return;
    animTransform->SetAnchoredPosition({UI::SCREEN_WIDTH, animTransform->AnchoredPosition().y});
    scroller->SetNormalizedPosition({0, 0});
    Tweens::Kill(animTransform);
    Tweens::SlideX(animTransform, 0, animTime).Ease(EEase::OutExpo);
}

// The snap tween is bound to content, so killing it here lets the finger take the strip over in
// the middle of a snap.
void TopCharts::OnDragBegin(const PointerEvent& event) {
    Tweens::Kill(content);
    dragPos = event.position;
}

// Compares with the previous move, not with the press, so the last movement decides. A drag from
// 300 to 200 and back to 220 ends with isLeft false and snaps to the left end.
void TopCharts::OnDrag(const PointerEvent& event) {
    isLeft = event.position.x < dragPos.x;
    dragPos = event.position;
}

// The scroller's own movement is stopped before the tween starts, since both would set the
// position. A drag to the left goes to 1, the right end; otherwise to 0.
void TopCharts::OnDragEnd(const PointerEvent& event) {
    const float from = scroller->HorizontalPosition(), to = isLeft ? 1.f : 0.f;
    scroller->StopMovement();
    Tweens::Value(content, from, to, SnapSeconds, [this](float at) { scroller->SetHorizontalPosition(at); });
}

// Runs again on each Refresh, over the rows of the last fill. Without a config the title keeps its
// text and the strips have no limit.
void TopCharts::Init() {
    FillStrip(Lobby().GetAllTimePopular(), PopularModule, popularItemTransform, popularItemList);
    FillStrip(Lobby().GetTrending(), TrendingModule, trendingItemTransform, trendingItemList);
    if (moudleConfig) titleText->SetText(moudleConfig->GetTitle());
    btnMore->SetActive(IsMoreShown());
}

// The button is hidden only when the block is there and its v is 312; with no block it shows.
bool TopCharts::IsMoreShown() const {
    const auto& block = Lobby().newRecommend292;
    return !(block && block->v == Version312);
}

void TopCharts::FillStrip(const List<int>& chart, const char* module, const Ref<Node>& container,
                          List<Ref<TopChartsItem>>& rows) {
    // A missing config or a count of 0 or less means the whole chart. With a limit of 10, a chart
    // of 25 gives 10 rows and a chart of 7 gives 7. The kept ids are a copy, so later changes to
    // the chart do not reach rows already bound.
    const int limit = moudleConfig && moudleConfig->limitShowCount > 0 ? moudleConfig->limitShowCount : chart.Count();
    const auto kept = MakeShared<List<int>>(chart.begin(), chart.begin() + std::min(limit, chart.Count()));
    // Rows of the last fill are taken again in order; surplus rows hide.
    for (const Ref<TopChartsItem>& row : rows) row->Free();
    for (int i = 0; i < kept->Count(); ++i) {
        Ref<TopChartsItem> row;
        for (const Ref<TopChartsItem>& each : rows)
            if (each->IsFree()) {
                row = each;
                break;
            }
        if (!row) {
            row = topChartsBlueprint->GetNode()->Clone(container)->Get<TopChartsItem>();
            rows.push_back(row);
        }
        // Marked before the next pass, or the search would find this same row again. After a fill
        // of 5, a fill of 3 takes the first three rows and the last two are hidden below.
        row->Busy();
        row->SetActive(true);
        row->Refersh((*kept)[i], i, kept, module);
    }
    for (const Ref<TopChartsItem>& row : rows)
        if (row->IsFree()) row->SetActive(false);
}

void TopCharts::OnClickBanner() {
    const std::string title = moudleConfig ? moudleConfig->GetTitle() : std::string();
    if (const Ref<UITopChartWindow> window = UI::Get()->GetWindow<UITopChartWindow>()) window->ShowWindow(title);
    Lobby().DisableTopBanenr();
}

void TopChartsItem::OnCreated() {
    if (!objVisibleCheck) objVisibleCheck = GetNode()->Get<ObjectVisibilityChecker>();
    if (objVisibleCheck) objVisibleCheck->OnVisibilityChangedEvent.Add(this, &TopChartsItem::OnVisibleChange);
    if (const Ref<Button> button = GetNode()->Get<Button>()) button->onClick.Add(this, &TopChartsItem::OnClickBanner);
}

// The fields are set before the request because Draw reads them, even if the answer comes at once.
// A row bound to book 7 takes binding 1; bound again to book 9 it takes 2, so a late answer for 7
// no longer matches and is dropped.
void TopChartsItem::Refersh(int bookId, int at, Shared<List<int>> ids, std::string module) {
    bookIds = std::move(ids);
    index = at;
    mModule = std::move(module);
    const int binding = ++m_binding;
    BookData().GetLocalBookAndServerBookById(bookId, {this, [this, binding](Shared<DataOfficialBook> found) {
                                                          if (binding == m_binding && found) Draw(std::move(found));
                                                      }});
}

void TopChartsItem::Draw(Shared<DataOfficialBook> drawn) {
    book = std::move(drawn);
    miniCoverBookIcon->SetPorpertyMiniCover(book);
    miniCoverBookIcon->SetOpenSource(OpenSource);
    TextExtension::SetTextWithPerfectWidth(bookNameText, book->m_sName);
    TextExtension::SetTextWithPerfectWidth(bookCatgrayText, book->GetBookGenre());
    const Ref<UIAtlasMgr> atlases = UIAtlasMgr::Get();
    // The index counts from 0 and the pictures from 1: index 0 loads "lobby_img_ranking1",
    // "lobby_img_ranking01" and "lobby_img_ranking001". The exposure data keeps the index from 0.
    const int rank = index + 1;
    rankImg->SetSprite(atlases->GetSpriteByName(Concat("lobby_img_ranking", rank), EAtlasType::NineGrid));
    rankTextImg->SetSprite(atlases->GetSpriteByName(Concat("lobby_img_ranking0", rank), EAtlasType::Lobby));
    rankTextNumImg->SetSprite(atlases->GetSpriteByName(Concat("lobby_img_ranking00", rank), EAtlasType::Lobby));
    rankTextNumImg->SetNativeSize();
    mExposureData = MakeShared<BookExposureData>(PageName, mModule, index, book->m_iId);
    // Set last, when the book and its exposure data are both in place for OnVisibleChange to log.
    if (objVisibleCheck) objVisibleCheck->SetReady(true);
}

void TopChartsItem::OnVisibleChange(bool visible) {
    if (visible && book) BookCardLinks::LogShow(book->m_iId, mExposureData);
}

// The details open at this book's place among the strip's ids, with their count; without ids, the
// book stands alone with a count of 1.
void TopChartsItem::OnClickBanner() {
    if (!book) return;
    BookCardLinks::LogClick(book->m_iId, mExposureData);
    const int count = bookIds && !bookIds->empty() ? bookIds->Count() : 1;
    BookCardLinks::OpenDetails(bookIds ? BookCardLinks::OverIds(bookIds) : BookCardLinks::OfBook(book), count,
                               BookCardLinks::IndexIn(bookIds, book->m_iId), OpenSource, mExposureData);
}

// Picks between the ids and the single book as OnClickBanner does.
Shared<DataOfficialBook> TopChartsItem::GetBookInfo(int at, int& bookId, int& bigBookId) const {
    return bookIds ? BookCardLinks::OverIds(bookIds)(at, bookId, bigBookId)
                   : BookCardLinks::OfBook(book)(at, bookId, bigBookId);
}

} // namespace Zandrel
