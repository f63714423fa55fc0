#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/InputQueue.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/device/Program.h"
#include "engine/gfx/device/ScenePainter.h"
#include "engine/gfx/device/WindowPixels.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/templates/Template.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/install/UIInstaller.h"
#include "standin/host/store/PhoneStore.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive {
namespace {

void Wait(Driver& driver, const Line& line) {
    const std::string& path = line.Word(0);
    driver.RunUntil([&] { return !Sight::NodesAt(path).empty(); }, path,
                    line.Count() > 1 ? line.Number(1) : Driver::Patience);
}

void Gone(Driver& driver, const Line& line) {
    driver.RunUntil([&] { return Sight::NodesAt(line.Word(0)).empty(); }, line.Word(0) + " to go",
                    line.Count() > 1 ? line.Number(1) : Driver::Patience);
}

void RunSeconds(Driver& driver, const Line& line) {
    if (line.Count() == 1) return driver.RunSeconds(line.Number(0));
    if (line.Count() != 3 || line.Word(1) != "at" || line.Number(2) <= 0)
        throw Failure("seconds N, or seconds N at FRAMES_A_SECOND");
    driver.SetFrameRate(line.Number(2));
    try {
        driver.RunSeconds(line.Number(0));
    } catch (...) {
        driver.SetFrameRate(1 / Driver::FrameSeconds);
        throw;
    }
    driver.SetFrameRate(1 / Driver::FrameSeconds);
}

/// Whether a clip whose name holds the text is sounding, and loud enough to be heard.
bool Heard(std::string_view clip) {
    return Audio::Playing().Any([&](const Audio::PlayingSound& sound) {
        return sound.clip && sound.volume > 0 && Strings::Contains(sound.clip->name, clip);
    });
}

/// What signs the player in, as the game holds it now, the keys of its ciphers and signatures and of the ad networks,
/// and the last receipt and its signature. Short values would match by chance and are left out.
List<std::string> Secrets() {
    constexpr std::size_t Shortest = 6;
    List<std::string> secrets;
    const auto add = [&](const std::string& value) {
        if (value.size() >= Shortest && !secrets.Contains(value)) secrets.push_back(value);
    };
    using Keys = ISavedPrefs;
    for (const char* key :
         {Keys::GuestUserName, Keys::GuestUserPwd, Keys::FBAccountName, Keys::FBAccountPwd, Keys::GoogleAccountName,
          Keys::GoogleAccountPwd, Keys::AppleAccountName, Keys::AppleAccountPwd, Keys::AppleCode})
        add(ISavedPrefs::GetString(key, false));
    // The keys that cipher and sign what the game exchanges.
    for (const char* key : {"serviceKey", "pushKey", "bundleKey", "desKey", "identityKey", "testerKey",
                            "choiceRequestCheck", "choiceReplyCheck", "scriptCheck", "dnsLookupKey"})
        if (Settings::Has(key)) add(Settings::Text(key));
    // The keys that the service shares with the ad network and the offer wall, which sign their rewards.
    for (const char* key : {"adNetworkKey", "offerWallKey"})
        if (Settings::Has(key)) add(Settings::Text(key));
    if (DataCenter::Get() && DataCenter::Get()->m_dataCenterUser) {
        const DataCenterUser& user = UserData();
        for (const std::string* value : {&user.m_sUserToken, &user.m_sOpenKey, &user.m_sFireBaseToken}) add(*value);
    }
    // The phone store's last receipt and its signature.
    for (const std::string& value : StandIn::PhoneStore::Get().LastReceiptAndSignature()) add(value);
    return secrets;
}

/// Every log of the game, the host and the service under the home, this run's and the run's before.
void ExpectNoSecrets(Driver& driver) {
    driver.Step();
    Files::Flush();
    const List<std::string> secrets = Secrets();
    if (secrets.empty()) throw Failure("the game holds no credential to look for");
    for (const std::string& path : Files::ListFilesRecursively(Paths::Home())) {
        const std::string name = Files::NameOf(path);
        if (!name.ends_with(".log") && !name.ends_with(".log.old")) continue;
        const std::string text = Files::TryRead(Files::Join(Paths::Home(), path)).value_or("");
        for (int i = 0; i < secrets.Count(); ++i)
            if (Strings::Contains(text, secrets[i]))
                throw Failure(Format("{} holds credential {} of {}", path, i + 1, secrets.Count()));
    }
}

/// A loaded picture that has faded in, or a sprite that is set.
void ExpectPicture(Driver& driver, const std::string& path) {
    constexpr float Opaque = 0.99f;
    const auto loaded = [&] {
        return Sight::NodesAt(path).Any([](const Ref<Node>& node) {
            const RawImage* image = node->Peek<RawImage>();
            const Image* sprite = node->Peek<Image>();
            const bool drawn = (image && image->GetTexture() && image->Alpha() * image->RendererAlpha() >= Opaque) ||
                               (sprite && sprite->GetSprite());
            return drawn && Sight::IsShown(*node);
        });
    };
    driver.RunUntil(loaded, Concat("a picture at ", path));
}

/// The words that may follow `expect no` unquoted. Any other would be taken for a text, and a window's name or path
/// in its place would check that no label shows the name: that always holds.
bool IsNegatedKind(const Line& line) {
    if (line.Count() < 2 || line.IsQuoted(1)) return false;
    const std::string& word = line.Word(1);
    if (word == "secrets" || word == "alarms") return line.Count() == 2;
    return (word == "sound" || word == "error" || word == "exactly") && line.Count() > 2;
}

void CheckExpect(const Line& line) {
    if (line.Count() == 0 || line.IsQuoted(0) || line.Word(0) != "no") return;
    if (line.Count() < 2) throw Failure("expect no needs what is not to show");
    if (line.IsQuoted(1) || IsNegatedKind(line)) return;
    throw Failure(Format("expect no {}: a text needs quotes; gone {} checks that a window is not there", line.Word(1),
                         line.Word(1)));
}

void Expect(Driver& driver, const Line& line) {
    const std::string kind = line.IsQuoted(0) ? "" : line.Word(0);
    if (kind == "quit") return driver.RunUntil(Loop::IsQuitRequested, "the game to quit");

    if (kind == "no" && !line.IsQuoted(1) && line.Word(1) == "secrets") return ExpectNoSecrets(driver);
    if (kind == "no" && !line.IsQuoted(1) && line.Word(1) == "alarms") {
        if (driver.Alarms().Count() > 0)
            throw Failure(Format("the console showed {} warnings and errors, the first \"{}\"", driver.Alarms().Count(),
                                 driver.Alarms()[0]));
        return;
    }
    if (kind == "picture") return ExpectPicture(driver, line.Word(1));
    const std::string& text = line.Word(kind.empty() ? 0 : 1);
    if (kind.empty()) {
        driver.RunUntil([&] { return !Sight::LabelsWith(text, true).empty(); }, Concat('"', text, '"'));
    } else if (kind == "clipboard") {
        driver.RunUntil([&] { return InputQueue::Clipboard() == text; }, Format("the clipboard to hold \"{}\"", text));
    } else if (kind == "sound") {
        driver.RunUntil([&] { return Heard(text); }, Format("the sound \"{}\"", text));
    } else if (kind == "no" && line.Count() > 2 && !line.IsQuoted(1) && line.Word(1) == "sound") {
        if (Heard(line.Word(2))) throw Failure(Format("the sound \"{}\" is heard", line.Word(2)));
    } else if (kind == "no" && line.Count() > 2 && !line.IsQuoted(1) && line.Word(1) == "error") {
        if (driver.TakeError(line.Word(2))) throw Failure(Format("the error \"{}\" was logged", line.Word(2)));
    } else if (kind == "exactly") {
        const auto whole = [&] {
            return Sight::Labels(true).Any([&](const Ref<Label>& label) { return label->VisibleText() == text; });
        };
        driver.RunUntil(whole, Concat("exactly \"", text, '"'));
    } else if (kind == "no" && IsNegatedKind(line) && line.Word(1) == "exactly") {
        const std::string& whole = line.Word(2);
        if (Sight::Labels(true).Any([&](const Ref<Label>& label) { return label->VisibleText() == whole; }))
            throw Failure(Format("exactly \"{}\" shows", whole));
    } else if (kind == "no") {
        if (!Sight::LabelsWith(text, true).empty()) throw Failure(Format("\"{}\" shows", text));
    } else if (kind == "error") {
        driver.RunUntil([&] { return driver.TakeError(text); }, Format("the error \"{}\"", text));
    } else if (kind == "alarm") {
        const auto shown = [&] {
            return driver.Alarms().Any([&](const std::string& alarm) { return Strings::Contains(alarm, text); });
        };
        driver.RunUntil(shown, Format("a warning or an error \"{}\" on the console", text));
    } else if (kind == "exception") {
        driver.AllowException(text);
    } else {
        throw Failure(Format("\"{}\" is nothing to expect; a text needs quotes", kind));
    }
}

void Tree(Driver& driver, const Line& line) {
    if (line.Count() > 0) driver.WaitFor(line.Word(0));
    std::cout << Sight::Tree(line.Count() > 0 ? Sight::NodesAt(line.Word(0)).front() : Ref<Node>());
}

constexpr double Megabyte = 1 << 20;

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / Megabyte;
}

void Stats(Driver& driver, const Line& line) {
    List<double> times = driver.TakeFrameTimes();
    times.Sort();
    const auto percentile = [&](int percent) { return times.empty() ? 0 : times[(times.Count() - 1) * percent / 100]; };
    // The memory as the screen holds it, read before the whole picture is painted again for the count below: that
    // paints each camera's target anew, and would bring back what a still target no longer keeps on the device.
    Display::DrawIfChanged();
    const double memory = ResidentMegabytes(), textures = Display::Stats().textureBytes / Megabyte;
    // The calls that the whole picture takes, not those of the part that changed last.
    ScenePainter::ForgetPicture();
    Display::Draw();
    std::cout << Format(
        "{}frames={} median_ms={:.3f} p99_ms={:.3f} worst_ms={:.3f} draw_calls={} nodes={} memory_mb={:.1f} "
        "textures_mb={:.1f}\n",
        line.Count() > 0 ? line.Word(0) + ": " : "", times.Count(), percentile(50), percentile(99), percentile(100),
        Display::Stats().drawCalls, Loop::NodeCount(), memory, textures);
}

/// The resident memory of /proc/self/smaps, summed by what each mapping holds: the heap, the allocator's other arenas,
/// the other anonymous blocks (the allocator's large blocks, and the renderer's pictures, buffers and stacks), the
/// program, and each library.
struct ResidentMappings {
    std::map<std::string, double> byOwner;
    /// Of the anonymous memory, what the allocator's arenas other than the first hold.
    double arenas = 0;
};

/// An arena other than the first is a heap that the allocator maps at a multiple of its largest size, and grows inside.
constexpr std::uintptr_t ArenaAlignment = std::uintptr_t(64) << 20;

ResidentMappings ResidentByMapping() {
    ResidentMappings resident;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, owner;
    bool arena = false;
    char program[4096] = {};
    const ssize_t programLength = readlink("/proc/self/exe", program, sizeof program - 1);
    const std::string self = programLength > 0 ? std::string(program, std::size_t(programLength)) : std::string();
    while (std::getline(smaps, line)) {
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && colon < line.find(' ')) {
            if (line.compare(0, colon, "Rss") != 0) continue;
            const double megabytes = std::stod(line.substr(colon + 1)) / 1024;
            resident.byOwner[owner] += megabytes;
            if (arena) resident.arenas += megabytes;
            continue;
        }
        // A mapping's first line: address, rights, offset, device, inode, then its path if any.
        std::istringstream fields(line);
        std::string range, rights, skipped, path;
        fields >> range >> rights;
        for (int field = 0; field < 3; ++field) fields >> skipped;
        std::getline(fields >> std::ws, path);
        const std::uintptr_t start = std::strtoull(range.c_str(), nullptr, 16);
        arena = path.empty() && rights.starts_with("rw") && start % ArenaAlignment == 0;
        owner = !path.empty() ? (path == self ? "program" : path) : arena ? "arenas" : "anonymous";
    }
    return resident;
}

/// What the allocator holds, as its own report counts it: each arena's memory from the system and how much of it is
/// free, and the blocks that it maps one by one.
struct AllocatorReport {
    struct Arena {
        int number = 0;
        double held = 0, free = 0;
    };
    List<Arena> arenas;
    int mappedBlocks = 0;
    double mappedBlockMegabytes = 0;
};

/// The number in attribute="..." of the element that starts the text.
double AttributeOf(std::string_view element, std::string_view attribute) {
    const std::string key = std::string(attribute) + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string_view::npos || at > element.find('>')) return 0;
    return std::strtod(std::string(element.substr(at + key.size())).c_str(), nullptr);
}

AllocatorReport ReadAllocator() {
    AllocatorReport report;
    char* text = nullptr;
    std::size_t length = 0;
    FILE* stream = open_memstream(&text, &length);
    if (!stream) return report;
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string xml(text, length);
    std::free(text);
    // Each arena is a heap element; after the last come the totals, among them the mapped blocks.
    std::size_t at = 0, totals = 0;
    while ((at = xml.find("<heap nr=", at)) != std::string::npos) {
        const std::size_t end = std::min(xml.find("</heap>", at), xml.size());
        totals = end;
        const std::string_view heap = std::string_view(xml).substr(at, end - at);
        AllocatorReport::Arena arena{int(AttributeOf(heap, "nr"))};
        for (const std::string_view kind : {"<total type=\"fast\"", "<total type=\"rest\""})
            if (const std::size_t total = heap.find(kind); total != std::string_view::npos)
                arena.free += AttributeOf(heap.substr(total), "size") / Megabyte;
        if (const std::size_t system = heap.find("<system type=\"current\""); system != std::string_view::npos)
            arena.held = AttributeOf(heap.substr(system), "size") / Megabyte;
        report.arenas.push_back(arena);
        at = end;
    }
    if (const std::size_t mapped = xml.find("<total type=\"mmap\"", totals); mapped != std::string::npos) {
        report.mappedBlocks = int(AttributeOf(std::string_view(xml).substr(mapped), "count"));
        report.mappedBlockMegabytes = AttributeOf(std::string_view(xml).substr(mapped), "size") / Megabyte;
    }
    return report;
}

/// Where the memory of the screen goes: each mapping's resident share, the allocator's use of it, arena by arena and
/// in blocks of their own, what is mapped outside it, and the textures on the device, largest first, with how long
/// each has gone unseen.
void Memory(Driver& driver, const Line& line) {
    Display::DrawIfChanged();
    const std::string label = line.Count() > 0 ? line.Word(0) + ": " : "";
    const struct mallinfo2 heap = mallinfo2();
    const AllocatorReport allocator = ReadAllocator();
    const ResidentMappings resident = ResidentByMapping();
    // Anonymous memory that is neither an arena nor one of the allocator's own blocks: the renderer's storage and
    // the threads' stacks.
    const double anonymous = resident.byOwner.contains("anonymous") ? resident.byOwner.at("anonymous") : 0;
    std::cout << Format(
        "{}memory_mb={:.1f} heap_in_use_mb={:.1f} heap_free_mb={:.1f} heap_blocks_mb={:.1f} "
        "arenas={} textures_mb={:.1f} stencils_mb={:.1f} uploads={}\n",
        label, ResidentMegabytes(), heap.uordblks / Megabyte, heap.fordblks / Megabyte, heap.hblkhd / Megabyte,
        allocator.arenas.Count(), Display::Stats().textureBytes / Megabyte, RenderTexture::StencilBytes() / Megabyte,
        Texture::UploadCount());
    // The renderer keeps each picture of a megabyte or more in a block of its own; what the blocks hold beyond the
    // pictures on the device is mostly the storage of deleted ones that the renderer still holds.
    double largePictures = 0;
    for (const Texture::Resident& texture : Texture::Residents())
        if (texture.bytes >= 1 << 20) largePictures += texture.bytes / Megabyte;
    std::cout << Format(
        "{}  allocator: {} blocks of their own {:.1f} MB, {:.1f} MB beyond the pictures on the device; arenas after "
        "the first resident {:.1f} MB; anonymous outside the allocator {:.1f} MB\n",
        label, allocator.mappedBlocks, allocator.mappedBlockMegabytes,
        std::max(0.0, allocator.mappedBlockMegabytes - largePictures), resident.arenas,
        std::max(0.0, anonymous - allocator.mappedBlockMegabytes));
    // The room is mapped among the process's memory; where it is shared, the display maps it too.
    if (WindowPixels::IsOpen())
        std::cout << Format("{}  window's room {:.1f} MB, {}\n", label, WindowPixels::RoomBytes() / Megabyte,
                            WindowPixels::SharesMemory() ? "shared with the display" : "its own");
    for (const AllocatorReport::Arena& arena : allocator.arenas)
        if (arena.held >= 0.5)
            std::cout << Format("{}  arena {} holds {:.1f} MB, {:.1f} MB of it free\n", label, arena.number, arena.held,
                                arena.free);
    std::multimap<double, std::string, std::greater<>> largest;
    for (const auto& [owner, megabytes] : resident.byOwner) largest.emplace(megabytes, owner);
    for (const auto& [megabytes, owner] : largest)
        if (megabytes >= 0.5) std::cout << Format("{}  mapped {:.1f} MB {}\n", label, megabytes, owner);
    for (const Ref<Camera>& camera : Camera::All()) {
        const Shared<RenderTexture>& target = camera->Target();
        std::cout << Format("{}  camera {} {} into {}\n", label, camera->GetNode()->Path(),
                            camera->IsActiveAndEnabled() ? "filming" : "off",
                            target ? Format("{}x{}", target->Width(), target->Height()) : std::string("the screen"));
    }
    for (const Texture::Resident& texture : Texture::Residents())
        if (texture.bytes >= 256 << 10)
            std::cout << Format(
                "{}  texture {:.2f} MB {}x{} unseen={} {}{}{}\n", label, texture.bytes / Megabyte, texture.width,
                texture.height, texture.unseenFrames, texture.name, texture.reloadable ? " reloadable" : "",
                texture.keptBytes > 0 ? Format(" keeps {:.2f} MB of its file", texture.keptBytes / Megabyte)
                                      : std::string());
    const List<std::string> programs = Program::Linked();
    std::cout << Format("{}  programs {}:", label, programs.Count());
    for (const std::string& program : programs) std::cout << Format(" [{}]", program);
    std::cout << '\n';
}

/// The running camera whose node has that name.
Ref<Camera> CameraNamed(std::string_view name) {
    for (const Ref<Camera>& camera : Camera::All())
        if (camera->GetNode()->Name() == name) return camera;
    throw Failure(Format("no running camera is named {}", name));
}

/// Where a picture holds any colour, in pixels from its top left corner; empty for a clear picture.
PixelRect ColouredBounds(const Bitmap& picture) {
    int left = picture.Width(), top = picture.Height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.Height(); ++y) {
        const uint8_t* row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x)
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? PixelRect() : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

/// Prints the size of a camera's target and where it holds colour, and fails where that colour reaches the target's
/// edge: the picture would be cut there.
void Film(Driver& driver, const Line& line) {
    const Ref<Camera> camera = CameraNamed(line.Word(0));
    const Shared<RenderTexture>& target = camera->Target();
    if (!target) throw Failure(Format("{} films onto the screen", line.Word(0)));
    camera->Render();
    const Bitmap picture = target->Texture::ReadPixels();
    if (line.Count() > 1) Files::Write(driver.PicturePath(line.Word(1)), picture.EncodePng(), {.sync = false});
    const PixelRect coloured = ColouredBounds(picture);
    std::cout << Format("film {} {}x{} coloured {}x{} at {} {}\n", line.Word(0), picture.Width(), picture.Height(),
                        coloured.width, coloured.height, coloured.x, coloured.y);
    if (coloured.width > 0 && (coloured.x == 0 || coloured.y == 0 || coloured.x + coloured.width == picture.Width() ||
                               coloured.y + coloured.height == picture.Height()))
        throw Failure(Format("{}'s picture is cut at the edge of its target", line.Word(0)));
}

void Preview(Driver& driver, const Line& line) {
    constexpr int AboveEverything = 30000;
    // The global objects come up, and the installer's nodes go, with the login scene.
    driver.RunUntil([] { return Scenes::Current() != UIInstaller::SceneName; }, "the end of the installation");
    const Ref<Node> root = Node::Create("Preview");
    // The start goes on behind the sheet, and may change scenes while a script scrolls or waits.
    root->KeepAcrossScenes();
    const Ref<Canvas> canvas = root->Add<Canvas>();
    canvas->SetSortingOrder(AboveEverything);
    if (!Template(Files::StemOf(line.Word(0)), Files::Read(line.Word(0))).Instantiate(canvas->GetNode()))
        throw Failure("the template does not load");
    driver.Step();
}

const bool s_registeredLookCommands = Command::Register({
    {"wait", "WINDOW[/id] [SECONDS]", "runs frames until it is there", Wait},
    {"gone", "WINDOW[/id] [SECONDS]", "runs frames until it is not there", Gone},
    {"seconds", "N [at FRAMES_A_SECOND]", "runs frames for that long, 60 a second unless told otherwise", RunSeconds},
    {"expect",
     "[no] \"text\" | [no] exactly \"text\" | [no] error \"text\" | [no] sound \"clip\" | clipboard \"text\" | no "
     "secrets | "
     "picture WINDOW/id | exception \"text\" | alarm \"text\" | no alarms | quit",
     "waits for a text or \"^key\" to show, for a label that holds that text and no more, a logged error or a clip to "
     "be heard, or for the clipboard to hold just that text, or with no checks that it is not so now; checks that no "
     "log holds a credential that the game keeps, "
     "waits for a loaded picture or a sprite to show, lets such exceptions be caught from now on, waits for the "
     "console to show a warning or error that holds the text, checks that it has shown none since the start, or "
     "waits for the game to quit; a window that is not to be there is for gone",
     Expect, true, CheckExpect},
    {"tree", "[WINDOW[/id]]", "prints the visible nodes", Tree},
    {"shot", "FILE", "saves a PNG, and names texts that do not fit",
     [](Driver& driver, const Line& line) { driver.Shot(driver.PicturePath(line.Word(0))); }},
    {"stats", "[LABEL]", "prints the frame times since the last stats, draw calls and memory", Stats},
    {"memory", "[LABEL]", "prints where the memory goes: mappings, the allocator, and the textures on the device",
     Memory},
    {"film", "CAMERA [FILE]",
     "prints the size of the camera's target and where it holds colour, saving it as a PNG if asked; fails where "
     "the colour reaches the target's edge",
     Film},
    {"preview", "FILE", "shows a template file above everything", Preview},
});

} // namespace
} // namespace Zandrel::Drive
