#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

/// Makes the button on its node hide a window.
///
///     <Button text="^text_got_it" with="UIWindowClickHide"/>
class UIWindowClickHide : public Component {
public:
    void OnClick();

    /// By default the window that it is in.
    OptionalRef<UIWindow> win;
    FIELDS(UIWindowClickHide, win)

private:
    void OnCreated() override;
};

} // namespace Zandrel
