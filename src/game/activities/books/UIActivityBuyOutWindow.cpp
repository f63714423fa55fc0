/*
 * Holds the carousel card shared by several book windows, and the buy-out window built on it. The
 * shared card loads cover and title, logs when it is seen or tapped, and opens the book details;
 * its subclasses supply the book list through WindowBooks. The window spawns its cards on the
 * first ShowWindow and reuses them afterwards. While it runs, a one-second check with the buy-out
 * logic renews the countdown or closes the window.
 */
#include "game/activities/books/UIActivityBuyOutWindow.h"

#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/banners/BookCardLinks.h"
#include "game/lobby/covers/EBookResUrlType.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/covers/UIBookTitlePos.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/carousels/CardCollection.h"

namespace Zandrel {
namespace {

constexpr auto RulesSeenKey = "ActivityBuyOutRedPoint";
constexpr float TitleScale = 0.95f;
constexpr float CheckSeconds = 1;
constexpr int RemainDayLimit = 1;

} // namespace

REGISTER_COMPONENT(UIActivityBuyOutItem)
REGISTER_COMPONENT(UIActivityBuyOutWindow)

void UIActivityCarouselItem::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIActivityCarouselItem::OnClickItem);
    objVisibleCheck = OwnNode().Get<ObjectVisibilityChecker>();
    // The visibility checker is optional: a card without one still shows and opens its book, but
    // makes no exposure record.
    if (objVisibleCheck) objVisibleCheck->OnVisibilityChangedEvent.Add(this, &UIActivityCarouselItem::OnVisibleChange);
    uiBookTiltePos = imgCoverTitle->OwnNode().GetOrAdd<UIBookTitlePos>();
}

// A null book loads no pictures, and the card then ignores both visibility and taps.
void UIActivityCarouselItem::InitData(Shared<DataOfficialBook> book, int index) {
    m_book = std::move(book);
    m_iIndex = index;
    // A carousel fills its cards before they are created, and a title already on disk is placed at once.
    if (!uiBookTiltePos) uiBookTiltePos = imgCoverTitle->OwnNode().GetOrAdd<UIBookTitlePos>();
    if (m_book) {
        imgCoverBg->SetPropertyCurLanguage(m_book->m_sGlobalName, EBookResUrlType::bigCover);
        // The callback captures its own copy of the position, since the title may finish loading
        // after this call has returned.
        const int titlePos = m_book->m_titlePos;
        imgCoverTitle->SetPropertyCurLanguage(m_book->m_sGlobalName, EBookResUrlType::title,
                                              {this, [this, titlePos](Ref<UIBookIcon> icon, bool loaded) {
                                                   // A failed load, or an icon without an image, has
                                                   // nothing to measure or place.
                                                   if (!loaded || !icon->rawImage) return;
                                                   // The native size comes first, so that placing and
                                                   // scaling work from the loaded picture and not from
                                                   // the size the node had before.
                                                   icon->rawImage->SetNativeSize();
                                                   uiBookTiltePos->RefreshShow(titlePos, TitleScale, false);
                                               }});
    }
    // Comes last, because OnVisibleChange reads the book and index set above.
    if (objVisibleCheck) objVisibleCheck->SetReady(true);
}

void UIActivityCarouselItem::OnVisibleChange(bool visible) {
    if (!visible || !m_book) return;
    // Makes a new record each time the card comes into view. OnClickItem passes the latest one on,
    // which ties a tap to the showing before it.
    bookExposureData = MakeShared<BookExposureData>(ExposurePage(), "None", m_iIndex, m_book->m_iId);
    BookCardLinks::LogShow(m_book->m_iId, bookExposureData);
}

void UIActivityCarouselItem::OnClickItem() {
    if (!m_book) return;
    BookCardLinks::LogClick(m_book->m_iId, bookExposureData);
    // The details window gets a callback instead of a list, and asks for books by index. The count
    // is taken now, while GetBookInfo reads the list again on each request. If the card is gone by
    // then, self tests false and the answer is null.
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(
        [self = Ref<UIActivityCarouselItem>(this)](int index, int& bookId, int& bigBookId) {
            return self ? self->GetBookInfo(index, bookId, bigBookId) : nullptr;
        },
        WindowBooks().Count(), m_iIndex, OpenSource(), bookExposureData);
}

// With books {12, 15}, index 1 sets bookId to 15 and returns that book; index 2 is out of range,
// so bookId is 0 and the result null. bigBookId is set to 0 in either case.
Shared<DataOfficialBook> UIActivityCarouselItem::GetBookInfo(int index, int& bookId, int& bigBookId) const {
    const List<int> books = WindowBooks();
    bookId = books.HasIndex(index) ? books[index] : 0;
    bigBookId = 0;
    return bookId ? BookData().GetBookDataById(bookId) : nullptr;
}

void UIActivityBuyOutItem::InitData(Ref<UIActivityBuyOutWindow> window, Shared<DataOfficialBook> book, int index) {
    m_window = window;
    UIActivityCarouselItem::InitData(std::move(book), index);
}

List<int> UIActivityBuyOutItem::WindowBooks() const {
    return m_window ? m_window->GetLoadBooks() : List<int>();
}

void UIActivityBuyOutWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    m_logic = LogicMgr::Get()->m_BuyOutLogic;
    btnRule->onClick.Add(this, &UIActivityBuyOutWindow::OnClickRuleButton);
}

void UIActivityBuyOutWindow::ShowWindow(Shared<DataCustomActivity> activity) {
    m_activity = std::move(activity);
    m_fDeltaTime = 0;
    const int startTime = m_activity ? m_activity->startTime : 0;
    // Opens the rules by themselves once per activity. If they were last seen at 500 and the
    // activity began at 800, they open; a showing at 900 saves 900, and 900 < 800 is false from
    // then on. Without an activity the start counts as 0, so a never-saved key does not open them.
    if (ISavedPrefs::GetInt(RulesSeenKey, 0, true) < startTime) OnClickRuleButton();
    // Must follow the comparison above: saved first, the current time would pass for an earlier
    // viewing and the rules would stay closed.
    ISavedPrefs::SetInt(RulesSeenKey, UtilTime::GetServerTime(), true);
    // The book list is read on the first showing only, so the cards and mBooks keep the same order
    // for as long as the window lives.
    if (std::exchange(m_bIsFirst, false)) {
        mBooks = BookData().GetBuyOutBooks();
        const Ref<UIActivityBuyOutWindow> self(this);
        for (int index = 0; index < mBooks.Count(); ++index) {
            const Ref<UIActivityBuyOutItem> card = cardCollection->Spawn(index)->Get<UIActivityBuyOutItem>();
            card->InitData(self, BookData().GetBookDataById(mBooks[index]), index);
            m_items.push_back(card);
        }
        cardCollection->disableDrag = mBooks.Count() <= 1;
    }
    RefreshTime();
    Show();
}

// Leaves the label untouched when the window was shown without an activity.
void UIActivityBuyOutWindow::RefreshTime() {
    if (m_activity)
        txtLeftTime->SetText(
            UtilString::GetRemainTimeStr(m_activity->endTime, RemainDayLimit, EMulTextType::FirstUpper));
}

void UIActivityBuyOutWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_fDeltaTime += Time::Delta();
    if (m_fDeltaTime < CheckSeconds) return;
    // Starts again from zero instead of carrying the surplus over, so checks come at least a
    // second apart.
    m_fDeltaTime = 0;
    // The logic decides when to close, not the end time shown in the label.
    if (m_logic && m_logic->IsValid())
        RefreshTime();
    else
        Hide();
}

// Serves the rule button and the automatic opening in ShowWindow alike, so both are reported as
// the same click.
void UIActivityBuyOutWindow::OnClickRuleButton() {
    TATools::SendBtnClick(BtnName::Activity_description);
    // The rules only tell: the alert closes by its close button alone.
    if (const auto alert = UI::Get()->GetWindow<UIAlertWindow>())
        alert->ShowWindow("^text_tips_title", "^text_activity_buyout_rule", {}, {}, false, false, true);
}

void UIActivityBuyOutWindow::OnClickClose() {
    OnClickCloseButton();
}

void UIActivityBuyOutWindow::OnClickCloseButton() {
    Hide();
}

} // namespace Zandrel
