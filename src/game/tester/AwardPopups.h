#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The chapter's award pop-ups wait for a tap as a line does, so in auto-play mode All they end that wait the same
/// way: 0.3 s of game time after one comes to the top of the reading screen, the chapter's congratulation and the
/// shared reward window are claimed through their own buttons, the video offer is closed unwatched (a tester's run
/// must not spend an ad), and the rating question is put off. Nothing is credited here: each window does what a tap
/// on it does.
namespace AwardPopups {

/// Starts answering them on the console's root, once however often it is called; it stops when the mode leaves All.
void AnswerWhileAllPlays();

} // namespace AwardPopups
} // namespace Zandrel
