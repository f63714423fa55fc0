#include "engine/canvas/controls/Button.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"
#include "tools/drive/WardrobeGuideWay.h"

namespace Zandrel::Drive {

namespace {

constexpr std::array ReaderWayOut{"UIBookFloatingWindow/btnPause", "UIBookShowTopWindow/ShowButton"};

/// Seconds of game time for the longest way: the boot, the guide, and into a book and out again.
constexpr float LongestWay = 180;
/// How long the lobby must stay undisturbed, since a book may still open by itself.
constexpr float SettlingSeconds = 1;
constexpr float SecondsBetweenLooks = 0.25f;

/// What to tap when it can be reached, in this order.
constexpr std::array WaysOn{
    "UINewUserGuildWindow/continueBtn",  "UINewUserGuildWindow/m_option",     "UINewUserGuildWindow/chatContinue",
    "UINewChoiceWindow/m_skip",          "UINewUserGuildDiamondWindow/m_got", "UINewUserGuildDiamondWindow/m_claim",
    "UIPlayerLevelUpWindow/btnNoReward",
};

bool IsIn(EDomain domain) {
    return Scenes::Current() == EnumName(domain);
}

bool IsCovered() {
    return LoadTransitonManager::Get() && LoadTransitonManager::Get()->OwnNode().GetInChildren<BaseLoadingWindow>();
}

bool IsInLobby() {
    return IsIn(EDomain::Lobby) && LoginLogic::Get()->GetLoginNode() >= ELoginProcess::Ready && !IsCovered() &&
           !Sight::Window("UINewUserGuildWindow") && !Sight::Window("UINewChoiceWindow") &&
           !WardrobeGuideWay::IsShown() && !Sight::NodesAt("UIPlayerLevelUpWindow/btnNoReward").Any(Sight::IsReachable);
}

void TakeOneStep(Driver& driver) {
    for (const char* path : WaysOn)
        if (const Ref<Node> node = Sight::NodesAt(path).Find(Sight::IsReachable))
            return driver.TapAt(Sight::PointOf(*node));
    if (const Ref<Node> node = WardrobeGuideWay::ButtonToGoOn()) return driver.TapAt(Sight::PointOf(*node));
    if (!IsIn(EDomain::BookReader) || IsCovered()) return;
    // As a player leaves a book: the strip at the top brings the home button up.
    for (const char* path : ReaderWayOut)
        if (const Ref<Node> node = Sight::NodesAt(path).Find(Sight::IsReachable))
            return driver.TapAt(Sight::PointOf(*node));
    LoadTransitonManager::Get()->OnBackToLobby();
}

void Lobby(Driver& driver, const Line&) {
    for (const double end = Time::Real() + LongestWay; Time::Real() < end; driver.RunSeconds(SecondsBetweenLooks)) {
        if (IsInLobby() && !driver.TryUntil([] { return !IsInLobby(); }, SettlingSeconds)) return;
        if (UI::Get() && IsIn(EDomain::Login) && Sight::Window("UIAlertWindow"))
            throw Failure("an alert has stopped the boot");
        TakeOneStep(driver);
    }
    throw Failure(Format("the lobby was not reached; the scene is {}", Scenes::Current()));
}

const bool s_registeredLobbyCommand =
    Command::Register({{"lobby", "", "gets to the lobby from wherever the start leads", Lobby}});

} // namespace

} // namespace Zandrel::Drive
