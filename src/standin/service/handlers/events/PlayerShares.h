#pragma once

#include "standin/service/handlers/Handler.h"

namespace Zandrel {
struct DataCustomActivity;
struct DataUserCustomActivity;
} // namespace Zandrel

/// What the timed events' games share: the operator's activity of a type, and the player's record of it, whose
/// `extendInfo` holds the player's share as the client reads it.
namespace Zandrel::Service::Events {

/// The activity of that type whose run (start to end) holds now, or null.
const DataCustomActivity* RunningOf(const Call& call, int type);
/// The one whose showing (show to hide) holds now, or null.
const DataCustomActivity* ShownOf(const Call& call, int type);
/// The one that a purchase paid now is for: the running one, else the one begun last, since the store takes the money
/// before the service pays, and an offer taken in its last minutes, or a receipt handed in at the next start, is paid
/// after its end. Null before any has begun.
const DataCustomActivity* PaidOf(const Call& call, int type);
/// The operator's activity of that id, whatever its times, or null once the operator has withdrawn it.
const DataCustomActivity* ListedOf(const Call& call, int actiId);
/// As `RunningOf` or `ShownOf`, refusing when there is none.
const DataCustomActivity& Require(const Call& call, int type, bool running = true);
/// The player's record of the activity, made empty on first use.
DataUserCustomActivity& RecordOf(Call& call, int actiId);

/// The note of the run that an event's pack was ordered in (`OrderNotes`).
constexpr std::string_view RunNote = "packRun";

/// The record's `extendInfo` as `Share`; one that is empty or does not read counts as a new one.
template <class Share>
Share ReadShare(const std::string& text) {
    if (text.empty()) return {};
    try {
        return Json::Read<Share>(text);
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace Zandrel::Service::Events
