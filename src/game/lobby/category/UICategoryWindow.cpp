/*
 * Shows the books of one tag at a time in a grid, loads them page by page and plays the window's
 * opening and closing. InitTags builds the tag column and four maps keyed by tag id: name, books,
 * page number and whether all is loaded. SelectTag and ShowTagBooks draw from these or call
 * RequestPage. m_bWaiting marks a request under way: it blocks pulls, and the opening routine
 * waits for it to clear before raising the cards. ShowWindow must have the tags built and one
 * selected before it starts UIAnim.
 */
#include "game/lobby/category/UICategoryWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Grid.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/templates/Theme.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/banners/BannerKinds.h"
#include "game/lobby/search/UIBookSearchWindow.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookHelperLogic.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/widgets/scrolling/CustomScrollRect.h"

namespace Zandrel {

REGISTER_COMPONENT(UICategoryWindow)
REGISTER_COMPONENT(UITagItem)

namespace {

constexpr auto PageName = "UICategoryWindow";
constexpr auto OpenSource = "Category";
// Theme values: a chosen tag is bright, the others soft.
constexpr auto ChosenColor = "text";
constexpr auto NotChosenColor = "textFaint";
constexpr auto HotSprite = "category_img_hot";
constexpr auto HotAshSprite = "category_img_hot_ash";
constexpr float SpinSeconds = 0.5f, SlideSeconds = 0.3f, FadeSeconds = 0.3f, RiseSeconds = 0.45f, PairGap = 0.13f;
/// Pulled this far past the end, the indicator starts to show; this much further, it is whole.
constexpr float PullStart = 70, PullRange = 120;
/// A pull this close to the end asks the service at once.
constexpr float NearEnd = -120;
constexpr int AnimatedCards = 10;

// Takes the name of a theme colour, such as "text", not a hex code.
Color ColorOfHex(const char* name) {
    return Theme::ColorOf(name);
}

} // namespace

void UICategoryWindow::OnCreated() {
    UIWindow::OnCreated();
    UICategoryItem->SetActive(false);
    tagTemplate->SetActive(false);
    Tweens::Rotate(loadingImg->GetNode(), -360, SpinSeconds).Ease(EEase::Linear).Loops(Tween::Forever);
    bookScrollRect->OnBeginDragEvt = {this, &UICategoryWindow::OnScrollDragBegin};
    bookScrollRect->OnEndDragEvt = {this, &UICategoryWindow::OnScrollDragEnd};
    loadingImg->SetAlpha(0);
    noneText->SetAlpha(0);
    txtBottom->SetText("^text_coming_soon_new");
    txtBottom->SetActive(false);
    searchBtn->onClick.Add(this, &UICategoryWindow::OnClickBookSearch);
}

void UICategoryWindow::ShowWindow(int extraCat) {
    if (const Ref<UILobbyWindow> lobby = UI::Get()->GetWindow<UILobbyWindow>())
        lobby->HideBottomWithBackBtn({this, &UICategoryWindow::Hide}, true, false, true);
    Show();
    if (m_bNeedFresh) InitTags();
    tagScrollRect->SetVerticalPosition(1);
    bookScrollRect->SetVerticalPosition(1);
    // SelectTag does nothing when the index has not changed, so the old tag is kept here to notice
    // a reopening on the same one.
    const int before = m_iCurrentTagId;
    SetTagId(extraCat);
    // The same tag again: a first page that failed is asked for once more.
    if (before == m_iCurrentTagId && !m_bWaiting && !IsLoadOver(m_iCurrentTagId) &&
        m_dicTagBooks[m_iCurrentTagId]->empty())
        ShowTagBooks(m_iCurrentTagId, m_dicTagPageCount[m_iCurrentTagId]);
    UIAnim();
}

// Falls back to AllBooks for -1 or an unknown tag. The index follows the key order of
// m_dicBookTags, the order in which InitTags numbers the items, so the two agree.
void UICategoryWindow::SetTagId(int tagId) {
    if (tagId == -1 || !m_dicBookTags.Contains(tagId)) tagId = AllBooks;
    const int index = static_cast<int>(m_dicBookTags.Keys().IndexOf(tagId));
    SelectTag(index, tagId);
}

void UICategoryWindow::OnClickTagItem(int index, int id) {
    SelectTag(index, id);
    TATools::SendClickCategoryTag(id);
}

void UICategoryWindow::OnClickBookSearch() {
    if (!UI::Get()->IsWindowVisible<UIBookSearchWindow>()) OnSearchBookClicked();
    TATools::SendBtnClick(BtnName::search);
}

void UICategoryWindow::OnSearchBookClicked() {
    const auto search = UI::Get()->ShowWindow<UIBookSearchWindow>();
    search->ShowWindow(searchBtn->GetNode());
    search->Init();
}

void UICategoryWindow::InitTags() {
    m_bNeedFresh = false;
    m_dicBookTags.clear();
    m_dicTagBooks.clear();
    m_dicTagPageCount.clear();
    m_dicTagLoadOver.clear();
    AddTag(AllBooks, "^text_tag_0");
    const ConfigBookTagList& tags = *Config::Get()->book_tag;
    // Repeated ids and ids without a name get no item, so an item's index is not its place in
    // m_listBookTags: ids 5, 5 and 9, with no name for 9, give just AllBooks and 5.
    for (int id : BookData().m_listBookTags) {
        if (m_dicBookTags.Contains(id)) continue;
        const std::string name = tags.GetTagName(id);
        if (!name.empty()) AddTag(id, name);
    }
    for (const Ref<UITagItem>& item : m_listTagItem) item->GetNode()->Destroy();
    m_listTagItem.clear();
    int index = 0;
    for (const auto& [id, text] : m_dicBookTags) {
        const Ref<UITagItem> item = tagTemplate->GetNode()->Clone(UITagPanel)->Get<UITagItem>();
        item->SetActive(true);
        item->Init(this, index++, id, text);
        m_listTagItem.push_back(item);
    }
}

// Fills the four maps together, because other methods find a tag in one and then index another
// without a check. A tag starts at page 1 with nothing loaded.
void UICategoryWindow::AddTag(int id, std::string text) {
    m_dicBookTags.Set(id, std::move(text));
    m_dicTagBooks.Set(id, MakeShared<List<Shared<DataOfficialBook>>>());
    m_dicTagPageCount.Set(id, 1);
    m_dicTagLoadOver.Set(id, false);
}

void UICategoryWindow::SelectTag(int index, int id) {
    if (index == m_iCurrentIndex) return;
    txtBottom->SetActive(false);
    ClearCards();
    bookScrollRect->SetVerticalPosition(1);
    if (m_iCurrentIndex >= 0 && m_iCurrentIndex < m_listTagItem.Count())
        m_listTagItem[m_iCurrentIndex]->OnChoose(false);
    m_iCurrentIndex = index;
    // Set before ShowTagBooks, because MakeCard and GetLoadBooks read the tag from this field and
    // not from an argument.
    m_iCurrentTagId = id;
    // Clears the old neighbour marks while setting the new ones: for index 2, item 1 gets
    // TopChange and item 3 DownChange. At an end of the column one neighbour is missing and
    // nothing is marked for it.
    for (int i = 0; i < m_listTagItem.Count(); ++i) {
        m_listTagItem[i]->RevertChange();
        if (i == index - 1) m_listTagItem[i]->TopChange();
        if (i == index + 1) m_listTagItem[i]->DownChange();
    }
    if (index >= 0 && index < m_listTagItem.Count()) m_listTagItem[index]->OnChoose(true);
    ShowTagBooks(id, m_dicTagPageCount.Get(id, 1));
}

// Draws from memory when the tag is fully loaded or holds enough books, 2 * PageSize for page 2,
// so coming back to it costs no request. Otherwise the page is requested and
// ReceiveRecommendBookData makes the cards.
void UICategoryWindow::ShowTagBooks(int tagId, int page) {
    const Shared<List<Shared<DataOfficialBook>>>& books = m_dicTagBooks[tagId];
    if (IsLoadOver(tagId) || books->Count() >= page * PageSize) {
        ClearCards();
        for (int i = 0; i < books->Count(); ++i) MakeCard((*books)[i], i);
        if (IsLoadOver(tagId)) txtBottom->SetActive(books->empty());
    } else {
        RequestPage(tagId, page, false);
    }
    GiveCardsLoadedIds();
}

// The page number is raised first, and OnPageFailed takes it back if the page does not come.
// Height minus position picks the route: with height 900, position 1000 gives -100, above NearEnd,
// and asks the service at once; position 1100 gives -200 and tries the books in memory first.
void UICategoryWindow::PullNextPage() {
    if (m_bWaiting || IsLoadOver(m_iCurrentTagId)) return;
    const int page = ++m_dicTagPageCount[m_iCurrentTagId];
    if (scrollRectTrans->Size().y - scrollRectTrans->AnchoredPosition().y > NearEnd)
        return RequestPage(m_iCurrentTagId, page, true);
    const Shared<List<Shared<DataOfficialBook>>>& books = m_dicTagBooks[m_iCurrentTagId];
    if (books->Count() >= page * PageSize) return ShowTagBooks(m_iCurrentTagId, page);
    RequestPage(m_iCurrentTagId, page, true);
}

// fromPull tells OnPageFailed whether a page number was raised for this request. m_bWaiting is set
// before sending, because a request that could not be sent clears it right away.
void UICategoryWindow::RequestPage(int tagId, int page, bool fromPull) {
    m_bWaiting = true;
    const auto sent = HttpMsgReq::SendOfficalGetRecommendListReq(
        1, tagId, 1, page, PageSize,
        {this, [this, tagId](const List<Shared<DataOfficialBook>>& books) { ReceiveRecommendBookData(tagId, books); }});
    if (!sent) return OnPageFailed(fromPull);
    sent.OnFailure({this, [this, fromPull] { OnPageFailed(fromPull); }});
}

// Clearing the flag lets the next pull through and releases the opening routine. A failed pull
// from page 2 to 3 goes back to 2, and the number never drops below 1 here.
void UICategoryWindow::OnPageFailed(bool fromPull) {
    m_bWaiting = false;
    // The page was not loaded: the next pull asks for it again.
    if (fromPull && m_dicTagPageCount.Contains(m_iCurrentTagId) && m_dicTagPageCount[m_iCurrentTagId] > 1)
        --m_dicTagPageCount[m_iCurrentTagId];
}

void UICategoryWindow::ReceiveRecommendBookData(int tagId, const List<Shared<DataOfficialBook>>& page) {
    // A reply that comes when no request is under way is dropped.
    if (!m_bWaiting) return;
    // A reply names no tag: it belongs to the tag that is selected now.
    tagId = m_iCurrentTagId;
    const Shared<List<Shared<DataOfficialBook>>>& books = m_dicTagBooks[tagId];
    List<Shared<DataOfficialBook>> arrived = page.Filter([](const auto& book) { return bool(book); });
    // Coming-soon books that the tag already holds, or that came in this page, are left out,
    // compared by m_iBigBookId.
    const List<Shared<DataOfficialBook>> comingSoon =
        LogicMgr::Get()->m_BookHelperLogic->GetComingSoonBookByTag(Concat(tagId)).Filter([&](const auto& soon) {
            return soon && !books->Any([&](const auto& had) { return had->m_iBigBookId == soon->m_iBigBookId; }) &&
                   !arrived.Any([&](const auto& had) { return had->m_iBigBookId == soon->m_iBigBookId; });
        });
    if (!arrived.empty() || !comingSoon.empty()) {
        // A page shorter than PageSize is the last one, and the coming-soon books follow it. After
        // a full page they are held back, or they would turn up between two pages.
        if (arrived.Count() < PageSize) {
            arrived.Append(comingSoon);
            m_dicTagLoadOver.Set(tagId, true);
        }
        for (int i = 0; i < arrived.Count(); ++i) {
            books->push_back(arrived[i]);
            MakeCard(arrived[i], i);
        }
        loadingImg->SetAlpha(0);
    } else {
        txtBottom->SetActive(true);
        m_dicTagLoadOver.Set(tagId, true);
    }
    if (IsLoadOver(tagId)) {
        // This has the last word on txtBottom: it is for a tag with no books at all. A tag that
        // has some shows noneText when pulled past its end.
        txtBottom->SetActive(books->empty());
        noneText->SetText("^text_reached_bottom");
    }
    GiveCardsLoadedIds();
    m_bWaiting = false;
}

void UICategoryWindow::MakeCard(const Shared<DataOfficialBook>& book, int position) {
    const Ref<NormalCover> card = UICategoryItem->GetNode()->Clone(scrollRectTrans)->Get<NormalCover>();
    card->InitBookInfo(book->m_iId, MoudleType::Cover, MoudleName::Custom, GetLoadBooks());
    card->InitBookExposureData(PageName, Concat(m_iCurrentTagId), position);
    card->SetOpenSource(OpenSource);
    card->SetActive(true);
    m_listCategoryItems.push_back(card);
}

Shared<List<int>> UICategoryWindow::GetLoadBooks() const {
    auto ids = MakeShared<List<int>>();
    if (const auto* books = m_dicTagBooks.Find(m_iCurrentTagId))
        for (const Shared<DataOfficialBook>& book : **books) ids->push_back(book->m_iId);
    return ids;
}

// MakeCard gives a card the ids held at that moment, so when three books reach an empty tag the
// first card knows one id and the last three. Here the cards all get the same full list.
void UICategoryWindow::GiveCardsLoadedIds() {
    const Shared<List<int>> ids = GetLoadBooks();
    for (const Ref<NormalCover>& card : m_listCategoryItems) card->SetLoadBooks(ids);
}

void UICategoryWindow::ClearCards() {
    for (const Ref<NormalCover>& card : m_listCategoryItems)
        if (card) card->GetNode()->Destroy();
    m_listCategoryItems.clear();
}

void UICategoryWindow::OnScrollDragBegin(const PointerEvent& event) {
    m_pressPosition = event.pressPosition;
}

void UICategoryWindow::OnScrollDragEnd(const PointerEvent& event) {
    // y points up: a drag that ends lower went towards the top of the list.
    if (event.position.y < event.pressPosition.y) return;
    PullNextPage();
}

void UICategoryWindow::OnFrame() {
    UIWindow::OnFrame();
    // Below 0 the list is pulled past its end. While a page is awaited, the spinner keeps the
    // alpha it had.
    if (m_bWaiting || bookScrollRect->VerticalPosition() >= 0) return;
    // After the clamp, a distance of 70 gives alpha 0, 130 gives 0.5 and 190 or more gives 1.
    const float alpha =
        (std::abs(scrollRectTrans->Size().y - scrollRectTrans->AnchoredPosition().y) - PullStart) / PullRange;
    if (IsLoadOver(m_iCurrentTagId))
        noneText->SetAlpha(Clamp01(alpha));
    else
        loadingImg->SetAlpha(Clamp01(alpha));
}

// The cards wait far below while the first page comes, then rise in pairs once the page is up.
constexpr float GridAway = 3000;
/// The tag column hides this much further left than its own width.
constexpr float TagFrameMargin = 30;

float UICategoryWindow::TagFrameShift() const {
    return tagScrollRect->GetNode()->Size().x + TagFrameMargin;
}

// An enabled Grid places the cards itself, so it has to be off while tweens move them.
void UICategoryWindow::SetGridLayout(bool on) {
    if (const Ref<Grid> grid = scrollRectTrans->Get<Grid>()) grid->SetEnabled(on);
}

// Puts everything at its starting place, then slides the window in. The rest positions are read
// before anything is moved and kept for later openings; a negative value, or an empty
// tagFramePosX, means not yet taken.
void UICategoryWindow::UIAnim() {
    if (selfRectPosY < 0) selfRectPosY = selfRect->AnchoredPosition().y;
    if (selfContentRectPosY < 0) selfContentRectPosY = scrollRectTrans->AnchoredPosition().y;
    const Ref<Node> tagFrame = tagScrollRect->GetNode();
    if (!tagFramePosX) tagFramePosX = tagFrame->AnchoredPosition().x;
    Tweens::Kill(selfRect);
    Tweens::Kill(tagFrame);
    selfRect->SetAnchoredPosition({selfRect->AnchoredPosition().x, selfRectPosY - UI::SCREEN_HEIGHT});
    tagFrame->SetAnchoredPosition({*tagFramePosX - TagFrameShift(), tagFrame->AnchoredPosition().y});
    // The grid stays still while it is away: its scrolling would pull it back.
    bookScrollRect->SetEnabled(false);
    scrollRectTrans->SetAnchoredPosition({scrollRectTrans->AnchoredPosition().x, selfContentRectPosY - GridAway});
    blurImg->SetAlpha(0);
    blurImg1->SetAlpha(0);
    searchImgBg->SetAlpha(0);
    searchFrameRect->SetLocalScale(Vec3{0.12f, 1, 1});
    for (const Ref<UITagItem>& item : m_listTagItem)
        if (item->GetIndex() != m_iCurrentIndex) item->ResetAnim();
    Tweens::SlideY(selfRect, selfRectPosY, SlideSeconds).OnComplete({this, [this] { StartRoutine(OpeningRoutine()); }});
}

Routine UICategoryWindow::OpeningRoutine() {
    bookScrollRect->SetEnabled(false);
    co_await Seconds(0.1f);
    Tweens::Fade(blurImg1, 1, FadeSeconds);
    Tweens::Fade(blurImg, 0.7f, FadeSeconds);
    Tweens::Fade(searchImgBg, 1, FadeSeconds);
    Tweens::ScaleX(searchFrameRect, 1, 0.23f).Ease(EEase::OutQuart);
    Tweens::SlideX(tagScrollRect->GetNode(), *tagFramePosX, 0.1f).Ease(EEase::OutQuart);
    co_await Seconds(0.2f);
    for (const Ref<UITagItem>& item : m_listTagItem) item->ShowAnim();
    // Also true after a failed request, since OnPageFailed clears the flag, so the opening
    // finishes even without cards.
    Until loaded([this] { return !m_bWaiting; });
    co_await loaded;
    // One frame for the grid to place the cards of a page that has just come.
    co_await NextFrame();
    Routine rise = RaiseCards();
    co_await rise;
    co_await Seconds(0.2f);
    SetGridLayout(true);
    // The lobby is hidden only now that this window covers its place; Hide brings it back.
    LogicMgr::Get()->m_newLobbyLogic->HideLobbyWindow();
    bookScrollRect->SetEnabled(true);
}

// Returns the grid to its rest position, lowers the cards by a screen height and lets the first
// ten rise in pairs: cards 0 and 1 start at 0 s, 2 and 3 at 0.13 s, 8 and 9 at 0.52 s.
Routine UICategoryWindow::RaiseCards() {
    scrollRectTrans->SetAnchoredPosition({scrollRectTrans->AnchoredPosition().x, selfContentRectPosY});
    SetGridLayout(false);
    // A copy, since m_listCategoryItems may be cleared during the pauses; a card that has gone by
    // then is skipped below.
    const List<Ref<NormalCover>> cards = m_listCategoryItems;
    for (const Ref<NormalCover>& card : cards) {
        const Ref<Node> node = card->GetNode();
        node->SetLocalPosition(node->LocalPosition() - Vec3{0, UI::SCREEN_HEIGHT, 0});
    }
    for (int i = 0; i < std::min(AnimatedCards, cards.Count()); ++i) {
        if (!cards[i]) continue;
        const Ref<Node> node = cards[i]->GetNode();
        Tweens::MoveY(node, node->LocalPosition().y + UI::SCREEN_HEIGHT, RiseSeconds).Ease(EEase::OutQuart);
        if (i % 2 == 1) co_await Seconds(PairGap);
    }
}

// The routines stop first, or an opening still running would hide the lobby again after it is
// shown here. UIWindow::Hide waits for the slide to end, so the window stays visible on its way
// out.
void UICategoryWindow::Hide() {
    StopAllRoutines();
    PutGridBack();
    const Ref<NewLobbyLogic> lobby = LogicMgr::Get()->m_newLobbyLogic;
    lobby->ShowLobbyWindow();
    Tweens::Kill(selfRect);
    Tweens::SlideY(selfRect, selfRectPosY - UI::SCREEN_HEIGHT, SlideSeconds).OnComplete({this, [this] {
                                                                                             UIWindow::Hide();
                                                                                         }});
    lobby->EnableTopBanner();
}

// A close during the opening leaves no card in mid-air nor the grid away.
void UICategoryWindow::PutGridBack() {
    SetGridLayout(true);
    bookScrollRect->SetEnabled(true);
    // Only a grid that is still away is moved, so a scrolled list keeps its place: with a rest
    // position of 0, anything below -1500 counts as away.
    if (selfContentRectPosY >= 0 && scrollRectTrans->AnchoredPosition().y < selfContentRectPosY - GridAway / 2)
        scrollRectTrans->SetAnchoredPosition({scrollRectTrans->AnchoredPosition().x, selfContentRectPosY});
    if (tagFramePosX) {
        Tweens::Kill(tagScrollRect->GetNode());
        tagScrollRect->GetNode()->SetAnchoredPosition({*tagFramePosX, tagScrollRect->GetNode()->AnchoredPosition().y});
    }
}

// Repeats the clean-up for a window that is switched off without Hide or before its slide has
// ended.
void UICategoryWindow::OnDeactivated() {
    if (selfRect) Tweens::Kill(selfRect);
    PutGridBack();
    UIWindow::OnDeactivated();
}

void UICategoryWindow::HandleEscape() {
    LogicMgr::Get()->m_LobbyLogic->OnClickLobbyBackButton();
}

void UITagItem::OnCreated() {
    if (const Ref<Button> button = GetNode()->Get<Button>()) button->onClick.Add(this, &UITagItem::OnClickItem);
}

// The index must be the item's place in m_listTagItem, since a click passes it back and SelectTag
// looks the item up by it.
void UITagItem::Init(Ref<UICategoryWindow> window, int at, int tagId, const std::string& tagText) {
    m_window = window;
    index = at;
    id = tagId;
    textLabel->SetText(tagText);
    textLabel->SetColor(ColorOfHex(NotChosenColor));
    imgLine->SetActive(false);
    const bool hot = BookData().IsHotTag(tagId);
    imgHot->SetActive(hot);
    if (!hot) return;
    imgHot->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(HotAshSprite, EAtlasType::Lobby));
    // Uses the label's width, so the text has to be set by now: a width of 100 puts the icon 120
    // right of the label's position.
    imgHot->GetNode()->SetAnchoredPosition(textLabel->GetNode()->AnchoredPosition() + Vec2{GetWidth() + 20, 0});
}

void UITagItem::OnClickItem() {
    if (m_window) m_window->OnClickTagItem(index, id);
}

void UITagItem::OnChoose(bool chosen) {
    textLabel->SetColor(ColorOfHex(chosen ? ChosenColor : NotChosenColor));
    imgBg->SetActive(!chosen);
    imgLine->SetActive(false);
    imgChoose->SetActive(chosen);
    // Init leaves imgHot active only for a hot tag, so its state answers the question without
    // another lookup.
    if (imgHot->IsActiveSelf())
        imgHot->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(chosen ? HotSprite : HotAshSprite, EAtlasType::Lobby));
}

void UITagItem::ResetAnim() {
    textLabel->SetAlpha(0);
    imgHot->SetAlpha(0);
}

void UITagItem::ShowAnim() {
    Tweens::Fade(textLabel, 1, 0.2f).Ease(EEase::OutQuart);
    Tweens::Fade(imgHot, 1, 0.2f).Ease(EEase::OutQuart);
}

// Capped at MAXWIDH, so a very long name does not push the hot icon further out.
float UITagItem::GetWidth() const {
    return std::min(MAXWIDH, textLabel->PreferredWidth());
}

} // namespace Zandrel
