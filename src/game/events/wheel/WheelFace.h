#pragma once

#include "engine/motion/Curve.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigWheelGift;
struct UserWheelRecord;

/// What the lucky wheel and the reading wheel share: eight cells every 45 degrees, cell c at 45 × c degrees
/// counter-clockwise from the pointer, and a turn of at least six full circles that brings the drawn cell under it.
/// The service draws the cell; the client only jitters where in the cell the pointer comes to rest.
namespace WheelFace {

constexpr int Cells = 8;
constexpr float CellDegrees = 45;
/// Six full turns.
constexpr float Rotate = 2160;
/// The pointer stops this far either side of the cell's middle, at most.
constexpr int MaxJitter = 20;
constexpr float SpinSeconds = 7;
/// How long the drawn cell glows before its reward shows.
constexpr float HighlightSeconds = 2.5f;

/// The cell of a prize number from 1; a number out of range wraps round.
int CellOf(int num);
/// The angle at which the wheel rests with that prize under the pointer, `jitter` being from −20 up to 20.
float StopAngle(int num, int jitter);
/// Where a new turn starts from: the wheel's angle taken into 0..360, so that it never turns back.
float StartAngle(float angle);
/// A jitter for the next stop.
int DrawJitter();

/// Turns the wheel from where it stands, the whole way, to rest with that prize under the pointer.
void Turn(const Ref<Node>& wheel, int num, const Curve& curve);

/// Each cell of the wheel (its children, in order, with "Icon", "TextNum" and a highlight as third child) shows the
/// first entry of its row's award.
void Fill(const Ref<Node>& wheel, const List<Shared<ConfigWheelGift>>& rows, int iconSize);
/// Lights one cell, or none for −1.
void Highlight(const Ref<Node>& wheel, int cell);

/// A prize record is listed for a day: at most 86399 seconds old.
bool IsRecent(int time, int now);
/// Adds the records of the last day to the list, then puts the newest first.
void AddRecent(List<UserWheelRecord>& list, const List<UserWheelRecord>& records, int now);

/// The free spin of the UTC day is due: the last one was before today's 00:00 UTC.
bool IsFreeSpinDue(int lastFreeTime, int now);

} // namespace WheelFace
} // namespace Zandrel
