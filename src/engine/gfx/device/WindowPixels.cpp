#include "engine/gfx/device/WindowPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#if __has_include(<X11/Xlib.h>) && __has_include(<X11/extensions/XShm.h>)
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <sys/shm.h>
#include <sys/socket.h>
#define ZANDREL_HAS_XLIB 1
#endif

namespace Engine::WindowPixels {

namespace {

/// The byte that a channel of this mask takes in a little-endian pixel of 32 bits; -1 unless it is a whole byte.
int ByteOf(unsigned long mask) {
    for (int byte = 0; byte < 4; ++byte)
        if (mask == 0xfful << (8 * byte)) return byte;
    return -1;
}

} // namespace

std::optional<Layout> LayoutOf(int depth, int bitsPerPixel, unsigned long redMask, unsigned long greenMask,
                               unsigned long blueMask) {
    const Layout layout{ByteOf(redMask), ByteOf(greenMask), ByteOf(blueMask)};
    const bool bytes = layout.red >= 0 && layout.green >= 0 && layout.blue >= 0 && layout.red != layout.green &&
                       layout.red != layout.blue && layout.green != layout.blue;
    if (!bytes || (depth != 24 && depth != 32) || bitsPerPixel != 32) return std::nullopt;
    return layout;
}

namespace {

/// Four pixels at once, which the processor turns in one step.
using FourPixels = uint32_t __attribute__((vector_size(16)));

/// Moves the channels of pixels of 4 bytes, one or four at once.
template <class Pixels>
Pixels Turn(Pixels pixels, const Layout& layout, int alpha) {
    return (pixels & 0xffu) << (8 * layout.red) | (pixels >> 8 & 0xffu) << (8 * layout.green) |
           (pixels >> 16 & 0xffu) << (8 * layout.blue) | (Pixels{} + (0xffu << (8 * alpha)));
}

/// Exchanges two rows of pixels, each turned, or turns one in place.
template <class Pixels>
void TurnRows(uint8_t* low, uint8_t* high, size_t bytes, const Layout& layout, int alpha) {
    for (size_t x = 0; x + sizeof(Pixels) <= bytes; x += sizeof(Pixels)) {
        Pixels a, b;
        std::memcpy(&a, low + x, sizeof a);
        std::memcpy(&b, high + x, sizeof b);
        a = Turn(a, layout, alpha);
        b = Turn(b, layout, alpha);
        std::memcpy(low + x, &b, sizeof b);
        std::memcpy(high + x, &a, sizeof a);
    }
}

#if defined(__x86_64__)
/// Where each byte of four turned pixels comes from (none for alpha), and the alpha laid over them: a processor that
/// shuffles bytes turns four pixels in two steps, where the shifts and masks take a dozen.
struct ByteMoves {
    __m128i from, alpha;
};

ByteMoves MovesOf(const Layout& layout, int alpha) {
    alignas(16) uint8_t from[16], opaque[16];
    for (int pixel = 0; pixel < 4; ++pixel) {
        uint8_t* const each = from + 4 * pixel;
        // A shuffle gives a byte of zero where its index has the top bit.
        std::fill_n(each, 4, uint8_t(0x80));
        each[layout.red] = uint8_t(4 * pixel);
        each[layout.green] = uint8_t(4 * pixel + 1);
        each[layout.blue] = uint8_t(4 * pixel + 2);
        std::fill_n(opaque + 4 * pixel, 4, uint8_t(0));
        opaque[4 * pixel + alpha] = 0xff;
    }
    return {_mm_load_si128(reinterpret_cast<const __m128i*>(from)),
            _mm_load_si128(reinterpret_cast<const __m128i*>(opaque))};
}

/// As `TurnRows` of four pixels at once, by shuffles of their bytes.
__attribute__((target("ssse3"))) void ShuffleRows(uint8_t* low, uint8_t* high, size_t bytes, const ByteMoves& moves) {
    for (size_t x = 0; x + 16 <= bytes; x += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(high + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(low + x),
                         _mm_or_si128(_mm_shuffle_epi8(b, moves.from), moves.alpha));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(high + x),
                         _mm_or_si128(_mm_shuffle_epi8(a, moves.from), moves.alpha));
    }
}

bool Shuffles() {
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    return shuffles;
}
#endif

} // namespace

void ToWindowOrder(uint8_t* pixels, int width, int height, const Layout& layout, bool shuffles) {
    const int alpha = 6 - layout.red - layout.green - layout.blue;
    const size_t row = size_t(width) * 4, fours = row / sizeof(FourPixels) * sizeof(FourPixels);
#if defined(__x86_64__)
    shuffles = shuffles && Shuffles();
    const ByteMoves moves = shuffles ? MovesOf(layout, alpha) : ByteMoves{};
#else
    shuffles = false;
#endif
    // Row by row from both ends at once, so that the pixels need no second place.
    for (int y = 0, other = height - 1; y <= other; ++y, --other) {
        uint8_t* const low = pixels + row * y;
        uint8_t* const high = pixels + row * other;
#if defined(__x86_64__)
        if (shuffles)
            ShuffleRows(low, high, fours, moves);
        else
#endif
            TurnRows<FourPixels>(low, high, fours, layout, alpha);
        TurnRows<uint32_t>(low + fours, high + fours, row - fours, layout, alpha);
    }
}

size_t RoomSize::For(size_t bytes) {
    m_asked = true;
    const size_t pages = (std::max(bytes, size_t(1)) + Page - 1) / Page * Page;
    m_largest = std::max(m_largest, pages);
    m_size = std::max(m_size, pages);
    if (++m_frames < SpanFrames) return m_size;
    const size_t needed = std::max(m_largest, m_largestBefore);
    if (needed <= m_size / 2) m_size = needed;
    m_largestBefore = std::exchange(m_largest, 0);
    m_frames = 0;
    return m_size;
}

size_t RoomSize::Unasked() {
    if (std::exchange(m_asked, false)) return m_size;
    const size_t needed = std::max(m_largest, m_largestBefore);
    if (needed <= m_size / 2) m_size = needed;
    m_largestBefore = std::exchange(m_largest, 0);
    m_frames = 0;
    return m_size;
}

#ifdef ZANDREL_HAS_XLIB
namespace {

/// The X library's functions, and those of its extension for shared memory, looked up where they are loaded: the game
/// links them nowhere else, and runs without them.
struct Library {
    decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
    decltype(&XListPixmapFormats) listPixmapFormats = nullptr;
    decltype(&XCreateGC) createGC = nullptr;
    decltype(&XCreateImage) createImage = nullptr;
    decltype(&XPutImage) putImage = nullptr;
    decltype(&XGetImage) getImage = nullptr;
    decltype(&XFillRectangle) fillRectangle = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XNextRequest) nextRequest = nullptr;
    decltype(&XLastKnownRequestProcessed) lastProcessed = nullptr;
    decltype(&XShmQueryExtension) shmQuery = nullptr;
    decltype(&XShmAttach) shmAttach = nullptr;
    decltype(&XShmDetach) shmDetach = nullptr;
    decltype(&XShmPutImage) shmPut = nullptr;
};

/// Memory shared with the display, and the last request that reads from it.
struct Segment {
    XShmSegmentInfo info{};
    size_t size = 0;
    unsigned long lastRead = 0;
};

/// A part put from the shared room whose request is not yet sent: the frame's last asks the display to say when it has
/// taken it, and the event that says so lets the room be filled again without a round trip.
struct Pending {
    uint8_t* pixels = nullptr;
    PixelRect place;
    int top = 0;
};

struct State {
    Library x;
    Display* display = nullptr;
    ::Window window = 0;
    GC gc = nullptr;
    Visual* visual = nullptr;
    int depth = 0;
    Layout layout;
    /// Whether the display may be offered shared memory: it has the extension, and is reached through a local socket.
    bool mayShare = false;
    Segment segment;
    std::optional<Pending> pending;
    /// The room where pixels go down the connection. Kept from frame to frame, as each frame faulting in megabytes of
    /// new pages costs more than the memory it holds.
    std::vector<uint8_t> buffer;
    RoomSize roomSize;
} s_state;

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

bool Load(Library& x) {
    void* const library = SDL_LoadObject("libX11.so.6");
    return library && Find(library, "XGetWindowAttributes", x.getWindowAttributes) &&
           Find(library, "XListPixmapFormats", x.listPixmapFormats) && Find(library, "XCreateGC", x.createGC) &&
           Find(library, "XCreateImage", x.createImage) && Find(library, "XPutImage", x.putImage) &&
           Find(library, "XGetImage", x.getImage) && Find(library, "XFillRectangle", x.fillRectangle) &&
           Find(library, "XFree", x.free) && Find(library, "XFlush", x.flush) && Find(library, "XSync", x.sync) &&
           Find(library, "XSetErrorHandler", x.setErrorHandler) && Find(library, "XNextRequest", x.nextRequest) &&
           Find(library, "XLastKnownRequestProcessed", x.lastProcessed);
}

/// The extension is optional: without it, pixels go down the connection.
bool LoadSharing(Library& x) {
    void* const library = SDL_LoadObject("libXext.so.6");
    return library && Find(library, "XShmQueryExtension", x.shmQuery) && Find(library, "XShmAttach", x.shmAttach) &&
           Find(library, "XShmDetach", x.shmDetach) && Find(library, "XShmPutImage", x.shmPut);
}

/// The bits in which the display keeps each pixel of this depth: a depth of 24 may take 4 bytes or 3.
int BitsPerPixel(const Library& x, Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* const formats = x.listPixmapFormats(display, &count);
    if (!formats) return 0;
    int bits = 0;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
    x.free(formats);
    return bits;
}

/// Shared memory is only offered to a display on this machine: one reached through the network would take the
/// segment's number for one of its own machine.
bool IsLocal(Display* display) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(ConnectionNumber(display), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           address.ss_family == AF_UNIX;
}

/// A place from the window's lower left, as the device counts, to its top left, as X does.
int TopOf(const PixelRect& place, int windowHeight) {
    return windowHeight - place.y - place.height;
}

bool s_refused = false;

int Refuse(Display*, XErrorEvent*) {
    s_refused = true;
    return 0;
}

void Release(Segment& segment) {
    if (!segment.info.shmaddr) return;
    s_state.x.shmDetach(s_state.display, &segment.info);
    shmdt(segment.info.shmaddr);
    segment = {};
}

/// A segment of this size that the display has attached, or none where it cannot. Only this user may attach it, and
/// it goes once both sides have let go of it, however the process ends.
Segment Share(size_t size) {
    Segment segment;
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0) return segment;
    void* const address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return segment;
    }
    segment.info.shmid = id;
    segment.info.shmaddr = static_cast<char*>(address);
    segment.info.readOnly = True;
    // The display answers an attach it cannot make with an error, which would otherwise end the process. What it has
    // still to answer of the requests before goes first to the handler in place, which it is meant for.
    s_state.x.sync(s_state.display, False);
    s_refused = false;
    const auto previous = s_state.x.setErrorHandler(Refuse);
    const bool attached = s_state.x.shmAttach(s_state.display, &segment.info);
    s_state.x.sync(s_state.display, False);
    s_state.x.setErrorHandler(previous);
    shmctl(id, IPC_RMID, nullptr);
    if (!attached || s_refused) {
        shmdt(address);
        return {};
    }
    segment.size = size;
    return segment;
}

/// Sends the part held back, asking the display to tell when it has read the room when it is the frame's last.
void SendPending(bool last) {
    const std::optional<Pending> pending = std::exchange(s_state.pending, std::nullopt);
    if (!pending) return;
    const PixelRect& place = pending->place;
    XImage* const image =
        s_state.x.createImage(s_state.display, s_state.visual, s_state.depth, ZPixmap, 0,
                              reinterpret_cast<char*>(pending->pixels), place.width, place.height, 32, place.width * 4);
    if (!image) return;
    image->byte_order = LSBFirst;
    image->obdata = reinterpret_cast<char*>(&s_state.segment.info);
    s_state.segment.lastRead = s_state.x.nextRequest(s_state.display);
    s_state.x.shmPut(s_state.display, s_state.window, s_state.gc, image, 0, 0, place.x, pending->top, place.width,
                     place.height, last);
    // The pixels are the segment's: only the image's record goes.
    image->data = nullptr;
    s_state.x.free(image);
}

/// The display reads the shared room when it comes to the request, so it is filled again only once that is done. The
/// event asked for with the last part tells so as the window's events are read; else this waits for the display.
void WaitForDisplay() {
    if (!s_state.segment.lastRead) return;
    if (s_state.x.lastProcessed(s_state.display) < s_state.segment.lastRead) s_state.x.sync(s_state.display, False);
    s_state.segment.lastRead = 0;
}

uint8_t* SharedRoom(size_t size) {
    WaitForDisplay();
    if (s_state.segment.size == size) return reinterpret_cast<uint8_t*>(s_state.segment.info.shmaddr);
    Release(s_state.segment);
    s_state.segment = Share(size);
    if (s_state.segment.size) return reinterpret_cast<uint8_t*>(s_state.segment.info.shmaddr);
    s_state.mayShare = false;
    return nullptr;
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
    // Elsewhere the picture is copied into the OpenGL drawable, which the window shows.
    const std::optional<Layout> layout =
        LayoutOf(state.depth, BitsPerPixel(state.x, state.display, state.depth), state.visual->red_mask,
                 state.visual->green_mask, state.visual->blue_mask);
    if (!layout) return false;
    state.layout = *layout;
    // Its foreground is black, pixel 0, which fills the bars.
    state.gc = state.x.createGC(state.display, window, 0, nullptr);
    if (!state.gc) return false;
    state.mayShare = IsLocal(state.display) && LoadSharing(state.x) && state.x.shmQuery(state.display);
    Release(s_state.segment);
    s_state = std::move(state);
    return true;
}

bool IsOpen() {
    return s_state.gc != nullptr;
}

bool SharesMemory() {
    return IsOpen() && s_state.mayShare;
}

uint8_t* Room(size_t bytes) {
    if (!IsOpen()) return nullptr;
    SendPending(false);
    const size_t size = s_state.roomSize.For(bytes);
    if (s_state.mayShare)
        if (uint8_t* const room = SharedRoom(size)) return room;
    // A new vector, as one shrunk in place would keep its memory.
    if (s_state.buffer.size() != size) std::vector<uint8_t>(size).swap(s_state.buffer);
    return s_state.buffer.data();
}

size_t RoomBytes() {
    return s_state.mayShare ? s_state.segment.size : s_state.buffer.size();
}

void Put(uint8_t* pixels, const PixelRect& place, int windowHeight) {
    if (!IsOpen() || !pixels || place.width <= 0 || place.height <= 0) return;
    ToWindowOrder(pixels, place.width, place.height, s_state.layout);
    const auto* const shared = reinterpret_cast<const uint8_t*>(s_state.segment.info.shmaddr);
    if (s_state.mayShare && shared && pixels >= shared && pixels < shared + s_state.segment.size) {
        SendPending(false);
        s_state.pending = Pending{pixels, place, TopOf(place, windowHeight)};
        return;
    }
    XImage* const image =
        s_state.x.createImage(s_state.display, s_state.visual, s_state.depth, ZPixmap, 0,
                              reinterpret_cast<char*>(pixels), place.width, place.height, 32, place.width * 4);
    if (!image) return;
    image->byte_order = LSBFirst;
    s_state.x.putImage(s_state.display, s_state.window, s_state.gc, image, 0, 0, place.x, TopOf(place, windowHeight),
                       place.width, place.height);
    // The pixels are the room's: only the image's record goes.
    image->data = nullptr;
    s_state.x.free(image);
}

void Fill(const PixelRect& place, int windowHeight) {
    if (!IsOpen() || place.width <= 0 || place.height <= 0) return;
    s_state.x.fillRectangle(s_state.display, s_state.window, s_state.gc, place.x, TopOf(place, windowHeight),
                            place.width, place.height);
}

void Flush() {
    if (!IsOpen()) return;
    SendPending(true);
    s_state.x.flush(s_state.display);
}

void LetGoIfUnused() {
    if (!IsOpen() || s_state.roomSize.Unasked() > 0) return;
    SendPending(true);
    WaitForDisplay();
    Release(s_state.segment);
    std::vector<uint8_t>().swap(s_state.buffer);
}

Bitmap Read(const PixelRect& place, int windowHeight) {
    Bitmap bitmap(std::max(place.width, 0), std::max(place.height, 0));
    if (!IsOpen() || bitmap.IsEmpty()) return bitmap;
    SendPending(true);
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
                to[0] = from[s_state.layout.red];
                to[1] = from[s_state.layout.green];
                to[2] = from[s_state.layout.blue];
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
bool SharesMemory() {
    return false;
}
uint8_t* Room(size_t) {
    return nullptr;
}
size_t RoomBytes() {
    return 0;
}
void Put(uint8_t*, const PixelRect&, int) {}
void Fill(const PixelRect&, int) {}
void Flush() {}
void LetGoIfUnused() {}
Bitmap Read(const PixelRect& place, int) {
    return Bitmap(place.width, place.height);
}

#endif

} // namespace Engine::WindowPixels
