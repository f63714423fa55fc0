#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The exclusive offer and its countdown.
// TODO(shop): idle.
class ExclusiveGiftLogic : public SystemActivityLogic {
public:
    void ParseInfo(const std::string& json);
    void InitResetTime();
    void StartTimer();
    void Clear();
    /// The offer may be shown now.
    bool IsEnable() const;
};

} // namespace Zandrel
