#pragma once

#include "game/ui/WindowTemplates.h"
#include "game/ui/transitions/BaseLoadingWindow.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Zandrel {

/// Owns the loading covers, on a canvas that outlives the scenes. A second manager destroys itself.
///
///     LoadTransitonManager::Get()->ShowWindow<UILobbyCoverWindow>();
class LoadTransitonManager : public Component {
public:
    static Ref<LoadTransitonManager> Get();

    /// Always a fresh cover: one of that name that is still there goes at once. Empty when there is no template.
    Ref<BaseLoadingWindow> ShowWindow(std::string_view windowName);
    /// Without showing it.
    Ref<BaseLoadingWindow> LoadWindow(std::string_view windowName);
    Ref<BaseLoadingWindow> FindWindow(std::string_view windowName) const;
    /// Plays the cover's exit, and then destroys it.
    Ref<BaseLoadingWindow> HideWindow(std::string_view windowName);
    /// Destroys the covers that are inactive.
    void DestroyWindow();

    // clang-format off
    template <class T> Ref<T> ShowWindow() { return ShowWindow(WindowNameOf<T>()).template As<T>(); }
    template <class T> Ref<T> FindWindow() const { return FindWindow(WindowNameOf<T>()).template As<T>(); }
    template <class T> Ref<T> HideWindow() { return HideWindow(WindowNameOf<T>()).template As<T>(); }
    // clang-format on

    /// From the reading scene to the lobby, under the lobby's cover.
    void OnBackToLobby();

    void SetCanvasCamera(Ref<Camera> camera);
    /// Covers lie over all windows but the shared dialogs. The login scene opens its windows over its cover instead.
    void SetBehindWindows(bool behind);

    Ref<Canvas> canvas;

private:
    void OnCreated() override;
    Routine AsyncBackToLobby();

    static inline Ref<LoadTransitonManager> instance;

    List<Ref<BaseLoadingWindow>> listWindow;
};

} // namespace Zandrel
