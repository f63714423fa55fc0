#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/canvas/controls/Button.h"
#include "game/kernel/LevelStartor.h"
#include "game/ui/WindowAnimation.h"

namespace Zandrel {

/// The base of every window; docs/windows.md shows how to write one. The settings are attributes of the template's
/// root. An override of `Show`, `Hide` or a hook of the component calls the one here, as a rule first.
class UIWindow : public Component {
public:
    /// From the bottom up.
    enum class EWindowLayer { Lowest, Normal, Top, Topmost, BlackScreen, Count };
    /// Story commands hide the reading scene's windows by kind.
    enum class EWindowType { Normal, RoleTalk, Narrator, PhoneTalk, PhoneText };

    /// Activates the window and makes it the top of its layer.
    virtual void Show();
    virtual void Hide();
    bool IsVisible() const;
    /// The back key, if the window is on top and has `IsEscClose`. It does what the close button does.
    virtual void HandleEscape();
    /// For windows with pages.
    virtual void SetPage(int pageIndex);
    void SetBGVisible(bool visible);

    /// These ask the `windowAnimation`, if there is one.
    virtual void PlayShowAnimation();
    virtual bool IsShowAnimationPlaying();
    virtual void PlayHideAnimation();
    virtual bool IsHideAnimationPlaying();
    /// A motion of this length will end in `Hide`: the window below is uncovered soon, instead of then.
    virtual void HideAnimtion(float duration);

    /// The window was shown or is the top of its layer again; another one has covered it.
    virtual void OnShowEffectObject();
    virtual void OnHideEffectObject();

    /// Calls back after that much game time, unless the host (by default the window) is deactivated first.
    RoutineHandle Wait(float seconds, Action<> callback, Ref<Component> host = {});
    /// Destroys the components' nodes and empties the list.
    template <class T>
    static void Clear(List<Ref<T>>& list) {
        for (const Ref<T>& item : std::exchange(list, {}))
            if (item) Discard(item->GetNode());
    }

    /// Any window has hidden; for a pop-up, has begun to.
    static inline Signal<Ref<UIWindow>> OnHideCB;

    /// The only scene that it loads in; `None` for all.
    EDomain domain = EDomain::None;
    EWindowLayer windowLayer = EWindowLayer::Normal;
    EWindowType windowType = EWindowType::Normal;
    /// Puts the shared background behind it.
    bool showBG = false;
    /// Without it a window is visible from the moment it is loaded.
    bool isDefualtHiding = false;
    /// The back key closes it. Without this it swallows the key, and with `IsCulling` lets the key pass.
    bool IsEscClose = false;
    bool IsCulling = false;
    /// Puts the reading scene's tap catcher behind it.
    bool clickClose = false;
    /// Played by every `Show`.
    Shared<AudioClip> showAudio;
    /// By default the one on the root.
    OptionalRef<WindowAnimation> windowAnimation;
    /// Whether the news marquee stays while this is the highest window of the layer `Top`.
    bool ShowScrollNews = true;
    /// A window of the story's own over the reading screen: while it shows, the reader's offer floats give way, so
    /// that none of them lies over its frame or its close button.
    bool hidesReadingFloats = false;

    // Kept by the manager

    bool isTop = false;
    std::string windowName;
    std::string resPath;
    /// Seconds left until it is unloaded, while hidden.
    float hideCountTime = 0;

    /// Seconds since it was last activated.
    float stayTime = 0;
    /// Whether `Hide` raises `OnHideCB`.
    bool callHideCB = true;

protected:
    void OnCreated() override;
    /// Fits the tagged nodes to the screen; see `ScreenAdaptation`.
    void OnStarted() override;
    void OnActivated() override;
    void OnFrame() override;

    /// In the first frame after each `Show`.
    virtual void OnFirstUpdate();
    /// Inside `Show` and `Hide`, right after the node's flag has changed.
    virtual void OnShowFinished();
    virtual void OnHideFinished();
    /// Hears `OnHideCB`, of this window too.
    virtual void OnHideCallBack(Ref<UIWindow> uIWindow);
    /// Hides the window.
    virtual void OnClickClose();

    /// The cross of the kit's `Dialog` and `Sheet`, and the arrow of its `Page`. It is wired to `OnClickClose`.
    OptionalRef<Button> m_closeButton;
    Ref<Node> mClickClose;
    Ref<Node> mBG;

private:
    static void Discard(const Ref<Node>& node);
    Ref<Node> LoadBehind(std::string_view templateName);
    void HandleShowEffect();

    FIELDS(UIWindow, domain, windowLayer, windowType, showBG, isDefualtHiding, IsEscClose, IsCulling, clickClose,
           showAudio, windowAnimation, ShowScrollNews, hidesReadingFloats, callHideCB, m_closeButton)

    bool mFirstUpdate = false;
    bool haveHideAnim = false;
    DelayHandle m_uncovering;
};
ENUM_NAMES(UIWindow::EWindowLayer, Lowest, Normal, Top, Topmost, BlackScreen)
ENUM_NAMES(UIWindow::EWindowType, Normal, RoleTalk, Narrator, PhoneTalk, PhoneText)

} // namespace Zandrel
