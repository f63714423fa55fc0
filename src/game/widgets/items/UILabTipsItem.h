#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// A numbered row of an alert.
class UILabTipsItem : public Component {
public:
    /// The row has its new height when this returns.
    void RefreshInfo(std::string_view number, std::string_view content);

private:
    Ref<Label> txtNumber, txtTips;
    FIELDS(UILabTipsItem, txtNumber, txtTips)
};

} // namespace Zandrel
