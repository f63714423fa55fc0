#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Checks that a chat line, the label on its node, is not too tall.
class ResizeChat : public Component {
public:
    /// False, and an error in the log, when it is too tall even in the smaller size. `content` is for that log, and by
    /// default the label's text; one made of parts apart by "{...}" always passes.
    bool Check(std::optional<std::string> content = {});

private:
    void OnStarted() override;

    float maxPreferredHeight = 0;
    /// The text has its smaller size already.
    bool isShrink = true;
    FIELDS(ResizeChat, maxPreferredHeight, isShrink)
};

} // namespace Zandrel
