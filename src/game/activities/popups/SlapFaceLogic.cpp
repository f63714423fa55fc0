/*
 * Keeps the announcement list in the user data and filters it for the pop-ups. SetSlapFaceData
 * fills the list from its argument or from the settings; GetSlapFaceListByType then passes it
 * through type, period, daily tick and jump condition and sorts what is left. The small getters
 * and setters keep their values in ISavedPrefs, so the tick and the card position outlast the
 * window. The picture functions turn a picture's name into a path for the current language.
 */
#include "game/activities/popups/SlapFaceLogic.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigJump.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

/// How many characters of a picture's name are its language ending, as "_en".
constexpr size_t LanguageEndingLength = 3;

bool IsNoJump(const std::string& jump) {
    return jump.empty() || jump == "0" || jump == "1";
}

ELanguageType CurrentLanguage() {
    return DataCenter::Get() ? UserData().m_curLanguage.value() : ELanguageType::EN;
}

} // namespace

Ref<SlapFaceLogic> SlapFaceLogic::GetInstance() {
    return LogicMgr::Get() ? LogicMgr::Get()->faceLogic : Ref<SlapFaceLogic>();
}

void SlapFaceLogic::SetSlapFaceData(const std::string& slapFaceKey, const List<SlapFaceData>& images) {
    auto& list = UserData().slapFaceList;
    // Emptied first, so that a missing or unreadable stored list leaves no announcements rather
    // than the earlier ones.
    list.clear();
    if (slapFaceKey.empty()) {
        const std::string stored = ISavedPrefs::GetString(ISavedPrefs::SlapFaceData, true);
        if (stored.empty()) return;
        try {
            list = Json::Read<List<SlapFaceData>>(stored);
        } catch (const JsonError& error) {
            Log::Warning("The stored announcements do not read: {}", error.what());
        }
        return;
    }
    ISavedPrefs::SetString(ISavedPrefs::SlapFaceKey, slapFaceKey, true);
    ISavedPrefs::SetString(ISavedPrefs::SlapFaceData, Json::Write(images), true);
    list = images;
}

const List<SlapFaceData>& SlapFaceLogic::GetSlapFaceList() const {
    return UserData().slapFaceList;
}

List<SlapFaceData> SlapFaceLogic::GetSlapFaceListByType(int type) const {
    return GetShowSlapFaceData(GetSlapFaceList(), type);
}

List<SlapFaceData> SlapFaceLogic::GetShowSlapFaceData(const List<SlapFaceData>& list, int type) const {
    List<SlapFaceData> shown;
    for (const auto& data : list)
        if (data.slapFaceType == type && IsSlapFaceOnTime(&data) && IsSlapDataCanShow(data)) shown.push_back(data);
    // Stable, so entries with the same showOrder keep the order of the list.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.showOrder < b.showOrder; });
    return shown;
}

bool SlapFaceLogic::HasBigSlapFace() const {
    return showSlapFace && !GetSlapFaceListByType(BigType).empty();
}

bool SlapFaceLogic::HasSlapFace() const {
    return showSlapFace && !GetSlapFaceListByType(CardType).empty();
}

// Both ends of the period count as inside. Only cards heed the tick; a large announcement in its
// period passes whatever the tick says.
bool SlapFaceLogic::IsSlapFaceOnTime(const SlapFaceData* data) const {
    if (!data) return false;
    const int now = UtilTime::GetServerTime();
    if (now < data->startTime || now > data->endTime) return false;
    return data->slapFaceType == BigType || CheckSlapTodayShow();
}

// The second comma-separated part is the sign looked up in the jump table: "a,b,c" looks up "b". A
// jump with fewer parts or without a row is shown; a row with condition 1 needs m_DataUserCallBack
// to be set.
bool SlapFaceLogic::IsSlapDataCanShow(const SlapFaceData& data) const {
    if (IsNoJump(data.jump)) return true;
    const auto parts = Strings::Split(data.jump, ",");
    if (parts.size() < 2) return true;
    const auto jumps = Config::Get() ? Config::Get()->jump : nullptr;
    const auto row = jumps ? jumps->GetConfigJumpBySign(parts[1]) : nullptr;
    if (row && row->condition == 1) return bool(UserData().m_DataUserCallBack);
    return true;
}

// Compares text, not time: a stored value other than today's text, such as an empty one or the "0"
// written when the tick is taken off, lets the cards show. The tick thus lapses by itself when the
// device's date changes.
bool SlapFaceLogic::CheckSlapTodayShow() const {
    return GetSlapFaceTadayShow() != TodayText();
}

std::string SlapFaceLogic::GetSlapFaceTadayShow() const {
    return ISavedPrefs::GetString(slapFaceTodayShowKey, true);
}

void SlapFaceLogic::SetSlapFaceTodayShow(const std::string& date) {
    ISavedPrefs::SetString(slapFaceTodayShowKey, date, true);
}

int SlapFaceLogic::GetSlapIndex() const {
    return ISavedPrefs::GetInt(slapFaceIndexKey, -1, true);
}

void SlapFaceLogic::SetSlpaIndex(int index) {
    ISavedPrefs::SetInt(slapFaceIndexKey, index, true);
}

void SlapFaceLogic::SetBigSlapFaceTodayShow(int slapFaceId, const std::string& date) {
    ISavedPrefs::SetString(Format("{}{}", slapFaceTodayShowKey, slapFaceId), date, true);
}

std::string SlapFaceLogic::GetBigSlapFaceTodayShow(int slapFaceId) const {
    return ISavedPrefs::GetString(Format("{}{}", slapFaceTodayShowKey, slapFaceId), true);
}

void SlapFaceLogic::SetSlpaTimes(int slapFaceId, int times) {
    ISavedPrefs::SetInt(Format("{}{}", slapFaceTimeKey, slapFaceId), times, true);
}

int SlapFaceLogic::GetSlpaTimes(int slapFaceId) const {
    return ISavedPrefs::GetInt(Format("{}{}", slapFaceTimeKey, slapFaceId), 0, true);
}

// Stored ticks are compared with this text, so a change of the format makes a tick already set
// today stop matching.
std::string SlapFaceLogic::TodayText() {
    return UtilTime::ConvertToLocalDateTime(UtilTime::GetLocalTime()).ToString("dddd, MMMM d, yyyy");
}

// Two dots are refused anywhere in the name, so "a..b" fails as well. An empty name also fails,
// but without a log entry.
bool SlapFaceLogic::IsPlainName(std::string_view bgImg) {
    const bool plain = !bgImg.empty() && bgImg.find_first_of("/\\") == bgImg.npos && bgImg.find("..") == bgImg.npos;
    if (!plain && !bgImg.empty()) Log::Error("Refused an announcement picture that leads out of its folder: {}", bgImg);
    return plain;
}

// Replaces the last three characters by the current language's ending: "spring_en" keeps "spring".
// A name of three characters or fewer keeps nothing, and the file name is then the ending alone.
std::string SlapFaceLogic::GetMulLanImageName(const std::string& bgImg) {
    if (!IsPlainName(bgImg)) return "";
    const ELanguageType language = CurrentLanguage();
    const std::string stem =
        bgImg.size() > LanguageEndingLength ? bgImg.substr(0, bgImg.size() - LanguageEndingLength) : "";
    const std::string name = stem + DataCenter::GetLanguage2LastName(language, true);
    if (language == ELanguageType::EN) return "lobby/slapface/" + name;
    return "lobby/slapface/" + Strings::ToLower(EnumName(language)) + "/" + name;
}

std::string SlapFaceLogic::PeriodText(const SlapFaceData& data) {
    constexpr auto format = "yyyy.MM.dd";
    return UtilTime::ConvertToLocalDateTime(data.startTime).ToString(format) + "-" +
           UtilTime::ConvertToLocalDateTime(data.endTime).ToString(format);
}

} // namespace Zandrel
