#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Group;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigGift;
class UIGiftLogic;
class UIPropIcon;

/// The gift logic of this login; a new one comes with each user information, so it is taken again once gone.
Ref<UIGiftLogic> CurrentGiftLogic(Ref<UIGiftLogic>& held);

/// One reward of a limit slot.
class UINewGiftLimitRewardItem : public Component {
public:
    void Refresh(const List<int>& entry, float scale);

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtRewardCount;
    FIELDS(UINewGiftLimitRewardItem, imgIcon, txtRewardCount)
};

/// One slot of the limit gift: its rewards, its price, and once bought the sold-out look.
class UINewGiftLimitItem : public Component {
public:
    void InitItem(int index, float scale);
    void Refresh();
    /// The slot's scale; 0.6 shows counts of 1000 and more at 0.5.
    float RewardScale(int count) const;

protected:
    void OnCreated() override;

private:
    void OnClick();
    void RefreshRewards();

    Ref<Node> prefNewGiftLimitGiftItem, content, imgSoldOut, imgSoldBottom;
    Ref<Label> txtCost;
    Ref<Group> OpacityGroup;
    Ref<Button> btnBuy;
    FIELDS(UINewGiftLimitItem, prefNewGiftLimitGiftItem, content, imgSoldOut, imgSoldBottom, txtCost, OpacityGroup,
           btnBuy)

    Ref<UIGiftLogic> m_logic;
    Shared<ConfigGift> m_config;
    int m_iIndex = -1;
    List<Ref<UINewGiftLimitRewardItem>> m_listRewardItems;
    float m_fScale = 1;
};

/// The limit gift's slots side by side; in the combined window and in a story's gift choice.
class UINewGiftLimitDetailPanel : public Component {
public:
    static constexpr float SlotScale = 0.6f, SingleMiddleScale = 0.7f;

    void InitPanel(bool isMul);
    void RefreshPanel();
    /// The show analytics of slot 0.
    void SendTAGift();

private:
    List<Ref<UINewGiftLimitItem>> m_items;
    FIELDS(UINewGiftLimitDetailPanel, m_items)

    Ref<UIGiftLogic> m_logic;
    bool m_bIsMul = false;
};

/// The ice-break or newer pack above the limit slots, with its own countdown.
class UINewGiftTopPanel : public Component {
public:
    void RefreshPanel();
    void SendTaGift();
    const Shared<ConfigGift>& Config() const { return m_config; }

    /// The limit gift has run out: the window closes, and this pack's own window opens.
    Action<> onLimitExpired;
    /// The ice-break countdown has run out.
    Action<> onExpired;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnClickBuy();

    Ref<Image> imgBg, imgIcon;
    Ref<Label> imgTitle, txtCount1, txtCount2, txtCost, txtTime;
    Ref<UIPropIcon> imgRewardIcon1, imgRewardIcon2;
    Ref<Node> panelTime;
    Ref<Button> btnBuy;
    FIELDS(UINewGiftTopPanel, imgBg, imgIcon, imgTitle, txtCount1, txtCount2, txtCost, txtTime, imgRewardIcon1,
           imgRewardIcon2, panelTime, btnBuy)

    Ref<UIGiftLogic> m_logic;
    Shared<ConfigGift> m_config;
    int m_iShownSecond = -1;
};

/// The several-offers layout: a pack on top, the limit slots below.
class UINewGiftMultipalDetailPanel : public Component {
public:
    Ref<UINewGiftLimitDetailPanel> limitGiftDetailPanel;
    Ref<UINewGiftTopPanel> topPanel;
    FIELDS(UINewGiftMultipalDetailPanel, limitGiftDetailPanel, topPanel)
};

/// The limit gift alone, with its countdown.
class UINewGiftSingleDetailPanel : public Component {
public:
    Ref<Label> txtTime;
    Ref<UINewGiftLimitDetailPanel> limitGiftDetailPanel;
    Ref<Node> panelTime;
    FIELDS(UINewGiftSingleDetailPanel, txtTime, limitGiftDetailPanel, panelTime)
};

} // namespace Zandrel
