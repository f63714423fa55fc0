/*
 * Builds the pop-up checks from the table and starts a scene's run over those that fit the player.
 * A row's kind and id form a class name, PopUpLogic::Create turns the name into a check, and the
 * sorted order of the rows becomes the order of the run. CheckPopUp hands the matching checks to
 * the scene's queue, which does the running. Closing certain windows over the home window starts
 * the lobby's run again.
 */
#include "game/activities/popups/LobbyPopupLogic.h"

#include <algorithm>

#include "game/activities/EActivityType.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/PopUpLogic.h"
#include "game/activities/popups/PopUpQueue.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/config/lobby/ConfigPopUp.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {
namespace {

// Matched against windowName in HideWindowCallBack, so an entry has to be spelled exactly as the
// window's name.
const List<std::string> s_lobbyPopUpWindows = {
    "UIShopWindow",          "UIRShopWindow",  "UILoginWindow",           "UITransferAccountMainWindow",
    "UIBattlePassWindow",    "UIInviteWindow", "UILobbyClearCacheWindow", "UIActivityCollectPuzzlesWindow",
    "UIChristmasTreeWindow",
};

} // namespace

LobbyPopupLogic::LobbyPopupLogic() = default;
LobbyPopupLogic::~LobbyPopupLogic() = default;

// The result must equal the name given to REGISTER_POPUP_CHECK: a PopUp row whose id is Grade
// gives "PopUpLogic_PopUp_Grade". General gifts leave the id out, so all their rows share one
// class and differ by popId. Renaming an enum value used here therefore cuts its check off from
// its row.
std::string LobbyPopupLogic::FormClassName(const ConfigPopUpFunction& row) {
    switch (EFuncType(row.functionType)) {
        case EFuncType::SystemActivity: return "PopUpLogic_SystemActivity_" + EnumName(EActivityType(row.functionId));
        case EFuncType::CustomActivity: return "PopUpLogic_CustomActivity_" + EnumName(ECustomActivity(row.functionId));
        case EFuncType::GeneralGift: return "PopUpLogic_GeneralGift";
        case EFuncType::PopUp: return "PopUpLogic_PopUp_" + EnumName(EPopUpId(row.functionId));
        default: return "PopUpLogic";
    }
}

void LobbyPopupLogic::InitLobbyPopUpLogic() {
    popUpLogics.clear();
    lobbyPopUpWindows = s_lobbyPopUpWindows;
    const auto table = Config::Get() ? Config::Get()->popup_function : nullptr;
    // The old checks are already gone at this point, so without a table there are no checks at
    // all.
    if (!table) return;
    List<Shared<ConfigPopUpFunction>> rows(table->values().begin(), table->values().end());
    // Smaller sort values run first. Ids can repeat between function types, and the stable sort
    // keeps such ties in the table's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->sort != b->sort ? a->sort < b->sort : a->functionId < b->functionId;
    });
    for (const auto& row : rows) {
        auto check = PopUpLogic::Create(FormClassName(*row));
        // A row whose name yields no check is skipped and the rest are still built.
        if (!check) continue;
        check->Init(*row);
        popUpLogics.push_back(std::move(check));
    }
}

Ref<PopUpLogic> LobbyPopupLogic::GetPopUpLogic(int popUpType, int popUpId) const {
    for (const auto& check : popUpLogics)
        if (check->popUpType == popUpType && check->popId == popUpId) return check.get();
    return {};
}

void LobbyPopupLogic::CheckPopUp(EPopUpType type, Action<> endAction, Action<> emptyAction, Action<> interruptAction) {
    GetPopupQueue(type)->CheckPopUp(GetMatchPopUps(type), type, std::move(endAction), std::move(emptyAction),
                                    std::move(interruptAction));
}

// The list holds references into popUpLogics, which keeps ownership; it is in run order because
// popUpLogics already is.
List<Ref<PopUpLogic>> LobbyPopupLogic::GetMatchPopUps(EPopUpType type) const {
    List<Ref<PopUpLogic>> matched;
    const EUserType user = GetUserType();
    for (const auto& check : popUpLogics)
        if (check->MatchPopType(type, user)) matched.push_back(check.get());
    return matched;
}

Ref<PopUpQueue> LobbyPopupLogic::GetPopupQueue(EPopUpType type) {
    // The queue is made on the scene's first use and then kept, so later runs of that scene meet
    // the same queue and its state.
    auto& queue = dicPopupQueues.GetOrAdd(int(type));
    if (!queue) {
        queue = std::make_unique<PopUpQueue>();
        queue->Init();
    }
    return queue.get();
}

void LobbyPopupLogic::HideWindowCallBack(const Ref<UIWindow>& window) {
    if (!window || !UI::Get() || !lobbyPopUpWindows.Contains(window->windowName)) return;
    // The lobby's run starts again only if the home window is now on top; with another window
    // still above it, nothing happens.
    const auto top = UI::Get()->FindTopWindow();
    if (top && top->windowName == "UINewLobbyWindow") CheckPopUp(EPopUpType::Lobby);
}

EUserType LobbyPopupLogic::GetUserType() {
    // Login day 7 is still a new player, day 8 an old one.
    return UserData().m_iLoginDays < OldUserLoginDays ? EUserType::NewUser : EUserType::OldUser;
}

} // namespace Zandrel
