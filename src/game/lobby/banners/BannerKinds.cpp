/*
 * Adds to the shared book card what single card shapes need: genre and name texts, a picture-only
 * form, and the marks of a cover. The base class stores the book and module first and then calls
 * RefreshExtraBookInfo, so the overrides may read those members. NormalCover chooses its marks by
 * module name and takes the schedule from the lobby logic. Labels and marks are optional, since a
 * template may lack them, and are tested before use.
 */
#include "game/lobby/banners/BannerKinds.h"

#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/widgets/text/TextExtension.h"

namespace Zandrel {

REGISTER_COMPONENT(NormalBanner)
REGISTER_COMPONENT(MegaBanner)
REGISTER_COMPONENT(MegaCover)
REGISTER_COMPONENT(MiniBanner)
REGISTER_COMPONENT(ShortBanner)
REGISTER_COMPONENT(MiniCover)
REGISTER_COMPONENT(NormalCover)

namespace {

constexpr int SecondsPerDay = 86400;
/// 1 January 1970 was a Thursday.
constexpr int EpochWeekday = 4;

void Show(const OptionalRef<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

/// A day text from the schedule: a key when it begins with "^".
std::string DayText(const std::string& text) {
    return text.starts_with("^") ? Config::Get()->mul_language->GetTextValue(text) : text;
}

// Day of the week with Sunday as 0, counted in whole days since the epoch. Day 0 gives (0 + 4) % 7
// = 4, Thursday; day 3 gives 7 % 7 = 0, Sunday. The schedule's index is compared with this number,
// so both must count from Sunday.
int TodayFromSunday() {
    return static_cast<int>((int64_t{UtilTime::GetServerTime()} / SecondsPerDay + EpochWeekday) % 7);
}

} // namespace

void ShortBanner::RefreshExtraBookInfo(const Shared<DataOfficialBook>& bookData) {
    if (!bookData) return;
    if (categoryText) categoryText->SetText(bookData->GetBookMainGenre());
    if (bookNameText) TextExtension::SetTextWithPerfectWidth(bookNameText, bookData->m_sName);
}

void ShortBanner::HideExtra() {
    if (bookNameText) bookNameText->SetActive(false);
    if (categoryText) categoryText->SetActive(false);
    OwnNode().SetHeight(PictureOnlyHeight);
}

void MiniCover::RefreshExtraBookInfo(const Shared<DataOfficialBook>& bookData) {
    if (bookData && categoryText) TextExtension::SetTextWithPerfectWidth(categoryText, bookData->GetBookMainGenre());
}

// Sets book and style directly instead of through SetPorperty, so the image name and module name
// stay as they were. With no book the path is empty, and RefreshImg leaves the template's picture
// showing.
void MiniCover::SetPorpertyMiniCover(Shared<DataOfficialBook> bookData) {
    book = std::move(bookData);
    moudleType = MoudleType::MiniCover;
    RefreshImg(GetBookResName(MoudleType::MiniCover));
    if (categoryText) categoryText->SetActive(false);
}

void NormalCover::OnCreated() {
    BaseBookBanner::OnCreated();
    // Hidden from the start because RefreshFinish touches this mark only for books the lobby logic
    // counts as release-finished.
    Show(finishGo, false);
}

void NormalCover::RefreshExtraBookInfo(const Shared<DataOfficialBook>& bookData) {
    if (!bookData) return;
    if (categoryText) categoryText->SetText(bookData->GetBookMainGenre());
    if (bookNameText) TextExtension::SetTextWithPerfectWidth(bookNameText, bookData->m_sName);
    RefreshType();
}

void NormalCover::RefreshType() {
    // The three marks are cleared first, so a card reused for another book or module doesn't keep
    // the last one's marks through the early returns below.
    Show(newGoSign, false);
    Show(ticketFree, false);
    Show(dayGO, false);
    if (!book) return;
    if (moudleName == MoudleName::TicketFree) return Show(ticketFree, true);
    if (moudleName != MoudleName::ReleaseSchedule) return;

    const NewLobbyLogic& lobby = *LogicMgr::Get()->m_newLobbyLogic;
    const LobbySchedule* entry = lobby.GetLobbySchedule(book->m_iId);
    if (!entry) return;
    const std::string dayText = DayText(lobby.GetDayString(entry->index));
    // The new sign shows only on the entry's own weekday: an entry with index 4 has it on
    // Thursdays.
    Show(newGoSign, TodayFromSunday() == entry->index);
    Show(dayGO, !dayText.empty());

    const List<int> days = lobby.GetReleaseDayList(book->m_iId);
    // Without release days there is nothing to put in the day slots, so the day group is hidden
    // again even if the entry had a day text.
    if (days.empty()) return Show(dayGO, false);
    for (const Ref<Node>& day : dayGoList) day->SetActive(false);
    // Days and slots may differ in number. Two days on three slots fill the first two and leave
    // the third hidden; five days on three slots show the first three.
    const int shown = std::min(days.Count(), dayGoList.Count());
    for (int i = 0; i < shown; ++i) {
        dayGoList[i]->SetActive(true);
        if (const Ref<Label> label = dayGoList[i]->GetInChildren<Label>(true))
            label->SetText(DayText(lobby.GetDayString(days[i])));
    }
}

void NormalCover::RefreshFree() {
    // Sets the mark both ways, so it can overrule what RefreshType chose from the module name.
    if (book) Show(ticketFree, LogicMgr::Get()->m_newLobbyLogic->IsFreeBook(book->m_iId));
}

void NormalCover::RefreshFinish() {
    if (book && LogicMgr::Get()->m_newLobbyLogic->IsReleaseFinishBook(book->m_iId))
        Show(finishGo, book->IsFinishCurrentLanguage());
}

} // namespace Zandrel
