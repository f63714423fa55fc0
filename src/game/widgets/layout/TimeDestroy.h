#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Removes its node `life` seconds after it is shown, or as soon as it is hidden.
class TimeDestroy : public Component {
public:
    /// Starts the life again.
    void Reset();
    void Delete();

    float life = 0;
    FIELDS(TimeDestroy, life)

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnFrame() override;

    float mLife = 0;
};

} // namespace Zandrel
