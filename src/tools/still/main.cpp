// Waits until a window of the X display stops changing, so that a script that plays the game by the pointer knows
// when an opening, a fade or a page's slide has ended and the next tap lands where it is aimed.
//
//   zandrel-still WINDOW_ID [QUIET_SECONDS [TIMEOUT_SECONDS [X Y WIDTH HEIGHT]]]
//
// Exits with 0 once no pixel of the window, or of that part of it, has changed for the quiet time (0.4 s unless told
// otherwise), and with 1 if that has not happened within the timeout (20 s). Nothing but Xlib, so that it builds
// wherever the game's window can open.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

bool Grab(Display* display, Window window, const Area& area, std::vector<char>& pixels) {
    XImage* image = XGetImage(display, window, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const auto size = static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height);
    pixels.assign(image->data, image->data + size);
    XDestroyImage(image);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    if (argc < 2) {
        std::fprintf(stderr, "usage: zandrel-still WINDOW_ID [QUIET_SECONDS [TIMEOUT_SECONDS [X Y WIDTH HEIGHT]]]\n");
        return 2;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const double quiet = argc > 2 ? std::atof(argv[2]) : 0.4;
    const double timeout = argc > 3 ? std::atof(argv[3]) : 20;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "zandrel-still: no display\n");
        return 2;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        std::fprintf(stderr, "zandrel-still: no window %s\n", argv[1]);
        return 2;
    }
    Area area{0, 0, attributes.width, attributes.height};
    if (argc > 7) area = {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};

    const auto start = Clock::now();
    auto since = start;
    std::vector<char> last, now;
    const auto seconds = [](Clock::duration span) { return std::chrono::duration<double>(span).count(); };
    while (seconds(Clock::now() - start) < timeout) {
        if (!Grab(display, window, area, now)) {
            std::fprintf(stderr, "zandrel-still: the window cannot be read\n");
            return 2;
        }
        if (now != last) {
            since = Clock::now();
            last.swap(now);
        } else if (seconds(Clock::now() - since) >= quiet) {
            XCloseDisplay(display);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    std::fprintf(stderr, "zandrel-still: the window kept changing for %.0f s\n", timeout);
    XCloseDisplay(display);
    return 1;
}
