/*
 * Turns an activity's texts into lists and answers questions about its time windows, progress and
 * images. `Init` has to run first, as the lists are empty until then; it also loads the player's
 * progress and award states. `GetProcess` and `UpdateAwardState` go through `CheckReset`, so a
 * change of day is applied before they touch the arrays, whereas the lookups by index change
 * nothing.
 */
#include "game/net/records/events/ActivityRecords.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/kernel/util/UtilTime.h"

namespace Zandrel {
namespace {

/// An empty text has no pieces.
List<std::string> Pieces(std::string_view text, std::string_view separator) {
    return text.empty() ? List<std::string>() : Strings::Split(text, separator);
}

/// A piece that is no number reads 0; an empty text reads as zeros, one for each entry.
List<int> Integers(std::string_view text, std::size_t entries) {
    if (text.empty()) return List<int>(entries, 0);
    // From here the text alone sets the length: "4,x" gives 4 and 0, whatever `entries` says.
    List<int> values;
    for (const auto& piece : Strings::Split(text, ',')) values.push_back(Numbers::ParseInt(piece).value_or(0));
    return values;
}

const std::string& At(const List<std::string>& list, int index) {
    // A miss must return a reference too, so the empty text has to outlive the call.
    static const std::string none;
    return index >= 0 && index < int(list.size()) ? list[index] : none;
}

std::string UnlessZero(const std::string& text) {
    return text == "0" ? std::string() : text;
}

} // namespace

void DataCustomActivity::Init(const DataUserCustomActivity* userCustomActivity,
                              const DataCustomExtendConfig* activeConfig) {
    m_param.clear();
    // Entries part at "##" before their fields part at "#": "1#2##3" gives {1, 2} and {3}. Cutting
    // at "#" first would lose the borders between entries.
    for (const auto& entry : Pieces(param, "##")) m_param.push_back(Strings::Split(entry, "#"));
    images = Strings::Split(image, ',');
    notes = Strings::Split(note, ',');
    extendParams = Pieces(extendParam, "#");
    m_processArray = Integers(userCustomActivity ? userCustomActivity->process : "", m_param.size());
    m_awardStateArray = Integers(userCustomActivity ? userCustomActivity->getAward : "", m_param.size());
    // Loading counts as a reset, so the values just read stay until the date changes.
    lastResetTime = UtilTime::GetServerTime();
}

bool DataCustomActivity::IsValid() const {
    const int now = UtilTime::GetServerTime();
    return startTime <= now && now <= endTime;
}

bool DataCustomActivity::IsShow() const {
    const int now = UtilTime::GetServerTime();
    return showTime <= now && now <= hideTime;
}

const List<int>& DataCustomActivity::GetProcess() {
    CheckReset();
    return m_processArray;
}

void DataCustomActivity::UpdateAwardState(int index) {
    // Reset first, or a reset already due would later wipe the increment made here.
    CheckReset();
    if (index >= 0 && index < int(m_awardStateArray.size())) ++m_awardStateArray[index];
}

void DataCustomActivity::CheckReset() {
    if (resetType != 1) return;
    const int now = UtilTime::GetServerTime();
    if (UtilTime::GetAbsDaysDifference(now, lastResetTime) < 1) return;
    m_processArray.assign(m_param.size(), 0);
    m_awardStateArray.assign(m_param.size(), 0);
    lastResetTime = now;
}

std::string DataCustomActivity::GetImageName(int index) const {
    return UnlessZero(At(images, index));
}

std::string DataCustomActivity::GetNote(int index) const {
    return UnlessZero(At(notes, index));
}

std::string DataCustomActivity::GetExtendParams(int index) const {
    return At(extendParams, index);
}

} // namespace Zandrel
