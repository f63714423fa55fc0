/*
 * Holds the logged-in player's state and the rules computed from it, such as sign-in rewards,
 * rating prompts and when repeated request errors call for a reload. The two indexes of cached
 * books are read from the saved settings at first use, kept in memory and written back when they
 * change. ClearData ends the session by dropping this state and stopping the connections, while
 * OnLoginOut signs out of the account provider.
 */
#include "game/playerdata/DataCenterUser.h"

#include "game/config/WorldParam.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookLogCollection.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/net/push/SocketClient.h"
#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/platform/NativeSender.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/playerdata/props/DataDirectDayPass.h"
#include "game/profile/ProfileLogic.h"

namespace Zandrel {
namespace {

constexpr auto BagSortKey = "SortType";
/// Players who registered with a later version have the newer sign-in instead.
constexpr int LastSevenDayVersion = 309;
constexpr int SignInDays = 7;

// Reads the index on the first call and returns the copy in memory from then on. A missing setting
// gives an empty index. Damaged JSON does too, with a warning, so a bad save costs the cache
// entries but does not stop the game; the damaged text stays stored until the next write.
template <class Index>
Index& Loaded(std::optional<Index>& index, const char* setting) {
    if (index) return *index;
    const std::string text = ISavedPrefs::GetString(setting, true);
    try {
        return index.emplace(text.empty() ? Index() : Json::Read<Index>(text));
    } catch (const JsonError& error) {
        Log::Warning("The cache index {} is damaged, and starts again: {}", setting, error.what());
        return index.emplace();
    }
}

// Sets one entry and saves. The entry's key is the id as text, so book 12 is stored under "12".
template <class Index, class Value>
void Update(std::optional<Index>& index, const char* setting, int id, const Value& value) {
    const Value* old = Loaded(index, setting).Find(Concat(id));
    // Every save writes the whole index again as JSON, so an unchanged value returns early.
    if (old && *old == value) return;
    // The index can be dereferenced here because the call to Loaded above has filled it.
    index->Set(Concat(id), value);
    ISavedPrefs::SetString(setting, Json::Write(*index), true);
}

} // namespace

DataCenterUser::DataCenterUser()
    : m_userGuild(MakeShared<UserGuild>()),
      m_DiamondCardInfo(MakeShared<DiamondCardInfo>()),
      m_DataDiamondBank(MakeShared<DataDiamondBank>()),
      m_newAdShop(MakeShared<NewAdShop>()) {}

DataCenterUser::~DataCenterUser() = default;

// The reference points into the member, and ClearData resets that member, so do not keep it across
// a logout.
const DataCenterUser::CacheIndex& DataCenterUser::GetCacheIndex() {
    return Loaded(m_bookCacheIndex, ISavedPrefs::OfficialBookIndex);
}

const DataCenterUser::BigCacheIndex& DataCenterUser::GetBigCacheIndex() {
    return Loaded(m_bigBookCacheIndex, ISavedPrefs::OfficialBigBookIndex);
}

void DataCenterUser::UpdateCacheIndex(int bookId, const std::string& key) {
    Update(m_bookCacheIndex, ISavedPrefs::OfficialBookIndex, bookId, key);
}

void DataCenterUser::UpdateBigCacheIndex(int bigBookId, const List<int>& list) {
    Update(m_bigBookCacheIndex, ISavedPrefs::OfficialBigBookIndex, bigBookId, list);
}

void DataCenterUser::RemoveCacheIndex(int bookId) {
    CacheIndex& index = Loaded(m_bookCacheIndex, ISavedPrefs::OfficialBookIndex);
    // An id that was not in the index changes nothing, so nothing is written.
    if (index.Remove(Concat(bookId))) ISavedPrefs::SetString(ISavedPrefs::OfficialBookIndex, Json::Write(index), true);
}

// Copies one book's entry into the caller's index. A book that is not cached is skipped, and an
// entry that the caller already has is kept.
void DataCenterUser::AddCacheIndexByBookId(CacheIndex& tempBookCacheIndex, int bookId) {
    const std::string id = Concat(bookId);
    if (const std::string* key = GetCacheIndex().Find(id)) tempBookCacheIndex.TryAdd(id, *key);
}

void DataCenterUser::AddCacheIndexByBookId(CacheIndex& tempBookCacheIndex, const List<int>& bookIds) {
    for (int bookId : bookIds) AddCacheIndexByBookId(tempBookCacheIndex, bookId);
}

// Goes through both indexes: the big book's id gives a list of book ids, and each of these gives a
// key.
void DataCenterUser::AddCacheIndexByBigBookId(CacheIndex& tempBookCacheIndex, int bigBookId) {
    AddCacheIndexByBookId(tempBookCacheIndex, GetBigCacheIndex().Get(Concat(bigBookId)));
}

void DataCenterUser::AddCacheIndexByBigBookId(CacheIndex& tempBookCacheIndex, const List<int>& bigBookIds) {
    for (int bigBookId : bigBookIds) AddCacheIndexByBigBookId(tempBookCacheIndex, bigBookId);
}

// Only guests are asked to log in. Testers are exempt while the login mode is on, whatever their
// account type.
bool DataCenterUser::IsNeedShowLoginWindow() const {
    if (m_iIsTester == 1 && Constant::loginMode) return false;
    return ELoginType(m_iLoginType) == ELoginType::Guest;
}

bool DataCenterUser::NeedAskRateApp() const {
    return m_iRatedApp == 0 && m_iFinishChapterNum >= WorldParam("rate_app_complete_count", 3);
}

// Counts one failed request and tells whether there have been enough of them to reload, so call it
// once per failure. With 5 minutes and 5 errors, failures at 0, 60, 120, 180 and 240 seconds
// return true at the fifth. Without a logged-in player nothing is counted.
bool DataCenterUser::NeedRequestErrorReload() {
    if (m_iUserID == 0) return false;
    const int64_t window = int64_t{WorldParam("REQUEST_ERROR_TIME", 5)} * UtilTime::MINUTE_SECOND;
    const int now = UtilTime::GetServerTime();
    // The window starts at its first error and does not slide. An error exactly 5 minutes later
    // still belongs to it; one at 301 seconds starts a new window with a count of 1. In 64 bits
    // the product and the difference cannot overflow.
    if (window < int64_t{now} - m_requestErrorFirstTime) {
        m_requestErrorCount = 0;
        m_requestErrorFirstTime = now;
    }
    // The count is not reset on reaching the limit, so further errors in the same window return
    // true as well.
    return ++m_requestErrorCount >= WorldParam("REQUEST_ERROR_COUNT", 5);
}

EBagSortType DataCenterUser::GetCurrentBagSortType() const {
    return EBagSortType(ISavedPrefs::GetInt(BagSortKey, 0, true));
}

void DataCenterUser::SetCurrentBagSortType(EBagSortType sortType) {
    ISavedPrefs::SetInt(BagSortKey, int(sortType), true);
}

bool DataCenterUser::Has7DaySignInReward() const {
    if (m_iRegVersion > LastSevenDayVersion || m_iSignDays >= SignInDays) return false;
    // A player who has never signed in has no last date to compare, so the reward is due at once.
    if (m_iLastSignInTime == 0) return true;
    const DateTime last = UtilTime::ConvertToUtcDateTime(m_iLastSignInTime);
    const DateTime now = UtilTime::ConvertToUtcDateTime(UtilTime::GetServerTime());
    // On a later date at least one part has grown: from 31 January to 1 February the day falls but
    // the month rises. Two times on the same UTC day differ in none, so the reward waits for
    // midnight UTC and not for 24 hours.
    return last.Year() < now.Year() || last.Month() < now.Month() || last.Day() < now.Day();
}

bool DataCenterUser::IsShowSignInWindow() const {
    return Has7DaySignInReward();
}

int DataCenterUser::GetLifeDay() const {
    // Counts from 1: the day of registration is day 1, the next one day 2.
    return UtilTime::GetAbsDaysDifference(m_iRegDate, UtilTime::GetServerTime()) + 1;
}

// Returns the record itself and not a copy, after starting it again if its stamp is from before
// today. The day begins at midnight shifted by the player's time zone offset, not at midnight UTC
// as for the sign-in reward.
Shared<DailyChapter> DataCenterUser::GetDailyChapter() {
    if (!m_DailyChapter) m_DailyChapter = MakeShared<DailyChapter>();
    // The stamp is written from the server time in milliseconds, while the start of the day is in
    // seconds, hence the division.
    if (m_DailyChapter->t / 1000 < UtilTime::GetDayZeroHourSecond(0, m_TimeZoneOffset)) {
        m_DailyChapter->c = 0;
        m_DailyChapter->t = UtilTime::GetServerMSTime();
    }
    return m_DailyChapter;
}

bool DataCenterUser::IsNewRolePos() const {
    return newRolePos == 1;
}

bool DataCenterUser::IsLobby283() const {
    return m_isLobby283 == 1;
}

// Creates the profile's red-dot switches under their saved keys. The refresh comes last, so that
// it works with the new switches. The profile logic must exist by then.
void DataCenterUser::InitProfileRedPoint() {
    const auto redDot = [](const char* key) { return MakeShared<LocalSwitch>(key, false, true); };
    ProfileLogic& profile = *LogicMgr::Get()->m_ProfileLogic;
    profile.m_HeadFramePoint = redDot(ISavedPrefs::ProfileHeadFramePoint);
    profile.m_HeadSculptruePoint = redDot(ISavedPrefs::ProfileHeadSculptruePoint);
    profile.m_ProfilePoint = redDot(ISavedPrefs::ProfilePoint);
    profile.m_BagPoint = redDot(ISavedPrefs::BagRedPoint);
    profile.RefreshRedPoint();
}

void DataCenterUser::ParseDirectDayPassInfo(const Dict<std::string, List<int64_t>>& info) {
    // The new info replaces the old passes and is not merged with them; an empty dictionary leaves
    // no passes.
    m_listDierectDayPass.clear();
    for (const auto& [bigBookId, values] : info)
        m_listDierectDayPass.emplace_back(MakeShared<DataDirectDayPass>())->ParseInfo(bigBookId, values);
}

void DataCenterUser::ClearData() {
    // First, since the log is stored under the player's id.
    if (const auto log = BookLogCollection::Get(); log && m_iUserID != 0) log->OnReload();
    // A user id of 0 means that nobody is logged in; the return from the background and the error
    // count both test for it. With the first error time at 0, the next player's first error opens
    // a new window.
    m_iUserID = m_iIsTester = m_requestErrorCount = m_requestErrorFirstTime = 0;
    m_iFirstLoginLobby = m_iFirstReturnToLobby = -1;
    m_bCheckLoginIntoBook = false;
    m_sUserToken.clear();
    // Drops only the copies in memory. The saved settings stay, and the next use reads them again.
    m_bookCacheIndex.reset();
    m_bigBookCacheIndex.reset();
    // Either service may not exist when the data is cleared, so each is checked before it is
    // stopped.
    if (const auto hub = SimpleMsgDispatchCenter::Get()) hub->StopHeartBeat();
    if (const auto push = SocketClient::Get()) push->Quit("ClearData");
}

void DataCenterUser::OnLoginOut() {
    m_iGetLoginReward = 0;
    // Needs the login type of the session that is ending, so call it before that is overwritten. A
    // guest has no provider to sign out of and falls to the default.
    switch (ELoginType(m_iLoginType)) {
        case ELoginType::Apple:
            NativeSender::Get()->AppleLoginout();
            TATools::SendLoginOutAccount(BindAccountType::APPLE);
            break;
        case ELoginType::Google:
            Log::Info("google退出登录");
            NativeSender::Get()->NativeGoogleLogout();
            TATools::SendLoginOutAccount(BindAccountType::GOOGLE);
            break;
        case ELoginType::Facebook:
            Log::Info("fb退出登录");
            ThirdSDK::Get()->FBLoginout();
            TATools::SendLoginOutAccount(BindAccountType::FACEBOOK);
            break;
        default: break;
    }
}

} // namespace Zandrel
