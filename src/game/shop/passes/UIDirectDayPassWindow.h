#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class UIBookIcon;

/// A story's cover in the offer of its day pass.
class UIDirectDayPassItem : public Component {
public:
    void InitShow(const Shared<DataOfficialBook>& book);

private:
    Ref<UIBookIcon> icon;
    FIELDS(UIDirectDayPassItem, icon)
};

/// A story's cover, name and the diamonds that come with its offer; closing it only hides it.
class DirectDayPassHideTips : public Component {
public:
    static constexpr int OfferDiamonds = 30;
    void InitShow(const Shared<DataOfficialBook>& book);
    void OnClickClose();

protected:
    void OnCreated() override;

private:
    Ref<UIBookIcon> cover;
    Ref<Label> bookName, txtDiamond;
    Ref<Button> btnClose;
    FIELDS(DirectDayPassHideTips, cover, bookName, txtDiamond, btnClose)
};

/// The service's offer of one story's day pass with diamonds, for a limited time. It closes by itself when the offer
/// ends, as if the player had closed it.
class UIDirectDayPassWindow : public UIPopupWindow {
public:
    static constexpr int PopupId = 6004;

    void ShowWindow(int bigBookId, int expireTime, Action<> cancelAction, Action<> buyAction);
    void OnClickBuyButton();
    void OnClickCloseButton();
    void PayResultCallBack(int result);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnClickClose() override;

private:
    void RefreshTime();

    Ref<Label> txtResetTime, txtCost, txtRewardDiamond;
    Ref<UIDirectDayPassItem> m_DayPassItem;
    /// The row of the diamonds that come with the pass; hidden while the offer's table row names none.
    Ref<Node> prefDirecRewardItem;
    Ref<Button> btnBuy;
    FIELDS(UIDirectDayPassWindow, txtResetTime, txtCost, txtRewardDiamond, m_DayPassItem, prefDirecRewardItem, btnBuy)

    Shared<DataOfficialBook> book;
    bool m_bFirstInit = true;
    int m_iexpireTime = 0;
    float m_fDeltaTime = 0;
    Action<> m_CancelAciton, m_BuyAction;
};

} // namespace Zandrel
