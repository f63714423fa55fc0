#pragma once

namespace Engine {

/// How many periods of the target frame rate the loop waits before its next frame. While anything changes on the
/// screen it is one, sixty frames a second; once the screen has been still for half a second, the hooks, tweens and
/// layout of sixty frames a second had cost a still screen a point of a core for nothing, and the loop waits two. The
/// frame that changes anything again comes at once after the time that passed, and with it the pace of one period, so
/// every motion is shown where it stands; in a window, input ends the second period's wait (`Window::WaitForEvents`).
class FramePace {
public:
    /// So many frames in a row that changed nothing make the screen still.
    static constexpr int StillFrames = 30;
    /// The periods between the frames of a still screen.
    static constexpr int StillPeriods = 2;

    /// After each frame stepped: whether it changed what the screen shows, or drew anything.
    void Note(bool changed) { m_unchanged = changed ? 0 : m_unchanged + 1; }
    /// A pause, or a loop started afresh, begins at the pace of one period.
    void Reset() { m_unchanged = 0; }
    bool IsStill() const { return m_unchanged >= StillFrames; }
    int Periods() const { return IsStill() ? StillPeriods : 1; }

private:
    int m_unchanged = 0;
};

} // namespace Engine
