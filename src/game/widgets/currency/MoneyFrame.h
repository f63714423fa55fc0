#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

/// One small balance that opens its shop when tapped: `<MoneyFrame propId="2"/>`.
class MoneyFrame : public Component {
public:
    /// Shows the picture and the balance, as it does when it starts.
    void Init();
    void RefreshPropNum();

    void OnClick();
    void OnClickDiamond();
    void OnClickTicket();
    void OnClickRMoney();

    /// One of the three currencies of `EPropId`.
    int propId = 1;
    Ref<Label> label;
    Ref<Image> imgIcon;
    FIELDS(MoneyFrame, propId, label, imgIcon)

private:
    void OnStarted() override;
};

} // namespace Zandrel
