/*
 * Shows the reading wheel's books as carousel cards and counts down the time left. The first
 * ShowWindow takes the book list from BookWheelLogic and spawns one card per entry; later calls
 * reuse those cards and renew just the activity, the saved time and the countdown. The carousel
 * reports its top card to RefreshTop, which fades the decorations. Once a second OnFrame asks the
 * logic whether the wheel still runs.
 */
#include "game/activities/books/UIActivityBookReadRewardWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Texts.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/covers/UIBookTitlePos.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/widgets/carousels/CardCollection.h"

namespace Zandrel {
namespace {

constexpr auto ShownKey = "ActivityBookReward";
constexpr float DecorationSeconds = 0.5f;
constexpr float CheckSeconds = 1;
constexpr int RemainDayLimit = 1;

} // namespace

REGISTER_COMPONENT(UIActivityBookReadRewardItem)
REGISTER_COMPONENT(UIActivityBookReadRewardWindow)

void UIActivityBookReadRewardItem::InitData(Ref<UIActivityBookReadRewardWindow> window, Shared<DataOfficialBook> book,
                                            int index) {
    m_window = window;
    UIActivityCarouselItem::InitData(std::move(book), index);
    // Tests the member, because the book parameter has been moved from by now. An unknown book
    // gets no corner mark, yet its card stays in the carousel.
    if (m_book) LogicMgr::Get()->m_LobbyBookInfoLogic->SetBookMark(m_book, free, false);
}

void UIActivityBookReadRewardItem::SetFront(bool front) {
    Tweens::Fade(canvasGroup, front ? 1 : 0, DecorationSeconds);
}

// Without a window the list is empty, so a tap offers no books to page through.
List<int> UIActivityBookReadRewardItem::WindowBooks() const {
    return m_window ? m_window->GetBookIds() : List<int>();
}

void UIActivityBookReadRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    m_bookWheelLogic = LogicMgr::Get()->m_bookWheelLogic;
    cardCollection->onTopChanged.Add(this, &UIActivityBookReadRewardWindow::RefreshTop);
}

// Keeps the order in which the cards were spawned, so a card's index also finds its book here.
List<int> UIActivityBookReadRewardWindow::GetBookIds() const {
    List<int> ids;
    for (const BookWheelData& book : books) ids.push_back(book.bookId);
    return ids;
}

void UIActivityBookReadRewardWindow::ShowWindow(Shared<DataCustomActivity> activity) {
    m_activity = std::move(activity);
    m_fDeltaTime = 0;
    // Saves the server time of this showing under ShownKey, on every call and not just the first.
    ISavedPrefs::SetInt(ShownKey, UtilTime::GetServerTime(), true);
    // True once: the cards are built on the first showing. If there is no wheel logic, books stays
    // empty and no card is made.
    if (std::exchange(m_bIsFirst, false)) {
        if (m_bookWheelLogic) books = m_bookWheelLogic->activityWheelList;
        const Ref<UIActivityBookReadRewardWindow> self(this);
        for (int index = 0; index < books.Count(); ++index) {
            const auto card = cardCollection->Spawn(index)->Get<UIActivityBookReadRewardItem>();
            card->InitData(self, BookData().GetBookDataById(books[index].bookId), index);
            m_items.push_back(card);
        }
        // With one book or none there is nothing to swipe to.
        cardCollection->disableDrag = books.Count() <= 1;
        // Sets the first card's decoration by hand, so it does not depend on the carousel
        // reporting a change at the start. The card argument is unused, so an empty one will do.
        if (!m_items.empty()) RefreshTop({}, 0);
    }
    RefreshTime();
    Show();
}

void UIActivityBookReadRewardWindow::RefreshTop(Ref<Node> card, int index) {
    // Touches all cards, not just the old and new front: with three cards and index 1, card 1
    // fades in while 0 and 2 fade out.
    for (int i = 0; i < m_items.Count(); ++i)
        if (m_items[i]) m_items[i]->SetFront(i == index);
}

void UIActivityBookReadRewardWindow::RefreshTime() {
    if (m_activity)
        txtLeftTime->SetText(
            UtilString::GetRemainTimeStr(m_activity->endTime, RemainDayLimit, EMulTextType::FirstUpper));
}

void UIActivityBookReadRewardWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_fDeltaTime += Time::Delta();
    // Frame times add up until a full second has passed. At 0.25 seconds a frame, the check below
    // runs on every fourth frame.
    if (m_fDeltaTime < CheckSeconds) return;
    m_fDeltaTime = 0;
    // A missing logic counts as a stopped wheel, so the window closes then as well.
    if (m_bookWheelLogic && m_bookWheelLogic->IsValid())
        RefreshTime();
    else
        Hide();
}

void UIActivityBookReadRewardWindow::OnClickClose() {
    OnClickCloseButton();
}

void UIActivityBookReadRewardWindow::OnClickCloseButton() {
    Hide();
}

} // namespace Zandrel
