/*
 * Keeps marquee lines until the marquee is free and then hands them over one at a time, oldest
 * first within each queue. `RefreshMsg` drives this: it leaves the queues alone outside the lobby
 * and the reader or while a line scrolls, otherwise takes one line off and asks `MayShow` about
 * its place. Listeners of `OnShown` hear of the line just before the marquee gets it.
 */
#include "game/net/push/SocketScroll.h"

#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// These values are compared with the `showScene` number that arrives with a line, so they cannot
// be renumbered here alone.
enum EShowScene {
    Anywhere = 0,
    LobbyHome = 1,
    Reader = 4,
    Invite = 6,
    Shop = 1002,
    FreeBook = 1003,
    ChristmasTree = 1006,
    Cc = 1009,
    AnniversaryPuzzle = 1010,
    AnniversaryGift = 1011,
    AnniversarySignIn = 1012,
    Wheel = 1013,
    CollectPuzzles = 1014,
    BuyOut = 1022,
    BookWheel = 1023,
};

/// Places that are one window being visible.
const Dict<int, std::string_view> s_windowScenes{
    {Invite, "UIInviteWindow"},
    {Shop, "UIShopWindow"},
    {FreeBook, "UIActivityFreeBookWindow"},
    {ChristmasTree, "UIChristmasTreeWindow"},
    {Cc, "UIActivityCcWindow"},
    {AnniversaryPuzzle, "UIActivityAnniversaryPuzzleWindow"},
    {AnniversaryGift, "UIActivityAnniversaryGiftWindow"},
    {AnniversarySignIn, "UIActivityAnniversarySignInWindow"},
    {Wheel, "UIActivityWheelWindow"},
    {CollectPuzzles, "UIActivityCollectPuzzlesWindow"},
};

// Empty while there is no `LevelStartor`. An empty optional equals no domain, so the comparisons
// below then fail without a check of their own.
std::optional<EDomain> Domain() {
    const auto scene = LevelStartor::Get();
    if (!scene) return std::nullopt;
    return scene->domain;
}

// Needs a live `UI`; `RefreshMsg` makes sure of that before it asks about any place.
bool IsVisible(std::string_view windowName) {
    return UI::IsWindowVisible(UI::Get()->FindWindow(windowName));
}

bool IsLobbyHomeOnTop() {
    return UI::Get()->IsWindowTop("UINewLobbyWindow", {"UIScrollNewsWindow", "UILobbyWindow"});
}

// The queue must not be empty. The element is moved out first because `pop_front` returns nothing.
template <class T>
T TakeOldest(std::deque<T>& queue) {
    T oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

} // namespace

void SocketScroll::AddMessage(DataScrollNew data, bool priorityQueue) {
    (priorityQueue ? m_priorityQueMsg : m_queMsg).push_back(std::move(data));
}

void SocketScroll::Clear() {
    m_queMsg.clear();
    m_priorityQueMsg.clear();
}

void SocketScroll::RefreshMsg() {
    const std::optional<EDomain> domain = Domain();
    if (!UI::Get() || (domain != EDomain::Lobby && domain != EDomain::BookReader)) return;
    const FeatureCalls& marquee = FeatureCalls::Get();
    if (marquee.marqueeScrolling()) return;
    if (m_priorityQueMsg.empty() && m_queMsg.empty()) {
        marquee.hideMarquee();
        return;
    }

    // The line leaves its queue before its place is checked, so a refused line is not tried again,
    // and the next one waits for the next call.
    const DataScrollNew line = TakeOldest(m_priorityQueMsg.empty() ? m_queMsg : m_priorityQueMsg);
    if (!MayShow(line.showScene)) return;
    OnShown()(line);
    marquee.showMarquee(line);
}

bool SocketScroll::MayShow(int showScene) {
    const std::optional<EDomain> domain = Domain();
    switch (showScene) {
        case Anywhere: return true;
        case LobbyHome: return domain == EDomain::Lobby && IsLobbyHomeOnTop();
        case Reader: return domain == EDomain::BookReader;
        case BuyOut: return domain == EDomain::Lobby && FeatureCalls::Get().buyOutValid();
        case BookWheel:
            return FeatureCalls::Get().bookWheelRunning() &&
                   (IsVisible("UIBookWheelWindow") || domain == EDomain::Lobby);
        // Place 1002, for example, shows while "UIShopWindow" is visible; a number without a
        // window name is refused.
        default: {
            const std::string_view window = s_windowScenes.Get(showScene);
            return !window.empty() && IsVisible(window);
        }
    }
}

// One signal for the whole program, made at the first call, so listeners can join before any
// `SocketScroll` exists.
Signal<const DataScrollNew&>& SocketScroll::OnShown() {
    static Signal<const DataScrollNew&> signal;
    return signal;
}

} // namespace Zandrel
