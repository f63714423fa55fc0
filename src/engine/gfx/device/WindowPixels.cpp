#include "engine/gfx/device/WindowPixels.h"

#include <SDL.h>

#include <cstring>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define ZANDREL_HAS_XLIB 1
#endif

namespace Engine::WindowPixels {

#ifdef ZANDREL_HAS_XLIB
namespace {

/// The X library's functions, looked up where it is loaded: the game links it nowhere else, and runs without it.
struct Library {
    decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
    decltype(&XCreateGC) createGC = nullptr;
    decltype(&XCreateImage) createImage = nullptr;
    decltype(&XPutImage) putImage = nullptr;
    decltype(&XGetImage) getImage = nullptr;
    decltype(&XFillRectangle) fillRectangle = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XSync) sync = nullptr;
};

struct State {
    Library x;
    Display* display = nullptr;
    ::Window window = 0;
    GC gc = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    /// Where each channel of the device's pixels goes in the window's, as byte offsets in a pixel of 4 bytes.
    int red = 0, green = 0, blue = 0;
} s_state;

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

bool Load(Library& x) {
    void* const library = SDL_LoadObject("libX11.so.6");
    return library && Find(library, "XGetWindowAttributes", x.getWindowAttributes) &&
           Find(library, "XCreateGC", x.createGC) && Find(library, "XCreateImage", x.createImage) &&
           Find(library, "XPutImage", x.putImage) && Find(library, "XGetImage", x.getImage) &&
           Find(library, "XFillRectangle", x.fillRectangle) && Find(library, "XFree", x.free) &&
           Find(library, "XFlush", x.flush) && Find(library, "XSync", x.sync);
}

/// The byte that a channel of this mask takes in a little-endian pixel of 32 bits; -1 unless it is a whole byte.
int ByteOf(unsigned long mask) {
    for (int byte = 0; byte < 4; ++byte)
        if (mask == 0xfful << (8 * byte)) return byte;
    return -1;
}

/// A place from the window's lower left, as the device counts, to its top left, as X does.
int TopOf(const PixelRect& place, int windowHeight) {
    return windowHeight - place.y - place.height;
}

} // namespace

bool Open(void* display, unsigned long window) {
    State state;
    if (!display || !window || !Load(state.x)) return false;
    state.display = static_cast<Display*>(display);
    state.window = window;
    XWindowAttributes attributes{};
    if (!state.x.getWindowAttributes(state.display, window, &attributes) || !attributes.visual) return false;
    state.visual = attributes.visual;
    state.depth = attributes.depth;
    state.red = ByteOf(state.visual->red_mask);
    state.green = ByteOf(state.visual->green_mask);
    state.blue = ByteOf(state.visual->blue_mask);
    if (state.red < 0 || state.green < 0 || state.blue < 0 || (state.depth != 24 && state.depth != 32)) return false;
    // Its foreground is black, pixel 0, which fills the bars.
    state.gc = state.x.createGC(state.display, window, 0, nullptr);
    if (!state.gc) return false;
    s_state = state;
    return true;
}

bool IsOpen() {
    return s_state.gc != nullptr;
}

void Put(const std::vector<uint8_t>& pixels, const PixelRect& place, int windowHeight) {
    if (!IsOpen() || place.width <= 0 || place.height <= 0) return;
    const size_t row = size_t(place.width) * 4;
    if (pixels.size() < row * place.height) return;
    // Turned over, into the window's order of channels; the fourth byte is opaque, for a window of 32 bits.
    std::vector<uint8_t> turned(row * place.height);
    const int alpha = 6 - s_state.red - s_state.green - s_state.blue;
    for (int y = 0; y < place.height; ++y) {
        const uint8_t* from = pixels.data() + row * (place.height - 1 - y);
        uint8_t* to = turned.data() + row * y;
        for (int x = 0; x < place.width; ++x, from += 4, to += 4) {
            to[s_state.red] = from[0];
            to[s_state.green] = from[1];
            to[s_state.blue] = from[2];
            to[alpha] = 255;
        }
    }
    XImage* const image =
        s_state.x.createImage(s_state.display, s_state.visual, s_state.depth, ZPixmap, 0,
                              reinterpret_cast<char*>(turned.data()), place.width, place.height, 32, int(row));
    if (!image) return;
    image->byte_order = LSBFirst;
    s_state.x.putImage(s_state.display, s_state.window, s_state.gc, image, 0, 0, place.x, TopOf(place, windowHeight),
                       place.width, place.height);
    // The pixels are ours: only the image's record goes.
    image->data = nullptr;
    s_state.x.free(image);
}

void Fill(const PixelRect& place, int windowHeight) {
    if (!IsOpen() || place.width <= 0 || place.height <= 0) return;
    s_state.x.fillRectangle(s_state.display, s_state.window, s_state.gc, place.x, TopOf(place, windowHeight),
                            place.width, place.height);
}

void Flush() {
    if (IsOpen()) s_state.x.flush(s_state.display);
}

Bitmap Read(const PixelRect& place, int windowHeight) {
    Bitmap bitmap(std::max(place.width, 0), std::max(place.height, 0));
    if (!IsOpen() || bitmap.IsEmpty()) return bitmap;
    s_state.x.sync(s_state.display, False);
    XImage* const image = s_state.x.getImage(s_state.display, s_state.window, place.x, TopOf(place, windowHeight),
                                             place.width, place.height, AllPlanes, ZPixmap);
    if (!image) return bitmap;
    // Pixels of 4 bytes, as the visual's were found to be; in another shape the read stays black, which a check sees.
    if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst)
        for (int y = 0; y < place.height; ++y) {
            const auto* from = reinterpret_cast<const uint8_t*>(image->data) + size_t(y) * image->bytes_per_line;
            uint8_t* to = bitmap.Row(y);
            for (int x = 0; x < place.width; ++x, from += 4, to += 4) {
                to[0] = from[s_state.red];
                to[1] = from[s_state.green];
                to[2] = from[s_state.blue];
                to[3] = 255;
            }
        }
    // The image's pixels are the library's, and go with it.
    image->f.destroy_image(image);
    return bitmap;
}

#else

bool Open(void*, unsigned long) {
    return false;
}
bool IsOpen() {
    return false;
}
void Put(const std::vector<uint8_t>&, const PixelRect&, int) {}
void Fill(const PixelRect&, int) {}
void Flush() {}
Bitmap Read(const PixelRect& place, int) {
    return Bitmap(place.width, place.height);
}

#endif

} // namespace Engine::WindowPixels
