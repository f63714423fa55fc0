#pragma once

#include "game/lobby/shell/ELobbyBottomBtnType.h"

namespace Engine {
class Graphic;
class Label;
} // namespace Engine

namespace Zandrel {

/// One of the lobby's tabs. Selected, its icon rises and its highlight and name fade in.
class BottomBtn : public Component {
public:
    void OnSelected(bool selected);
    void SetRedPoint(bool shown);

    ELobbyBottomBtnType type = ELobbyBottomBtnType::None;
    OptionalRef<Node> imgNormal;
    OptionalRef<Graphic> imgSelected;
    OptionalRef<Label> labName;
    OptionalRef<Node> imgRedPoint;
    FIELDS(BottomBtn, type, imgNormal, imgSelected, labName, imgRedPoint)

protected:
    void OnCreated() override;

private:
    bool HasParts() const;

    /// The icon's resting height, measured at first use.
    float posY = -1;
};

} // namespace Zandrel
