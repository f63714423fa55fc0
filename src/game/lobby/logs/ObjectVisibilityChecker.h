#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Zandrel {

/// Tells a book card when it comes into view and when it leaves it, so that it can log a show entry each time it is
/// seen. It checks every `mCheckInterval` seconds once armed, and not while its list bounces or the lobby has paused
/// the checks.
class ObjectVisibilityChecker : public Component {
public:
    void SetReady(bool ready) { isReady = ready; }
    bool GetWasVisibleLastFrame() const { return mWasVisibleLastFrame; }

    Signal<bool> OnVisibilityChangedEvent;
    /// Moves a scrolled list back to its start when the card is made inside it.
    bool isResetPos = true;
    FIELDS(ObjectVisibilityChecker, isResetPos)

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    bool IsVisible() const;
    bool IsBouncing() const;

    Ref<ScrollView> mScrollRect;
    Ref<Node> mViewport, mScrollContent;
    float mCheckInterval = 0.05f;
    float mTimeSinceLastCheck = 0;
    bool mWasVisibleLastFrame = false;
    bool isReady = false;
};

} // namespace Zandrel
