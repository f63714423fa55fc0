#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class LobbyFloatRedPointType;
class UILobbyFloatIcon;

/// The home page's column of floating activity icons: only those whose feature is active show, and the column goes
/// when none does.
class UILobbyNewFloatPanel : public Component {
public:
    /// Refreshes the icons of that kind; `None` refreshes them all.
    void RefreshIconByType(LobbyFloatRedPointType type);
    /// Refreshes every icon and the column.
    void ShowPanel();

    int ActiveCount() const { return curActiveCount; }

protected:
    void OnStarted() override;

private:
    void RefreshColumn();

    Ref<Node> content, rootRedPoint;
    FIELDS(UILobbyNewFloatPanel, content, rootRedPoint)

    List<Ref<UILobbyFloatIcon>> iconList;
    int curActiveCount = -1;
};

} // namespace Zandrel
