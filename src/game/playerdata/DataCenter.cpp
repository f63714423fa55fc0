/*
 * Owns the parts of the player model and gives short access to them, answers questions about
 * language names from one table, and handles the app's pauses. Going to the background stops game
 * time and notes when; coming back either resumes the logs, notifications and connections or,
 * after a long absence, reloads the game. The parts are created in the constructor, which the
 * accessors at the end rely on.
 */
#include "game/playerdata/DataCenter.h"

#include "game/activities/DataCenterActivity.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/config/WorldParam.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookLogCollection.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/net/push/SocketClient.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/NativeSender.h"
#include "game/platform/NotificationManager.h"
#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/social/comments/DataCenterComment.h"

namespace Zandrel {
namespace {

// One row for each known language, so that a new language is added in one place. The names are
// literals, which lets the lookups hand out views and pointers without copying.
struct LanguageNames {
    ELanguageType language;
    const char* tag;
    const char* shortName;
    /// As the language names itself, as its toggle in the language window does.
    const char* name;
    /// Names its resources; empty for a language that has none.
    const char* resources;
    const char* code;
};

constexpr LanguageNames Languages[] = {
    {ELanguageType::EN, "EN", "ENG", "English", "en", "eng"},
    {ELanguageType::SP, "SP", "SPA", "Español", "sp", "spa"},
    {ELanguageType::FR, "FR", "FRA", "Français", "fr", "fra"},
    {ELanguageType::GE, "DE", "DEU", "Deutsch", "de", "deu"},
    {ELanguageType::PO, "PO", "POR", "Português", "po", "por"},
    {ELanguageType::IT, "EN", "", "", "", "ita"},
    {ELanguageType::RU, "RU", "RUS", "Русский", "ru", "rus"},
    {ELanguageType::ID, "ID", "IND", "Bahasa Indonesia", "en", "ind"},
};
// Used for a value with no row in the table. It has English's tag and code but no display name and
// no resources.
constexpr LanguageNames OtherLanguage{{}, "EN", "", "", "", "eng"};

const LanguageNames& NamesOf(ELanguageType language) {
    for (const LanguageNames& names : Languages)
        if (names.language == language) return names;
    return OtherLanguage;
}

// Fills the pattern with the language's resource name, or returns an empty string. With "_{}",
// Spanish gives "_sp" whatever the flag is; English and Indonesian, which share "en", give "_en"
// only if `namesEnglish` is set; Italian gives an empty string either way.
std::string ResourceName(ELanguageType language, bool namesEnglish, std::string_view pattern) {
    const std::string_view name = NamesOf(language).resources;
    return name.empty() || (name == "en" && !namesEnglish) ? "" : Format(pattern, name);
}

} // namespace

DataCenter::DataCenter()
    : m_dataCenterBook(MakeShared<DataCenterBook>()),
      m_dataCenterUser(MakeShared<DataCenterUser>()),
      m_dataCenterPhone(MakeShared<DataCenterPhone>()),
      m_dataCenterActivity(MakeShared<DataCenterActivity>()),
      m_dataCenterComment(MakeShared<DataCenterComment>()),
      m_dataCenterProp(MakeShared<DataCenterProp>()),
      m_dataLocalRecord(MakeShared<DataLocalRecord>()) {}

// Only these two parts are replaced; the user, phone, activity, prop and local record objects live
// on through a login.
void DataCenter::RenewForLogin() {
    m_dataCenterBook = MakeShared<DataCenterBook>();
    m_dataCenterComment = MakeShared<DataCenterComment>();
}

void DataCenter::SetSystemVersion(const std::string& version) {
    m_sSystemVersion = version;
    // The part after the last dot is cut off before the "V" and the other dots are removed.
    // Without any dot, `rfind` returns npos and `substr` keeps the whole text, so "V312" also
    // gives 312.
    m_intMainVersion =
        UtilString::StrToInt(UtilString::RemoveString(version.substr(0, version.rfind('.')), {"V", "."}));
    Log::Info("m_sSystemVersion:{} m_intMainVersion:{}", m_sSystemVersion, m_intMainVersion);
}

std::string DataCenter::GetLanguage(ELanguageType languageId) {
    return NamesOf(languageId).tag;
}

std::string DataCenter::GetLanguageShortName(ELanguageType languageId) {
    return NamesOf(languageId).shortName;
}

std::string DataCenter::GetLanguageName(ELanguageType languageId) {
    return NamesOf(languageId).name;
}

std::string DataCenter::GetLanguage2LastName(ELanguageType languageId, bool bENSuffix) {
    return ResourceName(languageId, bENSuffix, "_{}");
}

std::string DataCenter::GetLanguageFolderName(ELanguageType languageId, bool bENSuffix) {
    return ResourceName(languageId, bENSuffix, "{}/");
}

std::string DataCenter::GetLanguageCode(ELanguageType language) {
    return NamesOf(language).code;
}

std::string DataCenter::GetUuid() const {
    return m_dataCenterPhone->m_phoneInfoData.uuid;
}

std::string DataCenter::GetCountryCode() const {
    return m_dataCenterPhone->m_phoneInfoData.countryCode;
}

// The language of the device as the host reported it, unlike the static overload, which looks up
// the code of a given game language.
std::string DataCenter::GetLanguageCode() const {
    return m_dataCenterPhone->m_phoneInfoData.languageCode;
}

int DataCenter::GetVersionCode() const {
    return m_dataCenterPhone->m_phoneInfoData.versionCode;
}

void DataCenter::OnPause(bool pause) {
    // Without the native bridge, pauses are ignored altogether and game time keeps running.
    if (!NativeSender::Get()) return;
    if (pause)
        EnterBackground();
    else
        LeaveBackground();
}

void DataCenter::EnterBackground() {
    BookLogCollection::Get()->OnAppPause();
    const auto level = LevelStartor::Get();
    // The book log has been told by now, but in the login scene, or before any scene exists, time
    // is not stopped and no pause time is noted.
    if (!level || level->domain == EDomain::Login) return;
    Time::SetScale(0);
    // Real time, because scaled time stands still while the scale is 0.
    m_pauseTime = Time::Real();
}

void DataCenter::LeaveBackground() {
    if (const auto ads = GoogleAdMobController::Get()) ads->DelayHandleVaroAds();
    // Done before the early returns below, so that time runs again for a player who is not logged
    // in and before a reload.
    Time::SetScale(1);
    if (m_dataCenterUser->m_iUserID == 0) return;

    // The parameter is in minutes. With 30, an absence of exactly 30 minutes already reloads.
    const double reloadAfter = double(WorldParam("PAUSE_RELOAD_TIME", 30)) * UtilTime::MINUTE_SECOND;
    if (Time::Real() - m_pauseTime >= reloadAfter) {
        LoginLogic::Get()->Reload();
        // A reload takes the place of the steps below, so the heartbeat and the push connection
        // are not resumed for the old session.
        return;
    }
    BookLogCollection::Get()->OnAppResume();
    NotificationManager::Instance().UpdateWhenReturnGame(false);
    SocketClient::Get()->BackGame();
    SimpleMsgDispatchCenter::Get()->StartHeartBeat();
}

// These accessors look the part up at each call, so calling them again after a login gives the new
// object. They dereference without a check and need DataCenter to exist.
DataCenterUser& UserData() {
    return *DataCenter::Get()->m_dataCenterUser;
}

DataCenterBook& BookData() {
    return *DataCenter::Get()->m_dataCenterBook;
}

DataCenterProp& PropData() {
    return *DataCenter::Get()->m_dataCenterProp;
}

DataLocalRecord& LocalRecord() {
    return *DataCenter::Get()->m_dataLocalRecord;
}

} // namespace Zandrel
