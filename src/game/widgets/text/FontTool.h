#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Gives the price label on its node another look while it shows dollars.
class FontTool : public Component {
public:
    /// To be called after the price was written.
    void Refresh();
    /// Not empty, and only the digits 0 to 9.
    static bool IsNumeric(std::string_view text);

private:
    void OnCreated() override;

    /// The look for dollars. The size and scale count only with `isNeedFit`.
    std::string imgFont;
    bool isNeedFit = false;
    float fitWidth = 0, fitHeight = 0;
    Vec3 fitScale = Vec3::All(1);
    bool outLineEnable = false;
    FIELDS(FontTool, imgFont, isNeedFit, fitWidth, fitHeight, fitScale, outLineEnable)

    std::string initialFont;
    float initialWidth = 0, initialHeight = 0;
    Vec3 initialScale = Vec3::All(1);
    bool initalOutLineEnable = false;
};

} // namespace Zandrel
