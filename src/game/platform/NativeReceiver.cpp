/*
 * Turns the host's text messages into calls on the game: sign-ins, device data, links, pictures
 * and permissions. `Receive` looks up the method by its name, and each method parses its own small
 * format and falls back to an old value, a log line or no action when the text does not fit.
 * Results go to the login, to the shared player and phone data, or to a callback that the asker
 * has set beforehand. Because answers arrive at their own time, several methods first check which
 * scene is running or whether a player is signed in.
 */
#include "game/platform/NativeReceiver.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/platform/account/AccountBinding.h"
#include "game/platform/account/StoredAccounts.h"
#include "game/platform/analytics/AnalyticsPackage.h"
#include "game/platform/notify/UIDevicePermissionsAccessWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/reader/BookHelperLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

namespace {

constexpr int NoLanguage = -1;
constexpr int HostLogLevel = 5;
constexpr auto ChosenPhoto = "ClipPhoto/photo0.jpg";

// "0#12#ab" gives the id 12 and the key ab. A reported failure and damaged text both give nothing,
// so a caller that must tell them apart looks at the text again.
std::optional<AccountPair> ParseSignIn(const std::string& text) {
    const List<std::string> parts = Strings::Split(text, '#');
    if (parts.Count() < 3 || parts[0] != "0") return std::nullopt;
    return AccountPair{parts[1], parts[2]};
}

/// "a=1&b=2". Of a repeated name the first counts.
Dict<std::string, std::string> ParsePairs(const std::string& text) {
    Dict<std::string, std::string> pairs;
    for (const std::string& piece : Strings::Split(text, '&')) {
        const List<std::string> parts = Strings::Split(piece, '=');
        // A piece must split into exactly two parts: "a=1=2" is skipped with a warning, and the
        // other pairs still count.
        if (parts.Count() == 2)
            pairs.TryAdd(parts[0], parts[1]);
        else
            Log::Warning("\"{}\" is not a name with a value", piece);
    }
    return pairs;
}

bool IsIn(EDomain domain) {
    // There may be no level yet, and then the answer is false for any domain.
    return LevelStartor::Get() && LevelStartor::Get()->domain == domain;
}

/// Opens a book, for "book", or its details, for "bookInfo". False when nothing opened.
bool OpenLinkedBook(const std::string& kind, const std::string& id, EBookLinkPage bookPage, EBookLinkPage detailPage) {
    const int bookId = Numbers::ParseInt(id).value_or(0);
    // Zero stands for no book, so text that is not a number and a plain "0" are refused alike.
    if (bookId == 0 || (kind != "book" && kind != "bookInfo")) return false;
    const Ref<BookHelperLogic> books = LogicMgr::Get()->m_BookHelperLogic;
    kind == "book" ? books->IntoBook(bookId, EnumName(bookPage)) : books->IntoBookInfo(bookId, EnumName(detailPage));
    return true;
}

// The answer may come when the interface or the window is gone, or while the window is hidden.
// Callers store the new state first, so nothing is lost when no one is told.
void TellExplainer(bool granted) {
    if (!UI::Get()) return;
    const auto explainer = UI::Get()->FindWindow<UIDevicePermissionsAccessWindow>();
    if (explainer && explainer->IsVisible()) explainer->HandlePermissionChanged(granted);
}

DataCenterPhone& Phone() {
    return *DataCenter::Get()->m_dataCenterPhone;
}

} // namespace

bool NativeReceiver::Receive(const std::string& method, const std::string& text) {
// The macro makes the name from the method itself, so renaming a method also changes the message
// it answers to. A new message needs an entry in the table as well as a method.
#define METHOD(Name) \
    { #Name, &NativeReceiver::Name }
    return HostBridge::Dispatch(
        this,
        {METHOD(GoogleLoginResult), METHOD(FacebookLoginResult), METHOD(FacebookShareResult), METHOD(DeviceInfo),
         METHOD(UpdateFireBaseToken), METHOD(GetCdnIP), METHOD(SetDeepLink), METHOD(PushDeepLink),
         METHOD(OnLocalNotificationAction), METHOD(UploadPhoto), METHOD(UploadPhoto_iOS), METHOD(SystemShareResult),
         METHOD(LaunchInAppGradeSuccess), METHOD(NotificationsPermissionResponse), METHOD(AppTrackPermissionResponse),
         METHOD(IdfaTrack), METHOD(CheckStorageManagerBack), METHOD(LogInfo), METHOD(LogError)},
        method, text);
#undef METHOD
}

void NativeReceiver::GoogleLoginResult(const std::string& text) {
    const std::optional<AccountPair> pair = ParseSignIn(text);
    // Text that is neither a sign-in nor a "1#" failure is dropped before the flag is touched, so
    // a pending binding still waits for its real answer.
    if (!pair && !text.starts_with("1#")) return Log::Warning("googlelogin Callback Exception");
    // The flag is cleared as it is read: it covers one result, and the next one logs in again.
    if (std::exchange(isBindingGoogle, false))
        return pair ? AccountBinding::OnGoogleLoginSuccess(*pair) : AccountBinding::OnGoogleLoginFailed();

    // The order matters: `StartLogin` loads the saved type and then the pair stored for it, so
    // both must be in place. A failure logs in as a guest.
    if (pair) StoredAccounts::Store(ELoginType::Google, *pair);
    LoginLogic::SetLoginType(pair ? ELoginType::Google : ELoginType::Guest);
    LoginLogic::Get()->StartLogin();
}

void NativeReceiver::FacebookLoginResult(const std::string& text) {
    const std::optional<AccountPair> pair = ParseSignIn(text);
    // Unlike the Google result, damaged text is passed on as a failure, so the waiting login gets
    // an answer in either case.
    pair ? ThirdSDK::Get()->OnLogin(0, pair->id, pair->key) : ThirdSDK::Get()->OnLogin(1, "", "");
}

void NativeReceiver::FacebookShareResult(const std::string&) {
    ThirdSDK::Get()->OnShare();
}

void NativeReceiver::DeviceInfo(const std::string& text) {
    DataPhone& device = Phone().m_phoneInfoData;
    // The raw text is kept even if it cannot be read below; in that case the fields keep their
    // earlier values.
    Phone().m_sPhoneInfoJsonStr = text;
    // The content server's address is asked for first, and its answer must survive this one.
    const std::string cdnIP = device.cdnIP;
    try {
        device = Json::Read<DataPhone>(text);
    } catch (const JsonError& error) {
        Log::Error("The device information is damaged: {}", error.what());
    }
    device.platform = "ANDROID";
    if (device.cdnIP.empty()) device.cdnIP = cdnIP;

    // An id once saved wins over what the host sends, so the device keeps its identity from one
    // start to the next. Without one, the host's id is taken, or the analytics id if that is
    // empty, and saved.
    if (const std::string stored = ISavedPrefs::GetString(ISavedPrefs::PhoneImei, false); !stored.empty()) {
        device.uuid = stored;
    } else {
        if (device.uuid.empty()) device.uuid = AnalyticsPackage::Get()->GetDistinctId();
        ISavedPrefs::SetString(ISavedPrefs::PhoneImei, device.uuid, false);
    }
    // The language chosen in the game overrides the one the host reports for the device.
    if (const int language = ISavedPrefs::GetInt(ISavedPrefs::GameLanguage, NoLanguage, false); language != NoLanguage)
        device.languageCode = DataCenter::GetLanguageCode(ELanguageType(language));
    Log::Progress("#ERR# 合规指南");
    TATools::EnaleAllAutoTrack(device.uuid);
}

void NativeReceiver::UpdateFireBaseToken(const std::string& text) {
    const std::string before = std::exchange(UserData().m_sFireBaseToken, text);
    // The server is told only of a changed token and only once a player is signed in. Before that,
    // the token just waits in the user data.
    if ((!before.empty() && before == text) || UserData().m_iUserID < 1) return;
    DataCenter::Get()->m_haveSendFireBaseToken = false;
    HttpMsgReq::SendUpdateFireBaseTokenReq();
}

void NativeReceiver::GetCdnIP(const std::string& text) {
    Phone().m_phoneInfoData.cdnIP = text;
}

void NativeReceiver::SetDeepLink(const std::string& text) {
    const Dict<std::string, std::string> pairs = ParsePairs(text);
    // Writes a field only if the text holds a number for it, and says whether it did. "type=x"
    // leaves the type as it was.
    const auto take = [&](std::string_view name, int& field) {
        const std::optional<int> number = Numbers::ParseInt(pairs.Get(name));
        field = number.value_or(field);
        return number.has_value();
    };
    DataCenterUser& user = UserData();
    take("type", user.m_iDeepLinkType);
    take("OldBack", user.m_iDeepLinkOldBack);
    // Without a book the link ends here: its type and `OldBack` are kept, but nothing is saved and
    // nothing reloads.
    if (!take("BookId", user.m_iDeepLinkBookId)) return;
    ISavedPrefs::SetInt(DeepLinkBookKey, user.m_iDeepLinkBookId, false);

    // After the reload the login's decision opens the book. The guide takes it over instead.
    const bool isPlaying = IsIn(EDomain::Lobby) || IsIn(EDomain::BookReader) || IsIn(EDomain::Wardrobe);
    if (isPlaying && !UI::Get()->FindWindow("UINewUserGuildWindow")) LoginLogic::Get()->Reload();
}

void NativeReceiver::PushDeepLink(const std::string& text) {
    const List<std::string> parts = Strings::Split(text, '&');
    // Heard only in the lobby. In any other scene the message is dropped and not kept for later.
    if (parts.Count() < 2 || !IsIn(EDomain::Lobby)) return;
    // The click is counted only if something opened, so "book&x" leaves no trace in the
    // statistics.
    if (OpenLinkedBook(parts[0], parts[1], EBookLinkPage::DeepLink, EBookLinkPage::DeepLinkDetail))
        TATools::SendLocalPushClick();
}

void NativeReceiver::OnLocalNotificationAction(const std::string& text) {
    if (text.empty()) return Log::Error("The notification's text could not be parsed");
    const Dict<std::string, std::string> pairs = ParsePairs(text);
    // If the text names both, "book" wins. With neither, the message ends at the next line.
    const std::string kind = pairs.Contains("book") ? "book" : "bookInfo";
    if (!pairs.Contains(kind)) return;
    OpenLinkedBook(kind, pairs[kind], EBookLinkPage::Push, EBookLinkPage::PushDetail);
    // Counted whether or not the id could be opened, unlike in `PushDeepLink`.
    TATools::SendLocalPushClick();
}

void NativeReceiver::SetUploadPhotoCallback(Action<const std::string&> callback) {
    m_uploadPhotoCallback = std::move(callback);
}

// The part before "_###_" tells whether a picture was chosen, and without that mark the whole text
// is judged. Case and outer spaces do not matter. Anything but "true" is logged, and the asker
// hears nothing.
void NativeReceiver::UploadPhoto(const std::string& text) {
    if (!Strings::EqualsIgnoreCase(Strings::Trim(text.substr(0, text.find("_###_"))), "true"))
        return Log::Error("UploadPhotoAction TryParse Failed");
    m_uploadPhotoCallback(Util::ImgToBase64String(Files::Join(Paths::Data(), ChosenPhoto)));
}

// Here the text is the picture's path, read as relative to the data folder, so one leading slash
// is cut off.
void NativeReceiver::UploadPhoto_iOS(const std::string& text) {
    const std::string name = text.starts_with('/') ? text.substr(1) : text;
    // Checked before joining, because a name such as "../x" would otherwise lead out of the data
    // folder. The asker is then given empty text, so it does not wait in vain.
    if (Files::StaysInside(name))
        return m_uploadPhotoCallback(Util::ImgToBase64String(Files::Join(Paths::Data(), name)));
    Log::Error("The chosen picture lies outside the data folder");
    m_uploadPhotoCallback("");
}

void NativeReceiver::SystemShareResult(const std::string&) {}

void NativeReceiver::LaunchInAppGradeSuccess(const std::string&) {
    ISavedPrefs::SetInt(ISavedPrefs::GoogleGradeTime, UtilTime::GetServerTime(), false);
}

void NativeReceiver::NotificationsPermissionResponse(const std::string& text) {
    // Text that is not a number leaves the status as it was. The switch below is compared afresh
    // each time, so the same text turns it off.
    Phone().mNotificationStatus = Numbers::ParseInt(text).value_or(Phone().mNotificationStatus);
    Phone().m_bSystemNotifySwitch = text == Concat(ENotifyPermissionsResult::GRANTED);
    TellExplainer(Phone().m_bSystemNotifySwitch);
}

void NativeReceiver::AppTrackPermissionResponse(const std::string& text) {
    Phone().m_bSystemTrackingSwitch = text == Concat(EATTrackingStatus::Authorized);
    TellExplainer(Phone().m_bSystemTrackingSwitch);
}

void NativeReceiver::IdfaTrack(const std::string& text) {
    Log::Info("IdfaTrack: {}", text);
}

void NativeReceiver::CheckStorageManagerBack(const std::string& text) {
    // The text goes on unchanged, and the action stays set, so a later answer reaches the same
    // asker until another one replaces it.
    OnCheckStorageManagerBack(text);
}

void NativeReceiver::LogInfo(const std::string& text) {
    Log::Warning(text);
    HttpMsgReq::SendClientErrorReq(text, "Client", "Android", "", HostLogLevel);
}

void NativeReceiver::LogError(const std::string& text) {
    Log::Warning(text);
}

} // namespace Zandrel
