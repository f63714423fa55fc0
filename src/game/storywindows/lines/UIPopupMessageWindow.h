#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// A short toast whose background unfolds, stays for a time that grows with the text, and folds away. A new one
/// restarts it with its own text and time.
class UIPopupMessageWindow : public UIWindow {
public:
    static constexpr float m_fShowTime = 0.5f;
    static constexpr float m_fActionTime = 0.3f;

    /// A text key ("^text_...") is looked up.
    void ShowWindow(const std::string& content);
    /// How long a content stays between unfolding and folding.
    static float DisplayTime(std::string_view content);

private:
    Routine ClearMesage(float time);

    Ref<Label> message;
    Ref<Node> bg;
    FIELDS(UIPopupMessageWindow, message, bg)

    RoutineHandle m_corClose;
};

} // namespace Zandrel
