#pragma once

#include "game/playerdata/props/EPropId.h"
#include "game/widgets/currency/UITopPanel.h"

namespace Zandrel {

/// Where a shop's rewards of that currency fly to on its bar; empty for other props.
inline Ref<Node> TopPanelTarget(const UITopPanel& panel, int propId) {
    switch (propId) {
        case EPropId::Diamond: return panel.imgDiamond;
        case EPropId::Ticket: return panel.imgTicket;
        case EPropId::RMoney: return panel.imgRmoney;
        default: return {};
    }
}

} // namespace Zandrel
