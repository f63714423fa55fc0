/*
 * Plays the game blindly with pseudo-random taps, drags, back presses and typed text, looking for
 * screens that stop responding. Each round makes one input, runs frames for a random pause, then
 * compares the visible node tree with the round before. All choices draw from one generator seeded
 * by the script.
 */
#include <random>

#include "engine/gfx/InputQueue.h"
#include "engine/gfx/Screen.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive {
namespace {

/// A screen is a dead end when this many inputs in a row, and a long wait after them, change nothing on it.
constexpr int InputsWithoutChange = 150;
constexpr float LongestPause = 0.4f;

class Monkey {
public:
    Monkey(Driver& driver, int seed) : m_driver(driver), m_random(seed) {}

    void Run(int inputs) {
        for (int i = 0; i < inputs; ++i) {
            Act();
            m_driver.RunSeconds(Share() * LongestPause);
            if (Loop::IsQuitRequested()) return m_driver.EndLife(Ending::EKind::Restart);
            CheckProgress();
        }
    }

private:
    // Steps of a thousandth from 0 to 0.999, never 1. The raw engine output is fixed by the C++
    // standard, unlike that of the library distributions, so a seed gives the same numbers
    // everywhere.
    float Share() { return static_cast<float>(m_random() % 1000) / 1000; }
    Vec2 Anywhere() { return Screen::Size() * Vec2{Share(), Share()}; }

    void Act() {
        const float roll = Share();
        // A roll of 0.92 passes the tap and drag bounds and presses back; 0.94 and above types.
        if (roll < 0.5f) {
            const List<Ref<Node>> controls = Sight::Controls();
            m_driver.TapAt(controls.empty() ? Anywhere() : Sight::PointOf(*controls[m_random() % controls.size()]));
        } else if (roll < 0.8f) {
            m_driver.TapAt(Anywhere());
        } else if (roll < 0.9f) {
            // Drawn in its own statement because the evaluation order of call arguments is
            // unspecified, which could swap the drag's ends.
            const Vec2 from = Anywhere();
            m_driver.Drag(from, Anywhere(), 0.1f);
        } else if (roll < 0.94f) {
            InputQueue::PushBack();
        } else {
            const List<std::string> texts{"a", "Élodie", "<b>{0}", "^text_", "Жу 🙂", " ", "../%+\"\\"};
            InputQueue::PushText(texts[m_random() % texts.size()]);
        }
        m_driver.Step();
    }

    void CheckProgress() {
        const std::string screen = Sight::Tree();
        // Counts consecutive repeats, so any change in the tree starts again from 0.
        m_idleInputs = screen == m_lastScreen ? m_idleInputs + 1 : 0;
        m_lastScreen = screen;
        if (m_idleInputs >= InputsWithoutChange)
            m_driver.RunUntil([&] { return Sight::Tree() != screen; }, "a way out of this screen");
    }

    Driver& m_driver;
    std::mt19937 m_random;
    std::string m_lastScreen;
    int m_idleInputs = 0;
};

const bool s_registeredMonkey = Command::Register({
    {"monkey", "N SEED", "makes N random inputs; fails on a caught exception or a screen with no way out",
     [](Driver& driver, const Line& line) { Monkey(driver, line.Integer(1)).Run(line.Integer(0)); }},
});

} // namespace
} // namespace Zandrel::Drive
