#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/InputQueue.h"
#include "engine/gfx/PostEffect.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/VirtualDesktop.h"
#include "engine/gfx/device/ScenePainter.h"
#include "engine/gfx/device/Window.h"
#include "engine/gfx/device/WindowPixels.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* InsideDesktop = "ZANDREL_TEST_DESKTOP";

/// A window of 360 by 640 in the desktop's corner: from the top a button, a text field and a list.
class Walkthrough {
public:
    /// `sharesMemory`: whether the desktop takes the pixels from memory shared with it.
    explicit Walkthrough(bool sharesMemory) : m_sharesMemory(sharesMemory) {
        Display::OpenWindow({"RealWindow", 360, 640});
        m_window = std::stoul(Run("search --name RealWindow"));
        Run(Format("windowmove {0} 0 0 windowfocus {0}", m_window));
        m_canvas->Add<Canvas>();
        AddRow(0, 300)->Add<Button>()->onClick.Add(m_canvas, [this] { ++m_taps; });
        m_input = AddRow(300, 300)->Add<Input>();
        const auto list = AddRow(600, 1300);
        Node::Create("content", list)->SetSize({1080, 100000});
        m_list = list->Add<ScrollView>();
    }

    void Tap() {
        Run("mousemove 180 50 click 1");
        EXPECT_TRUE(Eventually([&] { return m_taps == 1; }));
    }

    void TurnWheel() {
        const float before = Scrolled();
        Run("mousemove 180 400 click 5");
        EXPECT_TRUE(Eventually([&] { return Scrolled() > before + 100; }));
    }

    void Fling() {
        std::string gesture = "mousemove 180 620 mousedown 1";
        for (int y = 600; y >= 220; y -= 20) gesture += Format(" sleep 0.02 mousemove 180 {}", y);
        const float before = Scrolled();
        Run(gesture + " mouseup 1");
        // The pointer has moved by 1200 units.
        EXPECT_TRUE(Eventually([&] { return Scrolled() > before + 1300; })) << Scrolled() - before;
    }

    void Type() {
        Run("mousemove 180 150 click 1");
        EXPECT_TRUE(Eventually([&] { return m_input->IsFocused(); }));
        // The accents come from keys of the French layout, one of them a dead key.
        Run("key --delay 60 Z o eacute dead_circumflex e x BackSpace");
        EXPECT_TRUE(Eventually([&] { return m_input->Text() == "Zoéê"; })) << m_input->Text();
        Run("key ctrl+a ctrl+c End ctrl+v");
        EXPECT_TRUE(Eventually([&] { return m_input->Text() == "ZoéêZoéê"; })) << m_input->Text();
    }

    void Escape() {
        Run("key Escape");
        EXPECT_TRUE(Eventually([&] { return m_backs == 1; }));
    }

    void Rest() {
        m_input->Unfocus();
        m_list->StopMovement();
        EXPECT_TRUE(Eventually([&] {
            const int before = Display::Stats().framesDrawn;
            for (int i = 0; i < 20; ++i) Frame();
            return before > 0 && Display::Stats().framesDrawn == before;
        }));
    }

    /// The window, drawn part by part from frame to frame, shows what painting the screen whole gives, and black bars
    /// beside it. On a software renderer its changed parts are read back and put on the window.
    void ShowsWhatItDrew() {
        EXPECT_TRUE(Window::KeepsDrawing());
        EXPECT_EQ(WindowPixels::SharesMemory(), m_sharesMemory);
        Rest();
        ShowsTheScreenPaintedWhole();
    }
    /// An effect, which paints the whole screen each frame, shows in the window as painted whole; here one that greys
    /// the ground of a camera of the screen below the canvas, seen in a strip below the list.
    void ShowsAnEffect() {
        Rest();
        const auto camera = Node::Create("camera")->Add<Camera>();
        camera->SetCullingMask(0);
        camera->SetBackgroundColor({0.9f, 0.2f, 0.1f, 1});
        camera->GetNode()->Add<Greying>();
        for (int i = 0; i < 3; ++i) Frame();
        ShowsTheScreenPaintedWhole();
        camera->GetNode()->Destroy();
        Frame();
        ShowsWhatItDrew();
    }
    /// Once small parts alone have changed for a while, the room holds little more than they need, and the process maps
    /// no memory shared with the display beyond the room: the window's OpenGL drawable holds no buffers of its size.
    void HoldsLittleOnceLeftToSmallChanges() {
        Rest();
        ASSERT_TRUE(Window::TakesPixels());
        const PixelRect whole = Window::Whole();
        const size_t wholeBytes = size_t(whole.width) * whole.height * 4;
        const auto spot = Node::Create("spot", m_canvas);
        spot->SetSize({30, 30});
        const auto panel = spot->Add<Panel>();
        for (int frame = 0; frame < 4 * WindowPixels::RoomSize::SpanFrames; ++frame) {
            panel->SetColor({frame % 2 * 1.f, 0.5f, 0, 1});
            Frame();
        }
        EXPECT_LT(WindowPixels::RoomBytes(), wholeBytes / 20);
        EXPECT_LE(SharedBytes(), double(WindowPixels::RoomBytes()));
        ShowsWhatItDrew();
        spot->Destroy();
        ShowsWhatItDrew();
    }

    /// The resident bytes of memory shared with the display that the process maps.
    static double SharedBytes() {
        std::ifstream smaps("/proc/self/smaps");
        double kilobytes = 0;
        bool shared = false;
        for (std::string line; std::getline(smaps, line);) {
            if (line.starts_with("Rss:"))
                kilobytes += shared ? std::stod(line.substr(4)) : 0;
            else if (line.find(':') == std::string::npos || line.find(':') > line.find(' '))
                shared = line.find("/SYSV") != std::string::npos;
        }
        return kilobytes * 1024;
    }

    void ShowsTheScreenPaintedWhole() {
        const Bitmap shown = VirtualDesktop::Capture(m_window);
        const PixelRect place = Window::Viewport();
        RenderTexture picture(place.width, place.height);
        ScenePainter::PaintAll(Surface(picture));
        const Bitmap whole = picture.ReadPixels();
        ASSERT_EQ(shown.Height(), Window::Whole().height);
        const int top = shown.Height() - place.y - place.height;
        int differing = 0, barsLit = 0;
        for (int y = 0; y < whole.Height(); ++y)
            for (int x = 0; x < whole.Width(); ++x)
                differing += shown.GetPixel(place.x + x, top + y) != whole.GetPixel(x, y).WithAlpha(1);
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) {
                const bool inside = x >= place.x && x < place.x + place.width && y >= top && y < top + place.height;
                barsLit += !inside && shown.GetPixel(x, y) != Color::Black();
            }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(barsLit, 0);
    }
    /// A frame drawn because something changed that shows no different pixel is not shown.
    void ShowsNothingNew() {
        Rest();
        const DisplayStats before = Display::Stats();
        for (int i = 0; i < 5; ++i) {
            Loop::MarkChanged();
            Frame();
        }
        EXPECT_EQ(Display::Stats().framesDrawn, before.framesDrawn + 5);
        EXPECT_EQ(Display::Stats().framesShown, before.framesShown);
        ShowsWhatItDrew();
    }

    /// Frames put one right after the other from the same room each show their own pixels, turned over: the room is
    /// filled again only once the desktop has taken the frame before. Then the window is drawn whole again.
    void PutsFramesInTurn() {
        Rest();
        ASSERT_TRUE(Window::TakesPixels());
        constexpr int Width = 360, Height = 300, Rounds = 4;
        constexpr size_t Bytes = size_t(Width) * Height * 4;
        const int windowHeight = Window::Whole().height;
        const auto put = [&](const PixelRect& place, uint8_t blue) {
            uint8_t* const room = WindowPixels::Room(Bytes);
            // Each row from the bottom up, as the device reads them, its own shade of red.
            for (uint8_t* pixel = room; pixel != room + Bytes; pixel += 4)
                pixel[0] = uint8_t((pixel - room) / (Width * 4)), pixel[1] = 50, pixel[2] = blue;
            WindowPixels::Put(room, place, windowHeight);
            WindowPixels::Flush();
        };
        const auto wrongPixels = [&](const PixelRect& place, uint8_t blue) {
            const Bitmap shown = WindowPixels::Read(place, windowHeight);
            int wrong = 0;
            // Read top row first.
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x) {
                    const uint8_t* pixel = shown.Row(y) + 4 * x;
                    wrong += pixel[0] != uint8_t(Height - 1 - y) || pixel[1] != 50 || pixel[2] != blue;
                }
            return wrong;
        };
        const PixelRect first{0, 0, Width, Height}, second{0, Height, Width, Height};
        for (int round = 0; round < Rounds; ++round) {
            const uint8_t blue = uint8_t(10 + 60 * round);
            put(first, blue);
            put(second, blue + 30);
            EXPECT_EQ(wrongPixels(first, blue), 0) << "round " << round;
            EXPECT_EQ(wrongPixels(second, blue + 30), 0) << "round " << round;
        }
        ScenePainter::ForgetPicture();
        Loop::MarkChanged();
        Frame();
    }

    /// A request of the game's that the desktop refused is still answered by the handler in place, though the room
    /// grows, and is shared again with the desktop, before the refusal has come back.
    void SharesThoughAnEarlierRequestFailed() {
        Rest();
        // The window's own connection, which the drawing's library was loaded for.
        using CurrentDisplay = _XDisplay* (*)();
        void* const library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        ASSERT_TRUE(library);
        const auto display = reinterpret_cast<CurrentDisplay>(dlsym(library, "glXGetCurrentDisplay"));
        ASSERT_TRUE(display && display());
        // What the desktop had still to take from the room is taken first.
        (void)WindowPixels::Room(1);
        const PixelRect whole = Window::Whole();
        const int heard = VirtualDesktop::ErrorsHeardAround(display(), [&] {
            // Larger than any room before.
            EXPECT_TRUE(WindowPixels::Room(size_t(whole.width) * whole.height * 8));
        });
        dlclose(library);
        EXPECT_EQ(heard, 1);
        EXPECT_TRUE(WindowPixels::SharesMemory());
        ScenePainter::ForgetPicture();
        Loop::MarkChanged();
        Frame();
    }

    void Resize() {
        // Too wide for any layout: the screen is 450 pixels wide, between two bars.
        Run(Format("windowsize {} 900 600", m_window));
        EXPECT_TRUE(Eventually([&] { return Screen::Height() == 1440 && m_canvas->Size().y == 1440; }));
        Run("mousemove 100 50 click 1 mousemove 240 50 click 1");
        EXPECT_TRUE(Eventually([&] { return m_taps == 2; }));
        EXPECT_NEAR(InputQueue::PointerPosition().x, 37, 3);
    }

    /// Another window laid over it and taken away leaves the window to draw again what it covered.
    void Uncover() {
        Rest();
        auto covered = std::async(std::launch::async, [&] { VirtualDesktop::CoverForAMoment(m_window); });
        while (covered.wait_for(std::chrono::seconds(0)) != std::future_status::ready) Frame();
        covered.get();
    }

    void Minimise() {
        Run(Format("windowunmap {}", m_window));
        EXPECT_TRUE(Eventually(Loop::IsPaused));
        Run(Format("windowmap {}", m_window));
        EXPECT_TRUE(Eventually([] { return !Loop::IsPaused(); }));
    }

    void Close() {
        VirtualDesktop::AskToClose(m_window);
        EXPECT_TRUE(Eventually(Loop::IsQuitRequested));
    }

private:
    struct Greying : PostEffect {
        void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) override {
            destination->Blit(source, Material::Grey());
        }
    };

    Ref<Node> AddRow(float top, float height) {
        const auto row = Node::Create("row", m_canvas);
        row->SetAnchors({0, 1}, {1, 1});
        row->SetOffsetMin({0, -top - height});
        row->SetOffsetMax({0, -top});
        row->Add<Panel>()->SetColor({top / 600, 0.2f, 0.4f, 1});
        return row;
    }

    float Scrolled() const { return m_list->Content()->AnchoredPosition().y; }

    void Frame() {
        Display::RunFrame();
        m_backs += InputQueue::WasBackPressed();
    }

    bool Eventually(const std::function<bool()>& condition) {
        for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end; Frame())
            if (condition()) return true;
        return false;
    }

    /// Runs xdotool while the frames go on, and gives the first line that it prints.
    std::string Run(const std::string& arguments) {
        auto output = std::async(std::launch::async, [&] {
            FILE* pipe = popen(("xdotool " + arguments).c_str(), "r");
            char line[64] = "";
            const bool printed = std::fgets(line, sizeof line, pipe);
            pclose(pipe);
            return std::string(printed ? line : "");
        });
        while (output.wait_for(std::chrono::seconds(0)) != std::future_status::ready) Frame();
        return output.get();
    }

    unsigned long m_window = 0;
    Ref<Node> m_canvas = Node::Create("canvas");
    Ref<Input> m_input;
    Ref<ScrollView> m_list;
    int m_taps = 0;
    int m_backs = 0;
    bool m_sharesMemory;
};

/// Runs the test of this name again in a process of its own, on a fresh desktop whose server takes these options, and
/// tells whether it is that process already.
bool RunsInsideDesktop(const std::string& test, const std::string& options) {
    if (std::getenv(InsideDesktop)) return true;
    // A process opens its window once and before it has drawn, so the test goes on in a fresh one.
    const VirtualDesktop desktop(options);
    if (desktop.Name().empty()) {
        ADD_FAILURE() << "The virtual desktop did not start";
        return false;
    }
    const std::string command = Format(
        "export DISPLAY={} {}=1 SDL_VIDEODRIVER=x11 LC_ALL=C.UTF-8; setxkbmap fr; "
        "env -u GTEST_OUTPUT '{}' --gtest_brief=1 --gtest_filter='RealWindow.{}'",
        desktop.Name(), InsideDesktop, std::filesystem::read_symlink("/proc/self/exe").string(), test);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return false;
}

TEST(RealWindow, FollowsThePointerTheKeysAndTheDesktop) {
    if (!VirtualDesktop::IsInstalled()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    if (!RunsInsideDesktop("FollowsThePointerTheKeysAndTheDesktop", "")) return;
    Time::SetStepped(false);
    Walkthrough walk(true);
    walk.Tap();
    walk.TurnWheel();
    walk.Fling();
    walk.Type();
    walk.Escape();
    walk.ShowsWhatItDrew();
    walk.ShowsNothingNew();
    walk.ShowsAnEffect();
    walk.HoldsLittleOnceLeftToSmallChanges();
    walk.PutsFramesInTurn();
    walk.Resize();
    walk.ShowsWhatItDrew();
    walk.Uncover();
    walk.ShowsWhatItDrew();
    walk.Minimise();
    walk.ShowsWhatItDrew();
    walk.SharesThoughAnEarlierRequestFailed();
    walk.ShowsWhatItDrew();
    walk.Close();
    Loop::Shutdown();
}

/// A display that offers no shared memory, as one reached through the network, is put the pixels down its connection.
TEST(RealWindow, ShowsItsPixelsThroughTheConnectionAlone) {
    if (!VirtualDesktop::IsInstalled()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    if (!RunsInsideDesktop("ShowsItsPixelsThroughTheConnectionAlone", "-extension MIT-SHM")) return;
    Time::SetStepped(false);
    Walkthrough walk(false);
    walk.Tap();
    walk.ShowsWhatItDrew();
    walk.ShowsAnEffect();
    walk.HoldsLittleOnceLeftToSmallChanges();
    walk.PutsFramesInTurn();
    walk.Resize();
    walk.ShowsWhatItDrew();
    walk.Uncover();
    walk.ShowsWhatItDrew();
    walk.Close();
    Loop::Shutdown();
}

} // namespace
} // namespace Engine
