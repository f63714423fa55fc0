/*
 * Draws the play button for one book and carries out its tap. InitPlayState stores the book and
 * its context, then RefreshPlayState asks the lobby logic for the book's state and shows either a
 * label for a closed book or the open button with its cost badges. Countdowns redraw their text
 * each second and, once their period is over, lead back to RefreshPlayState, so the button changes
 * without a tap. OnBtnClick reads the state afresh and plays the book, goes through the ticket
 * logic or asks to confirm a restart.
 */
#include "game/lobby/details/UILobbyBtnPlayPanel.h"
#include "game/activities/FreeBookLogic.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookcaseLogic.h"
#include "game/lobby/EBookCoverType.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/FootPrint.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/opening/ETicketType.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

constexpr auto TicketSprite = "shop_btn_ticket1";
constexpr auto DiamondSprite = "shop_btn_diamonds1";
// These names are the keys by which Delay finds and cancels a repeating timer of this component,
// so the four must stay different from one another.
constexpr auto OpenCountdownTimer = "OpenCountdown";
constexpr auto FreeCountdownTimer = "FreeCountdown";
constexpr auto AllFreeCountdownTimer = "AllFreeCountdown";
constexpr auto DayPassCountdownTimer = "DayPassCountdown";
constexpr int OpenDaysInHours = 2;
constexpr int FreeDaysInHours = 1;

LobbyBookInfoLogic& EntryLogic() {
    return *LogicMgr::Get()->m_LobbyBookInfoLogic;
}

bool IsFreeBook(const DataOfficialBook& book) {
    const auto freeBooks = LogicMgr::Get()->m_FreeBookLogic;
    // Without the logic object no book counts as free.
    return freeBooks && freeBooks->IsFreeBook(book.m_iId);
}

bool IsAllTicketFree() {
    const auto logic = LogicMgr::Get()->m_AllTicketFreeActLogic;
    return logic && logic->IsActivityEnable();
}

int TicketFreeEnd() {
    return LogicMgr::Get()->m_newLobbyLogic->GetEndTicketFreeTime();
}

bool IsInBookcaseBanner(const DataOfficialBook& book) {
    return LogicMgr::Get()->m_BookcaseLogic->Banner.books.Contains(book.m_iId);
}

/// By its name, or by its number in decimal as the number of any value.
template <class Enum>
std::optional<Enum> ParseNameOrNumber(std::string_view text) {
    // A name wins over a number, so digits are read only when the text names no value.
    if (const auto named = ParseEnum<Enum>(text)) return named;
    // Nine digits reach 999999999 at most, which fits a 32-bit int, while ten could overflow the
    // sum below. Empty text is refused here because all_of holds for an empty range and would turn
    // it into 0.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    // For "305" the number grows as 3, 30, 305.
    for (const char digit : text) number = number * 10 + (digit - '0');
    // The number is not checked against the named values, so callers need a default branch for one
    // that matches none.
    return static_cast<Enum>(number);
}

} // namespace

REGISTER_COMPONENT(UILobbyBtnPlayPanel)

void UILobbyBtnPlayPanel::OnCreated() {
    btnOpen->onClick.Add(this, &UILobbyBtnPlayPanel::OnBtnClick);
}

void UILobbyBtnPlayPanel::InitPlayState(Shared<DataOfficialBook> bookInfo, Action<> restartBookCallback,
                                        const std::string& openSource, Shared<BookExposureData> _logData) {
    m_bookInfo = std::move(bookInfo);
    m_restartBookCallback = std::move(restartBookCallback);
    m_sOpenSource = openSource;
    bookExposureData = std::move(_logData);
    RefreshPlayState();
}

void UILobbyBtnPlayPanel::RefreshPlayState() {
    // Both parts go off before the book is checked, so without a book the panel shows neither of
    // them.
    panelOpen->SetActive(false);
    labComingSoon->SetActive(false);
    if (!m_bookInfo) return;
    using enum EBookState;
    switch (EntryLogic().GetBookState(m_bookInfo)) {
        case ComingSoon:
        case OpenInTwoDaysLater:
        case OpenInTwoDays:
        case ToBeContinue: return HandleUnreadableState();
        // Every state not listed above counts as readable, a newly added one included.
        default: return HandleCanReadState();
    }
}

void UILobbyBtnPlayPanel::HandleUnreadableState() {
    labComingSoon->SetActive(true);
    using enum EBookState;
    switch (EntryLogic().GetBookState(m_bookInfo)) {
        case ComingSoon: return labComingSoon->SetText("^text_chapter_commingsoon");
        case ToBeContinue: return labComingSoon->SetText("^text_to_be_continue2");
        // RefreshPlayState sends four states here, so what remains for this branch is
        // OpenInTwoDaysLater and OpenInTwoDays, both of which count down to the opening.
        default: return StartOpenCountdown();
    }
}

void UILobbyBtnPlayPanel::StartOpenCountdown() {
    // A refresh can come while the timer runs; cancelling it first keeps a single one ticking. The
    // direct call then fills the label without waiting a second for the first tick.
    Delay::Cancel(this, OpenCountdownTimer);
    OpenCountdown();
    Delay::Every(1, 1, {this, &UILobbyBtnPlayPanel::OpenCountdown}, OpenCountdownTimer);
}

void UILobbyBtnPlayPanel::OpenCountdown() {
    // At least one whole second must be left: an opening at 1000 still counts down at 999, and at
    // 1000 the difference is 0 and the panel is redrawn for its new state.
    if (m_bookInfo && m_bookInfo->m_iOpenDate - UtilTime::GetServerTime() >= 1) {
        labComingSoon->SetLiteralText("Comming In\n" + UtilString::GetRemainTimeStr(m_bookInfo->m_iOpenDate,
                                                                                    OpenDaysInHours,
                                                                                    EMulTextType::FirstUpper));
        return;
    }
    Delay::Cancel(this, OpenCountdownTimer);
    RefreshPlayState();
}

void UILobbyBtnPlayPanel::HandleCanReadState() {
    panelOpen->SetActive(true);
    // The branches below only switch badges on, so whatever the last refresh or the last book left
    // showing has to go off first.
    for (const Ref<Node>& badge : {panelDayPass, objVideo, objTicket, imgLine, allFreeActObj}) badge->SetActive(false);
    const EBookState state = EntryLogic().GetBookState(m_bookInfo);
    const bool atChapterEnd = state == EBookState::ChapterEnd;
    switch (state) {
        case EBookState::InProgress: labTag->SetText("^text_chapter_resume"); break;
        // A finished book leaves before any cost is worked out, as its tap asks about a restart.
        // The layout is still rebuilt, because the label's text has changed.
        case EBookState::Finished: labTag->SetText("^text_chapter_restart"); return Layout::RebuildNow(hlg);
        default: labTag->SetText("^text_chapter_play"); break;
    }

    // The first case that holds wins: free book, activity that frees all tickets, day pass, video,
    // then ticket. In the two free cases the ticket is shown struck through, and only at a chapter
    // end, where one would be spent.
    if (IsFreeBook(*m_bookInfo)) {
        if (atChapterEnd) ShowCost(TicketSprite, "1", true);
        allFreeActObj->SetActive(true);
        StartFreeCountdown();
    } else if (!m_bookInfo->IsChaperBuyOut()) {
        if (IsAllTicketFree()) {
            if (atChapterEnd) ShowCost(TicketSprite, "1", true);
            allFreeActObj->SetActive(true);
            StartAllFreeCountdown();
        } else if (m_bookInfo->HasDayPass()) {
            panelDayPass->SetActive(true);
            StartDayPassCountdown();
        } else if (UserData().GetTicket() < 1 && UserData().GetVideoTicketRemainCount() > 0) {
            objVideo->SetActive(atChapterEnd);
        } else if (atChapterEnd) {
            ShowCost(TicketSprite, "1", false);
        }
    }

    // Books bought by the chapter show the diamond price of a chapter that is still locked, and a
    // price of 0 shows nothing. ShowCost writes to the same icon and label as the ticket, so this
    // call has the last word when both apply.
    const int price = m_bookInfo->GetCurrentChapterConfig(EBuyoutConfigType::CurrentPrice);
    if (m_bookInfo->IsChaperBuyOut() && !EntryLogic().IsCurrentChapterUnlock(m_bookInfo, 0) && price != 0)
        ShowCost(DiamondSprite, Concat(price), false);
    // Rebuilt last, when the label and all badges have settled, since each of them can change the
    // width of the row.
    Layout::RebuildNow(hlg);
}

void UILobbyBtnPlayPanel::ShowCost(const std::string& sprite, const std::string& amount, bool struck) {
    objTicket->SetActive(true);
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(sprite, EAtlasType::Lobby));
    txtCost->SetLiteralText(amount);
    // Set on both values, so a later plain cost also clears the strike of an earlier one.
    imgLine->SetActive(struck);
}

// The countdowns of the free periods go on through refreshes, and each ends itself with its period.

void UILobbyBtnPlayPanel::StartFreeCountdown() {
    // When the timer already runs, only the text is brought up to date; a second Every would tick
    // beside the first.
    if (Delay::IsPending(this, FreeCountdownTimer)) return FreeCountdown();
    FreeCountdown();
    Delay::Every(1, 1, {this, &UILobbyBtnPlayPanel::FreeCountdown}, FreeCountdownTimer);
}

void UILobbyBtnPlayPanel::FreeCountdown() {
    // Checked again on each tick, as InitPlayState may have put another book in the panel since
    // the timer began.
    if (m_bookInfo && IsFreeBook(*m_bookInfo)) {
        // French sets a space before the colon.
        allFreeTimeText->SetText(
            "^text_ticket_free_left", Text("^text_ticket_free_banner"),
            UtilString::GetRemainTimeStr(TicketFreeEnd(), FreeDaysInHours, EMulTextType::FirstUpper));
        return;
    }
    Delay::Cancel(this, FreeCountdownTimer);
    // A later tick, so that the refresh does not start this countdown again inside itself.
    Delay::After(0, {this, &UILobbyBtnPlayPanel::RefreshPlayState});
}

void UILobbyBtnPlayPanel::StartAllFreeCountdown() {
    if (Delay::IsPending(this, AllFreeCountdownTimer)) return AllFreeCountdown();
    AllFreeCountdown();
    Delay::Every(1, 1, {this, &UILobbyBtnPlayPanel::AllFreeCountdown}, AllFreeCountdownTimer);
}

void UILobbyBtnPlayPanel::AllFreeCountdown() {
    if (IsAllTicketFree()) {
        // The later of the two ends is shown: with 500 and 800 the text counts down to 800. The
        // logic pointer can be used unchecked because IsAllTicketFree has just found it present.
        const int end = std::max(TicketFreeEnd(), LogicMgr::Get()->m_AllTicketFreeActLogic->GetEndTime());
        allFreeTimeText->SetText("^text_ticket_free_left", Text("^text_ticket_free_banner"),
                                 UtilString::GetRemainTimeStr(end, FreeDaysInHours, EMulTextType::FirstUpper));
        return;
    }
    Delay::Cancel(this, AllFreeCountdownTimer);
    // Deferred for the same reason as in FreeCountdown.
    Delay::After(0, {this, &UILobbyBtnPlayPanel::RefreshPlayState});
}

void UILobbyBtnPlayPanel::StartDayPassCountdown() {
    if (Delay::IsPending(this, DayPassCountdownTimer)) return DayPassCountdown();
    DayPassCountdown();
    Delay::Every(1, 1, {this, &UILobbyBtnPlayPanel::DayPassCountdown}, DayPassCountdownTimer);
}

void UILobbyBtnPlayPanel::DayPassCountdown() {
    if (m_bookInfo && m_bookInfo->HasDayPass()) {
        // Relies on HasDayPass having found a pass. An expiry at 5000 seen at 4400 leaves 600
        // seconds.
        const int left = m_bookInfo->m_dayPass->expireDate - UtilTime::GetServerTime();
        labDayPassTime->SetLiteralText(UtilString::ConvertSeconds(left, 2));
        return;
    }
    Delay::Cancel(this, DayPassCountdownTimer);
    Delay::After(0, {this, &UILobbyBtnPlayPanel::RefreshPlayState});
}

void UILobbyBtnPlayPanel::OnBtnClick() {
    if (!m_bookInfo) return;
    using enum EBookState;
    // The state is asked for again instead of kept from the last drawing, since time may have
    // moved the book on. Closed states fall to the default and ignore the tap.
    switch (EntryLogic().GetBookState(m_bookInfo)) {
        case Unread:
        case InProgress: PlayDecision(); return ChangeBannerRecord();
        case ChapterEnd: return PlayDecision();
        case Finished:
            Dialogs::Confirm("^text_restart_title", "^text_reset_book_tips",
                             {this, &UILobbyBtnPlayPanel::BookRestartConfirm});
            return;
        default: return;
    }
}

void UILobbyBtnPlayPanel::PlayDecision() {
    // Only a chapter end of a book not bought by the chapter needs a ticket. That path ends in
    // HandleNormalTicketType once the type is known; every other case plays directly.
    if (EntryLogic().GetBookState(m_bookInfo) != EBookState::ChapterEnd || m_bookInfo->IsChaperBuyOut()) {
        EntryLogic().PlayFromState(m_bookInfo, bookExposureData, m_sOpenSource);
        return;
    }
    EntryLogic().HandleConsumeTicketLogic(m_bookInfo, {this, &UILobbyBtnPlayPanel::HandleNormalTicketType}, true);
}

void UILobbyBtnPlayPanel::HandleNormalTicketType(ETicketType ticketType) {
    // A copy of the pointer keeps both calls on the same book, even if the panel is given another
    // one meanwhile.
    const Shared<DataOfficialBook> book = m_bookInfo;
    TATools::SendOpenChapter(book->m_sName, book->m_iId, book->GetCurChapterId(true), 0, book->GetDayPassSource(),
                             m_sOpenSource);
    EntryLogic().PlayBook(book->m_iId, bookExposureData, m_sOpenSource, ticketType);
}

void UILobbyBtnPlayPanel::BookRestartConfirm() {
    // With no read record there is nothing to reset, so the callback runs at once; otherwise it
    // waits for RestartBook to finish.
    if (!m_bookInfo->GetReadRecord()) return BookRestartFinished();
    BookData().RestartBook(m_bookInfo, {this, &UILobbyBtnPlayPanel::BookRestartFinished});
}

void UILobbyBtnPlayPanel::BookRestartFinished() {
    m_restartBookCallback();
}

void UILobbyBtnPlayPanel::ChangeBannerRecord() {
    const auto record = [this] { EntryLogic().bannerEnterBook = m_bookInfo->m_iBigBookId; };
    const auto source = ParseNameOrNumber<OpenBookSource>(m_sOpenSource);
    // Any text of one to nine digits already parses here, and each branch returns, so the cover
    // types below are reached only by text that is no known source.
    if (source) {
        switch (*source) {
            case OpenBookSource::new_banner:
            case OpenBookSource::top_banner: return record();
            case OpenBookSource::reading_similar:
            case OpenBookSource::reading_like:
                // These two sources also serve places other than the banner, so the book must be
                // among the banner's own to be recorded.
                if (IsInBookcaseBanner(*m_bookInfo)) record();
                return;
            default: return;
        }
    }
    const auto cover = ParseNameOrNumber<EBookCoverType>(m_sOpenSource);
    if (cover && (*cover == EBookCoverType::ReadingSimilar || *cover == EBookCoverType::ReadingLike) &&
        IsInBookcaseBanner(*m_bookInfo))
        record();
}

} // namespace Zandrel
