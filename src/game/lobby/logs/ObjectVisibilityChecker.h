#pragma once

#include <optional>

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
    /// How many times the card's corners were measured against the screen.
    int GetCornerChecks() const { return mCornerChecks; }

    Signal<bool> OnVisibilityChangedEvent;
    /// Moves a scrolled list back to its start when the card is made inside it.
    bool isResetPos = true;
    FIELDS(ObjectVisibilityChecker, isResetPos)

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    /// Everything the corner test reads: the card's and the screen canvas's placements, and how their canvases map
    /// onto the screen. While it stays the same the answer does too, so a still lobby measures nothing.
    struct Placement {
        Affine card, screen;
        Rect cardRect, screenRect, cardView, screenView;
        Vec2 screenSize, cardPixels, screenPixels;
        const void *canvas = nullptr, *screenCanvas = nullptr;
        bool active = false;
        bool operator==(const Placement&) const = default;
    };
    std::optional<Placement> CurrentPlacement() const;
    bool IsVisible() const;
    bool IsBouncing() const;

    Ref<ScrollView> mScrollRect;
    Ref<Node> mViewport, mScrollContent;
    float mCheckInterval = 0.05f;
    float mTimeSinceLastCheck = 0;
    bool mWasVisibleLastFrame = false;
    std::optional<Placement> mMeasuredAt;
    int mCornerChecks = 0;
    bool isReady = false;
};

} // namespace Zandrel
