#include "engine/gfx/VirtualDesktop.h"

#include <X11/Xlib.h>

bool VirtualDesktop::IsInstalled() {
    return std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") == 0;
}

void VirtualDesktop::AskToClose(unsigned long window) {
    Display* connection = XOpenDisplay(nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    XSendEvent(connection, window, False, NoEventMask, &event);
    XCloseDisplay(connection);
}

VirtualDesktop::VirtualDesktop()
    : m_server(popen("exec timeout 170 Xvfb -displayfd 1 -terminate -screen 0 1280x1024x24 2>/dev/null", "r")) {
    int number;
    if (!m_server || std::fscanf(m_server, "%d", &number) != 1) return;
    m_name = ":" + std::to_string(number);
    m_connection = XOpenDisplay(m_name.c_str());
}

VirtualDesktop::~VirtualDesktop() {
    if (m_connection) XCloseDisplay(m_connection);
    if (m_server) pclose(m_server);
}
