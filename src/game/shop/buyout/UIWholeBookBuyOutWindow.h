#pragma once

#include "game/ui/UIPopupWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class UIBookIcon;

/// One story of the whole-book offer: its cover and price, or the mark of one bought.
class UIWholeBookBuyOutItem : public Component {
public:
    static constexpr std::string_view UNLOCKFRAME = "book_pass_img_bottom03", UNUNLOCKFRAME = "book_pass_img_bottom02";

    void Init(Shared<DataOfficialBook> book);
    void Refresh();
    void OnClick();

protected:
    void OnCreated() override;

private:
    Ref<UIBookIcon> bookCover;
    Ref<Label> txtCost;
    Ref<Node> imgLock, panelUnlock, panelCost;
    Ref<Image> coverFrame;
    Ref<Button> btnItem;
    FIELDS(UIWholeBookBuyOutItem, bookCover, txtCost, imgLock, panelUnlock, panelCost, coverFrame, btnItem)

    Shared<DataOfficialBook> m_bookInfo;
};

/// The stories that the buy-out activity sells whole, while it runs. It closes itself when the activity ends.
class UIWholeBookBuyOutWindow : public UIPopupWindow {
public:
    void ShowWindow();
    void RefreshShow();

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    void Build();
    /// Shows the time left of the sale; once it has ended, stops the countdown, closes and gives false.
    bool RefreshTime();
    void Close();

    Ref<Label> txtLeftTime, txtEmpty;
    Ref<Node> bookPanel, prefUIWholeBookBuyOutItem, imgMask;
    FIELDS(UIWholeBookBuyOutWindow, txtLeftTime, txtEmpty, bookPanel, prefUIWholeBookBuyOutItem, imgMask)

    bool m_bFirstInit = true;
    List<Ref<UIWholeBookBuyOutItem>> m_listItems;
    RoutineHandle m_countdown;
};

/// One story sold whole: what it holds, its price beside the chapters' and the saving, and the purchase for diamonds.
class UIWholeBookBuyOutDetailWindow : public UIPopupWindow, public IBalanceDisplay {
public:
    void ShowWindow(Shared<DataOfficialBook> book);
    void OnClickBuy();
    void OnClickDiamond();
    /// The service has sold it.
    void HandleBuyOutWholeBook();
    /// The wallet changed while the offer is open, as after a top-up from its diamond button.
    void RedrawBalances() override;

protected:
    void OnCreated() override;

private:
    void Refresh();

    Ref<Label> txtRules, txtBookTitle, txtCurrentCost, txtOriginCost, txtSaveCost, txtDiamond;
    Ref<UIBookIcon> bookCover;
    Ref<Button> btnBuy, btnDiamond;
    FIELDS(UIWholeBookBuyOutDetailWindow, txtRules, txtBookTitle, txtCurrentCost, txtOriginCost, txtSaveCost,
           txtDiamond, bookCover, btnBuy, btnDiamond)

    Shared<DataOfficialBook> m_bookInfo;
    int m_iCost = 0;
};

} // namespace Zandrel
