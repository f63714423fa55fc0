/*
 * Brings a reader into a book from outside, decides when a free option asks for a video, and
 * supplies the drawn figures and progress display that go with books. The ways in look a book up
 * and end in LobbyBookInfoLogic, with a member carrying the id or chapter across the gap between
 * the call and its callback. The video rule joins a cycle length, worked out from payments,
 * chapters read and days since registration, with a count of free picks saved per big book id.
 * Figures are drawn on the first request of a server day and then read back from the saved
 * preferences.
 */
#include "game/reader/BookHelperLogic.h"

#include "engine/core/Random.h"
#include "game/config/WorldParam.h"
#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/script/BookContext.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// Carries the edition's own id, not the big book id, together with the page the reader came from.
Shared<BookExposureData> Exposure(const DataOfficialBook& book, const std::string& page) {
    return MakeShared<BookExposureData>(page, "", 0, book.m_iId);
}

bool HasChapters(const Shared<DataOfficialBook>& book) {
    // The null test comes first, so callers may dereference the book once this returns true.
    return book && book->m_iChapterCount > 0;
}

bool MixesPaidAndFree(const BookScriptCmd_SwitchModule& block) {
    return block.GetHighCost() > 0 && block.hasFreeOption;
}

/// A list that is too short to be used counts as absent.
List<int> NumbersParam(std::string_view key, const List<int>& defaults) {
    // A short list is replaced as a whole, not filled up. Callers can therefore index every
    // position of their defaults without a check of their own.
    const List<int> numbers = WorldParam(key, defaults);
    return numbers.Count() < defaults.Count() ? defaults : numbers;
}

// The last threshold reached wins, so the thresholds have to ascend. With the defaults, day 2
// gives 0, days 3 to 6 give 2, and day 7 onwards gives 1. Lists of different lengths cannot be
// paired, and give 0, which means no videos.
int CycleByAge(int days) {
    const List<int> thresholds = WorldParam("free_loader_days", List<int>{3, 7});
    const List<int> cycles = WorldParam("free_loader_options", List<int>{2, 1});
    if (thresholds.Count() != cycles.Count()) return 0;
    int cycle = 0;
    for (int i = 0; i < thresholds.Count(); ++i)
        if (thresholds[i] <= days) cycle = cycles[i];
    return cycle;
}

} // namespace

// Ways in

void BookHelperLogic::IntoBook(int bookId, const std::string& page) {
    // The page is captured by value because the answer comes through a callback that may outlive
    // the caller's string.
    BookData().GetLocalBookAndServerBookByBigid(
        bookId, {this, [this, page](Shared<DataOfficialBook> book) { IntoBookCallback(book, page); }});
}

void BookHelperLogic::IntoBookCallback(const Shared<DataOfficialBook>& book, const std::string& page) {
    // A book that was not found, or has no chapters yet, ends the attempt silently.
    if (!HasChapters(book)) return;
    LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, Exposure(*book, page), Constant::OPEN_SOURCE_NEW_SINGLE,
                                                       ETicketType::Normal);
}

void BookHelperLogic::IntoBookInfo(int bookId, const std::string& page) {
    // Reads only what is already held locally. An unknown id opens nothing and logs nothing.
    const auto book = BookData().GetBookDataByBigId(bookId);
    if (!book) return;
    const auto exposure = Exposure(*book, page);
    // One opening logs both a show and a click, in that order, with the same exposure.
    for (const EBookLinkAction action : {EBookLinkAction::show, EBookLinkAction::click})
        BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(action, book->m_iId, exposure));
    // Has to be set before the window opens, since GetBookInfo takes the book from here.
    intoPushBookInfoId = bookId;
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(
        [this](int index, int& id, int& bigId) { return GetBookInfo(index, id, bigId); }, 1, 0,
        EnumName(OpenBookSource::lcoal_push), exposure);
}

Shared<DataOfficialBook> BookHelperLogic::GetBookInfo(int index, int& bookId, int& bigBookId) const {
    // The index is ignored because there is just one book to offer. The edition id stays 0 and the
    // book is identified by its big id alone.
    bookId = 0;
    bigBookId = intoPushBookInfoId;
    return BookData().GetBookDataByBigId(bigBookId);
}

void BookHelperLogic::DebugIntoBook(int bookId, int chapterId) {
    // The callback receives only the book, so the chapter waits in a member until the reply
    // arrives.
    testChapterId = chapterId;
    HttpMsgReq::SendGetOfficalBookInfoReq(0, bookId, {this, &BookHelperLogic::IntoBookCallbackWditChapterId}, true);
}

void BookHelperLogic::IntoBookCallbackWditChapterId(Shared<DataOfficialBook> book) {
    // Taken and reset before the book is checked, so that a failed lookup does not leave its
    // chapter behind for a later one. If no chapter is waiting, 0 is passed on.
    const int chapter = std::exchange(testChapterId, NoTestChapter);
    if (!HasChapters(book)) return;
    LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, Exposure(*book, EnumName(EBookLinkPage::Debug)), "",
                                                       ETicketType::Normal, true,
                                                       chapter == NoTestChapter ? 0 : chapter);
}

// Combined books

std::string BookHelperLogic::GetConfigMainRoleName() const {
    // The main role is the first role row whose type is the text "1". Without such a row the name
    // is empty.
    const auto roles = BookContext::Current().configResList.FindResByType(EResSubDir::role);
    const auto main = roles.Find([](const auto& row) { return row->type == "1"; });
    return main ? main->name : std::string();
}

void BookHelperLogic::SetMainName(const std::string& defaultName, const std::string& roleName) {
    // Names are compared without regard to case. Both fields are written on each call, so the
    // names of an earlier main role do not linger when another role follows.
    const bool isMain = Strings::EqualsIgnoreCase(roleName, GetConfigMainRoleName());
    mainDefaultName = isMain ? defaultName : std::string();
    mainRoleName = isMain ? roleName : std::string();
}

const std::string& BookHelperLogic::GetMainRoleName() const {
    return mainRoleName;
}

const std::string& BookHelperLogic::GetMainDefaultName() const {
    return mainDefaultName;
}

bool BookHelperLogic::IsCombineBook(const Shared<DataOfficialBook>& book) const {
    // The list holds edition ids as text, hence the conversion before the search.
    return book && UserData().m_iShortChooseBooks.Contains(Concat(book->m_iId));
}

bool BookHelperLogic::IsCombineBook() const {
    return IsCombineBook(CurrentBook());
}

bool BookHelperLogic::IsCombineBookByName(const std::string& roleName) const {
    return Strings::EqualsIgnoreCase(roleName, GetConfigMainRoleName()) && IsCombineBook();
}

// Video options

int BookHelperLogic::GetFreeLoaderOptionCount() const {
    // The rule is off unless the parameter turns it on, and a single payment ends it for good
    // measure of the total: anything above 0 gives 0.
    if (WorldParam("enable_free_loader", 0) == 0 || UserData().m_iTotalInfullNum > 0) return 0;

    // Positions in the rule list below.
    enum { ChaptersOnFirstDay, ChaptersLater, Cycle };
    const List<int> rule = NumbersParam("new_free_loader_chapter", {3, 2, 1});
    const int now = UtilTime::GetServerTime();
    const int day = UtilTime::GetDaysDifference(now, UserData().m_iRegDate);
    // Reading enough chapters brings in the rule's own cycle ahead of the one by age. With the
    // defaults, 3 chapters are needed on the day of registration and 2 on later days, and the
    // cycle is then 1. A negative day difference skips this test and leaves the decision to
    // CycleByAge.
    if (day >= 0 && GetAllReadChapter() >= rule[day == 0 ? ChaptersOnFirstDay : ChaptersLater]) return rule[Cycle];
    return CycleByAge(UtilTime::GetAbsDaysDifference(UserData().m_iRegDate, now));
}

int BookHelperLogic::GetAllReadChapter() const {
    // Summed in 64 bits, so that the total cannot overflow before it is narrowed to int.
    int64_t chapters = 0;
    for (const auto& [bigBookId, record] : BookData().m_dicOfficialBookReadingList)
        chapters += record->m_iHistoryChapterId;
    return Numbers::Narrow(chapters);
}

int BookHelperLogic::GetPCIndexByBookId(int bookId) const {
    // Saved under the big book id; a book without a saved count starts at 0.
    return ISavedPrefs::GetInt(Concat(BookPCKey, bookId), 0, false);
}

bool BookHelperLogic::IsVideoPC(int bookId, int optionCount) const {
    const int picks = GetPCIndexByBookId(bookId);
    // The pick about to be made is number picks + 1. With a cycle of 2, saved counts of 1 and 3
    // ask for a video, so it is the second and fourth pick. With a cycle of 1 the condition picks
    // >= 1 still spares the very first one. Testing optionCount first keeps the remainder from
    // dividing by zero.
    return optionCount > 0 && picks >= 1 && (picks + 1) % optionCount == 0;
}

bool BookHelperLogic::IsFreeLoaderVideoPC(const Shared<BookScriptCmd_SwitchModule>& cmdMoudle, int diamond) const {
    const auto block = cmdMoudle.As<BookScriptCmd_SwitchModule_Button>();
    const auto book = CurrentBook();
    // Options that cost diamonds never ask for a video, and neither does a block without buttons
    // or of another kind.
    if (!block || !book || diamond >= 1 || block->GetButtonCmdList().empty()) return false;
    return MixesPaidAndFree(*block) && IsVideoPC(book->m_iBigBookId, GetFreeLoaderOptionCount());
}

void BookHelperLogic::AddPCIndex(const Shared<BookScriptCmd_SwitchModule>& cmdMoudle) {
    const auto book = CurrentBook();
    // Picks count only while the rule applies and only in blocks that mix priced and free options.
    // IsFreeLoaderVideoPC has to be asked before this call for the same pick, since the higher
    // count already describes the next one.
    if (!book || !cmdMoudle || !MixesPaidAndFree(*cmdMoudle) || GetFreeLoaderOptionCount() <= 0) return;
    ISavedPrefs::SetInt(Concat(BookPCKey, book->m_iBigBookId), GetPCIndexByBookId(book->m_iBigBookId) + 1, false);
}

void BookHelperLogic::ParseSaveOptionConfig(const BookScriptCmdFrame& cmdFrame) {
    // The list describes one frame only, so blocks of the previous frame go first.
    textOptionList.clear();
    for (const auto& cmd : cmdFrame.cmdList) {
        const auto block = cmd.As<BookScriptCmd_SwitchModule_Button>();
        if (!block) continue;
        // Has to precede the test below, which reads the block's high cost.
        block->CountHighCost();
        if (MixesPaidAndFree(*block)) textOptionList.push_back(block);
    }
}

// Figures

float BookHelperLogic::GetFakeCurReadNum(int bookId, int index) const {
    return GetFakeBookDataNum(fakeRead, bookId, index);
}

float BookHelperLogic::GetFakeCurRateNum(int bookId, int index) const {
    // The rate is saved as a whole number of tenths: 93 becomes 9.3. The helper returns a float,
    // so the division keeps the decimal.
    return GetFakeBookDataNum(fakeRate, bookId, index) / 10;
}

float BookHelperLogic::GetFakeBookDataNum(std::string_view fakeName, int bookId, int index) const {
    // Each figure has two entries, its value and the time of its drawing, both keyed by kind and
    // edition id.
    const std::string valueKey = Concat(fakeName, bookId);
    const std::string timeKey = ISavedPrefs::fakeBookDataUpdate + valueKey;
    const int now = UtilTime::GetServerTime();
    // Within the same server day the saved value is returned and the index has no effect, so a
    // book that moves in the list keeps its figure until the next day. A missing time reads as 0,
    // which lies far enough back to cause a drawing.
    if (UtilTime::GetDaysDifference(now, ISavedPrefs::GetInt(timeKey, 0, false)) < 1)
        return ISavedPrefs::GetInt(valueKey, 0, false);

    // Any name other than the rate or the recommendation one is treated as the read figure. These
    // methods only draw; saving happens below.
    const int figure = fakeName == fakeRate        ? SetFakeCurRateNum(bookId, index)
                       : fakeName == fakeRecommand ? SetFakeCurRecommandNum(bookId, index)
                                                   : SetFakeCurReadNum(bookId, index);
    ISavedPrefs::SetInt(valueKey, figure, false);
    ISavedPrefs::SetInt(timeKey, now, false);
    return figure;
}

int BookHelperLogic::GetFakeIndex(int index) {
    constexpr int TopThree = 3, TopFive = 5;
    // Places 0 to 2 form group 0, places 3 and 4 group 1, and all later ones group 2. The result
    // indexes lists of three.
    return index < TopThree ? 0 : index < TopFive ? 1 : 2;
}

int BookHelperLogic::SetFakeCurReadNum(int bookId, int index) const {
    if (!BookData().GetBookDataById(bookId)) return 0;
    constexpr float Factor = 1.22f;
    const List<int> defaults{10, 30, 50};
    // The two parameters hold the lower and upper bounds, one entry per group.
    const int group = GetFakeIndex(index);
    const int draw = Random::Range(NumbersParam("fake_read_num_1", defaults)[group],
                                   NumbersParam("fake_read_num_2", defaults)[group]);
    // A draw of 10 gives 12.2 - 1 = 11.2, rounded up to 12.
    return Numbers::Narrow(int64_t(std::ceil(draw * Factor - 1)));
}

int BookHelperLogic::SetFakeCurRecommandNum(int bookId, int index) const {
    const auto book = BookData().GetBookDataById(bookId);
    if (!book) return 0;
    enum { PercentOfComments, Multiplier, Low, High };
    const List<int> rule = NumbersParam("fake_recommand_num_1", {40, 10000, 100, 110});
    // The smaller of a share of the comments and a random ceiling. With the defaults, 5000
    // comments give 40 percent, or 2000, while the ceiling starts at 10000 * 100 = 1000000. Both
    // products are formed in 64 bits because they can exceed an int.
    return Numbers::Narrow(std::min(int64_t{book->m_iCommentCount} * rule[PercentOfComments] / 100,
                                    int64_t{rule[Multiplier]} * Random::Range(rule[Low], rule[High])));
}

int BookHelperLogic::SetFakeCurRateNum(int bookId, int index) const {
    if (!BookData().GetBookDataById(bookId)) return 0;
    // Bounds in tenths, one pair per group of places, so the first group lies between 9.0 and 9.7.
    constexpr std::pair<int, int> TenthsByGroup[] = {{90, 97}, {88, 95}, {75, 90}};
    const auto [low, high] = TenthsByGroup[GetFakeIndex(index)];
    return Random::Range(low, high);
}

List<Shared<DataOfficialBook>> BookHelperLogic::GetComingSoonBookByTag(std::string_view tag) const {
    List<Shared<DataOfficialBook>> books;
    for (const int bookId : BookData().comeSoon) {
        const auto book = BookData().GetBookDataById(bookId);
        // Whole tags are compared, so looking for "1" does not find a book tagged "12". Ids
        // without book data are left out, and the order of the coming-soon list is kept.
        if (book && Strings::SplitViews(book->m_sTags, '#').Contains(tag)) books.push_back(book);
    }
    return books;
}

// The progress display

namespace {

// Looked up afresh on each call rather than stored, so it follows the window as it comes and goes.
// The result is empty without a UI.
Ref<UIBookFloatingWindow> Hud() {
    const auto ui = UI::Get();
    return ui ? ui->FindWindow<UIBookFloatingWindow>() : Ref<UIBookFloatingWindow>();
}

} // namespace

void BookHelperLogic::RefreshChapterProgress(int current, int max) const {
    // Like the calls below, this is dropped when the window is absent. Nothing is kept here to be
    // replayed once it appears.
    if (const auto hud = Hud()) hud->RefreshChapterProgress(current, max);
}

void BookHelperLogic::RefreshPlotPointShow(const List<Shared<BookScriptCmd>>& list, int totalCmdCount) const {
    if (const auto hud = Hud()) hud->RefreshPlotPointShow(list, totalCmdCount);
}

void BookHelperLogic::PlayPlotPointEffect(int index, EPlotPointState state) const {
    if (const auto hud = Hud()) hud->PlayPlotPointEffect(index, state);
}

void BookHelperLogic::RefreshSinglePlotPointHeartShow(int index, EPlotPointState state) const {
    if (const auto hud = Hud()) hud->RefreshHeartShow(index, state);
}

void BookHelperLogic::HideAllPlotPointHeart() const {
    if (const auto hud = Hud()) hud->HideAllPlotPoint();
}

} // namespace Zandrel
