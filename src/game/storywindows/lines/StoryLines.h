#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// What the role and narration boards share.
namespace StoryLines {

/// A line shorter than this is typed slower, so that it takes about as long as one of this length.
constexpr int UsualLineLength = 80;
/// The time factor of a line whose script gives a speed is this over the speed.
constexpr float ScriptSpeedTime = 1.35f;
/// Below the board, the choices keep this far from a role's board; a narration board lets them come this close.
constexpr float RoleOptionGap = 19;
// The narrator's board has no fringe below its text for options to reach into, so they keep the role board's gap.
constexpr float NarratorOptionGap = RoleOptionGap;
/// A line more than this makes the lobby offer the collection afterwards.
constexpr int LinesBeforeCollect = 19;

/// Gives the window's tap catcher the action that runs before the story goes on.
void CatchTaps(const Ref<Node>& catcher, Action<> action);
/// Height over width of 1.5 or less: the boards are scaled down.
bool IsPadScreen();
/// A line has been read, for the battle pass.
void CountParagraph();
/// Counts the line toward the lobby's collection offer.
void CountLine();
/// The time factor for a line of this many UTF-16 units.
float TypingTime(int length);

} // namespace StoryLines
} // namespace Zandrel
