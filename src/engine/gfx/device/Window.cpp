#include "engine/gfx/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/gfx/InputQueue.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/device/Device.h"
#include "engine/gfx/device/WindowPixels.h"
#include "engine/scene/Loop.h"

// Last, as the X library's names and macros would clash with those above.
#if __has_include(<X11/Xlib.h>)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#define ZANDREL_WINDOW_ON_X 1
#endif

namespace Engine::Window {
namespace {

/// Height over width.
constexpr float WidestShape = 4.f / 3;
constexpr float UsualShape = 16.f / 9;
constexpr float TallestShape = 2.5f;
constexpr float ShareOfDesktop = 0.9f;
constexpr int LeastWidth = 240;

struct KeyBinding {
    SDL_Keycode code;
    bool control;
    EKey key;
};

constexpr KeyBinding KeyBindings[] = {
    {SDLK_BACKSPACE, false, EKey::Backspace},
    {SDLK_DELETE, false, EKey::Delete},
    {SDLK_LEFT, false, EKey::Left},
    {SDLK_RIGHT, false, EKey::Right},
    {SDLK_UP, false, EKey::Up},
    {SDLK_DOWN, false, EKey::Down},
    {SDLK_HOME, false, EKey::Home},
    {SDLK_END, false, EKey::End},
    {SDLK_RETURN, false, EKey::Enter},
    {SDLK_KP_ENTER, false, EKey::Enter},
    {SDLK_TAB, false, EKey::Tab},
    {SDLK_a, true, EKey::SelectAll},
    {SDLK_c, true, EKey::Copy},
    {SDLK_x, true, EKey::Cut},
    {SDLK_v, true, EKey::Paste},
};

SDL_Window* s_window;
SDL_GLContext s_context;
/// Where the window takes pixels, the context draws into a window of one pixel of its own, never shown: nothing is
/// drawn into the window's own drawable, whose buffer and stencil of the window's size (16 MB at 1080 by 1920) the
/// renderer lets go once the context leaves it.
SDL_Window* s_drawing;

/// Where the display offers it, what the window shows of its drawing is copied in part by part, and the drawing, never
/// swapped for another, lasts.
struct PartsCopier {
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using QueryExtensions = const char* (*)(void*, int);
    using CopyPart = void (*)(void*, unsigned long, int, int, int, int);
    CurrentDisplay display = nullptr;
    CurrentDrawable drawable = nullptr;
    CopyPart copy = nullptr;
} s_copier;
bool s_redrawWhole = true;
std::optional<List<PixelRect>> s_shownParts;
/// What the next `Present` puts on a window that takes pixels: the parts read into the room one after another, at
/// their places in the window, and where the screen lies there.
struct ShownPixels {
    uint8_t* room = nullptr;
    List<PixelRect> places;
    PixelRect screen;
};
std::optional<ShownPixels> s_shownPixels;

size_t BytesOf(const PixelRect& part) {
    return size_t(part.width) * part.height * 4;
}
bool s_fillBars = false;
/// The drawing takes a new size of the window only when swapped.
PixelRect s_presentedSize;

/// Whether the device draws in the processor's memory, as a software renderer does: then pixels read back from it cost
/// a copy, and put on the window spare the renderer a round of drawing.
bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (Strings::Contains(name, "llvmpipe") || Strings::Contains(name, "softpipe"));
}

/// Only on an X display: with a software renderer the window is put the pixels that changed; else, through the
/// extension that copies part of the drawing to the window, they are drawn into it and copied.
void FindPartsCopier() {
    if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11") return;
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto display = reinterpret_cast<PartsCopier::CurrentDisplay>(find("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<PartsCopier::CurrentDrawable>(find("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<PartsCopier::QueryExtensions>(find("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<PartsCopier::CopyPart>(find("glXCopySubBufferMESA"));
    if (!display || !drawable || !display()) return;
    if (DrawsInSoftware() && WindowPixels::Open(display(), drawable())) return;
    if (!extensions || !copy) return;
    const char* names = extensions(display(), 0);
    if (!names || !Strings::Contains(names, "GLX_MESA_copy_sub_buffer")) return;
    s_copier = {display, drawable, copy};
}
/// Has the context draw apart from the window, which takes pixels; where it cannot, it draws into the window's
/// drawable.
void DrawApart() {
    s_drawing = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (s_drawing && SDL_GL_MakeCurrent(s_drawing, s_context) == 0) return;
    if (s_drawing) SDL_DestroyWindow(std::exchange(s_drawing, nullptr));
    SDL_GL_MakeCurrent(s_window, s_context);
}

#ifdef ZANDREL_WINDOW_ON_X
/// A window destroyed from outside, as by a tool of the desktop, rather than closed through the window manager: the
/// display answers each later request for it with an error, which the X library's own handler would end the process
/// on. Such errors only mark the window gone, and the game then ends as on a close.
struct Destroyed {
    unsigned long window = 0;
    bool gone = false;
    XErrorHandler previous = nullptr;
} s_destroyed;

int OnXError(::Display* display, XErrorEvent* error) {
    const bool missing = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (s_destroyed.window && error->resourceid == s_destroyed.window && missing) {
        s_destroyed.gone = true;
        return 0;
    }
    return s_destroyed.previous ? s_destroyed.previous(display, error) : 0;
}

/// Catches the display's errors about this window, and tells of its destruction among the events.
void WatchForDestruction(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    void* const library = SDL_LoadObject("libX11.so.6");
    const auto setHandler =
        library ? reinterpret_cast<decltype(&XSetErrorHandler)>(SDL_LoadFunction(library, "XSetErrorHandler"))
                : nullptr;
    if (!setHandler) return;
    s_destroyed.window = info.info.x11.window;
    s_destroyed.previous = setHandler(OnXError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void OnSystemEvent(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == s_destroyed.window) s_destroyed.gone = true;
}

bool IsDestroyed() {
    return s_destroyed.gone;
}
#else
void WatchForDestruction(SDL_Window*) {}
void OnSystemEvent(const SDL_SysWMmsg&) {}
bool IsDestroyed() {
    return false;
}
#endif

bool s_visible;
bool s_pointerDown;
bool s_minimised;
/// In the window's own coordinates.
SDL_Point s_pointer;

[[noreturn]] void Fail(std::string_view what) {
    const std::string message = Concat(what, ": ", SDL_GetError());
    if (s_window) SDL_DestroyWindow(std::exchange(s_window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error(message);
}

void Create(const std::string& title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(size, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    s_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL);
    if (!s_window) Fail("Cannot open a window");
    s_context = SDL_GL_CreateContext(s_window);
    if (!s_context) Fail("OpenGL ES 3 is not available");
}

/// The screen's place in an area of this size; it is centred.
PixelRect Fit(int areaWidth, int areaHeight) {
    const int width = std::clamp(Numbers::Round(areaHeight / WidestShape), 1, std::max(1, areaWidth));
    const int height = std::clamp(Numbers::Round(areaWidth * TallestShape), 1, std::max(1, areaHeight));
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

/// From the window's own coordinates, y down, to screen units.
Affine ToScreen() {
    int width, height;
    SDL_GetWindowSize(s_window, &width, &height);
    const PixelRect area = Fit(width, height);
    const Vec2 scale{Screen::Size().x / area.width, Screen::Size().y / area.height};
    return {{scale.x, 0}, {0, -scale.y}, {-area.x * scale.x, (area.y + area.height) * scale.y}};
}

void Reshape() {
    const PixelRect viewport = Viewport();
    Screen::SetShape(viewport.width, viewport.height);
    Loop::MarkChanged();
}

Vec2 PointerOnScreen() {
    return ToScreen().Apply(Vec2{s_pointer.x + 0.5f, s_pointer.y + 0.5f});
}

void CancelPress() {
    if (std::exchange(s_pointerDown, false)) InputQueue::Push({InputEvent::EKind::PointerCancel, PointerOnScreen()});
}

void SetMinimised(bool minimised) {
    if (std::exchange(s_minimised, minimised) == minimised) return;
    CancelPress();
    Loop::SetPaused(minimised);
    Loop::MarkChanged();
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.windowID != SDL_GetWindowID(s_window)) return;
    switch (event.event) {
        // SDL asks to quit only as the last of its windows closes, and the one drawn into stays.
        case SDL_WINDOWEVENT_CLOSE: return Loop::RequestQuit();
        case SDL_WINDOWEVENT_SIZE_CHANGED: s_redrawWhole = true; return Reshape();
        case SDL_WINDOWEVENT_EXPOSED: s_redrawWhole = true; return Loop::MarkChanged();
        case SDL_WINDOWEVENT_FOCUS_LOST: return CancelPress();
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
    }
}

void OnButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button != SDL_BUTTON_LEFT || std::exchange(s_pointerDown, down) == down) return;
    s_pointer = {event.x, event.y};
    InputQueue::Push({down ? InputEvent::EKind::PointerDown : InputEvent::EKind::PointerUp, PointerOnScreen()});
}

void OnMotion(const SDL_MouseMotionEvent& event) {
    s_pointer = {event.x, event.y};
    if (s_pointerDown) InputQueue::PushPointerMove(PointerOnScreen());
}

void OnKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_ESCAPE && !event.repeat) InputQueue::PushBack();
    const bool control = event.keysym.mod & KMOD_CTRL;
    for (const KeyBinding& binding : KeyBindings)
        if (binding.code == event.keysym.sym && (control || !binding.control))
            InputQueue::PushKey(binding.key, event.keysym.mod & KMOD_SHIFT);
}

void OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Loop::RequestQuit();
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
        case SDL_SYSWMEVENT: return OnSystemEvent(*event.syswm.msg);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnButton(event.button);
        case SDL_MOUSEMOTION: return OnMotion(event.motion);
        case SDL_MOUSEWHEEL:
            return InputQueue::PushWheel(PointerOnScreen(), {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_TEXTINPUT: return InputQueue::PushText(event.text.text);
        case SDL_KEYDOWN: return OnKey(event.key);
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_n && !InputQueue::IsTextInputActive()) InputQueue::PushKey(EKey::N);
            return;
    }
}

int DefaultHeight() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::DefaultHeight / 2;
    // A multiple of 16 gives exactly 9:16.
    return std::min(Screen::DefaultHeight, int(desktop.h * ShareOfDesktop) / 16 * 16);
}

} // namespace

void Open(const WindowSettings& settings) {
    if (s_context) throw Error("The window must be opened once, before anything is drawn");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL would fall back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");

    const int height = settings.height > 0 ? settings.height : DefaultHeight();
    const int width = settings.width > 0 ? settings.width : Numbers::Round(height / UsualShape);
    Create(settings.title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(s_window, LeastWidth, Numbers::Round(LeastWidth * WidestShape));
    SDL_GL_SetSwapInterval(1);
    WatchForDestruction(s_window);
    FindPartsCopier();
    if (TakesPixels()) DrawApart();
    SDL_StopTextInput();
    s_visible = true;
    Reshape();
}

void EnsureContext() {
    if (s_context) return;
    // Nobody would read the event that SDL makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw without a display");
    // Everything is drawn into textures, so the surface's size does not matter.
    Create({}, 1, 1, SDL_WINDOW_HIDDEN);
}

bool IsOpen() {
    return s_visible;
}

void* Function(const char* name) {
    EnsureContext();
    return SDL_GL_GetProcAddress(name);
}

PixelRect Viewport() {
    int width, height;
    SDL_GL_GetDrawableSize(s_window, &width, &height);
    return Fit(width, height);
}

PixelRect Whole() {
    int width, height;
    SDL_GL_GetDrawableSize(s_window, &width, &height);
    return {0, 0, width, height};
}

namespace {

/// Puts the pixels read for it on the window, and black in the bars beside the screen when it shows whole.
void PutPixels() {
    const ShownPixels shown = *std::exchange(s_shownPixels, std::nullopt);
    const PixelRect whole = Whole();
    s_presentedSize = whole;
    if (std::exchange(s_fillBars, false)) {
        const PixelRect& screen = shown.screen;
        const int right = screen.x + screen.width, top = screen.y + screen.height;
        WindowPixels::Fill({0, 0, screen.x, whole.height}, whole.height);
        WindowPixels::Fill({right, 0, whole.width - right, whole.height}, whole.height);
        WindowPixels::Fill({screen.x, 0, screen.width, screen.y}, whole.height);
        WindowPixels::Fill({screen.x, top, screen.width, whole.height - top}, whole.height);
    }
    uint8_t* pixels = shown.room;
    for (const PixelRect& place : shown.places) {
        WindowPixels::Put(pixels, place, whole.height);
        pixels += BytesOf(place);
    }
    WindowPixels::Flush();
}

} // namespace

void Present() {
    const std::optional<List<PixelRect>> parts = std::exchange(s_shownParts, std::nullopt);
    if (IsDestroyed()) return s_shownPixels.reset();
    // Nothing is drawn into the window's drawable, effects included, where it takes pixels.
    if (TakesPixels()) return s_shownPixels ? PutPixels() : void();
    if (!s_copier.copy) return SDL_GL_SwapWindow(s_window);
    const PixelRect whole = Whole();
    if (whole != s_presentedSize) {
        // What was drawn may not fit the window; the next frame draws it whole at its new size.
        SDL_GL_SwapWindow(s_window);
        s_presentedSize = whole;
        s_redrawWhole = true;
        return Loop::MarkChanged();
    }
    void* const display = s_copier.display();
    const unsigned long drawable = s_copier.drawable();
    if (!parts) return s_copier.copy(display, drawable, 0, 0, whole.width, whole.height);
    for (const PixelRect& part : *parts) s_copier.copy(display, drawable, part.x, part.y, part.width, part.height);
}

bool KeepsDrawing() {
    return s_copier.copy != nullptr || TakesPixels();
}

bool TakesPixels() {
    return WindowPixels::IsOpen();
}

void ShowPixels(const Surface& picture, const List<PixelRect>& parts, const PixelRect& screen, bool whole) {
    size_t total = 0;
    for (const PixelRect& part : parts) total += BytesOf(part);
    ShownPixels shown{WindowPixels::Room(total), {}, screen};
    if (!shown.room) return;
    uint8_t* pixels = shown.room;
    for (const PixelRect& part : parts) {
        Device::ReadPart(picture, part, pixels);
        shown.places.push_back({part.x + screen.x, part.y + screen.y, part.width, part.height});
        pixels += BytesOf(part);
    }
    s_shownPixels = std::move(shown);
    s_fillBars = s_fillBars || whole;
}

Bitmap ReadShown(const PixelRect& area) {
    return WindowPixels::Read(area, Whole().height);
}

bool MustRedrawWhole() {
    return std::exchange(s_redrawWhole, false);
}

void ShowOnly(const List<PixelRect>& parts) {
    s_shownParts = parts;
}

void LetGoOfUnused() {
    WindowPixels::LetGoIfUnused();
}

void ReadEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
    if (!IsDestroyed() || Loop::IsQuitRequested()) return;
    // At the error level, as the game lets nothing less reach the terminal.
    Log::Error("The window was destroyed from outside; the game ends as on a close");
    Loop::RequestQuit();
}

void WaitForEvents(int milliseconds) {
    if (milliseconds <= 0) return;
    // A driver that cannot sleep until the desktop has news, as the offscreen one, would be asked every millisecond.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland") return SDL_Delay(milliseconds);
    // Without an event to fill it is only looked at, and stays queued.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SetIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon.Data()), icon.Width(), icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(s_window, surface);
    SDL_FreeSurface(surface);
}

std::string Clipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void StartTextInput(const Rect& field) {
    const Rect area = ToScreen().Inverse().Apply(field);
    const SDL_Rect rect{Numbers::Round(area.min.x), Numbers::Round(area.min.y), Numbers::Round(area.Width()),
                        Numbers::Round(area.Height())};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void StopTextInput() {
    SDL_StopTextInput();
}

} // namespace Engine::Window
