#pragma once

#include "game/ui/UIPopupWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Button;
class Group;
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class CardCollection;
class UIHeadPanel;
class UIPropIcon;
class UITopPanel;
class UITweenerLine;
struct ConfigHeadFrame;

/// One frame of the frame page: dimmed unless owned and not worn, with its lock or price.
class UIAvatarFrameItem : public Component {
public:
    void RefreshShow(const List<Shared<ConfigHeadFrame>>& list, int index);
    void OnClickItem();

private:
    void OnCreated() override;

    Ref<Group> canvasGroup;
    Ref<UIPropIcon> imgAvatarFrame, imgIcon;
    Ref<Label> txtCost;
    Ref<Node> imgNew, imgLock, panelCost, imgSelect;
    Ref<Button> btnItem;
    FIELDS(UIAvatarFrameItem, canvasGroup, imgAvatarFrame, imgIcon, txtCost, imgNew, imgLock, panelCost, imgSelect,
           btnItem)

    List<Shared<ConfigHeadFrame>> m_list;
    int m_index = 0;
};

/// One avatar of the avatar page: the wardrobe head first, then the sculptures.
class UIGameAvatarItem : public Component {
public:
    void RefreshShow(const List<int>& listIds, int index);
    void OnClickHead();

private:
    void OnCreated() override;

    Ref<Group> canvasBottom, canvasAvatar;
    Ref<UIHeadPanel> uiHeadPanel;
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtCount;
    Ref<Node> imgSelect, imgLock, costPanel, imgNew;
    Ref<Button> btnItem;
    FIELDS(UIGameAvatarItem, canvasBottom, canvasAvatar, uiHeadPanel, imgIcon, txtCount, imgSelect, imgLock, costPanel,
           imgNew, btnItem)

    List<int> m_listIds;
    int m_iHeadId = 0;
    int m_index = 0;
};

/// The frame page: every frame, those owned first.
class UIAvatarFramePanel : public Component {
public:
    void ShowPanel();
    void RefreshShow();

private:
    void OnCreated() override;

    Ref<Node> content;
    Ref<UIAvatarFrameItem> uIAvatarFrameItem;
    Ref<ScrollView> scollRect;
    FIELDS(UIAvatarFramePanel, content, uIAvatarFrameItem, scollRect)

    List<Ref<UIAvatarFrameItem>> listAvatarFrameItems;
};

/// The avatar page: the wardrobe head, then a framed section of her sculptures and one of his, each owned first.
class UIGameAvatarPanel : public Component {
public:
    void ShowPanel();
    void RefreshShow();

private:
    void OnCreated() override;

    Ref<ScrollView> scrollRect;
    Ref<UIGameAvatarItem> prefUIGameAvatarItem, myAvatarItem;
    Ref<Node> femaleContent, maleContent, femalPanel, malePanel;
    /// What a section's frame holds besides its items: its title and its margins.
    float m_fOffsetY = 190;
    FIELDS(UIGameAvatarPanel, scrollRect, prefUIGameAvatarItem, myAvatarItem, femaleContent, maleContent, femalPanel,
           malePanel, m_fOffsetY)

    List<Ref<UIGameAvatarItem>> m_listFemaleItems, m_listMaleItems;
};

/// Where the player chooses the avatar and the frame: the own head on top, a tab for each, and on each page the
/// owned ones first. Each entry opens its detail, which applies, buys or shows it as locked. Its own currency bar
/// opens the shops; opened over the lobby, whose bar slides away, this one slides in after the window has arrived.
class UIAvatarSettingWindow : public UIPopupWindow, public IBalanceDisplay {
public:
    static constexpr float RedDotAfter = 1;

    /// `isShowAnim`: the currency bar slides in once the window has arrived, and out before it leaves.
    void ShowWindow(bool isShowAnim, Action<> backCallBack);
    void RefreshShow();
    void RefreshDiamond();
    void RedrawBalances() override { RefreshDiamond(); }
    void RefreshHeadFrame();
    /// The tabs' red dots, from the new frames and sculptures.
    void UpdateShow();
    void OnClickGameAvatar();
    void OnClcikAvatarFrame();
    void OnClickClose() override;
    void HandleEscape() override;
    /// The bar slides away for the diamond shop, and back in when the shop goes back.
    void OnClickDiamond();
    /// The same with the R-coin shop.
    void OnClickRmoney();

    /// Owned first, then by id.
    static List<Shared<ConfigHeadFrame>> SortedFrames();
    /// The wardrobe head, then her sculptures, then his, each owned first.
    static List<int> SortedAvatars(int& femaleCount);
    bool IsShowingAvatars() const { return m_bShowAvatar; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnShowTweenComplete() override;

private:
    /// The way back from a shop opened from the bar.
    Action<> BarBack();

    void ShowPage(bool avatars, float lineSeconds);
    /// The page in front changed, by a tab or a sideways drag.
    void OnTopChange(int page);

    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Button> btnAvatarTab, btnFrameTab;
    Ref<Node> ToggleAvatarRedPoint, ToggleFrameRedPoint;
    /// Where the underline stands under each tab.
    Ref<Node> imgAvatarToggle, imgFrameToggle;
    Ref<UITweenerLine> uiTweenerLine;
    Ref<CardCollection> cardCollection;
    Ref<UIGameAvatarPanel> uIGameAvatarPanel;
    Ref<UIAvatarFramePanel> uiAvatarFramePanel;
    Ref<UITopPanel> uiTopPanel;
    FIELDS(UIAvatarSettingWindow, uiHeadPanel, btnAvatarTab, btnFrameTab, ToggleAvatarRedPoint, ToggleFrameRedPoint,
           imgAvatarToggle, imgFrameToggle, uiTweenerLine, cardCollection, uIGameAvatarPanel, uiAvatarFramePanel,
           uiTopPanel)

    bool m_bShowAvatar = true;
    bool m_bIsShowTopAnim = false;
    /// Seconds until the ticket countdown is looked at again.
    float m_fTicketCheck = 0;
    float m_fDeltaTime = 0;
    Action<> m_backCallBack;
};

} // namespace Zandrel
