#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/gfx/Bitmap.h"

struct _XDisplay;

/// An X server with no screen and no window manager. It ends when this and its other clients have let go of it.
class VirtualDesktop {
public:
    static bool IsInstalled();
    /// Does what a window manager does when the close button is clicked.
    static void AskToClose(unsigned long window);
    /// Lays a white window over the top left corner of the window for a moment, then takes it away again, leaving the
    /// window to draw what it covered.
    static void CoverForAMoment(unsigned long window);
    /// What the desktop shows of the window, opaque.
    static Engine::Bitmap Capture(unsigned long window);
    /// Sends through this connection a request that the desktop refuses, and runs `then` before the refusal has come
    /// back; gives how many errors the handler that was in place heard by the time the desktop had answered all.
    static int ErrorsHeardAround(_XDisplay* connection, const std::function<void()>& then);

    /// `options` go to the server, as "-extension MIT-SHM" to leave out its shared memory.
    explicit VirtualDesktop(const std::string& options = "");
    VirtualDesktop(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    /// The value for DISPLAY; empty when the server did not start.
    const std::string& Name() const { return m_name; }

private:
    FILE* m_server;
    _XDisplay* m_connection = nullptr;
    std::string m_name;
};
