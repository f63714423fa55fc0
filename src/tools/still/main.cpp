// Waits until a window of the X display stops changing, so that a script that plays the game by the pointer knows
// when an opening, a fade or a page's slide has ended and the next tap lands where it is aimed.
//
//   zandrel-still WINDOW_ID [QUIET_SECONDS [TIMEOUT_SECONDS [X Y WIDTH HEIGHT]]]
//   zandrel-still --digest WINDOW_ID X Y WIDTH HEIGHT
//   zandrel-still --lightness WINDOW_ID X Y WIDTH HEIGHT
//   zandrel-still --picture WINDOW_ID FILE.png
//
// Exits with 0 once the window, or that part of it, has stood still for the quiet time (0.4 s unless told otherwise),
// and with 1 if that has not happened within the timeout (20 s). Still means that it shows what it showed when it last
// changed but for specks: fireflies drifting over a stage, or what moves behind a translucent board, change a few
// pixels by a lot or many by a little, and go on for ever, while an opening, a fade, a slide or a line being typed
// changes a larger share of it by more. Each look is held against the picture of that last change, so a slow fade
// counts once it has come far enough.
//
// With --digest it prints a digest of that part's pixels as they are, so that a script can tell whether a page has
// turned where nothing else tells it; with --lightness the mean of their lightness, from 0 to 255, so that it can tell
// a bright button from a dimmed screen before it knows what the button looks like; with --picture it saves the window
// as a PNG, uncompressed, for a person to look at. Nothing but Xlib, so that it builds wherever the game's window can
// open.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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

/// A pixel's colour moves by more than this, of 255, where something is shown, fades or slides; behind a board that
/// lets a tenth of the stage through, a firefly moves it by less.
constexpr int FaintChange = 48;
/// The share of an area's pixels that specks change at once: a stage's fireflies take under 1 %.
constexpr double SpeckShare = 0.02;

/// Whether two pictures of an area differ by more than specks, their pixels four bytes each as the display gives them.
bool DiffersMuch(const std::vector<char>& before, const std::vector<char>& now) {
    if (before.size() != now.size()) return true;
    constexpr std::size_t BytesAPixel = 4;
    const std::size_t pixels = now.size() / BytesAPixel, most = static_cast<std::size_t>(SpeckShare * pixels);
    std::size_t changed = 0;
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        for (std::size_t byte = pixel * BytesAPixel; byte < (pixel + 1) * BytesAPixel; ++byte) {
            if (std::abs(static_cast<unsigned char>(before[byte]) - static_cast<unsigned char>(now[byte])) >
                FaintChange) {
                if (++changed > most) return true;
                break;
            }
        }
    }
    return false;
}

/// FNV-1a over the pixels: equal pictures give equal digests, and any change almost surely another.
std::uint64_t DigestOf(const std::vector<char>& pixels) {
    constexpr std::uint64_t Offset = 14695981039346656037ull, Prime = 1099511628211ull;
    std::uint64_t digest = Offset;
    for (const char byte : pixels) digest = (digest ^ static_cast<unsigned char>(byte)) * Prime;
    return digest;
}

/// The big-endian bytes of a 32-bit number, as PNG writes its lengths and checks.
void PutBig(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBig(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    PutBig(out, Crc32(out, start));
}

/// A zlib stream of stored blocks: no compression, so that nothing but the standard library is needed.
std::string Stored(const std::string& raw) {
    constexpr std::size_t MostInBlock = 65535;
    std::string out("\x78\x01", 2);
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(MostInBlock, raw.size() - at);
        out.push_back(at + length == raw.size() ? 1 : 0);
        for (const std::size_t value : {length, ~length & 0xffff}) {
            out.push_back(static_cast<char>(value & 0xff));
            out.push_back(static_cast<char>((value >> 8) & 0xff));
        }
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    PutBig(out, (b << 16) | a);
    return out;
}

/// The top bit of a colour's mask, to read its 8 bits from a pixel of whatever layout.
int ShiftOf(unsigned long mask) {
    int shift = 0;
    while (mask > 0xff) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

/// The red, green and blue bytes of each pixel of an area, row after row, each row after a byte for PNG's filter.
bool ReadColours(Display* display, Window window, const Area& area, std::string& raw) {
    XImage* image = XGetImage(display, window, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const int shifts[] = {ShiftOf(image->red_mask), ShiftOf(image->green_mask), ShiftOf(image->blue_mask)};
    const unsigned long masks[] = {image->red_mask, image->green_mask, image->blue_mask};
    raw.clear();
    raw.reserve(static_cast<std::size_t>(area.height) * (static_cast<std::size_t>(area.width) * 3 + 1));
    for (int y = 0; y < area.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            for (int colour = 0; colour < 3; ++colour)
                raw.push_back(static_cast<char>(((pixel & masks[colour]) >> shifts[colour]) & 0xff));
        }
    }
    XDestroyImage(image);
    return true;
}

/// The mean over an area of each pixel's lightness, the mean of its brightest and its darkest colour.
bool MeanLightness(Display* display, Window window, const Area& area, double& lightness) {
    std::string raw;
    if (area.width <= 0 || area.height <= 0 || !ReadColours(display, window, area, raw)) return false;
    double sum = 0;
    const std::size_t row = static_cast<std::size_t>(area.width) * 3 + 1;
    for (std::size_t at = 0; at < raw.size(); at += 3) {
        if (at % row == 0) ++at;
        const auto colour = [&](std::size_t i) { return static_cast<unsigned char>(raw[at + i]); };
        sum += (std::max({colour(0), colour(1), colour(2)}) + std::min({colour(0), colour(1), colour(2)})) / 2.0;
    }
    lightness = sum / (static_cast<double>(area.width) * area.height);
    return true;
}

bool SavePicture(Display* display, Window window, const Area& area, const char* path) {
    std::string raw;
    if (!ReadColours(display, window, area, raw)) return false;
    std::string header, png("\x89PNG\r\n\x1a\n", 8);
    PutBig(header, static_cast<std::uint32_t>(area.width));
    PutBig(header, static_cast<std::uint32_t>(area.height));
    header.append("\x08\x02\x00\x00\x00", 5);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Stored(raw));
    PutChunk(png, "IEND", {});
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}

/// The forms that look once: a digest or the lightness of an area, or a picture of the whole window.
int LookOnce(int argc, char** argv) {
    const bool digest = std::strcmp(argv[1], "--digest") == 0, lightness = std::strcmp(argv[1], "--lightness") == 0;
    if (argc != (digest || lightness ? 7 : 4)) {
        std::fprintf(stderr,
                     "usage: zandrel-still --digest|--lightness WINDOW_ID X Y WIDTH HEIGHT | "
                     "--picture WINDOW_ID FILE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "zandrel-still: no display\n");
        return 2;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    XWindowAttributes attributes{};
    bool done = XGetWindowAttributes(display, window, &attributes) != 0;
    std::vector<char> pixels;
    double light = 0;
    const auto area = [&] {
        return Area{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    };
    if (done && digest) {
        done = Grab(display, window, area(), pixels);
    } else if (done && lightness) {
        done = MeanLightness(display, window, area(), light);
    } else if (done) {
        done = SavePicture(display, window, {0, 0, attributes.width, attributes.height}, argv[3]);
    }
    XCloseDisplay(display);
    if (!done) {
        std::fprintf(stderr, "zandrel-still: the window cannot be read or the picture written\n");
        return 2;
    }
    if (digest) std::printf("%016llx\n", static_cast<unsigned long long>(DigestOf(pixels)));
    if (lightness) std::printf("%.0f\n", light);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: zandrel-still WINDOW_ID [QUIET_SECONDS [TIMEOUT_SECONDS [X Y WIDTH HEIGHT]]]\n"
            "       zandrel-still --digest|--lightness WINDOW_ID X Y WIDTH HEIGHT | --picture WINDOW_ID FILE\n");
        return 2;
    }
    for (const char* look : {"--digest", "--lightness", "--picture"})
        if (std::strcmp(argv[1], look) == 0) return LookOnce(argc, argv);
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
        if (DiffersMuch(last, now)) {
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
