#pragma once

#include "game/support/GameTest.h"
#include "game/ui/UI.h"

namespace Zandrel {

/// A game in a scene with a window manager and no windows, and a finger. The scene opens nothing by itself, and admits
/// the windows of every other.
class WindowTest : public GameTest {
protected:
    void SetUp() override;

    /// Shows the window and lets it arrive.
    template <class T>
    static Ref<T> Show() {
        const Ref<T> window = UI::Get()->ShowWindow<T>();
        Settle();
        return window;
    }
    /// Runs for longer than a pop-up's motion takes.
    static void Settle();

    /// Real taps, on "WINDOW/id" or on a text or "^key". Each fails the test when nothing like that can be reached.
    static void Tap(std::string_view path);
    static void TapText(std::string_view text);
    static void PressBack();
    /// Whether a label on the screen contains the text, or has the "^key".
    static bool Shows(std::string_view text);
    static void SaveScreenshot(const std::string& file);
};

} // namespace Zandrel
