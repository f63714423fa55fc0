#include "tools/drive/gallery/Gallery.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/assets/Assets.h"
#include "engine/io/Files.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

constexpr float OpeningLineSeconds = 3;

/// It only takes taps.
constexpr std::string_view NothingToSee = "UIPopupMaskWindow";

/// The windows that a chapter's first line or letter comes in.
constexpr const char* Openings[] = {"UIBookNarratorTalkWindow", "UIRoleTalkWindow", "UIBookLetterWindow"};

/// What the log says of a part of a window that did not come: a picture that is nowhere, an asset such as an
/// animation's skeleton that does not load, a value that a template's field cannot take, a text key without a row,
/// and the English edition of a picture shown where the player's language has one of its own.
/// The other errors that the game logs are its own reports, as of its socket's news, and no fault of a window.
constexpr std::string_view NotLoaded[] = {"Sprite not found",   "Picture not found",
                                          "Cannot load the ",   "is not a value for",
                                          "加载多语言配置出错", "The English edition of a picture shows"};

/// The distinct lines of the log from `from` on that tell of a part that did not come, in the order first logged.
List<std::string> NotLoadedSince(const Driver& driver, int from) {
    List<std::string> found;
    const List<std::string>& logged = driver.Alarms();
    for (int i = from; i < logged.Count(); ++i) {
        const std::string& line = logged[i];
        const bool fault =
            std::ranges::any_of(NotLoaded, [&](std::string_view marker) { return Strings::Contains(line, marker); });
        if (fault && !found.Contains(line)) found.push_back(line);
    }
    return found;
}

std::string NotLoadedFailure(std::string_view where, const List<std::string>& lines) {
    return Concat(where, ": the log holds what did not load:\n    ", Strings::Join(lines, "\n    "));
}

List<GalleryEntry>& Entries() {
    static List<GalleryEntry> entries;
    return entries;
}

std::string ClassOf(const GalleryEntry& entry) {
    return entry.name.substr(0, entry.name.find('-'));
}

/// What pictures set on the player to show their windows' cases: the wallet, the segment and country that decide
/// which offers apply, and the stories on a sale. Each picture starts from the player as the gallery found it, so that
/// one left, say, in a segment that gets an offer does not have that offer cover the lobby of every picture after it,
/// nor a story left on a made-up sale get opened at the sale's price, which the service refuses.
struct PlayerAsFound {
    int diamonds = 0, rCoins = 0, tickets = 0;
    std::string layer, country;
    List<int> onSale;

    static PlayerAsFound Take() {
        const DataCenterUser& user = UserData();
        PlayerAsFound found{user.GetDiamond(), user.GetRMoney(), user.GetTicket(), user.m_UserLayer, user.m_RegCountry};
        found.onSale = BookData().m_listActivityBuyOutBooks;
        return found;
    }

    void PutBack() const {
        DataCenterUser& user = UserData();
        user.SetDiamond(diamonds, false);
        user.SetRMoney(rCoins, false);
        user.SetTicket(tickets, false);
        user.m_UserLayer = layer;
        user.m_RegCountry = country;
        BookData().m_listActivityBuyOutBooks = onSale;
    }
};

void Boot(Driver& driver) {
    driver.Do("lobby");
}

void EnterFreshLobby(Driver& driver, const PlayerAsFound& player) {
    for (const auto& cover : LoadTransitonManager::Get()->OwnNode().GetAllInChildren<BaseLoadingWindow>())
        LoadTransitonManager::Get()->HideWindow(cover->windowName);
    player.PutBack();
    Scenes::Load(EnumName(EDomain::Lobby));
    driver.RunSeconds(1);
}

/// Each picture begins on a slot of the clock, so that a wait before it that took a few frames more in one run than in
/// another does not move the clocks and countdowns that it shows; half a second into a second, so that the few frames
/// by which a reply comes sooner or later do not carry a countdown across a whole second.
constexpr int64_t PictureSlotMilliseconds = 10'000, SlotPhaseMilliseconds = 500;

void StartOnSlot(Driver& driver) {
    const int64_t now = Time::UnixMilliseconds() - SlotPhaseMilliseconds;
    const int64_t slot = (now + PictureSlotMilliseconds - 1) / PictureSlotMilliseconds * PictureSlotMilliseconds;
    if (slot > now) driver.SkipTime(double(slot - now) / 1000);
}

void TakePicture(Driver& driver, const GalleryEntry& entry, const std::string& folder, const PlayerAsFound& player) {
    StartOnSlot(driver);
    EnterFreshLobby(driver, player);
    if (entry.show)
        entry.show(driver);
    else
        UI::Get()->ShowWindow(ClassOf(entry));
    driver.RunSeconds(entry.seconds);
    driver.WaitFor(ClassOf(entry));
    driver.Shot(Files::Join(folder, entry.name + ".png"));
    if (entry.after) entry.after(driver);
}

void ReportWindowsWithoutEntry() {
    for (const ComponentType* type : ComponentType::All()) {
        const bool hasTemplate = Assets::HasBuiltIn(EAssetKind::Template, Format("Blueprint/UI/{0}/{0}", type->name));
        if (!hasTemplate || !type->name.ends_with("Window") || type->name == NothingToSee) continue;
        if (!Entries().Any([&](const GalleryEntry& entry) { return ClassOf(entry) == type->name; }))
            std::cout << "not in the gallery: " << type->name << "\n";
    }
}

/// "K/N" as its two numbers.
std::pair<int, int> PartNamed(const std::string& text) {
    const std::size_t slash = text.find('/');
    const auto number = [&](std::string_view digits) {
        if (digits.empty() || digits.size() > 3 ||
            !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            throw Failure(Concat("a part of the gallery is K/N, as 2/4, not \"", text, "\""));
        return std::stoi(std::string(digits));
    };
    if (slash == std::string::npos) number("");
    return {number(std::string_view(text).substr(0, slash)), number(std::string_view(text).substr(slash + 1))};
}

List<GalleryEntry> EntriesNamedBy(const Line& line, const std::string& part) {
    if (!part.empty() && line.Count() > 1)
        throw Failure("a part of the gallery is a part of the whole; this line names windows");
    if (!part.empty()) {
        const auto [which, of] = PartNamed(part);
        return GalleryPart(which, of);
    }
    if (line.Count() == 1) return Entries();
    List<GalleryEntry> chosen;
    for (int i = 1; i < line.Count(); ++i) {
        const std::string& name = line.Word(i);
        const auto matches =
            Entries().Filter([&](const auto& one) { return one.name == name || ClassOf(one) == name; });
        if (matches.empty()) throw Failure(name + " is not in the gallery");
        chosen.Append(matches);
    }
    return chosen;
}

/// Takes every picture, and fails naming each window that did not come up or whose log tells of a part that did not
/// load. What the lobby logs as it first comes up is its own, and is not laid again at the door of each window shown
/// over a fresh lobby after it.
void Gallery(Driver& driver, const Line& line) {
    const std::string& part = driver.GetOptions().galleryPart;
    const List<GalleryEntry> chosen = EntriesNamedBy(line, part);
    const std::string folder = driver.PicturePath(line.Word(0));
    Files::CreateFolder(folder);
    const int beforeBoot = driver.Alarms().Count();
    Boot(driver);
    const List<std::string> lobbyFaults = NotLoadedSince(driver, beforeBoot);
    List<std::string> failures;
    if (!lobbyFaults.empty()) failures.push_back(NotLoadedFailure("the lobby", lobbyFaults));
    const PlayerAsFound player = PlayerAsFound::Take();
    for (const GalleryEntry& entry : chosen) {
        const int before = driver.Alarms().Count();
        try {
            TakePicture(driver, entry, folder, player);
        } catch (const std::exception& error) {
            failures.push_back(Concat(entry.name, ": ", error.what()));
        }
        const List<std::string> own = NotLoadedSince(driver, before).Filter([&](const std::string& logged) {
            return !lobbyFaults.Contains(logged);
        });
        if (!own.empty()) failures.push_back(NotLoadedFailure(entry.name, own));
    }
    // Once for the whole gallery, which its first part stands for.
    if (line.Count() == 1 && (part.empty() || PartNamed(part).first == 1)) ReportWindowsWithoutEntry();
    if (!failures.empty()) throw Failure(Strings::Join(failures, "\n  "));
}

/// Brings a window up where the game is, as its gallery entry does, for a journey that no button leads to yet.
void ShowEntry(Driver& driver, const Line& line) {
    const std::string& name = line.Word(0);
    const int index =
        Entries().FindIndex([&](const GalleryEntry& one) { return one.name == name || ClassOf(one) == name; });
    if (index < 0) throw Failure(name + " is not in the gallery");
    const GalleryEntry entry = Entries()[index];
    if (entry.show)
        entry.show(driver);
    else
        UI::Get()->ShowWindow(ClassOf(entry));
    // As long as its picture in the gallery waits, so that what the journey sees next has finished coming in.
    driver.RunSeconds(entry.seconds);
    driver.WaitFor(ClassOf(entry));
}

const bool s_registeredGallery = Command::Register({
    {"gallery", "DIR [WINDOW...]",
     "saves a PNG of each window, or of those named, and fails naming each window whose log tells of a sprite, an "
     "asset, a template's value or a text's row that did not load; a script that holds it starts at the same time "
     "of day in every run; with --gallery-part K/N and no window named, only the K-th of N parts of the whole",
     Gallery},
    {"show", "WINDOW", "brings up a window of the gallery, with its data, where the game is", ShowEntry},
});

} // namespace

void OpenBookAtLine(Driver& driver, std::string_view globalName) {
    driver.Do(Concat("open ", globalName));
    const auto opened = [&] {
        return std::ranges::any_of(Openings, [](const char* name) {
            const auto window = UI::Get()->FindWindow(name);
            return window && window->IsVisible() && !window->IsShowAnimationPlaying();
        });
    };
    // The first line comes up a moment after the reading screen does, and later still where a black screen opens the
    // chapter.
    driver.TryUntil(opened, OpeningLineSeconds);
}

void HoldWaitingOverlay(Driver& driver, std::string_view window, void (*show)()) {
    constexpr int Tries = 5;
    constexpr float SpinnerSeconds = 1.5f;
    const auto spins = [&] {
        const Ref<UIWindow> overlay = UI::Get()->FindWindow(window);
        return overlay && overlay->IsVisible() && overlay->GetNode()->FindDescendant("content")->IsActive();
    };
    for (int i = 0; i < Tries && !spins(); ++i) {
        show();
        driver.TryUntil(spins, SpinnerSeconds);
    }
}

void OpenBookClear(Driver& driver, std::string_view globalName) {
    OpenBookAtLine(driver, globalName);
    for (const char* opening : Openings)
        if (const auto window = UI::Get()->FindWindow(opening)) window->Hide();
}

bool FirstTimeThisRun(Driver& driver, std::string_view what) {
    // A mark in the run's own home, beside the service's folder and outside the app's data, which a wipe deletes.
    const std::filesystem::path mark = std::filesystem::path(driver.GetOptions().home) / Concat("gallery-", what);
    if (std::filesystem::exists(mark)) return false;
    std::ofstream{mark};
    return true;
}

const List<GalleryEntry>& GalleryEntries() {
    return Entries();
}

List<GalleryEntry> GalleryPart(int part, int parts) {
    const int count = Entries().Count();
    if (parts < 1 || parts > count || part < 1 || part > parts)
        throw Failure(Format("there is no part {} of {} of the gallery's {} windows", part, parts, count));
    List<GalleryEntry> chosen;
    for (int i = (part - 1) * count / parts; i < part * count / parts; ++i) chosen.push_back(Entries()[i]);
    return chosen;
}

bool GalleryEntry::Register(std::initializer_list<GalleryEntry> entries) {
    Entries().Append(entries);
    return true;
}

} // namespace Zandrel::Drive
