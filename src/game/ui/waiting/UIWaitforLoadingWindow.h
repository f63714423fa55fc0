#pragma once

#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaittingWindow.h"

namespace Zandrel {

class UIDynamicImage;

/// Loads another window unseen, and opens it when its downloaded pictures have arrived or it has waited too long.
///
///     UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIShopWindow>();
class UIWaitforLoadingWindow : public UIWaittingWindow {
public:
    /// Without a callback, opening is the window's `Show`.
    template <class T>
    Ref<T> OpenWindow(Action<> callback = {}) {
        const Ref<T> window = UI::Get()->GetWindow<T>();
        WaitFor(window, std::move(callback));
        return window;
    }
    void SetCallBack(Action<> callback);

private:
    void OnFrame() override;
    void WaitFor(const Ref<UIWindow>& window, Action<> callback);
    void Open();

    List<Ref<UIDynamicImage>> uIDynamicImages;
    Ref<UIWindow> uIWindow;
    Action<> openCall;
    RoutineHandle frameTask;
};

} // namespace Zandrel
