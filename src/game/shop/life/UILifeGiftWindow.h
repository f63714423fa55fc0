#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Row;
class Button;
class Group;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigInfull;
struct ConfigLifeGift;
struct DataLifeGiftBox;
class UIPropIcon;

/// How a card tells its window that a purchase ended.
class LifeGiftInterface {
public:
    virtual ~LifeGiftInterface() = default;
    virtual void OnPurchaseResult(int result) = 0;
};

/// A fixed reward of a box: diamonds and tickets drawn with the box's own pictures.
class UILifeGiftFixedProp : public Component {
public:
    void RefreshShow(const List<int>& entry, const std::string& diamondIcon, const std::string& ticketIcon);

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> labAmount;
    FIELDS(UILifeGiftFixedProp, imgIcon, labAmount)
};

/// A give-away in the box's bubble; its amount shows only once the box is sold out.
class UILifeGiftFloatProp : public Component {
public:
    void RefreshShow(int propId, int count, bool isShowAmount);

private:
    Ref<Node> trans;
    Ref<UIPropIcon> imgIcon;
    Ref<Label> labAmount;
    FIELDS(UILifeGiftFloatProp, trans, imgIcon, labAmount)
};

/// One box: its rewards, price and purchases, or its sold-out face.
class UILifeGiftCard : public Component {
public:
    static constexpr std::array DIAMOND_ICONS = {"shop_btn_diamonds3", "shop_btn_diamonds4", "shop_btn_diamonds5"};
    static constexpr std::array TICKET_ICONS = {"shop_btn_ticket1", "shop_btn_ticket2", "shop_btn_ticket3"};
    static constexpr int IDLE_STATE = 1, ZOOM_OUT_STATE = 2;
    /// The give-away bubble's height above a card that can be bought, and beside one sold out.
    static constexpr float bubbleTopPos = 144, bubbleBottomPos = -18;

    void RefreshShow(const Shared<DataLifeGiftBox>& box, const Shared<ConfigInfull>& row, int index,
                     LifeGiftInterface* purchaseDelegate, bool isPlayAnim);
    void RefreshPurchaseState();
    void PlayEnlarge();
    void ChangeZoomOut();
    int GetPayId() const;
    void OnClickQuestion();
    void OnClickPurchase();
    int AnimState() const { return animState; }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void RefreshFixedAward();
    void RefreshFloatAward();
    void RefreshProp(int index, const List<int>& entry);
    /// Keeps the bubble's right side where it is, whatever the number of give-aways in it.
    void SetBubblePositionX();

    Ref<Node> bgSoldOut, propList, purchaseNode, imgSoldOut, bubbleAnimator;
    Ref<Group> contentOpacityGroup;
    Ref<UILifeGiftFixedProp> fixedPropTemplate;
    Ref<UILifeGiftFloatProp> floatPropTemplate;
    Ref<Label> labPrice, labPurchaseLimit;
    Ref<Button> btnPurchase, btnQuestion;
    FIELDS(UILifeGiftCard, bgSoldOut, propList, purchaseNode, imgSoldOut, bubbleAnimator, contentOpacityGroup,
           fixedPropTemplate, floatPropTemplate, labPrice, labPurchaseLimit, btnPurchase, btnQuestion)

    Ref<Row> bubbleLayout;
    LifeGiftInterface* mPurchaseDelegate = nullptr;
    List<Ref<UILifeGiftFixedProp>> mFixedProps;
    List<Ref<UILifeGiftFloatProp>> mFloatProps;
    Shared<DataLifeGiftBox> mGiftBox;
    int mBoxIndex = 0;
    int animState = IDLE_STATE;
    DelayHandle m_zoomOut;
};

/// The boxes of the life-cycle gift, those that can still be bought first, with the time the gift has left.
class UILifeGiftWindow : public UIPopupWindow, public LifeGiftInterface {
public:
    void Show() override;
    void Hide() override;
    /// `askNext` lets a cycle that is over ask the service for the next gift (once a showing).
    void RefreshAllShow(bool isPlayAnim, bool askNext);
    void RefreshCountdown();
    void CountDown();
    void RefreshCardList(bool isPlayAnim);
    static int SortFunc(const DataLifeGiftBox& a, const DataLifeGiftBox& b);
    void OnPurchaseResult(int result) override;
    /// The cards made so far; those past the boxes are hidden.
    const List<Ref<UILifeGiftCard>>& Cards() const { return mCardList; }

protected:
    void OnClickClose() override;

private:
    Routine Ticking();

    Ref<Node> timeNode, cardNode;
    Ref<Label> labCountdown;
    Ref<UILifeGiftCard> cardTemplate;
    FIELDS(UILifeGiftWindow, timeNode, cardNode, labCountdown, cardTemplate)

    Shared<ConfigLifeGift> configLifeGift;
    List<Ref<UILifeGiftCard>> mCardList;
    int mLeftTime = 0;
    RoutineHandle m_ticking;
};

} // namespace Zandrel
