#include "game/platform/TATools.h"

#include "engine/io/Settings.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookcaseLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/analytics/AnalyticsPackage.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel {

namespace {

constexpr int DataErrorLevel = 10;
constexpr auto DateTimeFormat = "yyyy-MM-dd HH:mm:ss";

// The reading context. Each number is stored under the prefix and its property's name.
constexpr auto ReadingPrefix = "reading_";
constexpr std::array ReadingNumbers{"book_id", "chapter_id", "script_id", "cmd_index"};
constexpr auto ReadingOptionKey = "reading_cmd_option";

/// The values of "update_state".
enum class EUpdateState { Ended, Fa, Ongoing };

EUpdateState UpdateStateOf(const DataOfficialBook& book) {
    if (book.m_iIsUpdate == EBookUpdateType::TheEnd) return EUpdateState::Ended;
    return book.isFa == 1 ? EUpdateState::Fa : EUpdateState::Ongoing;
}

void Send(std::string_view type, std::string_view eventName, const TATools::Properties& map) {
    try {
        if (const auto package = AnalyticsPackage::Get()) package->Send(type, eventName, map);
    } catch (const std::exception&) {
        const std::string now = UtilTime::ConvertToUtcDateTime(UtilTime::GetServerTime()).ToString();
        HttpMsgReq::SendClientErrorReq("The analytics data time is wrong time:" + now, "client", "", "",
                                       DataErrorLevel);
    }
}

} // namespace

const bool TATools::s_forgetsOnReset = Loop::Join(EPhase::Reset, ClearPopupWindowSource);

std::string TATools::APP_ID_OFFICIAL() {
    return Settings::Text("analyticsAppId");
}

std::string TATools::APP_TA_URL() {
    return Settings::Text("analyticsUrl");
}

void TATools::Init() {
    if (!AnalyticsPackage::Get()) Node::Create("TA")->Add<AnalyticsPackage>()->Start(GetAppId(), APP_TA_URL());
}

std::string TATools::GetAppId() {
    return APP_ID_OFFICIAL();
}

const std::string& TATools::MyVersion() {
    if (!myVersion.empty()) return myVersion;
    myVersion = DataGameParam::BUNDLE_VERSION_NUMBER;
    if (myVersion.size() > 3) myVersion = Strings::Replace(myVersion.substr(0, myVersion.size() - 2), "V", "");
    Log::Info("版本号:" + myVersion);
    return myVersion;
}

void TATools::EnaleAllAutoTrack(const std::string& deviceId) {
    Identify(deviceId.empty() ? AnalyticsPackage::Get()->GetDistinctId() : deviceId);
    AnalyticsPackage::Get()->EnableAutoTrack();
}

void TATools::Identify(const std::string& distinctId) {
    AnalyticsPackage::Get()->Identify(distinctId);
}

void TATools::Login(int userId) {
    AnalyticsPackage::Get()->Login(Concat(userId));
}

void TATools::Track(TAEventName event) {
    Send("track", EnumName(event), {});
}

void TATools::Track(TAEventName event, Properties map, const Properties& more) {
    for (const auto& [name, value] : more) map.Set(name, value);
    if (DataCenter::Get() && DataCenter::Get()->m_dataCenterUser) AddCommonProperties(map);
    Send("track", EnumName(event), map);
}

void TATools::AddCommonProperties(Properties& map) {
    const DataCenterUser& user = UserData();
    map.Set("coin", user.GetRMoney());
    map.Set("ticket", user.GetTicket());
    map.Set("diamond", user.GetDiamond());
    map.Set("user_name", user.m_sNickName);
    map.Set("current_language", EnumName(user.m_curLanguage.value()));
    map.Set("new_user", GetNewUser());
    map.Set("svr_time", ServerDateTime());
    map.Set("layer_tag", user.m_UserLayer);
    map.Set("#app_version", MyVersion());
}

void TATools::LuaTrack(TAEventName event, const Properties& map) {
    Send("track", EnumName(event), map);
}

void TATools::UserAdd(const Properties& map) {
    Send("user_add", "", map);
}

void TATools::UserSet(const Properties& map) {
    Send("user_set", "", map);
}

std::string TATools::GetNewUser() {
    const Ref<LogicMgr> logics = LogicMgr::Get();
    return logics && logics->m_BookcaseLogic && logics->m_BookcaseLogic->isNew == 1 ? "yes" : "no";
}

Json TATools::ServerDateTime() {
    return UtilTime::ConvertToUtcDateTime(UtilTime::GetServerTime()).ToString(DateTimeFormat);
}

Shared<DataOfficialBook> TATools::CurrentBook() {
    return DataCenter::Get() ? BookData().GetBookDataById(UserData().m_iCurBookId, true) : nullptr;
}

Shared<BookScriptCmd> TATools::CurrentCommand() {
    const Ref<BookScriptCmdMgr> interpreter = BookScriptCmdMgr::Current();
    return interpreter ? interpreter->GetCurCmd() : nullptr;
}

TATools::Properties TATools::GetBaseBookEvent(const std::string& bookName, int bookId) {
    return {{"book_name", bookName}, {"book_id", bookId}};
}

TATools::Properties TATools::PlaceInBook() {
    const Shared<DataOfficialBook> book = CurrentBook();
    Properties map = GetBaseBookEvent(book->m_sName, book->m_iId);
    map.Set("chapter_id", book->GetCurChapterId());
    map.Set("script_id", UserData().m_iCurScriptId);
    return map;
}

TATools::Properties TATools::GetBaseBookEvent(bool addBookType, bool addOption) {
    const Shared<DataOfficialBook> book = CurrentBook();
    if (!book) return {};
    Properties map = PlaceInBook();
    map.Set("update_state", int(UpdateStateOf(*book)));
    if (addBookType) map.Set("book_type", book->GetBookType());
    if (const Shared<BookScriptCmd> command = CurrentCommand(); addOption && command && command->IsSwitchModule())
        map.Set("option_id", static_cast<const BookScriptCmd_SwitchModule&>(*command).optionName());
    return map;
}

TATools::Properties TATools::GetAdEvent(const std::string& adType) {
    const List<std::string> inBook{AdType::VideoChapter, AdType::InterstitialAd, AdType::VideoChoiceOption};
    Properties map = inBook.Contains(adType) ? GetBaseBookEvent(true, false) : Properties();
    map.Set("video_type", adType);
    return map;
}

void TATools::SetPopupWindowSource(const std::string& source, const std::string& secondSource) {
    popupSourceDic = {{UI_SOURCE, source}};
    if (!secondSource.empty()) popupSourceDic.Set(UI_SECOND_SOURCE, secondSource);
}

void TATools::SetPopupWindowSource(GiftSource source, const std::string& secondSource) {
    SetPopupWindowSource(EnumName(source), secondSource);
}

void TATools::ClearPopupWindowSource() {
    popupSourceDic.clear();
}

void TATools::TrackBasePopupWindowEvent(TAEventName event, const std::string& actName, int goodsId) {
    if (!popupSourceDic.Contains(UI_SOURCE)) return;
    Properties map{{"act_name", actName},
                   {"goods_id", goodsId},
                   {"source", popupSourceDic[UI_SOURCE]},
                   {"second_source", popupSourceDic.Get(UI_SECOND_SOURCE)}};
    AddReadingContext(map, "cur_", "cur_choose_opt");
    Track(event, map);
}

void TATools::SetTAChargeInfo(int bookId, int chapterId, int scriptId, int cmdIndex, const std::string& optionName) {
    const std::array values{bookId, chapterId, scriptId, cmdIndex};
    for (std::size_t i = 0; i < values.size(); ++i)
        ISavedPrefs::SetInt(Concat(ReadingPrefix, ReadingNumbers[i]), values[i], true);
    ISavedPrefs::SetString(ReadingOptionKey, optionName, true);
}

void TATools::AddReadingContext(Properties& map, std::string_view prefix, std::string_view optionKey) {
    for (const char* name : ReadingNumbers)
        map.Set(Concat(prefix, name), ISavedPrefs::GetInt(Concat(ReadingPrefix, name), -1, true));
    map.Set(optionKey, ISavedPrefs::GetString(ReadingOptionKey, true));
}

} // namespace Zandrel
