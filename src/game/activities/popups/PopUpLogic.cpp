/*
 * Decides when a pop-up check is due and remembers when its window last showed. Classes enter a
 * shared factory table by name, and Create builds one from it; Init then copies the row and reads
 * the stored time back. MatchPopType filters by scene, then player type, then frequency, and
 * UpdatePopUpTime writes the time that the next frequency test reads.
 */
#include "game/activities/popups/PopUpLogic.h"

#include <chrono>

#include "game/activities/EPopUpType.h"
#include "game/config/lobby/ConfigPopUp.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

// The table is built on first use, since REGISTER_POPUP_CHECK fills it from static initialisers,
// whose order across source files is not fixed.
Dict<std::string, PopUpLogic::Factory>& Factories() {
    static Dict<std::string, PopUpLogic::Factory> factories;
    return factories;
}

std::chrono::year_month_day UtcDate(int stamp) {
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(UtilTime::GetDaysDifference(stamp, 0))));
}

} // namespace

std::unique_ptr<PopUpLogic> PopUpLogic::Create(const std::string& className) {
    const auto* factory = Factories().Find(className);
    return factory ? (*factory)() : nullptr;
}

bool PopUpLogic::Register(std::string_view className, Factory factory) {
    Factories().GetOrAdd(std::string(className)) = factory;
    return true;
}

void PopUpLogic::Init(const ConfigPopUpFunction& row) {
    popUpType = row.functionType;
    popId = row.functionId;
    popUpFrequecy = EPopUpFreqency(row.GetFrequency(0));
    frequencyParam = row.GetFrequency(1);
    for (const int scene : row.popupScene) popUpTypes.push_back(EPopUpType(scene));
    // Needs popUpType and popId set first, as the setting's key is formed from them.
    InitUpDateTime();
    SetPopUpUserType();
}

void PopUpLogic::PopUp(Action<> callback, Action<> successCallBack, Action<> interruptCallBack, EPopUpType type) {
    callback();
}

std::string PopUpLogic::GetUpdateTimePath() const {
    return Format("{}_{}_{}", ISavedPrefs::popupTime, popUpType, popId);
}

void PopUpLogic::SetPopUpUserType() {
    userTypes.push_back(EUserType::All);
}

void PopUpLogic::InitUpDateTime() {
    popupTime = ISavedPrefs::GetInt(GetUpdateTimePath(), 0, true);
}

bool PopUpLogic::MatchPopType(EPopUpType type, EUserType userType) const {
    if (!popUpTypes.Contains(type)) return false;
    if (!userTypes.Contains(EUserType::All) && !userTypes.Contains(userType)) return false;
    return CheckPopUpFrequency();
}

bool PopUpLogic::CheckPopUpFrequency() const {
    const int now = UtilTime::GetServerTime();
    bool due = false;
    switch (popUpFrequecy) {
        case EPopUpFreqency::Every: due = true; break;
        case EPopUpFreqency::XDay: due = UtilTime::GetAbsDaysDifference(now, popupTime) >= frequencyParam; break;
        case EPopUpFreqency::Once: due = popupTime == 0; break;
        // With a parameter of 15 and a last showing on 15 May, 15 June is due; once shown, the
        // same month and year block it for the rest of that day. A parameter of 31 skips the
        // shorter months.
        case EPopUpFreqency::MonthDay: {
            const auto today = UtcDate(now);
            const auto shown = UtcDate(popupTime);
            due = unsigned(today.day()) == unsigned(frequencyParam) &&
                  (today.year() != shown.year() || today.month() != shown.month());
            break;
        }
        default: break;
    }
    Log::Info("检查{}-{}弹出频率={}", popId, popUpType, due);
    return due;
}

void PopUpLogic::UpdatePopUpTime() {
    popupTime = UtilTime::GetServerTime();
    ISavedPrefs::SetInt(GetUpdateTimePath(), popupTime, true);
}

} // namespace Zandrel
