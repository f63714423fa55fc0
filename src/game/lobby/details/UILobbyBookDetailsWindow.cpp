/*
 * Shows one book of a list at full size and lets a sideways drag page through that list. Opening
 * and paging both fetch a book by index, from the caller's getter or else from the service, so the
 * answer may come later; m_showing tells whether it still belongs to the present showing. An
 * opened book fills the page at once through OpenRefreshUI, while a paged one first slides two
 * covers past each other and fills the page in OnCoversMoved. m_bookInfo is the book that the
 * refreshes and clicks work on; once set, it is replaced only by another book, never by null.
 * mOnMoving shuts out drags from the start of a page turn until the new name has slid in.
 */
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/activities/FreeBookLogic.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/activities/limittask/UILimitTaskFloatingPanel.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/covers/UIBigCoverPanel.h"
#include "game/lobby/details/DetailsRules.h"
#include "game/lobby/details/LobbyBookBtnFuncPanel.h"
#include "game/lobby/details/UILobbyBookDetailsOpenAnim.h"
#include "game/lobby/details/UILobbyBtnPlayPanel.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/shop/UIDayPassLogic.h"
#include "game/shop/buyout/UIWholeBookBuyOutWindow.h"
#include "game/shop/passes/UIDayPassWindow.h"
#include "game/storywindows/tasks/UIHideOptionTaskWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/widgets/buttons/UITouch.h"
#include "game/widgets/items/RefreshPlayMusicControl.h"
#include "game/widgets/notices/UILittleAlertWindow.h"

namespace Zandrel {
namespace {

constexpr float PageTime = 0.3f;
constexpr float LimitTaskDelay = 0.5f;
constexpr float WideScreen = 0.75f;
constexpr int DayPassProp = 101;
constexpr int UniversalDayPassProp = 108;
constexpr int ChoiceDiscountProp = 104;
constexpr int HideOptionRulePopup = 4003;
constexpr int ShortTimeDays = 1;
constexpr int CoverPriority = 255;
/// The title scale that leaves the cover's lettering out.
constexpr float NoLettering = 0;
/// Room for the descenders of the summary's last line.
constexpr float SummarySlack = 8;

// Names under which the delayed calls are registered, so that a restart or Hide can cancel one of
// them without touching the others.
constexpr auto BuyOutTimer = "BuyOutCountdown";
constexpr auto ChoiceTimer = "ChoiceCountdown";
constexpr auto LimitTaskRefresh = "RefreshLimitTask";

// Sizes that depend on the screen's shape. The two looks below are filled by position, so a new
// field needs its value at the same place in both.
struct ScreenLook {
    float nameSize, summarySize, taskScale;
    Vec2 taskPos;
    float nameWidth;
};
constexpr ScreenLook WideLook{45, 30, 0.8f, {79, -120}, 850};
constexpr ScreenLook TallLook{60, 38, 1, {105, 30}, 978};

Ref<UIBuyOutLogic> BuyOut() {
    return LogicMgr::Get()->m_BuyOutLogic;
}

// Without the free-book logic no book counts as free, which leaves the day pass button to the
// other conditions in RefreshIcons.
bool IsFreeBook(const DataOfficialBook& book) {
    const auto freeBooks = LogicMgr::Get()->m_FreeBookLogic;
    return freeBooks && freeBooks->IsFreeBook(book.m_iId);
}

std::string ShownSynopsis(const Shared<DataOfficialBook>& book) {
    return LogicMgr::Get()->m_LobbyBookInfoLogic->GetShowTitleAndSynopsis(book).synopsis;
}

Ref<NewLobbyLogic> HomePage() {
    return LogicMgr::Get()->m_newLobbyLogic;
}

/// The page writes the name above the summary, where the cover's own lettering would lie under it.
void SetCover(const Ref<UIBigCoverPanel>& cover, const Shared<DataOfficialBook>& book) {
    cover->SetProperty(book, false, NoLettering, CoverPriority);
}

/// The end of the buy-out activity's entry that runs now; 0 without one.
int BuyOutEnd() {
    const auto buyOut = LogicMgr::Get()->m_BuyOutLogic;
    const Shared<DataCustomActivity> running = buyOut ? buyOut->GetValid() : nullptr;
    return running ? running->endTime : 0;
}

void LittleAlert(std::string_view key) {
    UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(Text(key));
}

} // namespace

REGISTER_COMPONENT(UILobbyBookDetailsWindow)

void UILobbyBookDetailsWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    FitScreen();
    m_touchEvent->OnBeginDragCallBack = {this, &UILobbyBookDetailsWindow::OnBeginDrag};
    m_touchEvent->OnDragCallBack = {this, &UILobbyBookDetailsWindow::OnDrag};
    // Taken once, before any page turn has moved the cover. Both covers' slides and the reset in
    // OnOpenBook are measured from this x, so reading it again during a slide would shift the page
    // for good.
    m_fOriginPosX = CurBigCoverPanel->GetNode()->AnchoredPosition().x;

    btnBack->onClick.Add(this, &UILobbyBookDetailsWindow::OnClickReturn);
    vipBtn->onClick.Add(this, &UILobbyBookDetailsWindow::OnClickVip);
    btnDayPass->onClick.Add(this, &UILobbyBookDetailsWindow::OnClickDayPass);
    btnChoiceDiscount->onClick.Add(this, &UILobbyBookDetailsWindow::OnClickChoiceDiscount);
    btnEnd->onClick.Add(this, &UILobbyBookDetailsWindow::OnClickEnd);
    btnBuyOut->onClick.Add(this, &UILobbyBookDetailsWindow::OnClickBuyOut);
    limitTaskFloating->onClick.Add(this, &UILobbyBookDetailsWindow::OnClickLimitTask);
    btnShowSummary->onClick.Add(this, &UILobbyBookDetailsWindow::OnClickBtnShowSummary);
    // One handler serves the button that opens the tips and both that close them, since
    // ChangeAlert steps from one tip to the next.
    for (const Ref<Button>& tips : {btnAdult, btnTipsClose, btnHideOptionClose})
        tips->onClick.Add(this, &UILobbyBookDetailsWindow::ChangeAlert);
}

void UILobbyBookDetailsWindow::FitScreen() {
    // The choice goes by width over height: 1536 by 2048 gives 0.75 and takes WideLook, 1080 by
    // 1920 gives about 0.56 and takes TallLook.
    const ScreenLook& look = UI::SCREEN_WIDTH / UI::SCREEN_HEIGHT >= WideScreen ? WideLook : TallLook;
    labBookName->SetFontSize(look.nameSize);
    labSummary->SetFontSize(look.summarySize);
    limitTaskFloating->GetNode()->SetLocalScale(look.taskScale);
    limitTaskFloating->GetNode()->SetAnchoredPosition(look.taskPos);
    labBookName->GetNode()->Parent()->SetWidth(look.nameWidth);
}

// Only stores the request and asks for the book; the window itself appears in OnOpenBook. Until
// then m_bookInfo is still the book of the last showing, or null before the first one.
void UILobbyBookDetailsWindow::ShowWindow(GetBookInfo getBookInfo, int BookCount, int index,
                                          const std::string& openSource, Shared<BookExposureData> _logData, int abTest,
                                          const std::string& tag, Action<> hideAction) {
    m_GetBookInfo = std::move(getBookInfo);
    m_iBookCount = BookCount;
    m_iIndex = index;
    m_sOpenSource = openSource;
    bookExposureData = std::move(_logData);
    m_iAbTest = abTest;
    m_sTag = tag;
    m_HideAction = std::move(hideAction);
    // The callback keeps its own copy of the number. If the window is opened again or hidden
    // before the book arrives, m_showing has moved on and the late book is ignored.
    const int showing = ++m_showing;
    GetDataOfficalBookByIndex(m_iIndex, {this, [this, showing](Shared<DataOfficialBook> book) {
                                             if (showing == m_showing) OnOpenBook(std::move(book));
                                         }});
}

// Calls onBook with the book, or with null when it can't be had. A book that the getter knows is
// handed over before this method returns, so callers must have their state ready before the call.
void UILobbyBookDetailsWindow::GetDataOfficalBookByIndex(int index, Action<Shared<DataOfficialBook>> onBook) {
    int bookId = 0, bigBookId = 0;
    if (m_GetBookInfo) {
        // When the getter has no book, it fills in the two ids by reference, and the request below
        // is sent with them.
        if (Shared<DataOfficialBook> book = m_GetBookInfo(index, bookId, bigBookId)) return onBook(std::move(book));
    }
    // Without a reply the caller is told of nothing, so a lost or refused request counts as no book.
    const auto missing = MakeShared<bool>(true);
    // The flag is shared with the failure handler below. Clearing it before anything else marks
    // the request as answered, even when the answer holds no book.
    const Action<Shared<DataOfficialBook>> arrived{this, [this, onBook, missing, bookId](Shared<DataOfficialBook> b) {
                                                       *missing = false;
                                                       if (!b) Log::Error("此书不存在，bookId {}", bookId);
                                                       onBook(std::move(b));
                                                   }};
    const SentRequest sent = HttpMsgReq::SendGetOfficalBookInfoReq(bookId, bigBookId, arrived, false);
    // A request that could not be sent gets neither reply nor failure, so the caller is told here.
    if (!sent) return onBook(nullptr);
    sent.OnFailure({this, [onBook, missing](std::optional<int>) {
                        // The exchange reads and clears the flag in one step: a failure after an
                        // answer, or a second failure, finds false and doesn't call onBook again.
                        if (std::exchange(*missing, false)) onBook(nullptr);
                    }});
}

// A null book leaves the window as it was. Otherwise the parts are put at their starts right after
// Show, and they wait there until OnShowTweenComplete lets them slide in.
void UILobbyBookDetailsWindow::OnOpenBook(Shared<DataOfficialBook> book) {
    if (!book) return;
    m_bookInfo = std::move(book);
    Show();
    openAnim->InitAnimation();
    // A turn that was cut short by hiding never reaches the code that clears this flag, so each
    // opening clears it; otherwise paging would stay blocked.
    mOnMoving = false;
    CurBigCoverPanel->SetActive(true);
    nextBigCoverPanel->SetActive(false);
    // An interrupted page turn can leave the cover off its place. Only x is put back, as paging
    // moves the covers sideways.
    CurBigCoverPanel->GetNode()->SetAnchoredPosition(
        {m_fOriginPosX, CurBigCoverPanel->GetNode()->AnchoredPosition().y});
    SetCover(CurBigCoverPanel, m_bookInfo);
    openAnim->FollowCover(CurBigCoverPanel);
    OpenRefreshUI();
}

void UILobbyBookDetailsWindow::OnShowTweenComplete() {
    UIPopupWindow::OnShowTweenComplete();
    // The lobby is hidden only once this window has finished appearing over it. OnClickReturn
    // brings it back under the same condition, so the two must test the same source.
    if (m_sOpenSource == "Lobby") HomePage()->HideLobbyWindow();
    openAnim->PlayShowAnimation({});
}

// Fills the whole page from m_bookInfo and m_iIndex, both for an opened book and after a page
// turn. The source string comes first because the play panel and ReportShowFace are given it.
void UILobbyBookDetailsWindow::OpenRefreshUI() {
    m_sCurOpenSource = Concat(m_sOpenSource, m_iIndex, m_sTag);
    RefreshIcons();
    RefreshBookInfo();
    RefreshChapterInfo();
    RefreshMusic();

    // The task entry is hidden and its wait begins anew for each book. Someone who pages on within
    // the half second cancels the pending call, so it appears only after the last page has
    // settled.
    limitTaskFloating->SetActive(false);
    Delay::Cancel(this, LimitTaskRefresh);
    Delay::After(LimitTaskDelay, {this, &UILobbyBookDetailsWindow::RefreshLimitTask}, LimitTaskRefresh);

    btnPlay->InitPlayState(m_bookInfo, {this, &UILobbyBookDetailsWindow::ResetCallback}, m_sCurOpenSource,
                           bookExposureData);
    OpenBookCoverSource source{m_sOpenSource, Concat(m_iIndex), m_iAbTest, m_sTag};
    TATools::SendOpenBookCover(m_bookInfo->m_iId, source);
    ReportShowFace();
}

// Limits how often one book is reported. With the default spacing of 30 and a last report at 1000,
// a showing at 1020 is skipped and one at 1030 is sent. The time is kept on the book, so paging
// away and back doesn't start the wait anew, while another book has its own.
void UILobbyBookDetailsWindow::ReportShowFace() {
    const int now = UtilTime::GetServerTime();
    if (now - m_bookInfo->lastReportShowFaceTime < WorldParam("report_book_face_space", 30)) return;
    HttpMsgReq::SendOfficalShowBookFaceReq(m_sCurOpenSource, m_bookInfo->m_iId, m_bookInfo->Readed());
    m_bookInfo->lastReportShowFaceTime = now;
}

void UILobbyBookDetailsWindow::RefreshLimitTask() {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    const bool shown = tasks && tasks->IsShowFloatingPanel();
    limitTaskFloating->SetActive(shown);
    if (shown) limitTaskFloating->GetNode()->Get<UILimitTaskFloatingPanel>()->SetPanel(UserData().curLimitTask);
}

// Starts from everything hidden and then turns on what applies, so it can run again at any time:
// on a new book, after a pass was used, or when a countdown ends. It also closes any open tip and
// sets the tips back to their first step.
void UILobbyBookDetailsWindow::RefreshIcons() {
    for (const Ref<Button>& button : {vipBtn, btnDayPass, btnChoiceDiscount, btnBuyOut, btnEnd})
        button->SetActive(false);
    txtBuyOutLeftTime->SetActive(false);
    txtChoiceTicketLeftTime->SetActive(false);
    const DataOfficialBook& book = *m_bookInfo;
    const auto buyOut = BuyOut();
    // Three cases: a book in the buy-out activity or already bought shows at most the buy-out
    // button; one with IsChaperBuyOut shows no pass at all; the rest may show the VIP, day pass
    // and choice buttons, each on its own terms.
    if (book.IsActivityBuyOutBook() || (buyOut && buyOut->IsBookBought(m_bookInfo))) {
        btnBuyOut->SetActive(buyOut && buyOut->IsWholeBookBuyOutEnable(m_bookInfo));
        StartBuyOutCountdown();
    } else if (!book.IsChaperBuyOut()) {
        vipBtn->SetActive(book.IsFinish() && (UserData().IsVip() || UserData().m_iEnableVip == 1));
        btnDayPass->SetActive(!IsFreeBook(book) &&
                              (book.isFinishEn() || LogicMgr::Get()->m_DaypassLogic->IsShowMasterDayPass()));
        btnChoiceDiscount->SetActive(book.isFinishEn() &&
                                     (book.HasChoiceDiscount() || PropData().HasProp(ChoiceDiscountProp)));
        // The time left belongs to a discount already active on this book. A prop that is merely
        // held shows the button without a countdown.
        if (btnChoiceDiscount->GetNode()->IsActiveSelf() && book.HasChoiceDiscount()) StartChoiceCountdown();
    }
    btnEnd->SetActive(book.IsChoiceTask());
    LogicMgr::Get()->m_LobbyBookInfoLogic->SetRedPoint(m_bookInfo, imgRedPoint);
    btnAdult->SetActive(book.m_isAdult == 1 || book.HasHideOption());
    m_iCurrentTipState = 0;
    panelTips->SetActive(false);
    panelHideOption->SetActive(false);
}

void UILobbyBookDetailsWindow::RefreshBookInfo() {
    labBookName->SetLiteralText(m_bookInfo->m_sName);
    labGenre->SetLiteralText(m_bookInfo->GetBookGenre());
    RefreshMark();
    btnFuncPanel->SetProperty(m_bookInfo, {this, &UILobbyBookDetailsWindow::ResetCallback}, true);
}

// Shows either the release days or the finished mark, with the free mark independent of both. A
// book that has ended still shows its days if one of them is today.
void UILobbyBookDetailsWindow::RefreshMark() {
    for (const Ref<Node>& mark : objMarkUpdatings) mark->SetActive(false);
    objMarkFinished->SetActive(false);
    objMarkFree->SetActive(false);
    // Release marks follow the device's own week; everything else here is on the service's clock.
    const int today = UtilTime::ConvertToLocalDateTime(UtilTime::GetServerTime()).DayOfWeek();
    const List<int> days = HomePage()->GetReleaseDayList(m_bookInfo->m_iId);
    bool shown = false;
    if (m_bookInfo->m_iIsUpdate != EBookUpdateType::TheEnd || days.Contains(today)) {
        // Stops at the shorter list: three release days with two marks show the first two. The
        // labels are read at the same index as the marks, so txtMarkUpdatings must be at least as
        // long as objMarkUpdatings.
        for (int i = 0; i < days.Count() && i < objMarkUpdatings.Count(); ++i) {
            objMarkUpdatings[i]->SetActive(true);
            txtMarkUpdatings[i]->SetText(HomePage()->GetDayString(days[i]));
            shown = true;
        }
    } else {
        objMarkFinished->SetActive(true);
        shown = true;
    }
    objMarkFree->SetActive(HomePage()->IsFreeBook(m_bookInfo->m_iId));
    // The row goes away when no mark is on, as with a running book that has no release days and
    // isn't free.
    objMark->Parent()->SetActive(shown || objMarkFree->IsActiveSelf());
}

void UILobbyBookDetailsWindow::RefreshChapterInfo() {
    // A player who read on in another language may be past what this edition holds: it shows its last chapter, and
    // the play panel that more are coming.
    const int count = m_bookInfo->m_iChapterCount;
    // With 12 chapters, a reader at chapter 15 sees 12 and one at 7 sees 7. A count below 1 sets
    // no limit, since taking the minimum would then turn the reader's chapter into 0.
    const int shown =
        count >= 1 ? std::min(m_bookInfo->GetShowCurChapterId(), count) : m_bookInfo->GetShowCurChapterId();
    std::string chapters = Text("^text_chapter_countshow", shown, count);
    // A book without a reading time says nothing of it, rather than "0 min".
    if (m_bookInfo->m_iReadDuration > 0) chapters += "  " + Format("{0} min", m_bookInfo->m_iReadDuration);
    labChapterCount->SetLiteralText(chapters);
    RefreshTitleAndSummary();
}

// Puts the summary back to its short form, so ResetCallback, which comes here through
// RefreshChapterInfo, also folds an opened one.
void UILobbyBookDetailsWindow::RefreshTitleAndSummary() {
    isShowAllSummary = false;
    imgShowSummary->SetAngle(180);
    const std::string synopsis = ShownSynopsis(m_bookInfo);
    labSummary->SetLiteralText(synopsis);
    // The height is measured with the full text in the label, so the text must be set before this
    // line and cut only after it. At exactly 270 the summary stays whole and the button to unfold
    // it is hidden.
    const bool tooTall = labSummary->PreferredHeight() > LABSUMMARY_DEFAULT_H;
    if (tooTall) labSummary->SetLiteralText(DetailsRules::CutSummary(synopsis));
    btnShowSummary->GetNode()->Parent()->SetActive(tooTall);
    RefreshBookInfoHeight();
}

void UILobbyBookDetailsWindow::RefreshBookInfoHeight() {
    // The parts stand in a column, so each slot takes its text's height and the block grows by the excess.
    // The widths come first, since the heights depend on them.
    Layout::RebuildNow(rectBookInfo);
    // The name's slot never gets lower than 60: a name 48 high gets 60, one 130 high gets 130.
    labBookName->GetNode()->Parent()->SetHeight(std::max(LABBOOKNAME_DEFAUL_H, labBookName->PreferredHeight()));
    // Rounded up before the slack is added: a summary 269.2 high gets a slot of 270 + 8 = 278.
    labSummary->GetNode()->Parent()->SetHeight(std::ceil(labSummary->PreferredHeight()) + SummarySlack);
    // The second pass lets the column take in the heights just set; without it the parts would
    // keep the places from the first pass.
    Layout::RebuildNow(rectBookInfo);
}

// A toggle: folding goes through the full refresh, which cuts the text again, while unfolding puts
// the whole synopsis in and lays the block out anew. Only unfolding is reported as reading.
void UILobbyBookDetailsWindow::OnClickBtnShowSummary() {
    if (isShowAllSummary) return RefreshTitleAndSummary();
    isShowAllSummary = true;
    labSummary->SetLiteralText(ShownSynopsis(m_bookInfo));
    imgShowSummary->SetAngle(0);
    RefreshBookInfoHeight();
    TATools::SendReadBookInfo(m_bookInfo->m_sName, m_bookInfo->m_iId);
}

void UILobbyBookDetailsWindow::RefreshMusic() {
    if (m_bookInfo->m_sBGM.empty())
        refreshPlayMusicControl->Stop();
    else
        refreshPlayMusicControl->RefreshMusic(m_bookInfo->m_sBGM);
}

void UILobbyBookDetailsWindow::RefreshPlayBtnUI() {
    if (m_bookInfo) btnPlay->RefreshPlayState();
}

// The arguments aren't needed, because RefreshIcons and the play panel are refreshed from the
// shown book and the player's data. An answer may come before any book was ever opened, hence the
// check.
void UILobbyBookDetailsWindow::HandleUseDayPassRes(int, int) {
    if (!m_bookInfo) return;
    RefreshIcons();
    RefreshPlayBtnUI();
}

void UILobbyBookDetailsWindow::HandleUseChoiceDiscountRes(int, int) {
    if (!m_bookInfo) return;
    RefreshIcons();
}

// Refreshes the chapter line and the play panel but not the icons, as neither the passes nor the
// marks are worked out from here.
void UILobbyBookDetailsWindow::ResetCallback() {
    if (!m_bookInfo) return;
    RefreshChapterInfo();
    RefreshPlayBtnUI();
}

// Countdowns: each tick after the first comes from the delayed call, never from inside the call that started it.

void UILobbyBookDetailsWindow::StartBuyOutCountdown() {
    Delay::Cancel(this, BuyOutTimer);
    // Only while the activity has time left: an ended one would refresh the buttons, which start it again.
    if (BuyOutEnd() <= UtilTime::GetServerTime()) return;
    BuyOutCountdown();
    Delay::Every(1, 1, {this, &UILobbyBookDetailsWindow::BuyOutCountdown}, BuyOutTimer);
}

// Reads the end anew on each tick, so a changed activity is followed without a restart. When time
// is up, the refresh hides the label, and StartBuyOutCountdown then returns early instead of
// starting another round.
void UILobbyBookDetailsWindow::BuyOutCountdown() {
    const int end = BuyOutEnd();
    if (end > UtilTime::GetServerTime()) {
        txtBuyOutLeftTime->SetActive(true);
        txtBuyOutLeftTime->SetLiteralText(UtilString::GetRemainTimeStr(end, ShortTimeDays, EMulTextType::FirstUpper));
        return;
    }
    Delay::Cancel(this, BuyOutTimer);
    // Put off rather than called directly, because RefreshIcons may itself start and cancel
    // countdowns, and this code can be running inside one of their ticks.
    Delay::After(0, {this, &UILobbyBookDetailsWindow::RefreshIcons});
}

void UILobbyBookDetailsWindow::StartChoiceCountdown() {
    Delay::Cancel(this, ChoiceTimer);
    txtChoiceTicketLeftTime->SetActive(true);
    ChoiceCountdown();
    Delay::Every(1, 1, {this, &UILobbyBookDetailsWindow::ChoiceCountdown}, ChoiceTimer);
}

// Works on whichever book is shown at the tick. If the timer is still running after paging to a
// book without a discount, the next tick ends it and refreshes the icons.
void UILobbyBookDetailsWindow::ChoiceCountdown() {
    if (m_bookInfo && m_bookInfo->HasChoiceDiscount()) {
        const int left = m_bookInfo->m_choiceDayPass->expireDate - UtilTime::GetServerTime();
        txtChoiceTicketLeftTime->SetLiteralText(UtilString::ConvertSeconds2(left, 2));
        return;
    }
    Delay::Cancel(this, ChoiceTimer);
    Delay::After(0, {this, &UILobbyBookDetailsWindow::RefreshIcons});
}

// Paging

// The pointer is a single finger, so every drag is the first touch's. A quick second swipe counts as well.
void UILobbyBookDetailsWindow::OnBeginDrag(const PointerEvent& event) {
    if (mOnMoving) return;
    mBeginPos = event.pressPosition;
}

// Decides while the finger is still moving, not on release. A step of 0 means that the drag
// doesn't count as a swipe yet; once a turn begins, mOnMoving makes the rest of the same drag do
// nothing.
void UILobbyBookDetailsWindow::OnDrag(const PointerEvent& event) {
    if (mOnMoving || !m_bookInfo) return;
    mCurPos = event.position;
    if (const int step = DetailsRules::PageStep(mBeginPos, mCurPos)) TurnPage(step);
}

// A negative step goes to a lower index. In a list of 5, a step of 1 from index 4 gives the alert,
// and from index 3 it goes on to 4. At either end nothing has been changed yet when the alert
// shows.
void UILobbyBookDetailsWindow::TurnPage(int step) {
    const int former = m_iIndex;
    if (step < 0) {
        if (m_iIndex <= 0) return LittleAlert("^text_none_left");
    } else if (m_iIndex >= m_iBookCount - 1) {
        return LittleAlert("^text_none_right");
    }
    // Set before the book is asked for, so no second turn can start while the answer is on its
    // way. The former index goes along so that a missing book can undo the step.
    mOnMoving = true;
    m_iIndex += step;
    ChangeCovers(step, former);
}

void UILobbyBookDetailsWindow::ChangeCovers(int direction, int formerIndex) {
    const int showing = m_showing;
    GetDataOfficalBookByIndex(
        m_iIndex,
        {this, [this, direction, formerIndex, showing](Shared<DataOfficialBook> book) {
             // The turn was overtaken by hiding or a new opening. Index and flag are left alone
             // here, because by then they may belong to the new showing.
             if (showing != m_showing) return;
             if (!book) {
                 // The page stays on the book it shows, and paging goes on.
                 m_iIndex = formerIndex;
                 mOnMoving = false;
                 return;
             }
             m_bookInfo = std::move(book);
             // The opening slide doesn't block paging, so it may still be running. Ending it first
             // brings the parts to rest before they are put at their starts for the new book.
             openAnim->Finish();
             openAnim->InitAnimation();
             const float width = UI::SCREEN_WIDTH;
             const Ref<Node> current = CurBigCoverPanel->GetNode(), next = nextBigCoverPanel->GetNode();
             // The new cover waits one screen away on the side it comes from. With a width of
             // 1080, an origin of 0 and direction 1, it moves from 1080 to 0 while the current one
             // moves from 0 to -1080.
             next->SetAnchoredPosition({m_fOriginPosX + width * float(direction), current->AnchoredPosition().y});
             SetCover(nextBigCoverPanel, m_bookInfo);
             nextBigCoverPanel->SetActive(true);
             Tweens::SlideX(current, m_fOriginPosX - width * float(direction), PageTime);
             // Both slides take the same time, so the end of this one stands for both.
             Tweens::SlideX(next, m_fOriginPosX, PageTime).OnComplete({this, &UILobbyBookDetailsWindow::OnCoversMoved});
             LogPageTurn();
         }});
}

// Fills in the new book's texts while their parts are still at their starts, then lets them slide
// in. Paging opens again only when the slide calls back, not when the covers stop.
void UILobbyBookDetailsWindow::OnCoversMoved() {
    OpenRefreshUI();
    openAnim->PlayShowAnimation({this, [this] { mOnMoving = false; }});
    // The two panels trade roles: the one that slid in becomes current, and the other is hidden
    // and kept for the next turn. FollowCover has to come after the swap, or the blur would copy
    // the cover that has just left.
    std::swap(CurBigCoverPanel, nextBigCoverPanel);
    openAnim->FollowCover(CurBigCoverPanel);
    nextBigCoverPanel->SetActive(false);
    nextBigCoverPanel->GetNode()->SetSiblingIndex(CurBigCoverPanel->GetNode()->SiblingIndex());
}

// Needs the new index and book in place, so it runs after both were set. Without exposure data
// from the opener, nothing is logged.
void UILobbyBookDetailsWindow::LogPageTurn() {
    if (!bookExposureData) return;
    // Makes a new record instead of changing the shared one, which others may still hold.
    // OpenRefreshUI later hands the new one to the play panel.
    bookExposureData =
        MakeShared<BookExposureData>(bookExposureData->page, bookExposureData->module, m_iIndex, m_bookInfo->m_iId);
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::show, m_bookInfo->m_iId, bookExposureData));
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, m_bookInfo->m_iId, bookExposureData));
}

// Tips

void UILobbyBookDetailsWindow::ChangeAlert() {
    panelTips->SetActive(false);
    panelHideOption->SetActive(false);
    if (!m_bookInfo) return;
    if (m_iCurrentTipState == 0) {
        m_iCurrentTipState = 1;
        if (m_bookInfo->m_isAdult == 1) {
            panelTips->SetActive(true);
            Layout::RebuildNow(rectTips);
            return;
        }
    }
    if (m_iCurrentTipState == 1) {
        m_iCurrentTipState = 2;
        if (m_bookInfo->HasHideOption()) {
            panelHideOption->SetActive(true);
            TATools::SendPopupWindow(HideOptionRulePopup, "");
            return;
        }
    }
    m_iCurrentTipState = 0;
}

// Controls

void UILobbyBookDetailsWindow::OnClickReturn() {
    Hide();
    if (m_sOpenSource == "Lobby") HomePage()->ShowLobbyWindow();
    if (m_bookInfo) TATools::SendGoHomeFromCover(m_bookInfo->m_sName, m_bookInfo->m_iId);
}

void UILobbyBookDetailsWindow::HandleEscape() {
    // With both tips to show, the back key on the first one leads to the second, and only the next
    // press closes it.
    if (panelTips->IsActiveSelf() || panelHideOption->IsActiveSelf()) return ChangeAlert();
    UIPopupWindow::HandleEscape();
}

void UILobbyBookDetailsWindow::OnClickClose() {
    OnClickReturn();
}

void UILobbyBookDetailsWindow::OnClickVip() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(1, {}, true, EVipSourceType::BookDetail);
}

void UILobbyBookDetailsWindow::OnClickDayPass() {
    if (!m_bookInfo) return;
    TATools::SendBtnClick(BtnName::Universal_Day_Pass_entrance);
    const auto prop = PropData().FindProp(DayPassProp);
    // The pass window opens when the book already has a pass, the player holds no such prop, or
    // the book isn't finished. Only a held prop on a finished book without a pass leads to the
    // question below.
    if (m_bookInfo->HasDayPass() || !prop || !m_bookInfo->isFinishEn()) {
        return UI::Get()->GetWindow<UIDayPassWindow>()->ShowWindow(m_bookInfo, {});
    }
    // Only confirming uses the prop; the back key and the cross do not.
    Dialogs::AlertTitled("^text_tips_title",
                         Text("^text_choiceprop_alert", Text(Concat("^text_prop_name", DayPassProp))),
                         {this, [this] { UseProp(DayPassProp); }});
}

void UILobbyBookDetailsWindow::OnClickChoiceDiscount() {
    if (!m_bookInfo || !m_bookInfo->isFinishEn()) return;
    const std::string propName = Text(Concat("^text_prop_name", ChoiceDiscountProp));
    // An active discount is only described, with what remains of it; a held prop is offered for
    // use. With neither, the click does nothing.
    if (m_bookInfo->HasChoiceDiscount()) {
        Dialogs::AlertTitled("", Text("^text_choice_daypass_alert", propName) + "\n\n" +
                                     Text("^text_remain_time", m_bookInfo->m_choiceDayPass->discountNum));
    } else if (PropData().HasProp(ChoiceDiscountProp)) {
        Dialogs::AlertTitled("^text_tips_title", Text("^text_choiceprop_alert", propName),
                             {this, [this] { UseProp(ChoiceDiscountProp); }});
    }
}

// Runs when the player confirms, so the prop is looked up again: if it has gone while the dialog
// was open, nothing is sent. The request names m_iBigBookId, not the m_iId used for reports.
void UILobbyBookDetailsWindow::UseProp(int propId) {
    // A pass whose answer is lost after the service spent it goes once more for that answer, not for a second pass.
    if (const auto prop = PropData().FindProp(propId))
        SendAgainWhenLost(HttpMsgReq::SendUsePropReq(*prop, 1, m_bookInfo->m_iBigBookId), HttpMsgId::USE_PROP);
}

void UILobbyBookDetailsWindow::OnClickEnd() {
    // The red point is set again through the callback, since what the player does in that window
    // can change it.
    UI::Get()->GetWindow<UIHideOptionTaskWindow>()->ShowWindow(
        m_bookInfo, {this, [this] { LogicMgr::Get()->m_LobbyBookInfoLogic->SetRedPoint(m_bookInfo, imgRedPoint); }});
    TATools::SendBtnClick(BtnName::branch_plot);
}

void UILobbyBookDetailsWindow::OnClickBuyOut() {
    UI::Get()->GetWindow<UIWholeBookBuyOutWindow>()->ShowWindow();
    TATools::SendBtnClick(BtnName::whole_book_buy);
}

void UILobbyBookDetailsWindow::OnClickLimitTask() {
    if (const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic) tasks->OnClickFloating();
}

// Hiding and visibility

void UILobbyBookDetailsWindow::Hide() {
    // Copied first: the action may open this window again.
    const Action<> action = m_HideAction;
    action();
    // Drops a book still on its way, so that a late answer can't reopen the window or start a page
    // turn on it.
    ++m_showing;
    // The timers would otherwise go on refreshing a hidden page. OpenRefreshUI starts those that
    // are needed at the next showing.
    Delay::Cancel(this, BuyOutTimer);
    Delay::Cancel(this, ChoiceTimer);
    Delay::Cancel(this, LimitTaskRefresh);
    UIPopupWindow::Hide();
}

void UILobbyBookDetailsWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    // A book without music already had the control stopped by RefreshMusic, so there is nothing to
    // stop for it here.
    if (m_bookInfo && !m_bookInfo->m_sBGM.empty()) refreshPlayMusicControl->Stop();
}

void UILobbyBookDetailsWindow::OnDestroyed() {
    refreshPlayMusicControl->Stop();
    UIPopupWindow::OnDestroyed();
}

// Switches the home page's top banner off while this window is active; OnDeactivated switches it
// on again, so the two overrides must stay a pair.
void UILobbyBookDetailsWindow::OnActivated() {
    UIPopupWindow::OnActivated();
    HomePage()->DisableTopBanenr();
}

void UILobbyBookDetailsWindow::OnDeactivated() {
    UIPopupWindow::OnDeactivated();
    HomePage()->EnableTopBanner();
}

void UILobbyBookDetailsWindow::OnHideEffectObject() {
    UIPopupWindow::OnHideEffectObject();
    limitTaskFloating->GetNode()->Get<UILimitTaskFloatingPanel>()->HideAnim();
}

void UILobbyBookDetailsWindow::OnShowEffectObject() {
    UIPopupWindow::OnShowEffectObject();
    limitTaskFloating->GetNode()->Get<UILimitTaskFloatingPanel>()->ShowAnim();
}

} // namespace Zandrel
