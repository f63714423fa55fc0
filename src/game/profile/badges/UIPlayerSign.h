#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// A player's signature on one folded line; when it does not fit, an arrow unfolds it to a few lines.
class UIPlayerSign : public Component {
public:
    void ShowSign(const std::string& sign, Action<> openCallBack = {}, Action<> closeCallBack = {});
    void OnClickArrow();

    bool IsOpen() const { return m_openSign; }
    bool IsArrowShown() const;

    float SIGN_CLOSE_H = 54;
    float SIGN_OPEN_H = 160;
    float m_fMaxWidth = 928.5f;

private:
    void OnCreated() override;
    void Redraw();

    Ref<Label> txtSign;
    Ref<Button> btnArrow;
    Ref<Node> imgArrow, panelSign;
    FIELDS(UIPlayerSign, txtSign, btnArrow, imgArrow, panelSign, SIGN_CLOSE_H, SIGN_OPEN_H, m_fMaxWidth)

    bool m_openSign = false;
    std::string m_sSign;
    Action<> m_openCallBack, m_closeCallBack;
};

} // namespace Zandrel
