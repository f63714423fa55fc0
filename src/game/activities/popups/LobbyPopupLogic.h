#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigPopUpFunction;
class PopUpLogic;
class PopUpQueue;
class UIWindow;
enum class EPopUpType;
enum class EUserType;

/// The registry of pop-up checks, one for each row of `popup_function`, and a queue for each scene. It lasts the
/// whole run; each login rebuilds the checks, which read their last showing again from the player's settings.
class LobbyPopupLogic : public Object {
public:
    LobbyPopupLogic();
    ~LobbyPopupLogic() override;

    /// Rebuilds the checks from the table, in the table's order by `sort`, then id. The queues stay.
    void InitLobbyPopUpLogic();
    /// "PopUpLogic" followed by the row's kind and the name of its id, as the checks are registered.
    static std::string FormClassName(const ConfigPopUpFunction& row);
    /// The first check of that `EFuncType` and id, or none.
    Ref<PopUpLogic> GetPopUpLogic(int popUpType, int popUpId) const;
    /// Runs the checks of that scene. At most one of the three callbacks follows: the end callback when a window
    /// showed, the empty one when none did, the interrupt one when a window ended the run.
    void CheckPopUp(EPopUpType type, Action<> endAction = {}, Action<> emptyAction = {}, Action<> interruptAction = {});
    /// The checks that match the scene and the player, in run order.
    List<Ref<PopUpLogic>> GetMatchPopUps(EPopUpType type) const;
    Ref<PopUpQueue> GetPopupQueue(EPopUpType type);
    /// Runs the lobby's scene again when one of its windows closes over the home window.
    void HideWindowCallBack(const Ref<UIWindow>& window);
    static EUserType GetUserType();

    /// A login day below this makes a new player.
    static constexpr int OldUserLoginDays = 8;

private:
    List<std::unique_ptr<PopUpLogic>> popUpLogics;
    Dict<int, std::unique_ptr<PopUpQueue>> dicPopupQueues;
    List<std::string> lobbyPopUpWindows;
};

} // namespace Zandrel
