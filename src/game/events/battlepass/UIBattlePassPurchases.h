#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// Buys levels of the pass with diamonds: as many as the player picks, up to the last level, each priced by the
/// experience it still needs.
class UIBattleBuyExpWindow : public UIPopupWindow {
public:
    void Show() override;
    void InitInfo();
    void OnClickAdd();
    void OnClickSubtract();
    void OnClickMax();
    void OnClickPurchase();
    void OnPurchaseBack();
    /// Diamonds for `levels` more levels; never below 0.
    static int GetAddLevelNeedCost(int levels);
    /// Diamonds for so much experience, at the world's rate, rounded up.
    static int GetExpCose(int exp);

protected:
    void OnCreated() override;

private:
    int Levels() const;
    void SetLevels(int levels);
    void SetTextCost(int price);

    Ref<Label> texExp;
    /// "level" or "levels" under the count.
    Ref<Label> txtLevels;
    Ref<Label> texCost;
    Ref<Node> transCostFrame;
    Ref<Button> btnAdd;
    Ref<Button> btnSubtract;
    Ref<Button> btnMax;
    Ref<Button> btnPurchase;
    FIELDS(UIBattleBuyExpWindow, texExp, txtLevels, texCost, transCostFrame, btnAdd, btnSubtract, btnMax, btnPurchase)

    int m_iLevels = 0;
    int m_iCost = 0;
};

/// Offers the advanced pass through the store; a purchase made closes it, a cancelled one leaves it open.
class UIBattlePassBuyUpgradeWindow : public UIPopupWindow {
public:
    /// The tip shows in the season's last eight days.
    static constexpr int TipSeconds = 691199;

    void Show() override;
    void OnClickBuy();
    /// The whole days left that the tip names, or 0 when it hides.
    static int TipDays(int secondsLeft);

protected:
    void OnCreated() override;

private:
    Ref<Label> texUpgrage;
    Ref<Label> txtTimeTip;
    Ref<Button> btnBuy;
    FIELDS(UIBattlePassBuyUpgradeWindow, texUpgrage, txtTimeTip, btnBuy)
};

} // namespace Zandrel
