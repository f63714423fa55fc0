/*
 * Keeps the home page's recommendation block and answers what the page's modules ask of it: which
 * modules show, which books they list, how long the ticket-free period runs and which cover the
 * start window uses. TakeBlock stores a block that arrives; UpdateTopBanner then builds the banner
 * list from it and passes the change on to the home window and the loading cover.
 * CheckRefreshLobby decides when a new block is requested, and RefreshParseLobby takes in the
 * reply. Before the first block the list getters return empty lists. Cover downloads and saved
 * cover settings share one check on book names, so a refused name reaches neither.
 */
#include "game/lobby/NewLobbyLogic.h"

#include "engine/io/Files.h"
#include "game/activities/ActivityLogic.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/FreeBookLogic.h"
#include "game/activities/floats/UILobbyNewFloatPanel.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/device/PerfManager.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/covers/EBookResUrlType.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/lobby/shelves/BookShelfWindows.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int DownloadPriority = 255;
// A schedule entry with this index marks its book's release as finished; GetReleaseDayList treats
// other values as release days.
constexpr int FinishedRelease = -1;
// The list is static so that getters returning a reference have something lasting to refer to
// while there is no block.
const List<int>& NoIds() {
    static const List<int> none;
    return none;
}

// A negative limit, or one at or above the count, gives the whole list, and 0 gives an empty one.
// With {4, 8, 6} and a limit of 2 the result is {4, 8}.
List<int> FirstOf(const List<int>& ids, int limit) {
    if (limit < 0 || limit >= ids.Count()) return ids;
    return List<int>(ids.begin(), ids.begin() + limit);
}

Ref<UINewLobbyWindow> HomeWindow() {
    return UI::Get() ? UI::Get()->FindWindow<UINewLobbyWindow>() : Ref<UINewLobbyWindow>();
}

// Callers that only repaint use this one, so a hidden home window is left alone; HomeWindow also
// returns a hidden window.
Ref<UINewLobbyWindow> VisibleHomeWindow() {
    const auto home = HomeWindow();
    return home && home->IsVisible() ? home : Ref<UINewLobbyWindow>();
}

/// A name from the service that would lead out of the books' folder counts as no book.
bool IsSafeGlobalName(const std::string& name) {
    // The name is used as a single folder and as part of file names, so a slash is refused even
    // where the path would stay inside. An empty name is refused and logged in the same way.
    if (!name.empty() && Files::StaysInside(name) && name.find('/') == std::string::npos) return true;
    Log::Error(Format("A book's global name leaves its folder and is refused: {}", name));
    return false;
}

} // namespace

// The banner list starts empty but not null, so GetTopBanners can be dereferenced before any block
// has come.
NewLobbyLogic::NewLobbyLogic()
    : m_topBanner(MakeShared<List<int>>()), curLan(ELanguageType(10)), dayDic{{0, "^text_sun"}, {1, "^text_mon"},
                                                                              {2, "^text_tue"}, {3, "^text_wed"},
                                                                              {4, "^text_thu"}, {5, "^text_fri"},
                                                                              {6, "^text_sat"}} {}

// A reply without a block gives an empty one, so newRecommend292 is never null after this call and
// both callers write to it without a check. The service's banner order is copied here because
// UpdateTopBanner later overwrites topBanner in the block itself.
void NewLobbyLogic::TakeBlock(const Shared<LobbyRecommend292>& block) {
    newRecommend292 = block ? block : MakeShared<LobbyRecommend292>();
    oriTopBanners = newRecommend292->topBanner;
}

void NewLobbyLogic::ParseNewLobbyInfo(const UserInfoResDef& res) {
    TakeBlock(res.recommend292);
    // The free books arrive beside the block, not in it, and must be put in after TakeBlock has
    // replaced the old block.
    newRecommend292->freeBookArray = res.freeBookArray;
    UpdateTopBanner(-1);
}

void NewLobbyLogic::RefreshParseLobby(const GetLobbyInfoControlRes& res) {
    // The lobby-information reply never changes the free books.
    List<int> freeBooks = newRecommend292 ? newRecommend292->freeBookArray : List<int>();
    // The free books have to be copied out before this line, since it lets go of the block that
    // holds them.
    TakeBlock(res.recommend292);
    newRecommend292->freeBookArray = std::move(freeBooks);
    // The books are parsed before the banner is updated, because that update can look up the first
    // banner's book for the loading cover.
    BookData().ParseOfficialBook(res.bookList);
    UpdateTopBanner(-1);
    if (const auto home = VisibleHomeWindow()) home->ForceRefresh();
}

void NewLobbyLogic::UpdateTopBanner(int bookId) {
    // Without a signed-in player nothing is read, saved or rebuilt, and the previous banner list
    // stays in place.
    if (!DataCenter::Get() || UserData().m_iUserID == 0) return;
    // The key ends in the language's name, so a book remembered in one language does not lead the
    // banner in another.
    const std::string key = Concat(TopBannerKey, EnumName(CurrentLanguage()));
    if (bookId == -1) bookId = ISavedPrefs::GetInt(key, -1, true);
    auto banner = MakeShared<List<int>>();
    // Still -1 here means that no book is remembered, so the service's order is used as it came.
    if (bookId == -1) {
        *banner = oriTopBanners;
    } else {
        banner->push_back(bookId);
        // Building starts from the service's list each time, so earlier choices do not pile up.
        // With {5, 7, 9} and book 7 the banner becomes {7, 5, 9}: the chosen book moves to the
        // front and is not repeated.
        for (int id : oriTopBanners)
            if (!banner->Contains(id)) banner->push_back(id);
        ISavedPrefs::SetInt(key, bookId, true);
    }
    // Cards may still hold the old list, so it is replaced, never changed.
    m_topBanner = banner;
    if (newRecommend292) newRecommend292->topBanner = *banner;
    // The new list is stored before the window is told, so a refresh that asks GetTopBanners gets
    // the new one.
    if (const auto home = HomeWindow()) home->RefreshTopBanner();
    UpdateTopBannerCoverLoading();
}

void NewLobbyLogic::SetRefreshLobbyTime(int time) {
    ISavedPrefs::SetInt(LastRefreshKey, time, true);
    // The cached day belongs to the old time, so it is dropped and NeedRefreshLobby works it out
    // again from the saved one.
    m_refreshDay.reset();
}

bool NewLobbyLogic::NeedRefreshLobby() {
    // Asked every frame: the saved time is read once for the player and the day it falls in.
    const int user = UserData().m_iUserID;
    const int now = UtilTime::GetServerTime();
    // The end is exclusive, so the first second of the next day already fails this test. A change
    // of player fails it too, as the cached day belongs to one user.
    if (m_refreshDay && m_refreshDay->user == user && now >= m_refreshDay->start && now < m_refreshDay->end)
        return false;
    int last = ISavedPrefs::GetInt(LastRefreshKey, 0, true);
    // With no saved time the present counts as the last refresh, so a first call reports nothing
    // due and the next calendar day is the first that does.
    if (last == 0) {
        last = now;
        SetRefreshLobbyTime(last);
    }
    if (UtilTime::GetAbsDaysDifference(last, now) > 0) return true;
    // The cached range runs from midnight UTC of the saved time. A saved time of 90000 gives a
    // start of 86400 and an end of 172800.
    const int64_t start = UtilTime::ConvertToSeconds(UtilTime::ConvertToUtcDateTime(last).Date());
    m_refreshDay = RefreshDay{user, start, start + UtilTime::DAY_SECOND};
    return false;
}

void NewLobbyLogic::CheckRefreshLobby() {
    // While a reload signs in again the lobby may still draw a frame, with nobody signed in to ask for.
    const auto data = DataCenter::Get();
    if (!data || !data->m_dataCenterUser || data->m_dataCenterUser->m_sUserToken.empty()) return;
    // The force flag skips both other conditions. Without it, one request in this process is
    // enough to stop further ones, and the day is not even looked at then.
    if (!m_forceRefreshLobby && (IsRefreshLobby || !NeedRefreshLobby())) return;
    // Both flags change before the request goes out, so the next frame does not send a second one
    // while the reply is on its way.
    IsRefreshLobby = true;
    m_forceRefreshLobby = false;
    HttpMsgReq::SendGetLobbyInfoControlReq();
    // The time saved is that of sending, not of the reply.
    SetRefreshLobbyTime(UtilTime::GetServerTime());
}

List<Shared<ConfigLobbyMoudle>> NewLobbyLogic::GetLobbyMoudles() const {
    return Config::Get()->lobby_moudle->FindMoudles(newRecommend292 ? newRecommend292->v : 0);
}

bool NewLobbyLogic::IsBookMoudleEnable(const ConfigLobbyMoudle& moudle) const {
    // The day of the week comes first: a module that is not due today stays off whatever the block
    // holds.
    if (!moudle.ShowDayOfWeek() || !newRecommend292) return false;
    const LobbyRecommend292& block = *newRecommend292;
    switch (moudle.GetMoudleName()) {
        case MoudleName::ReleaseSchedule: return true;
        case MoudleName::RecommendedForYou: return !block.recommendedForYou.empty();
        case MoudleName::TopBanner: return true;
        // The charts need both lists; with only one of them filled the module stays off.
        case MoudleName::TopCharts: return !block.trending.empty() && !block.allTimePopular.empty();
        case MoudleName::TicketFree: return !block.freeBookArray.empty();
        case MoudleName::YouMayAlsoLike: return !block.youMayAlsoLike.empty();
        // Custom modules are on when the block has their id as a key, even if the list under it is
        // empty. Checking here first also avoids the error that GetCustomMoudleBooks logs for a
        // missing key.
        case MoudleName::Custom: return block.custom.Contains(moudle.moudleId);
        case MoudleName::Category:
        case MoudleName::MyBooks: return false;
    }
    return false;
}

const List<int>& NewLobbyLogic::GetTrending() const {
    return newRecommend292 ? newRecommend292->trending : NoIds();
}

const List<int>& NewLobbyLogic::GetAllTimePopular() const {
    return newRecommend292 ? newRecommend292->allTimePopular : NoIds();
}

const List<LobbySchedule>& NewLobbyLogic::GetLobbySchedules() const {
    static const List<LobbySchedule> none;
    return newRecommend292 ? newRecommend292->releaseSchedule : none;
}

List<int> NewLobbyLogic::GetRecommand(int limit) const {
    return newRecommend292 ? FirstOf(newRecommend292->recommendedForYou, limit) : List<int>();
}

List<int> NewLobbyLogic::GetTicketFree(int limit) const {
    return newRecommend292 ? FirstOf(newRecommend292->freeBookArray, limit) : List<int>();
}

// The limit counts schedule entries, not different books. With entries for books 5, 5, 8, 9 and a
// limit of 3, the first three are read and the result is {5, 8}.
List<int> NewLobbyLogic::GetScheduleIds(int limit) const {
    const auto& schedule = GetLobbySchedules();
    const int end = limit < 0 ? schedule.Count() : std::min(limit, schedule.Count());
    List<int> ids;
    for (int i = 0; i < end; ++i)
        if (!ids.Contains(schedule[i].bookId)) ids.push_back(schedule[i].bookId);
    return ids;
}

List<int> NewLobbyLogic::GetCustomMoudleBooks(std::string_view moudleId, int limit) const {
    const std::string key(moudleId);
    if (!newRecommend292 || !newRecommend292->custom.Contains(key)) {
        Log::Error(Format("#ERR# 配置有自定义模块，但是服务器没有,请同步配置 {}", moudleId));
        return {};
    }
    return FirstOf(newRecommend292->custom.Get(key), limit);
}

const List<int>& NewLobbyLogic::GetFunctions(const ConfigLobbyMoudle& moudle) const {
    return moudle.functions;
}

std::string NewLobbyLogic::GetFunctionsImgName(int functionId, const ConfigLobbyMoudle& moudle) const {
    // Ids and images are matched by position, so lists of different lengths cannot be paired and
    // give no image at all.
    if (moudle.functions.Count() != moudle.functionImgs.Count()) return "";
    const int index = moudle.functions.IndexOf(functionId);
    return index < 0 ? "" : moudle.functionImgs[index];
}

// Adds to the block's own list, so a reference from GetAllTimePopular sees the new ids. They last
// until the next block replaces this one. Ids already present, or repeated in the argument, go in
// once.
void NewLobbyLogic::AddAllTimePopular(const List<int>& ids) {
    if (!newRecommend292) return;
    for (int id : ids)
        if (!newRecommend292->allTimePopular.Contains(id)) newRecommend292->allTimePopular.push_back(id);
}

List<int> NewLobbyLogic::GetReleaseDayList(int bookId) const {
    List<int> days;
    for (const LobbySchedule& entry : GetLobbySchedules())
        if (entry.bookId == bookId && entry.index != FinishedRelease) days.push_back(entry.index);
    return days;
}

// Returns the first entry for the book, or null. The pointer leads into the current block's
// schedule, so use it before another block is taken.
const LobbySchedule* NewLobbyLogic::GetLobbySchedule(int bookId) const {
    for (const LobbySchedule& entry : GetLobbySchedules())
        if (entry.bookId == bookId) return &entry;
    return nullptr;
}

// Builds a separate book from the schedule entry alone and does not add it to the player's book
// data. A refused resource name leaves the global name empty, but the book is still returned.
Shared<DataOfficialBook> NewLobbyLogic::ParseScheduleBook(int bookId) const {
    const LobbySchedule* entry = GetLobbySchedule(bookId);
    if (!entry) return {};
    auto book = MakeShared<DataOfficialBook>();
    book->m_sName = entry->bookName;
    book->m_iId = entry->bookId;
    book->SetGenre(entry->bookTag);
    book->m_sGlobalName = IsSafeGlobalName(entry->resource) ? entry->resource : "";
    return book;
}

bool NewLobbyLogic::IsReleaseFinishBook(int bookId) const {
    return GetLobbySchedules().Any(
        [&](const LobbySchedule& entry) { return entry.bookId == bookId && entry.index == FinishedRelease; });
}

std::string NewLobbyLogic::GetDayString(int day) const {
    return dayDic.Contains(day) ? dayDic.Get(day) : "";
}

std::string NewLobbyLogic::GetBookTags(int tagId) {
    // Tag names are cached for one language and rebuilt when it changes. An empty cache is rebuilt
    // on each call, so a call made before there are tags does not fix an empty result.
    if (bookTagsDic.empty() || curLan != CurrentLanguage()) {
        bookTagsDic.clear();
        for (int id : BookData().m_listBookTags)
            if (std::string name = Config::Get()->book_tag->GetTagName(id, true); !name.empty())
                bookTagsDic.Set(id, name);
        curLan = CurrentLanguage();
    }
    return bookTagsDic.Contains(tagId) ? bookTagsDic.Get(tagId) : "";
}

// Any type other than SystemActivity is looked up as a custom activity. The same number means
// different things in the two enums, so the type must fit the id.
Ref<ActivityLogic> NewLobbyLogic::GetActLogic(MoudleFunctionType type, int id) const {
    if (type == MoudleFunctionType::SystemActivity) return LogicMgr::Get()->GetSystemActivityLogic(EActivityType(id));
    return LogicMgr::Get()->GetCustomActivityLogic(ECustomActivity(id));
}

bool NewLobbyLogic::HasBanner(EFuncType type, int id) const {
    const auto& banners = DataCenter::Get()->m_dataCenterActivity->funcActivityBanners;
    const auto list = banners.Find(int(type));
    if (!list) return false;
    for (const ActivityBanner& banner : *list) {
        // A matching banner whose activity or gift is not running does not end the search, since a
        // later one may still count. Types other than the three handled below never give true.
        if (banner.funcId != id) continue;
        if (type == EFuncType::SystemActivity || type == EFuncType::CustomActivity) {
            const auto kind = type == EFuncType::SystemActivity ? MoudleFunctionType::SystemActivity
                                                                : MoudleFunctionType::CustemActivity;
            const auto logic = GetActLogic(kind, id);
            if (logic && logic->IsShow()) return true;
        } else if (type == EFuncType::GeneralGift) {
            const auto gift = LogicMgr::Get()->m_GeneralGiftLogic->GetDataGeneralGift(id);
            if (gift && gift->IsValid()) return true;
        }
    }
    return false;
}

// The result holds one id at most: the first of the module's ids that has a live banner under the
// given type and whose activity is showing. An empty list means that the module is off.
List<int> NewLobbyLogic::IsCommonMoudleEnble(const ConfigLobbyMoudle& moudle, EFuncType type) const {
    if (!moudle.IsSystemActivity() && !moudle.IsCustomActivity()) return {};
    const auto kind =
        moudle.IsSystemActivity() ? MoudleFunctionType::SystemActivity : MoudleFunctionType::CustemActivity;
    for (int id : moudle.GetMoudleExtendIds()) {
        const auto logic = HasBanner(type, id) ? GetActLogic(kind, id) : Ref<ActivityLogic>();
        if (logic && logic->IsShow()) return {id};
    }
    return {};
}

Shared<ConfigLobbyMoudle> NewLobbyLogic::GetTicketFreeMoudleConfig() const {
    return GetLobbyMoudles().Find([](const auto& moudle) { return moudle->GetMoudleName() == MoudleName::TicketFree; });
}

bool NewLobbyLogic::IsTicketFreeEnable() const {
    const auto moudle = GetTicketFreeMoudleConfig();
    return moudle && moudle->ShowDayOfWeek();
}

int NewLobbyLogic::GetEndTicketFreeTime() const {
    const auto moudle = GetTicketFreeMoudleConfig();
    if (!moudle || moudle->showDay.empty()) return -1;
    const List<int>& days = moudle->showDay;
    const int today = ConfigLobbyMoudle::TodayOfWeek();
    const int at = days.IndexOf(today);
    // No period is running unless today is among the listed days, hence -1 here as for a missing
    // module.
    if (at < 0) return -1;
    int following = 0;
    // Counts the listed days that follow today without a gap. With {1, 2, 3, 5} and today 2, only
    // 3 follows, so the period ends two days after today's zero hour, at the end of day 3.
    for (int i = at + 1; i < days.Count() && days[i] == days[i - 1] + 1; ++i) ++following;
    return UtilTime::GetDayZeroHourSecond(UtilTime::GetServerTime(), 0) + (following + 1) * UtilTime::DAY_SECOND;
}

std::string NewLobbyLogic::GetTikcetFreeRemainTimeStr() const {
    const int end = GetEndTicketFreeTime();
    // No period, or one that has just ended, counts as zero and shows as 00:00:00.
    const int left = end < 0 ? 0 : std::max(0, end - UtilTime::GetServerTime());
    const int days = left / UtilTime::DAY_SECOND, hours = left % UtilTime::DAY_SECOND / UtilTime::HOUR_SECOND,
              minutes = left % UtilTime::HOUR_SECOND / UtilTime::MINUTE_SECOND,
              seconds = left % UtilTime::MINUTE_SECOND;
    // From a full day upwards the text has days, hours and minutes: 93784 seconds give 1, 2 and 3.
    // Below that it is a clock with seconds: 7384 gives 02:03:04.
    if (days > 0) return Text("^text_lobby_free_days", days, hours, minutes);
    return Format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

bool NewLobbyLogic::IsFreeBook(int bookId) const {
    const auto freeBooks = LogicMgr::Get()->m_FreeBookLogic;
    return freeBooks && freeBooks->IsFreeBook(bookId);
}

void NewLobbyLogic::ShowFreeBookWindow() {
    const auto moudle = GetTicketFreeMoudleConfig();
    const List<int> books = GetTicketFree(-1);
    if (!moudle || books.empty()) return;
    ShowBookShelf(*moudle, books);
    // The time is saved only after the shelf has been asked to open, so a call that finds no
    // module or no free books leaves the old value.
    ISavedPrefs::SetInt(FreeBookRedPointKey, UtilTime::GetServerTime(), true);
}

void NewLobbyLogic::UpdateLoadingBookCover(const Shared<AppLoadingCover>& cover) {
    Shared<DataOfficialBook> book = cover ? BookData().GetBookDataByBigId(cover->bookId) : Shared<DataOfficialBook>();
    int usedId = cover ? cover->bookId : 0;
    // Set before the early returns, so if the banner is empty or its book is still unknown, a
    // later UpdateTopBanner tries again. A cover whose book is found clears it, and banner changes
    // then leave the loading cover alone.
    useTopBannerLoading = !book;
    if (!book) {
        if (oriTopBanners.empty()) return;
        // The fallback is the service's first banner, not the book that the player's remembered
        // choice puts in front.
        usedId = oriTopBanners[0];
        book = BookData().GetBookDataById(usedId);
    }
    if (!book || !IsSafeGlobalName(book->m_sGlobalName)) return;
    ISavedPrefs::SetString(LOADING_COVER_PATH, book->m_sGlobalName, false);
    ISavedPrefs::SetInt(LOADING_COVER_ID, usedId, false);
    ISavedPrefs::SetInt(LOADING_COVER_POS, book->m_titlePos, false);
    DownLoadStaticCover(book->m_sGlobalName);
    // The animated cover is left out on low-end devices; the static one is fetched for all.
    if (PerfManager::Get() && PerfManager::Get()->GetPerformanceLevel() != EPerfLevel::Low)
        DownLoadSpineCover(book->m_sGlobalName);
}

void NewLobbyLogic::UpdateTopBannerCoverLoading() {
    if (useTopBannerLoading) UpdateLoadingBookCover({});
}

bool NewLobbyLogic::SetAppLoadingCover() {
    const std::string path = ISavedPrefs::GetString(LOADING_COVER_PATH, false);
    const int id = ISavedPrefs::GetInt(LOADING_COVER_ID, 0, false);
    // Takes what an earlier UpdateLoadingBookCover saved. Both path and id are needed; a missing
    // position falls back to 0.
    if (path.empty() || id == 0) return false;
    const auto login = LoginLogic::Get();
    login->showCover = path;
    login->loadingBookId = id;
    login->loadingPos = ISavedPrefs::GetInt(LOADING_COVER_POS, 0, false);
    return true;
}

void NewLobbyLogic::DownLoadStaticCover(const std::string& globalName) {
    const auto files = FileSystemMgr::Get();
    if (!files || !IsSafeGlobalName(globalName)) return;
    // For a book named moon this asks for Books/moon/cover/cover_moon.
    files->LoadFileFromDiskAB(Format("Books/{0}/cover/cover_{0}", globalName), {}, DownloadPriority);
}

void NewLobbyLogic::DownLoadSpineCover(const std::string& globalName) {
    const auto files = FileSystemMgr::Get();
    if (!files || !IsSafeGlobalName(globalName)) return;
    const std::string animated = Format("Books/{0}/cover/{0}_cover", globalName);
    const auto assets = files->assetFileSystem();
    // Goes on only if the net file list has the animation and the other list does not. Otherwise
    // the background and title below are not requested either.
    if (!assets || !assets->IsFileExistInNetFileList(animated) || assets->IsFileExistsInFileList(animated)) return;
    files->LoadFileFromAsset(animated, {}, DownloadPriority);
    files->LoadFileFromDiskAB(Format("Books/{0}/cover/bg_{0}", globalName), {}, DownloadPriority);
    // The title that the cover will show: the language's where the book has one, else the English.
    const std::string title = UIBookIcon::ShownImagePath(globalName, EBookResUrlType::title, CurrentLanguage());
    if (!title.empty()) files->LoadFileFromDiskAB(title, {}, DownloadPriority);
}

bool NewLobbyLogic::GetImagePath(const std::string& globalName, EBookResUrlType type, ELanguageType language,
                                 std::string& path, bool inResources) {
    // Cleared first, so a false result leaves no old path behind. The caller must not pass the
    // same string as globalName, which is read afterwards.
    path.clear();
    if (!IsSafeGlobalName(globalName)) return false;
    const bool english = language == ELanguageType::EN;
    switch (type) {
        case EBookResUrlType::bigCover: path = "cover/cover_" + globalName; break;
        case EBookResUrlType::bigCoverSpineBg: path = "cover/bg_" + globalName; break;
        case EBookResUrlType::thumbCover:
            // Only the small cover depends on the language. English gives cover/book_moon; other
            // languages add their folder before book_ and their ending after the name.
            path = Concat("cover/", english ? "" : DataCenter::GetLanguageFolderName(language, false), "book_",
                          globalName, english ? "" : DataCenter::GetLanguage2LastName(language, false));
            break;
        default: break;
    }
    if (path.empty()) return false;
    // Paths inside the resources stay relative to the book; others get the prefix, as in
    // Books/moon/cover/cover_moon.
    if (!inResources) path = Concat("Books/", globalName, "/", path);
    return true;
}

void NewLobbyLogic::HideLobbyWindow() {
    if (const auto home = HomeWindow()) home->SetAlpha(0);
}

// Goes through HomeWindow, so it does not depend on what IsVisible says of a window at alpha 0.
void NewLobbyLogic::ShowLobbyWindow() {
    if (const auto home = HomeWindow()) home->SetAlpha(1);
}

void NewLobbyLogic::DisableTopBanenr() {
    if (const auto home = VisibleHomeWindow()) home->DisableTopBanner();
}

void NewLobbyLogic::EnableTopBanner() {
    if (const auto home = VisibleHomeWindow()) home->EnableTopBanner();
}

namespace {

// Each step may come up empty: no visible home window, no panel node, or a node without this
// component. Callers then do nothing.
Ref<UILobbyNewFloatPanel> VisibleFloatPanel() {
    const auto home = VisibleHomeWindow();
    const Ref<Node> panel = home ? home->GetFloatPanel() : Ref<Node>();
    return panel ? panel->Get<UILobbyNewFloatPanel>() : Ref<UILobbyNewFloatPanel>();
}

} // namespace

void NewLobbyLogic::RefreshLobbyCaseFloat(LobbyFloatRedPointType type) {
    if (const auto panel = VisibleFloatPanel()) panel->RefreshIconByType(type);
}

void NewLobbyLogic::RefreshLobbyCasePanel() {
    if (const auto panel = VisibleFloatPanel()) panel->ShowPanel();
}

} // namespace Zandrel
