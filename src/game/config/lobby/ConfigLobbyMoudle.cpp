/*
 * Works out which modules the home page has for a player, and in which order. LinkInfo derives a
 * module's enums from its cells, and the other methods rely on them. FindMoudles takes the country
 * rows that fit the player's registration country and account day, sorts them, and fetches the
 * module each one names. It applies neither ShowDayOfWeek nor IsEnable, so its list may hold
 * modules with nothing to show today.
 */
#include "game/config/lobby/ConfigLobbyMoudle.h"

#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

constexpr std::string_view DefaultCountry = "default";
constexpr std::string_view TextKeyMark = "^";

} // namespace

void ConfigLobbyMoudle::LinkInfo() {
    ConfigRowAutoParse::LinkInfo();
    moudleType = ParseEnum<MoudleType>(style, true).value_or(MoudleType::None);
    // A style that names no type may still be a type's number, such as "3" for Cover. A number
    // outside 1 to 9 is logged and leaves None.
    if (moudleType == MoudleType::None) {
        if (const int number = Cells::ToInt(style); number > 0 && number <= int(MoudleType::MegaBanner))
            moudleType = MoudleType(number);
        else
            Log::Error(Format("错误的banner类型 {} in lobby_moudle row {}", style, id));
    }
    moudle = ParseEnum<MoudleName>(moudleId, false).value_or(MoudleName::Custom);
    // The first test that holds decides, so a row with both system and custom activities counts as
    // SystemActivity. This must follow the line that sets moudle, which IsCategory reads.
    if (IsBookMoudle())
        functionType = MoudleFunctionType::Book;
    else if (IsSystemActivity())
        functionType = MoudleFunctionType::SystemActivity;
    else if (IsCustomActivity())
        functionType = MoudleFunctionType::CustemActivity;
    else if (IsCategory())
        functionType = MoudleFunctionType::Category;
    else if (IsFunctions())
        functionType = MoudleFunctionType::Function;
    else if (IsGift())
        functionType = MoudleFunctionType::Gift;
    else
        functionType = MoudleFunctionType::None;
}

List<int> ConfigLobbyMoudle::GetMoudleExtendIds() const {
    if (IsFunctions() || IsCategory()) return functions;
    if (IsSystemActivity()) return systemActivitys;
    if (IsCustomActivity()) return customActivitys;
    if (IsGift()) return genrateGifts;
    return {};
}

// Returns a reference into this row, so it must not outlive the row. The gifts are the last resort
// even when empty.
const List<int>& ConfigLobbyMoudle::ImageIds() const {
    // Custom activities come first here, unlike in the list of ids.
    if (IsCustomActivity()) return customActivitys;
    if (IsSystemActivity()) return systemActivitys;
    if (IsFunctions() || IsCategory()) return functions;
    return genrateGifts;
}

std::string ConfigLobbyMoudle::GetImageName(int entryId) const {
    const List<int>& ids = ImageIds();
    // Pictures pair with ids by position: with ids 11, 12 and pictures "a", "b", entry 12 gets
    // "b". If the counts differ no pairing can be relied on, so there is no picture at all.
    if (functionImgs.empty() || ids.Count() != functionImgs.Count()) return "";
    const int index = ids.IndexOf(entryId);
    return index < 0 ? "" : functionImgs[index];
}

std::string ConfigLobbyMoudle::GetTitle() const {
    if (title.empty()) return "";
    // Only a title that begins with the mark is a text key; others are shown as written.
    return title.starts_with(TextKeyMark) ? Text(title) : title;
}

int ConfigLobbyMoudle::TodayOfWeek() {
    return UtilTime::GetWeekEx(UtilTime::ConvertToUtcDateTime(UtilTime::GetServerTime()).DayOfWeek());
}

bool ConfigLobbyMoudle::ShowDayOfWeek() const {
    // An empty list means every day; 1 and 7 mean Monday and Sunday.
    return showDay.empty() || showDay.Contains(TodayOfWeek());
}

bool ConfigLobbyMoudle::IsEnable() const {
    const FeatureCalls& lobby = FeatureCalls::Get();
    if (IsBookMoudle()) return lobby.bookModuleEnabled(*this);
    if (IsSystemActivity() || IsCustomActivity() || IsGift()) {
        const EFuncType kind = IsSystemActivity() ? EFuncType::SystemActivity
                               : IsGift()         ? EFuncType::GeneralGift
                                                  : EFuncType::CustomActivity;
        // One entry with a banner is enough to show the module.
        return GetMoudleExtendIds().Any([&](int entryId) { return lobby.lobbyHasBanner(kind, entryId); });
    }
    // Reached only without activities or gifts. Categories and functions need no banner, and a row
    // that is neither stays hidden.
    return IsCategory() || IsFunctions();
}

void ConfigLobbyMoudleCountry::LinkInfo() {
    ConfigRowAutoParse::LinkInfo();
    // Split once here, so that Match compares whole codes. An empty cell matches no country, not
    // even the default.
    countrys = country.empty() ? List<std::string>() : UtilString::SplitStr2Arr(country, ',');
}

bool ConfigLobbyMoudleCountry::Match(std::string_view countryCode, int day) const {
    // Both ends count: lifeDay 2 with maxLifeDay 7 fits days 2 to 7.
    return countrys.Contains(std::string(countryCode)) && lifeDay <= day && (maxLifeDay == 0 || day <= maxLifeDay);
}

bool ConfigLobbyMoudleCountry::MatchDefault(int day) const {
    return Match(DefaultCountry, day);
}

int ConfigLobbyMoudleCountryList::GetLifeDay() {
    return UtilTime::GetDaysDifference(UtilTime::GetServerTime(), UserData().m_iRegDate) + 1;
}

std::string ConfigLobbyMoudleCountryList::GetUserCountry() {
    return UserData().m_RegCountry;
}

List<Shared<ConfigLobbyMoudleCountry>> ConfigLobbyMoudleCountryList::FindLobbyMoudle() const {
    return FindLobbyMoudle(GetUserCountry(), GetLifeDay());
}

List<Shared<ConfigLobbyMoudleCountry>> ConfigLobbyMoudleCountryList::FindLobbyMoudle(std::string_view country,
                                                                                     int lifeDay) const {
    auto rows = FindAll([&](const ConfigLobbyMoudleCountry& row) { return row.Match(country, lifeDay); });
    // Also taken when the country has rows, but none for this day: if they all end at day 7, day 8
    // gets the default rows.
    if (rows.empty()) rows = FindAll([&](const ConfigLobbyMoudleCountry& row) { return row.MatchDefault(lifeDay); });
    return rows;
}

List<Shared<ConfigLobbyMoudle>> ConfigLobbyMoudleList::FindMoudles(int version) const {
    constexpr int VersionWithOwnTable = 312;
    const auto& countries =
        version == VersionWithOwnTable ? Config::Get()->lobby_moudle_country_312 : Config::Get()->lobby_moudle_country;
    auto rows = countries->FindLobbyMoudle();
    // A stable sort keeps rows of equal order in the sequence in which they were found.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    List<Shared<ConfigLobbyMoudle>> moudles;
    for (const auto& row : rows) {
        // A module named by two rows is listed twice.
        if (const auto moudle = FindLobbyMoudle(row->moudle))
            moudles.push_back(moudle);
        else
            Log::Error(
                Format("Lobby country row {} names the module {}, which lobby_moudle lacks", row->id, row->moudle));
    }
    return moudles;
}

} // namespace Zandrel
