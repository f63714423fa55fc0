/*
 * Keeps the banner's name, page dots and play buttons in step with the card at the front of the
 * carousel. Init rebuilds cards, items and dots from one id list, so a shared index links them;
 * each later card change comes through OnTopChanged to ResetBookInfo, which sets curBook and
 * curTopBannerItem. SetTopBannerState turns the book's state into one visible button group and
 * runs again on a timer, because free time and passes run out while the page is open. Clicks act
 * on curBook, and TopBannerEventClick decides whether a drag belongs to the cards or to the page.
 */
#include "game/lobby/banners/TopBanner.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Screen.h"
#include "engine/motion/Tweens.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/covers/UIBigCoverPanel.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/platform/FootPrint.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/resources/ResLoader.h"
#include "game/widgets/buttons/PressRelays.h"
#include "game/widgets/carousels/CardCollection.h"

namespace Zandrel {

REGISTER_COMPONENT(TopBanner)
REGISTER_COMPONENT(TopBannerItem)
REGISTER_COMPONENT(TopBannerEventClick)
REGISTER_COMPONENT(TopBannerBtn)

namespace {

constexpr int Version312 = 312;
constexpr int CoverPriority = 255;
constexpr float DesignAspect = 1.7777778f, FullHeight = 958, LeastScale = 0.8f;
constexpr auto PageName = "UINewLobbyWindow";
constexpr auto ModuleName = "Lobby_Banner";
// BannerSource goes with playing and ticket use, and ChangeBannerRecord compares against it;
// DetailsSource goes with opening the details window from a click on the cover or the name.
constexpr auto BannerSource = "top_banner";
constexpr auto DetailsSource = "TopBanner";
constexpr int SecondsPerDay = 86400;
// The order must match the Dot enum below, since a Dot value is used as the index of its loaded
// sprite.
const char* const s_dots[] = {
    "System/Texture/Picture/lobby_img_yuandian4", "System/Texture/Picture/lobby_img_yuandian2",
    "System/Texture/Picture/lobby_img_yuandian3", "System/Texture/Picture/lobby_img_yuandian1"};
enum Dot { FirstDot, OtherDot, FirstCurrent, OtherCurrent };

NewLobbyLogic& Lobby() {
    return *LogicMgr::Get()->m_newLobbyLogic;
}

} // namespace

// Expects a width above zero. A 1080 by 1920 screen gives a ratio of 1 and the full 958; a 1536 by
// 2048 one gives 0.75, which is raised to 0.8, so about 766; taller screens stay at 958.
float TopBanner::HeightFor(Vec2 screen) {
    const float r = std::clamp((screen.y / screen.x) / DesignAspect, LeastScale, 1.f);
    return FullHeight * r;
}

// Lengths are those of Length16, not bytes. A name of 34 stays whole; one of 35 is cut to 31 plus
// three dots, which is 34 again.
std::string TopBanner::ShortName(const std::string& name) {
    constexpr int Kept = 31;
    if (Strings::Length16(name) <= NameLimit) return name;
    return Strings::Substring16(name, 0, Kept) + "...";
}

void TopBanner::OnCreated() {
    BaseMoudle::OnCreated();
    const Vec2 screen = Screen::Size();
    // The check keeps HeightFor from dividing by a zero width.
    if (screen.x > 0) SelfRect()->SetHeight(HeightFor(screen));
    if (!animTransform) animTransform = OwnNode().FindDescendant("animTransform");
    // The resting positions must be read before ShowAnim below, which moves both nodes aside and
    // slides them back to these values.
    bookNameRectX = bookNameRect->AnchoredPosition().x;
    btnRectX = btnPlayRect->AnchoredPosition().x;
    // ShowAnim sets the alpha of both groups, so they have to exist before it is called.
    btnOpacityGroup = btnPlayRect->GetOrAdd<Group>();
    bookNameGroup = bookNameRect->GetOrAdd<Group>();
    HideAnim();
    ShowAnim();
    for (const Ref<ClickDownUpEvent>& press : {btnPlayEvent, btnNameEvent}) {
        press->SetDownAct({this, &TopBanner::DisableCard});
        press->SetUpAct({this, &TopBanner::EnableCard});
    }
    card->onTopChanged.Add(this, &TopBanner::OnTopChanged);
    // The placed dot is only a template: LoadPoints clones it and switches the clones on.
    point->SetActive(false);
    eventClick->OnClick = {this, &TopBanner::OnClickBanner};
    if (bookNameVisibleCheck) bookNameVisibleCheck->OnVisibilityChangedEvent.Add(this, &TopBanner::OnVisibleChange);
    if (const Ref<Button> name = btnNameEvent->GetNode()->Get<Button>())
        name->onClick.Add(this, &TopBanner::OnClickBookDetail);
    // All seven groups share one handler, which chooses its action from the book's state at the
    // click and not from the group that was pressed.
    for (const Ref<Node>& group :
         {ticketPlayGroup, ticketResumeGroup, resumePlayGroup, resumeGroup, freeGroup, finishGroup, finishReleaseGroup})
        if (const Ref<Button> button = group->Get<Button>()) button->onClick.Add(this, &TopBanner::OnBtnClick);
}

// Both the cards and the drag splitter need the page's scroll view; without one, the splitter
// drops the drags that are not sideways.
void TopBanner::SetPageScroll(const Ref<ScrollView>& scroll) {
    card->m_Parent = scroll;
    eventClick->scrollView = scroll;
}

// Gives an empty list in place of null, so callers can ask for the count without a check of their
// own.
Shared<List<int>> TopBanner::Ids() const {
    return bookIdList ? bookIdList : MakeShared<List<int>>();
}

void TopBanner::Init() {
    bookIdList = Lobby().GetTopBanners();
    const auto& block = Lobby().newRecommend292;
    // A recommend block whose v is 312 allows four cards; with another v, or with no block, the
    // limit is five.
    const int limit = block && block->v == Version312 ? MostCardsOf312 : MostCards;
    card->Clear();
    listTopBannerItem.clear();
    const Shared<List<int>> ids = Ids();
    const int count = std::min(ids->Count(), limit);
    for (int i = 0; i < count; ++i) {
        const Ref<Node> made = card->Spawn(i);
        // An item is kept even when its book is not found, so that position i still means the same
        // id, card and dot everywhere.
        const Ref<TopBannerItem> item = made->Get<TopBannerItem>();
        item->Init((*ids)[i]);
        made->SetActive(true);
        listTopBannerItem.push_back(item);
    }
    card->MoveToImmediately(0, false);
    // The dots must exist before ResetBookInfo, which gives each its picture.
    LoadPoints();
    ResetBookInfo(0);
    // The checker is made ready after the front book and its item are in place, because its event
    // leads to a show being logged.
    if (bookNameVisibleCheck) bookNameVisibleCheck->SetReady(true);
}

void TopBanner::LoadPoints() {
    // The template is passed over, as destroying it would leave nothing to clone from.
    for (const Ref<Node>& dot : pointFrame->Children())
        if (dot != point) dot->Destroy();
    pointFrames.clear();
    for (int i = 0; i < listTopBannerItem.Count(); ++i) {
        const Ref<Node> dot = point->Clone(pointFrame);
        dot->SetActive(true);
        pointFrames.push_back(dot);
    }
    // Placeholder states, one per dot, so that ResetBookInfo can write by index.
    m_dotStates.assign(pointFrames.Count(), OtherDot);
}

// The new name and buttons are set first, so the animation, which starts from invisible, brings in
// the new content.
void TopBanner::OnTopChanged(Ref<Node>, int count) {
    ResetBookInfo(count);
    TopChangeAnim();
}

// Despite its name, count is the index of the front card. An index outside the id list changes
// nothing, which also covers an empty banner.
void TopBanner::ResetBookInfo(int count) {
    const Shared<List<int>> ids = Ids();
    if (count < 0 || count >= ids->Count()) return;
    const Shared<DataOfficialBook> book = BookData().GetBookDataById((*ids)[count], true);
    // A front card without a book keeps the last book's name and buttons.
    if (!book) return;
    curBook = book;
    curTopBannerItem = count < listTopBannerItem.Count() ? listTopBannerItem[count] : Ref<TopBannerItem>();
    bookNameText->SetText(ShortName(book->m_sName));
    // Both calls read the members set above: the show log needs curBook and curTopBannerItem, the
    // button choice needs curBook.
    CheckBookNameVisible();
    SetTopBannerState();

    // Loaded on first use and kept for later card changes.
    if (dotSprites.empty())
        for (const char* dot : s_dots) dotSprites.push_back(ResLoader::LoadSprite(dot));
    for (int i = 0; i < pointFrames.Count(); ++i) {
        // With four dots and index 2 the states are FirstDot, OtherDot, OtherCurrent, OtherDot;
        // with index 0 the first becomes FirstCurrent and the rest are OtherDot.
        m_dotStates[i] = i == count ? (count == 0 ? FirstCurrent : OtherCurrent) : (i == 0 ? FirstDot : OtherDot);
        if (const Ref<Image> image = pointFrames[i]->Get<Image>()) image->SetSprite(dotSprites[m_dotStates[i]]);
    }
}

std::string TopBanner::ShownName() const {
    return bookNameText->Text();
}

// Logs a show when the card changes while the name is already on screen. When the name comes into
// view later, OnVisibleChange does the logging.
void TopBanner::CheckBookNameVisible() {
    if (!bookNameVisibleCheck || !bookNameVisibleCheck->GetWasVisibleLastFrame() || !curTopBannerItem) return;
    BookCardLinks::LogShow(curBook->m_iId, curTopBannerItem->GetExposure());
}

void TopBanner::TopChangeAnim() {
    // Only the change's own motions stop: the slide-in of the name and the buttons goes on.
    for (Tween& running : m_changeTweens) running.Kill();
    m_changeTweens.clear();
    for (const auto& [group, node] :
         {std::pair{btnOpacityGroup, btnPlayRect}, std::pair{bookNameGroup, bookNameRect}}) {
        // Both nodes restart from nothing: the fade takes 0.3 seconds, while the scale overshoots
        // to 1.1 in 0.2 and settles at 1 in the remaining 0.1. The delay keeps the two scale
        // motions from overlapping.
        group->SetAlpha(0);
        node->SetLocalScale(0);
        m_changeTweens.push_back(Tweens::Fade(group, 1, 0.3f));
        m_changeTweens.push_back(Tweens::Scale(node, 1.1f, 0.2f));
        m_changeTweens.push_back(Tweens::Scale(node, 1, 0.1f).Delay(0.2f));
    }
}

void TopBanner::OnFrame() {
    BaseMoudle::OnFrame();
    iUpdateTime += Time::Delta();
    if (iUpdateTime < iUpdateGap) return;
    // Subtracting the gap, not clearing the timer, carries the remainder over: 0.33 leaves 0.03
    // towards the next check. After one long frame the following frames each check once until the
    // surplus is used up.
    iUpdateTime -= iUpdateGap;
    SetTopBannerState();
}

// Switches everything off except the chosen group and frame, so no button of an earlier state
// stays visible.
void TopBanner::ShowBtnGroup(const Ref<Node>& group, const Ref<Node>& frame) {
    for (const Ref<Node>& each : {ticketPlayGroup, ticketResumeGroup, resumePlayGroup, resumeGroup, freeGroup,
                                  finishGroup, finishReleaseGroup, firstBtn, lastBtn})
        each->SetActive(each == group || each == frame);
}

// The first matching case wins: finished reading, then free time, then progress, then unread, and
// last the ticket groups. Moving a case changes what a book that fits several of them shows.
void TopBanner::SetTopBannerState() {
    if (!curBook) return;
    const DataOfficialBook& book = *curBook;
    const EBookState state = LogicMgr::Get()->m_LobbyBookInfoLogic->GetBookState(curBook);
    const Shared<List<int>> ids = Ids();
    // Goes by the id at the head of the list, not by the card's index.
    const bool isFirst = !ids->empty() && ids->front() == book.m_iId;
    const Ref<Node> frame = isFirst ? firstBtn : lastBtn;
    if (book.IsReadFinish())
        return ShowBtnGroup(book.IsFinishCurrentLanguage() ? finishGroup : finishReleaseGroup, frame);
    if (const std::string free = GetFreeTime(); !free.empty()) {
        countDownTimeText->SetText(free);
        // Up to and including Unread, even the first book takes lastBtn here.
        return ShowBtnGroup(freeGroup, state <= EBookState::Unread ? lastBtn : frame);
    }
    // A book in progress whose chapter progress is still 0 does not match and ends up with the
    // ticket groups below.
    if (state == EBookState::InProgress && book.GetChapterProgress() > 0)
        return isFirst ? ShowBtnGroup(resumeGroup, firstBtn) : ShowBtnGroup(resumePlayGroup, lastBtn);
    if (state == EBookState::Unread) return ShowBtnGroup(resumePlayGroup, lastBtn);
    isFirst ? ShowBtnGroup(ticketResumeGroup, firstBtn) : ShowBtnGroup(ticketPlayGroup, lastBtn);
}

// Gives the countdown text, or an empty string when nothing makes the book free, which sends
// SetTopBannerState on to its later cases. It is not const because it arms beforeIntoFreeTicket on
// the way.
std::string TopBanner::GetFreeTime() {
    const NewLobbyLogic& lobby = Lobby();
    // The countdown runs to the later of the two ends: with 1000 for the lobby and 1500 for the
    // event it uses 1500.
    const auto laterEnd = [&](int activityEnd) { return std::max<int64_t>(lobby.GetEndTicketFreeTime(), activityEnd); };
    const Ref<AllTicketFreeActLogic> all = LogicMgr::Get()->m_AllTicketFreeActLogic;
    // The first sight of a running event only arms the countdown; it shows from the next check on, and also while
    // the event's entry is not on show.
    if (all && all->HasFreeAct()) {
        if (all->IsActivitiShow() && !beforeIntoFreeTicket) {
            // This pass returns nothing by itself, so the free-book and day-pass checks below can
            // still supply a text.
            if (all->IsActivityEnable()) beforeIntoFreeTicket = true;
        } else if (all->IsActivityEnable()) {
            hasIntoFreeTicket = true;
            return UtilString::GetRemainTimeStr(laterEnd(all->GetEndTime()), 1, EMulTextType::FirstUpper);
        } else {
            hasIntoFreeTicket = false;
        }
    }
    // A free book is free while the home page's ticket-free days last, or the event that frees every ticket: the
    // free-book event itself may run for years.
    if (lobby.IsFreeBook(curBook->m_iId))
        return UtilString::GetRemainTimeStr(laterEnd(all ? all->GetEndTime() : 0), 1, EMulTextType::FirstUpper);
    if (curBook->HasDayPass()) {
        const auto* pass = BookData().m_dayPassList.Find(curBook->m_iBigBookId);
        // Widened to 64 bits before the subtraction. A missing pass counts as 0 seconds left, and
        // an expired one is raised to 0 below: expiry 1000 at server time 400 gives 600, at 1200
        // gives 0.
        const int64_t left = pass && *pass ? int64_t{(*pass)->expireDate} - UtilTime::GetServerTime() : 0;
        return UtilString::ConvertSeconds(std::max<int64_t>(0, left), 2);
    }
    return {};
}

// Reads the answer from the nodes themselves, so it is empty when none of the seven groups is
// active.
std::string TopBanner::ShownGroup() const {
    const std::pair<Ref<Node>, const char*> groups[] = {{ticketPlayGroup, "ticketPlayGroup"},
                                                        {ticketResumeGroup, "ticketResumeGroup"},
                                                        {resumePlayGroup, "resumePlayGroup"},
                                                        {resumeGroup, "resumeGroup"},
                                                        {freeGroup, "freeGroup"},
                                                        {finishGroup, "finishGroup"},
                                                        {finishReleaseGroup, "finishReleaseGroup"}};
    for (const auto& [group, name] : groups)
        if (group->IsActiveSelf()) return name;
    return {};
}

Shared<BookExposureData> TopBanner::FrontExposure() const {
    return curTopBannerItem ? curTopBannerItem->GetExposure() : nullptr;
}

void TopBanner::OnBtnClick() {
    if (!curBook) return;
    // Logged before the state is looked at, so a press on a book that is not open yet counts as a
    // click too.
    BookCardLinks::LogClick(curBook->m_iId, FrontExposure());
    LobbyBookInfoLogic& entry = *LogicMgr::Get()->m_LobbyBookInfoLogic;
    // Local copies, because the ticket callback below may run after another card has come to the
    // front; it must still play the book that was pressed.
    const Shared<DataOfficialBook> book = curBook;
    const Shared<BookExposureData> exposure = FrontExposure();
    switch (const EBookState state = entry.GetBookState(book)) {
        case EBookState::ComingSoon:
        case EBookState::OpenInTwoDaysLater:
        case EBookState::OpenInTwoDays: return;
        case EBookState::Unread:
        case EBookState::InProgress:
            // A book with bought-out chapters takes its own route in place of PlayBook, both here
            // and at a chapter's end.
            if (book->IsChaperBuyOut()) {
                entry.HandleChapterBuyOut(book, exposure, BannerSource, true);
            } else {
                if (const Ref<FootPrint> steps = FootPrint::Get()) steps->ReportFootPrintDelay(EFootPrint::step_950);
                entry.PlayBook(book->m_iId, exposure, BannerSource, ETicketType::Normal);
                // The state was read before PlayBook, so the 1 for an unread book and the 0 for
                // one in progress describe the moment of the press.
                TATools::SendOpenChapter(book->m_sName, book->m_iId, book->GetCurChapterId(),
                                         state == EBookState::Unread ? 1 : 0, book->GetDayPassSource(), BannerSource);
            }
            return ChangeBannerRecord(BannerSource);
        case EBookState::ChapterEnd:
            if (book->IsChaperBuyOut()) return entry.HandleChapterBuyOut(book, exposure, BannerSource, false);
            // Nothing is played here: PlayBook runs only in the callback, which receives the kind
            // of ticket to play with.
            entry.HandleConsumeTicketLogic(
                book,
                {this,
                 [book, exposure](ETicketType ticket) {
                     LogicMgr::Get()->m_LobbyBookInfoLogic->PlayBook(book->m_iId, exposure, BannerSource, ticket);
                     TATools::SendOpenChapter(book->m_sName, book->m_iId, book->GetCurChapterId(), 0,
                                              book->GetDayPassSource(), BannerSource);
                 }},
                true);
            return;
        case EBookState::ToBeContinue:
        case EBookState::Finished: return OpenDetails(BookCardLinks::IndexIn(Ids(), book->m_iId), {});
    }
}

void TopBanner::ChangeBannerRecord(const std::string& openSource) {
    // Only the top banner's own source marks the book as entered from it.
    if (openSource == BannerSource && curBook)
        LogicMgr::Get()->m_LobbyBookInfoLogic->bannerEnterBook = curBook->m_iBigBookId;
}

void TopBanner::OpenDetails(int index, const std::string& openSource) {
    const Shared<List<int>> ids = Ids();
    // The count handed over is at least 1, even for an empty list.
    BookCardLinks::OpenDetails(BookCardLinks::OverIds(ids), std::max(1, ids->Count()), index, openSource,
                               FrontExposure());
}

void TopBanner::OnClickBanner() {
    if (!curBook) return;
    BookCardLinks::LogClick(curBook->m_iId, FrontExposure());
    OpenDetails(BookCardLinks::IndexIn(Ids(), curBook->m_iId), DetailsSource);
}

void TopBanner::OnClickBookDetail() {
    if (!curBook) return;
    BookCardLinks::LogClick(curBook->m_iId, FrontExposure());
    // Takes the carousel's current position, where OnClickBanner searches the list for the front
    // book's id.
    OpenDetails(card->GetCurrent(), DetailsSource);
}

void TopBanner::OnVisibleChange(bool visible) {
    if (!visible) return;
    const int current = card->GetCurrent();
    // Covers an empty carousel and a position that has no item.
    if (current < 0 || current >= listTopBannerItem.Count() || !listTopBannerItem[current]) return;
    const Ref<TopBannerItem>& item = listTopBannerItem[current];
    if (item->GetBook()) BookCardLinks::LogShow(item->GetBookId(), item->GetExposure());
}

Shared<DataOfficialBook> TopBanner::GetBookInfo(int index, int& bookId, int& bigBookId) const {
    // Without a list from the model, the front book is the only one on offer; the ids come back
    // through the two reference parameters.
    if (bookIdList) return BookCardLinks::OverIds(bookIdList)(index, bookId, bigBookId);
    return BookCardLinks::OfBook(curBook)(index, bookId, bigBookId);
}

void TopBanner::ShowAnim() {
    // The slide stops only its own motion; a card change's fade and growth run to their end at once.
    for (Tween& running : m_slideTweens) running.Kill();
    m_slideTweens.clear();
    for (Tween& running : m_changeTweens) running.Kill(true);
    m_changeTweens.clear();
    // A card change may have been caught at scale and alpha 0, so both are set to their full
    // values before the slide.
    bookNameRect->SetLocalScale(1);
    btnPlayRect->SetLocalScale(1);
    bookNameGroup->SetAlpha(1);
    btnOpacityGroup->SetAlpha(1);
    // The name starts one own width left of its rest and the buttons one width right: resting at
    // 40 with a width of 300, the name starts at -260.
    bookNameRect->SetAnchoredPosition({bookNameRectX - bookNameRect->Size().x, bookNameRect->AnchoredPosition().y});
    btnPlayRect->SetAnchoredPosition({btnRectX + btnPlayRect->Size().x, btnPlayRect->AnchoredPosition().y});
    m_slideTweens.push_back(Tweens::SlideX(bookNameRect, bookNameRectX, animTime).Ease(EEase::OutExpo));
    m_slideTweens.push_back(Tweens::SlideX(btnPlayRect, btnRectX, animTime).Ease(EEase::OutExpo));
}

void TopBanner::DisableCard() {
    card->AutoChangeTop = false;
}

void TopBanner::EnableCard() {
    card->AutoChangeTop = true;
    // Restarts the wait, so that time spent holding a button does not bring the next turn closer.
    card->ReSetLastAutoChangeTime();
}

void TopBanner::BeforeDisable() {
    BaseMoudle::BeforeDisable();
    DisableCard();
}

void TopBanner::BeforeEnable() {
    BaseMoudle::BeforeEnable();
    EnableCard();
}

void TopBannerItem::OnCreated() {
    // Falls back to a checker on the card's own node when none was wired in.
    if (!objVisibleCheck) objVisibleCheck = GetNode()->Get<ObjectVisibilityChecker>();
    // The module logs the front card's show, from its name's checker and its changes; a card's own checker would
    // also log the neighbours whose edge only touches the screen.
    if (const Ref<Button> button = GetNode()->Get<Button>()) button->onClick.Add(this, &TopBannerItem::OnClickBanner);
}

// When the book is not found, the cover gets no book, and a newly made card has no exposure data
// and reports the id 0; callers have to expect that.
void TopBannerItem::Init(int bookId) {
    book = BookData().GetBookDataById(bookId, true);
    cover->SetStaticCoverType(EBookResUrlType::bigCover);
    if (!book) return Log::Warning("书信息book为空 {}", bookId);
    cover->SetProperty(book, false, 1, CoverPriority);
    const Shared<List<int>> ids = Lobby().GetTopBanners();
    mExposureData = MakeShared<BookExposureData>(PageName, ModuleName, BookCardLinks::IndexIn(ids, bookId), bookId);
    // Made ready only after the exposure data exists.
    if (objVisibleCheck) objVisibleCheck->SetReady(true);
}

int TopBannerItem::GetBookId() const {
    return book ? book->m_iId : 0;
}

Shared<DataOfficialBook> TopBannerItem::GetBookInfo(int bookId) const {
    return BookData().GetBookDataById(bookId, true);
}

Shared<DataOfficialBook> TopBannerItem::GetBookInfo(int index, int& bookId, int& bigBookId) const {
    const Shared<List<int>> ids = Lobby().GetTopBanners();
    if (ids) return BookCardLinks::OverIds(ids)(index, bookId, bigBookId);
    return BookCardLinks::OfBook(book)(index, bookId, bigBookId);
}

// Uses this card's own book and exposure, so a click on a neighbour opens that neighbour and not
// the front book.
void TopBannerItem::OnClickBanner() {
    if (!book) return;
    BookCardLinks::LogClick(book->m_iId, mExposureData);
    const Shared<List<int>> ids = Lobby().GetTopBanners();
    BookCardLinks::OpenDetails(BookCardLinks::OverIds(ids), ids ? std::max(1, ids->Count()) : 1,
                               BookCardLinks::IndexIn(ids, book->m_iId), DetailsSource, mExposureData);
}

void TopBannerEventClick::OnDragPossible(const PointerEvent& event) {
    cardCollection->OnDragPossible(event);
}

void TopBannerEventClick::OnBeginDrag(const PointerEvent& event) {
    m_bIsDragging = true;
    // The direction is chosen once per drag, from the press to the current position. A move of
    // (12, -5) goes to the cards; (5, 5) is a tie and goes to the page.
    if (dragTarget == DragTarget::None) {
        const Vec2 moved = event.position - event.pressPosition;
        dragTarget = std::abs(moved.x) > std::abs(moved.y) ? DragTarget::Card : DragTarget::Scroller;
    }
    if (dragTarget == DragTarget::Card)
        cardCollection->OnBeginDrag(event);
    else if (scrollView)
        scrollView->OnBeginDrag(event);
}

void TopBannerEventClick::OnDrag(const PointerEvent& event) {
    if (dragTarget == DragTarget::Card)
        cardCollection->OnDrag(event);
    else if (scrollView)
        scrollView->OnDrag(event);
}

void TopBannerEventClick::OnEndDrag(const PointerEvent& event) {
    m_bIsDragging = false;
    if (dragTarget == DragTarget::Card)
        cardCollection->OnEndDrag(event);
    else if (scrollView)
        scrollView->OnEndDrag(event);
    // Cleared last, since the lines above still need it to end the drag on the side that began it.
    dragTarget = DragTarget::None;
}

void TopBannerEventClick::OnPointerClick(const PointerEvent& event) {
    // A click that arrives while a drag is under way is dropped, so turning a card does not also
    // open the details.
    if (m_bIsDragging || !m_bSwitchClick) return;
    OnClick();
}

} // namespace Zandrel
