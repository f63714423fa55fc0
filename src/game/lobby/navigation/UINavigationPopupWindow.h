#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class ReddotTrans;
class UIHeadPanel;
enum class ERedDotType;

/// The lobby's side panel: the player's head, name and id, and the ways to notices, mail, comments, the bag,
/// language, settings, sign-in and tools. The lobby's exposure checks rest while it is open.
class UINavigationPopupWindow : public UIWindow {
public:
    static constexpr float PanelRestX = 0, PanelAwayX = -845, GlowRestX = 1014;
    /// Where the glow stands while the panel is out: along its edge.
    static constexpr float GlowOpenX = PanelRestX - PanelAwayX;

    void Show() override;
    void Hide() override;
    void HandleEscape() override;

    /// Ignored for a dot that the panel does not have.
    void SetRedDot(ERedDotType type, int count);
    void RefreshHeadFrame();
    void RefreshReddot();
    void ShowInfo();
    void SetLoginBtnState(bool isLogin);
    void OnExitAnimationEvent(const std::string& eventName);
    void ResetPos();

    void OnClickHead();
    void OnClickNotice();
    void OnClickMail();
    void OnClickComment();
    void OnClickBag();
    void OnClickLanguage();
    void OnClickSettings();
    void OnClickLogin();
    void OnClickTools();
    void OnClickMask();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void PlayOpen();
    void PlayExit(bool withProfile = false);
    List<Ref<Node>> LobbyPages() const;

    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Label> texName, texId;
    Ref<Image> imgLogo, imgLanguage;
    Ref<Node> loginBtn, rewardTip, btnTool, animRect, glowRect;
    Ref<Button> btnHead, btnNotice, btnMail, btnComment, btnBag, btnLanguage, btnSettings, btnLogin, btnToolEntry,
        btnMask;
    List<Ref<ReddotTrans>> tranRedDot;
    FIELDS(UINavigationPopupWindow, uiHeadPanel, texName, texId, imgLogo, imgLanguage, loginBtn, rewardTip, btnTool,
           animRect, glowRect, btnHead, btnNotice, btnMail, btnComment, btnBag, btnLanguage, btnSettings, btnLogin,
           btnToolEntry, btnMask, tranRedDot)

    Dict<ERedDotType, Ref<ReddotTrans>> m_dicRedDot;
    bool init = false;
    bool m_closing = false;
};

} // namespace Zandrel
