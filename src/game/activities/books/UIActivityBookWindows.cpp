/*
 * Two popups that list books as cards cloned from a template, which each turns off when created.
 * The activity book window can be shown with a different list each time, so it keeps its cards and
 * matches them to the new list by big book id. The free book window fills itself once, from
 * FreeBookLogic, and later showings reuse those cards.
 */
#include "engine/canvas/text/Label.h"
#include "game/activities/FreeBookLogic.h"
#include "game/activities/UIActivityBookWindow.h"
#include "game/activities/UIActivityFreeBookWindow.h"
#include "game/config/Config.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/activitycards/UIActivityBookItem.h"
#include "game/lobby/activitycards/UIFreeBookItem.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int limit_time_reading_reward = 5004;
constexpr int limit_time_ticket_free = 5003;
constexpr int CoverPriority = 255;

} // namespace

REGISTER_COMPONENT(UIActivityBookWindow)
REGISTER_COMPONENT(UIActivityFreeBookWindow)

void UIActivityBookWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    windowLayer = EWindowLayer::Normal;
    profActivityItem->SetActive(false);
}

// Copies the ids into the list that m_bigBookIdArray already points to, so that pointer must not
// be null. Type and ids are stored first because RefreshList reads both.
void UIActivityBookWindow::ShowWindow(int actiType, const List<int>& bigBookIdArray) {
    m_iActiType = actiType;
    *m_bigBookIdArray = bigBookIdArray;
    Show();
    // The lobby's back button is wired to close this window; if no lobby window is found, the
    // cards are filled all the same.
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>())
        lobby->HideBottomWithBackBtn({this, [this] { Hide(); }}, true, false, true);
    RefreshList();
    TATools::SendPopupWindow(limit_time_reading_reward);
}

// Hides all cards, then goes through the ids in order. After {7, 9}, a new list {9, 4} leaves 7
// hidden, moves the card of 9 to the front and clones one for 4. Cards of dropped books stay in
// m_list for a later return.
void UIActivityBookWindow::RefreshList() {
    for (const Ref<UIActivityBookItem>& card : m_list) card->SetActive(false);
    const Ref<UIActivityBookWindow> self(this);
    for (int index = 0; index < m_bigBookIdArray->Count(); ++index) {
        const int bigBookId = (*m_bigBookIdArray)[index];
        const int reused =
            m_list.FindIndex([&](const Ref<UIActivityBookItem>& card) { return card->m_iBigBookId == bigBookId; });
        const Ref<UIActivityBookItem> card =
            reused >= 0 ? m_list[reused] : profActivityItem->GetNode()->Clone(scrollContent)->Get<UIActivityBookItem>();
        if (reused < 0) {
            m_list.push_back(card);
            // Made now, so that it hides itself until its book is known.
            card->GetNode()->SetActive(true);
        }
        // A reused card may stand at its old place, so its position is set anew to match the list.
        card->GetNode()->SetSiblingIndex(index);
        card->Init(self, self, bigBookId, m_iActiType, index);
    }
}

void UIActivityFreeBookWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    prefUIFreeBookItem->SetActive(false);
}

// Builds a new list at each call from the logic's current free books, not from the cards on show.
Shared<List<int>> UIActivityFreeBookWindow::GetLoadBooks() const {
    return MakeShared<List<int>>(LogicMgr::Get()->m_FreeBookLogic->m_listFreeBooks);
}

void UIActivityFreeBookWindow::ShowWindow() {
    Show();
    ISavedPrefs::SetInt(ISavedPrefs::FreeBookRedPointData, UtilTime::GetServerTime(), true);
    // m_iFirstInit starts out true and is cleared here, so title and cards are set up on one
    // showing only; the saved time above and the report below happen on each.
    if (std::exchange(m_iFirstInit, false)) {
        const FreeBookLogic& logic = *LogicMgr::Get()->m_FreeBookLogic;
        const std::string slogan = Config::Get()->mul_language->getTextValue(logic.m_sSlogan, "");
        // Without a slogan key, or without a text for it, the title keeps what it already shows.
        if (!logic.m_sSlogan.empty() && !slogan.empty()) txtTitle->SetText(slogan);
        const List<int>& books = logic.m_listFreeBooks;
        for (int index = 0; index < books.Count(); ++index) {
            const Ref<UIFreeBookItem> card = prefUIFreeBookItem->GetNode()->Clone(content)->Get<UIFreeBookItem>();
            // The template was turned off in OnCreated, so its copy is switched on before it is
            // filled.
            card->SetActive(true);
            card->InitData(Ref<UIActivityFreeBookWindow>(this), books[index], EBookCoverType::TicketFree, CoverPriority,
                           index, 0);
            m_lstBookItems.push_back(card);
        }
    }
    TATools::SendPopupWindow(limit_time_ticket_free);
}

void UIActivityFreeBookWindow::OnClickClose() {
    OnClickCloseButton();
}

void UIActivityFreeBookWindow::OnClickCloseButton() {
    // Emptied before Hide, so whatever runs during the hiding finds no event left.
    eGameEvent.clear();
    Hide();
}

} // namespace Zandrel
