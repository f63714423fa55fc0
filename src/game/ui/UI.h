#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/ui/UIWindow.h"
#include "game/ui/WindowTemplates.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Zandrel {

class ScreenBlurEffect;

/// The window manager of one scene. It loads windows by the name of their class, stacks them in five layers, gives the
/// back key to the top one, and unloads those that stay hidden. See docs/windows.md.
///
///     UI::Get()->ShowWindow<UIShopWindow>();
///     UI::Get()->GetWindow<UITipsWindow>()->ShowWindow(Text("^text_loading"));
///
/// A window that has no template, or belongs to another scene, comes back empty.
class UI : public SingletonObject<UI> {
public:
    using EWindowLayer = UIWindow::EWindowLayer;
    using Windows = List<Ref<UIWindow>>;

    /// Makes the camera, the canvases and the manager of a scene that is being built.
    static Ref<UI> CreateForScene(EDomain domain);

    // Windows by name

    /// Loads the window if need be, without showing it.
    Ref<UIWindow> GetWindow(std::string_view windowName);
    /// Never loads.
    Ref<UIWindow> FindWindow(std::string_view windowName) const;
    Ref<UIWindow> ShowWindow(std::string_view windowName);
    Ref<UIWindow> HideWindow(std::string_view windowName);
    /// Always loads another copy. The look-ups go on finding the first.
    Ref<UIWindow> GetNewWindow(std::string_view windowName);
    /// Destroys the window without hiding it.
    void RemoveWindow(const Ref<UIWindow>& win);
    static bool IsWindowVisible(const Ref<UIWindow>& window);
    /// Visible, with no visible window above it but those named. `WindowNameOf<T>()` gives a name.
    bool IsWindowTop(std::string_view windowName, const List<std::string>& CullingWindow = {}) const;
    /// Ends once the window is hidden or gone.
    Routine CoWaitWindowHide(std::string windowName);

    // The same by class

    // clang-format off
    template <class T> Ref<T> GetWindow() { return GetWindow(WindowNameOf<T>()).template As<T>(); }
    template <class T> Ref<T> FindWindow() const { return FindWindow(WindowNameOf<T>()).template As<T>(); }
    template <class T> Ref<T> ShowWindow() { return ShowWindow(WindowNameOf<T>()).template As<T>(); }
    template <class T> Ref<T> HideWindow() { return HideWindow(WindowNameOf<T>()).template As<T>(); }
    template <class T> Ref<T> GetNewWindow() { return GetNewWindow(WindowNameOf<T>()).template As<T>(); }
    template <class T> void RemoveWindow() { RemoveWindow(FindWindow(WindowNameOf<T>())); }
    template <class T> bool IsWindowVisible() const { return IsWindowVisible(FindWindow(WindowNameOf<T>())); }
    template <class T> Routine CoWaitWindowHide() { return CoWaitWindowHide(WindowNameOf<T>()); }
    template <class T> RoutineHandle WaitWindowHide() { return StartRoutine(CoWaitWindowHide<T>()); }
    // clang-format on
    template <class T>
    bool IsWindowTop(const List<std::string>& CullingWindow = {}) const {
        return IsWindowTop(WindowNameOf<T>(), CullingWindow);
    }
    /// The window if it is loaded and visible, else nothing.
    template <class T>
    Ref<T> FindVisibleWindow() const {
        return IsWindowVisible<T>() ? FindWindow<T>() : Ref<T>();
    }

    // All windows

    /// The one that the back key acts on.
    Ref<UIWindow> FindTopWindow() const;
    /// Topmost first.
    Windows GetVisibleWindows() const;
    /// Lowest first.
    Windows GetWindowList(EWindowLayer layer) const;
    /// Hides every loaded window that belongs to the reading scene.
    void HideReaderAllWindow();
    /// Destroys every window, in the scene that has a `uiSlot`.
    void ClearUISlot();

    // Layers

    Ref<Canvas> GetWindowLayer(const Ref<UIWindow>& win) const;
    Ref<Canvas> GetWindowLayer(EWindowLayer layer) const;
    Ref<Canvas> GetNormalCanvas() const;
    Ref<Canvas> GetTopMostCanvas() const;

    // Stacking, which windows ask for as they show and hide

    void MoveToTop(const Ref<UIWindow>& win);
    /// How many showings of windows there have been so far: a caller that counted them before an action can tell
    /// whether it opened anything.
    int ShownCount() const { return m_shownCount; }
    /// Gives the nodes of the window's layer the order of its list, and tells the old top that it is covered.
    void SortDepth(const Ref<UIWindow>& win);
    /// Makes the highest other visible window the top of the layer.
    void HandleShowEffectObject(const Ref<UIWindow>& curWindow);
    void CheckTopLayerLastWindow();
    void NotifyHideWindow(const Ref<UIWindow>& window);
    /// Marks the windows below the topmost opaque ground that fills the screen as covered, and no others: their
    /// changes then have no frame drawn. Runs each frame once laid out.
    void CoverHiddenWindows();
    /// After each show and hide: the highest visible window of the layer `Top`, if there is one.
    static inline Signal<Ref<UIWindow>> EventCheckTopLayerLastWindow;

    // Screen and sound

    /// Measures the canvas into the statics below; unforced, only once in a run.
    void InitParams(bool isForceUpdate);
    /// What the device covers at the top and at the bottom, in canvas units.
    const List<int>& GetNotchHeight();
    void PlayAudio(const std::string& path);
    void PlayAudio(const Shared<AudioClip>& clip);

    static constexpr Vec2 DesignSize{1080, 1920};
    static inline float SCREEN_WIDTH = DesignSize.x;
    static inline float SCREEN_HEIGHT = DesignSize.y;
    /// Height over width.
    static inline float mScreenRatio = 0;
    /// How much the screen exceeds the design's shape along each axis.
    static inline float mSizeDiffX = 0;
    static inline float mSizeDiffY = 0;
    /// The screen's shape over the design's: `mOffRatioY` is below 1 on a wide screen and above 1 on a tall one.
    static inline float mOffRatioX = 0;
    static inline float mOffRatioY = 0;

    /// Seconds that a hidden window stays loaded, and between two looks at them.
    static inline float DESTROY_WIN_TIME = 60;
    static inline float DESTROY_WIN_CHECK_TIME = 20;

    Ref<Canvas> canvas;
    Ref<Camera> uiCamera;
    Ref<ScreenBlurEffect> screenBlur;
    /// Where the reading scene's windows are first made; empty in other scenes.
    Ref<Node> uiSlot;
    /// Lets the windows of other scenes load too.
    bool ignoreDomain = false;
    /// Asked of the host while empty.
    List<int> mNotchHeightArr;

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<UIWindow> LoadWindow(std::string_view windowName);
    bool Admits(const UIWindow& window) const;
    /// Lowest first, as a copy: whatever is called on a window may show, hide and destroy others.
    Windows AllWindows() const;
    Windows& ListOf(EWindowLayer layer);
    /// Gives the first of a frame's back presses to the top window, and keeps each other for the window that the press
    /// before it uncovers.
    void HandleBackKeys(int presses);
    /// The window that the key went to, if it went to one now.
    Ref<UIWindow> HandleBackKey();
    /// What back keys may be meant for, top first.
    Windows WindowsForBackKeys() const;
    /// Keeps a back key that came while a wait overlay covered the screen for the window it is meant for.
    void HoldBackKey();
    /// Answers the kept back keys, once the overlay, or the window that the key before went to, is gone.
    void HandleHeldBackKey();
    void GiveBackKey(const Ref<UIWindow>& window);
    void CheckDestroyWindow();

    static const bool s_forgetsOnReset;
    static const bool s_coversHidden;
    static inline bool init = false;

    List<Ref<Canvas>> layerList;
    Dict<EWindowLayer, Windows> mWindowDic;
    float i_updateDestroyTime = 0;
    /// The windows that the back keys pressed while a wait overlay covered them are meant for, top first: the one
    /// under the overlay, then each under the one before. They get the keys in turn once the overlay goes. So do
    /// those that a frame's presses after its first are meant for.
    Windows m_backsHeldFor;
    int m_shownCount = 0;
    /// The window that the last back key went to, and when.
    Ref<UIWindow> m_backWentTo;
    float m_backWentAt = 0;
    /// What the windows were last covered by, and which were shown over it, in what order.
    Ref<Node> m_coveringGround;
    Windows m_coveringOver;
    List<int> m_coveringOrder;
};

} // namespace Zandrel
