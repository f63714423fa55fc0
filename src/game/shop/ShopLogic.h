#pragma once

#include "game/kernel/Prelude.h"
#include "game/shop/EShopLimtiSpecial.h"
#include "game/shop/EShopShort.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/PayManager.h"

namespace Zandrel {

struct ConfigGift;
struct ConfigInfull;
enum class EGiftSourceType;

/// Where a reader ran short of currency.
enum class ReadingRechargeFrom { OnSelect = 1, PayFrame = 2, FittingRoom = 3 };

/// The one door to a store purchase, and the ways into the shops.
class ShopLogic : public Object {
public:
    using ExtendParame = PayManager::ExtendParame;

    /// By pay id or gift id. An id in neither table logs and does nothing else.
    void StartPay(int payId, Action<int> callBack, const std::string& infullScene = {},
                  const ExtendParame& extendParame = {}, Vec3 flyPos = {}, int PropId = 0, int expireTime = 0,
                  bool showFlyAnimation = true);
    /// Offers the coupon picker first when a coupon of the player's applies to the price.
    void StartPay(const Shared<ConfigInfull>& row, Action<int> callBack, const std::string& infullScene = {},
                  const ExtendParame& extendParame = {}, Vec3 flyPos = {}, int PropId = 0, int expireTime = 0,
                  bool showFlyAnimation = true);
    void StartPay(const Shared<ConfigGift>& row, Action<int> callBack, const std::string& infullScene = {},
                  const ExtendParame& extendParame = {}, Vec3 flyPos = {}, int PropId = 0, int expireTime = 0,
                  bool showFlyAnimation = true);
    /// The ticket window for TICKET, else the diamond shop.
    void OpenPurchaseWindow(EShopShort shortType, EGiftSourceType giftSourceType);
    /// What a reading screen opens when the player lacks currency: an offer where one is due, else the shop.
    void BookOpenPurchaseWindow(EShopShort shortType, EGiftSourceType giftSourceType, ReadingRechargeFrom openRecharge,
                                const std::string& optionId, bool isDiamondNotEnough);
    /// The VIP page in place of the diamond shop for a player who may buy VIP; else the shop.
    void CheckActVipShop(EShopShort shortType);
    /// The VIP page's close, as `CheckActVipShop` opened it: after a purchase the reading screens redraw, without one
    /// the diamond shop opens.
    void PurchaseResultCallback(int result);
    /// The VIP page. `onHide` hears 1 when the player bought.
    void ShowBuyVipWindow(int showType, Action<int> onHide, bool flyAnimation, EVipSourceType source);

    bool IsVipRewardFlyAnimation() const { return m_bShowFlyAnimation; }
    /// True once the first month's price no longer applies, or always while "skip_firt_pass" is 1.
    bool IsFirstVipBought() const;
    /// The diamonds a VIP purchase brings at once, and with the daily diamonds of a month.
    int GetVipImmediateDiamondCount() const;
    int GetVipUpToDiadmondCount() const;
    int GetMonthCardImmediateDiamondCount() const;
    /// Seconds of the new player's three days that are left; negative once they are over.
    int GetNewRegularGiftLeftTime() const;
    bool IsNewRegularGift() const;
    bool IsShowRegularGift() const;
    /// Bought during the new player's three days.
    bool IsPackageBuyDuringNewStage(int giftId) const;
    /// The top window is one of the shops.
    bool IsHideVipTop() const;

    /// R coins per diamond in the exchange; the user information sets it.
    int DiamondExchangeRCoinRate = 50;
    EShopShort m_shortType = EShopShort(0);
    bool m_bShowFlyAnimation = false;
    /// Reported with the next paid order, then back to `Normal`.
    EVipSourceType vipSourceType = EVipSourceType::Normal;

private:
    void StartPayWithPrice(int id, int payUsd, Action<int> callBack, const std::string& infullScene,
                           const ExtendParame& extendParame, Vec3 flyPos, int PropId, int expireTime,
                           bool showFlyAnimation);
    /// The gift offers' chain of the newer model: the ice-break gift when diamonds run short again, else the limit
    /// gift, else the newer gift, else the shop.
    void HandleNewNewGiftBookPurchaseWindow(EShopShort shortType, ReadingRechargeFrom openRecharge,
                                            const std::string& optionId, bool isDiamondNotEnough);
    void HandleOpenLimitGiftWindow(int triggerType, const std::string& optionId, ReadingRechargeFrom openRecharge,
                                   EShopShort shortType);
    void SendTAReadingRecharge(EShopLimtiSpecial kind, ReadingRechargeFrom openRecharge, const std::string& optionId);
    void OpenBookShopWindow();
    void RefreshTriggerAdGlobal();
    void OpenShopWindow();
};

} // namespace Zandrel
