#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Graphic;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class UIHeadPanel;
class UIPropIcon;
struct ConfigHeadFrame;
struct ConfigPricedRow;

/// What the two detail windows share: paging through the list of their page, and one button that applies, buys or
/// shows the item as locked.
class UIAvatarDetailWindow : public UIPopupWindow {
public:
    void OnClickLeft();
    void OnClickRight();
    void OnClickButton();
    void OnClickClose() override;
    void HandleEscape() override;
    void Hide() override;
    virtual void RefreshShow() = 0;

protected:
    void OnCreated() override;
    /// The button's look and texts for a row that is owned, locked or for sale.
    void ShowButton(const ConfigPricedRow* row, bool owned);
    void ShowTexts(const std::string& nameKey, const std::string& desKey, const std::string& unlockTip);
    void ShowArrows(int count);
    virtual int Count() const = 0;
    virtual bool IsOwned() const = 0;
    virtual bool IsCurrent() const = 0;
    virtual const ConfigPricedRow* Row() const = 0;
    virtual void SendSet() = 0;
    virtual void SendBuy() = 0;

    Ref<Label> txtFrameName, txtDescription, txtUnlockTip, txtApply, txtDiamondCost;
    Ref<Graphic> imgClaim;
    Ref<UIPropIcon> imgIcon;
    Ref<Node> panelDiamond, panelLock;
    Ref<Button> btnLeft, btnRight, btnClaim, btnDetailClose;
    FIELDS(UIAvatarDetailWindow, txtFrameName, txtDescription, txtUnlockTip, txtApply, txtDiamondCost, imgClaim,
           imgIcon, panelDiamond, panelLock, btnLeft, btnRight, btnClaim, btnDetailClose)

    int m_iIndex = 0;
    bool m_bNeedRefresh = false;
};

class UIHeadFrameDetailWindow : public UIAvatarDetailWindow {
public:
    static constexpr auto HEADFRAMENAMEROOT = "^text_head_name"; // a root: the row's number completes it
    static constexpr auto HEADFRAMEDESROOT = "^text_head_des";   // a root: the row's number completes it

    void ShowWindow(const List<Shared<ConfigHeadFrame>>& configs, int index);
    void RefreshShow() override;
    int GetFrameId() const { return m_iFrameId; }

private:
    int Count() const override { return m_configs.Count(); }
    bool IsOwned() const override;
    bool IsCurrent() const override;
    const ConfigPricedRow* Row() const override;
    void SendSet() override;
    void SendBuy() override;

    Ref<UIPropIcon> imgHeadFrame;
    Ref<Image> imgPlainFrame;
    Ref<Label> txtTitle;
    FIELDS(UIHeadFrameDetailWindow, imgHeadFrame, imgPlainFrame, txtTitle)

    List<Shared<ConfigHeadFrame>> m_configs;
    int m_iFrameId = 0;
};

class UIAvatarSculptureDetailWindow : public UIAvatarDetailWindow {
public:
    static constexpr auto HEADFRAMENAMEROOT = "^text_avatar_sculpture_name"; // a root: the row's number completes it
    static constexpr auto HEADFRAMEDESROOT = "^text_avatar_sculpture_des";   // a root: the row's number completes it

    void ShowWindow(const List<int>& avatarIds, int index);
    void RefreshShow() override;
    void HandleBuyAvatarSculpture();
    void HandleSetAvatarSculpture();

private:
    int Count() const override { return m_AvatarIds.Count(); }
    bool IsOwned() const override;
    bool IsCurrent() const override;
    const ConfigPricedRow* Row() const override;
    void SendSet() override;
    void SendBuy() override;

    Ref<UIHeadPanel> uiHeadPanel;
    FIELDS(UIAvatarSculptureDetailWindow, uiHeadPanel)

    List<int> m_AvatarIds;
    int m_iAvatarId = 0;
};

} // namespace Zandrel
