/*
 * Runs an Xvfb server as a child process and acts on windows of an X display from outside their
 * program. The constructor reads the display number from a pipe and holds one connection, which
 * keeps the server, started with -terminate, from ending when other clients leave. The static
 * functions that take a window open the display named by DISPLAY and close it again, so DISPLAY
 * must name the server on which that window lives.
 */
#include "engine/gfx/VirtualDesktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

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
    // With NoEventMask the event goes to the client that created the window. XCloseDisplay sends
    // out what is still buffered, so no flush is needed here.
    XSendEvent(connection, window, False, NoEventMask, &event);
    XCloseDisplay(connection);
}

void VirtualDesktop::CoverForAMoment(unsigned long window) {
    Display* connection = XOpenDisplay(nullptr);
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection, window, &attributes);
    XSetWindowAttributes settings{};
    settings.override_redirect = True;
    settings.background_pixel = WhitePixel(connection, DefaultScreen(connection));
    const Window cover =
        XCreateWindow(connection, DefaultRootWindow(connection), attributes.x, attributes.y,
                      unsigned(attributes.width / 2), unsigned(attributes.height / 2), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel, &settings);
    XMapRaised(connection, cover);
    // Without this the map request would wait in Xlib's buffer during the sleep.
    XSync(connection, False);
    usleep(200'000);
    XDestroyWindow(connection, cover);
    XSync(connection, False);
    XCloseDisplay(connection);
}

Engine::Bitmap VirtualDesktop::Capture(unsigned long window) {
    Display* connection = XOpenDisplay(nullptr);
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection, window, &attributes);
    XImage* image = XGetImage(connection, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    Engine::Bitmap bitmap;
    if (image) {
        bitmap = Engine::Bitmap(attributes.width, attributes.height);
        for (int y = 0; y < attributes.height; ++y) {
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                uint8_t* to = bitmap.Row(y) + 4 * x;
                // Reads the pixel as 0xRRGGBB: 0x336699 becomes 0x33, 0x66, 0x99, 255.
                to[0] = uint8_t(pixel >> 16), to[1] = uint8_t(pixel >> 8), to[2] = uint8_t(pixel), to[3] = 255;
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(connection);
    return bitmap;
}

int VirtualDesktop::ErrorsHeardAround(Display* connection, const std::function<void()>& then) {
    static int s_heard = 0;
    s_heard = 0;
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return ++s_heard, 0; });
    // No window of this number is made by anyone: the desktop answers it with an error, later.
    constexpr Window NoWindow = 0x1fffffff;
    XUnmapWindow(connection, NoWindow);
    then();
    // Brings the refusal in while the counting handler is set. Later it would reach the previous
    // one, and Xlib's default handler ends the process.
    XSync(connection, False);
    XSetErrorHandler(previous);
    return s_heard;
}

VirtualDesktop::VirtualDesktop(const std::string& options)
    : m_server(popen(
          ("exec timeout 170 Xvfb -displayfd 1 -terminate -screen 0 1280x1024x24 " + options + " 2>/dev/null").c_str(),
          "r")) {
    int number;
    // Blocks until the server has written its number. If it ends without one, the name stays empty
    // and the connection null.
    if (!m_server || std::fscanf(m_server, "%d", &number) != 1) return;
    m_name = ":" + std::to_string(number);
    m_connection = XOpenDisplay(m_name.c_str());
}

VirtualDesktop::~VirtualDesktop() {
    // Must come before pclose, which waits for the server to end: this connection would keep it
    // running until the timeout.
    if (m_connection) XCloseDisplay(m_connection);
    if (m_server) pclose(m_server);
}
