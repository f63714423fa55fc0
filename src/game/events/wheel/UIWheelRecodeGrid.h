#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/events/LuckRecords.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// A row of a wheel's prize records: the prize, its count and how long ago it was won.
class UIWheelRecodeGrid : public Component {
public:
    UserWheelRecord m_UserWheelRecord;

protected:
    void OnStarted() override;

private:
    Ref<Node> line;
    Ref<UIPropIcon> icon;
    Ref<Label> textNum, textTime;
    FIELDS(UIWheelRecodeGrid, line, icon, textNum, textTime)
};

} // namespace Zandrel
