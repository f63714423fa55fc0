#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/canvas/Canvas.h"
#include "engine/core/Workers.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/device/ScenePainter.h"
#include "engine/scene/Loop.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

/// The function that an address lies in, without its parameters and namespaces of the engine and game.
std::string FunctionAt(void* address) {
    static std::unordered_map<void*, std::string> names;
    const auto [found, added] = names.try_emplace(address);
    if (!added) return found->second;
    Dl_info info;
    if (!dladdr(address, &info) || !info.dli_sname) return found->second = "?";
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), std::free);
    std::string function = name ? name.get() : info.dli_sname;
    function.resize(std::min(function.find('('), function.size()));
    for (const std::string_view space : {"Engine::", "Zandrel::"})
        for (size_t at; (at = function.find(space)) != std::string::npos;) function.erase(at, space.size());
    return found->second = function;
}

/// Frames of the change's own machinery, and of the standard library's calls, say nothing of who changed.
bool IsPlumbing(std::string_view function) {
    for (const std::string_view part :
         {"std::", "__", "Loop::MarkChanged", "Loop::MarkStampedChange", "Node::MarkChanged", "Node::RefreshActive",
          "Node::MarkActive", "Node::SetCovered", "(anonymous namespace)::Note", "?"})
        if (function.starts_with(part)) return true;
    return false;
}

/// Who asked for a frame: the node, by its path, and the two calls that led to it.
struct Change {
    Ref<Node> node;
    std::string owner;
};

struct Tally {
    int frames = 0, drawn = 0, drawnAlone = 0;
    double area = 0;
};

List<Change> s_frameChanges;
std::set<std::string> s_frameOwners;

void Note(const Node* node) {
    // Only the frame's own work is counted; what another thread marks reaches the frame through it.
    if (!Workers::IsMainThread()) return;
    std::array<void*, 12> stack;
    const int depth = backtrace(stack.data(), int(stack.size()));
    std::string cause;
    for (int i = 1, named = 0; i < depth && named < 2; ++i) {
        const std::string function = FunctionAt(stack[i]);
        if (IsPlumbing(function)) continue;
        cause += (named++ ? " < " : "") + function;
    }
    std::string owner = Format("{} ({})", node ? node->Path() : "no node", cause);
    if (!s_frameOwners.insert(owner).second) return;
    s_frameChanges.push_back({node ? Ref<Node>(const_cast<Node*>(node)) : Ref<Node>(), std::move(owner)});
}

int64_t Overlap(const PixelRect& a, const PixelRect& b) {
    const int width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? int64_t(width) * height : 0;
}

/// Where the node and its active descendants lie on the screen's picture, in its pixels; for a node of no size, such
/// as one that a skeleton or particles draw from, where its nearest parent with a size lies.
PixelRect PixelsOf(const Node& start) {
    const Node* sized = &start;
    while (sized->ParentPointer() && (sized->LocalRect().Width() < 1 || sized->LocalRect().Height() < 1))
        sized = sized->ParentPointer();
    const Node& node = *sized;
    Rect rect = Canvas::ScreenRect(node);
    if (const Ref<Canvas> canvas = Canvas::Of(node)) {
        const Node& space = *canvas->GetNode();
        const Rect local = Canvas::RelativeBounds(space, node);
        const Rect world = space.WorldMatrix().Apply(local);
        rect = rect.Union({canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)});
    }
    const RenderTexture* picture = ScenePainter::LastingPicture();
    const float scale = picture ? float(picture->Width()) / Screen::Width() : 1.f;
    return {int(rect.min.x * scale), int(rect.min.y * scale), int(rect.Width() * scale) + 2,
            int(rect.Height() * scale) + 2};
}

/// As `idle` runs frames, by the machine's clock and drawing only what changed: who asked for each frame, in how many
/// frames, how many of them were drawn, how many of those repainted nothing, and the share of the repainted pixels
/// that lay where the owner's nodes are.
void Changes(Driver& driver, const Line& line) {
    using Clock = std::chrono::steady_clock;
    const double seconds = line.Number(0);
    if (seconds <= 0) throw Failure("changes SECONDS, more than none");
    const int shown = line.Count() > 1 ? Numbers::Round(line.Number(1)) : 16;
    driver.Step();
    Display::Draw();
    std::map<std::string, Tally> tallies;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    int frames = 0, drawn = 0, repaintedNothing = 0;
    double repainted = 0;
    Loop::WatchChanges(Note);
    for (; Clock::now() < end; ++frames) {
        s_frameChanges.clear();
        s_frameOwners.clear();
        const int drawnBefore = Display::Stats().framesDrawn;
        Display::RunFrame();
        // Drawing may change nothing that a frame after it would have to draw.
        Loop::WatchChanges(nullptr);
        Display::DrawIfChanged();
        Loop::WatchChanges(Note);
        const bool wasDrawn = Display::Stats().framesDrawn != drawnBefore;
        const List<PixelRect>& parts = ScenePainter::LastRepainted().Rects();
        int64_t pixels = 0;
        if (wasDrawn) {
            ++drawn;
            for (const PixelRect& part : parts) pixels += int64_t(part.width) * part.height;
            repaintedNothing += pixels == 0;
            repainted += double(pixels);
        }
        for (const Change& change : s_frameChanges) {
            Tally& tally = tallies[change.owner];
            ++tally.frames;
            if (!wasDrawn) continue;
            ++tally.drawn;
            tally.drawnAlone += s_frameChanges.Count() == 1;
            if (!change.node) continue;
            const PixelRect where = PixelsOf(*change.node);
            for (const PixelRect& part : parts) tally.area += double(Overlap(part, where));
        }
    }
    Loop::WatchChanges(nullptr);
    std::cout << Format("changes: frames={} drawn={} repainted_nothing={} repainted_percent={:.1f}\n", frames, drawn,
                        repaintedNothing, 100 * repainted / std::max(drawn, 1) / (Screen::Width() * Screen::Height()));
    List<std::pair<std::string, Tally>> often(tallies.begin(), tallies.end());
    often.Sort([](auto& a, auto& b) { return a.second.frames > b.second.frames; });
    for (int i = 0; i < std::min(often.Count(), shown); ++i) {
        const Tally& tally = often[i].second;
        std::cout << Format("  {} frames, {} drawn, {} alone, {:.0f} % of the repainted pixels where it lies: {}\n",
                            tally.frames, tally.drawn, tally.drawnAlone, 100 * tally.area / std::max(repainted, 1.),
                            often[i].first);
    }
}

const bool s_registeredChangesCommand = Command::Register({
    {"changes", "SECONDS [SHOWN]",
     "runs as idle does, and prints who asked for frames, how often, and where the repainted pixels lay", Changes},
});

} // namespace
} // namespace Zandrel::Drive
