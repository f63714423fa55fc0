#pragma once

#include "engine/scene/Delay.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Graphic;
} // namespace Engine

namespace Zandrel {

/// The loading row at the end of a paged list: a spinner that turns while it loads and shows for at least a second,
/// so that a quick page does not flicker. The board and the chat room's history use it.
class UIMessageBoardLoad : public Component {
public:
    static constexpr float MIN_TIME = 1.f;
    static constexpr float LoadingHeight = 150;

    void InitShow();
    void SetIsLoading(bool loading);
    void SetAlpha(float alpha);
    bool IsLoading() const { return m_isLoading; }
    /// Runs `callback` once the spinner has shown for `MIN_TIME`, and ends the loading.
    void LoadFinishCall(Action<> callback);
    void ToCallback();

private:
    void OnFrame() override;

    Ref<Node> imgLoading;
    Ref<Graphic> imgLoadingGraphic;
    FIELDS(UIMessageBoardLoad, imgLoading, imgLoadingGraphic)

    bool m_isLoading = false;
    float m_loadingTime = 0;
    Action<> m_callback;
    DelayHandle m_wait;
};

} // namespace Zandrel
