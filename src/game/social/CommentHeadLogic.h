#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The head pictures beside comments.
// TODO(social): idle.
class CommentHeadLogic : public Object {};

} // namespace Zandrel
