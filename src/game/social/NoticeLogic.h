#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The operator's notices.
// TODO(social): idle.
class NoticeLogic : public Object {};

} // namespace Zandrel
