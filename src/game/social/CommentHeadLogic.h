#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The head pictures beside comments. It keeps nothing of its own: the head panel's cache already holds every
/// author's head for as long as the game runs, so a table here would only hold copies.
class CommentHeadLogic : public Object {};

} // namespace Zandrel
