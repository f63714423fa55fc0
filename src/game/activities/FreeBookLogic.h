#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Books that are free for a time.
// TODO(activities): idle.
class FreeBookLogic : public CustomActivityLogic {
public:
    List<int> m_listFreeBooks;
};

} // namespace Zandrel
