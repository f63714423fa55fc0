#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct CheckInfullResDef;
struct CheckInfullReqDef;
struct CreateQornOrderReqDef;
struct CreateQornOrderResDef;
struct SubmitGPReceiptReqDef;
struct SubmitGPReceiptResDef;

/// The keys of a purchase's extra order parameters, and of the order state's `itemExtend`.
namespace InfullExtendConstant {
constexpr auto DIAMOND_COUPON_PROP_ID = "dcpi";
constexpr auto DIAMOND_COUPON_EXPIRE_TIME = "dcet";
constexpr auto OLD_DIAMOND_COUPON_PROP_ID = "diamondCouponPropId";
constexpr auto OLD_DIAMOND_COUPON_EXPIRE_TIME = "diamondCouponExpireTime";
constexpr auto PROP_EXPIRE_START_TIME = "pt";
constexpr auto BF_PROP_ID = "bfPropId";
constexpr auto DAYPASS_BOOK_ID = "bookId";
constexpr auto GRADIENT_GIFT_ID = "num";
constexpr auto GRADIENT_BASE_REWARD = "baseAward";
constexpr auto GRADIENT_BOX_REWARD = "boxAward";
constexpr auto BANK_GIFT_ID = "bankNum";
constexpr auto BANK_NEXT_GIFT_ID = "nextBankNum";
constexpr auto PUZZLE_GIFT_REWARD = "reward";
constexpr auto PUZZLE_NEXT_GIFT = "afterBuy";
constexpr auto ANNIVERSARY_GIFT_BASE_DIAMOND = "baseDiamond";
constexpr auto ANNIVERSARY_GIFT_RANDOM_DIAMOND = "extraDiamond";
constexpr auto FLIP_REWARD = "rewardStr";
constexpr auto FLIP_INDEXS = "rewardIndexs";
constexpr auto CALLBACK_NEXT_GIFT_ID = "nextGiftId";
constexpr auto SUBSCRIPTION_PAY_TYPE = "payType";
constexpr auto SUBSCRIPTION_IS_SERVER = "isServer";
constexpr auto GENERAL_GIFT_ID = "giftId";
constexpr auto GENERAL_GIFT_SUB_ID = "subId";
constexpr auto GENERAL_GIFT_REWARD = "reward";
/// The event run that an event pack's order was made in; absent from orders made before runs were noted.
constexpr auto PACK_RUN = "packRun";
} // namespace InfullExtendConstant

/// The one purchase flow: the service's order, the store's purchase, the receipt, the order's state and the grant.
/// One purchase runs at a time; a seller's callback hears 1 after a grant and 0 after a failure, exactly once.
class PayManager {
public:
    using ExtendParame = std::optional<Dict<std::string, std::string>>;
    /// What the grant of one paid order keeps until its reward window closes.
    struct GrantContext {
        int infullDetailItemId = 0;
        bool isDouble = false;
        bool isRebate = false;
        int rebateCount = 0;
        Json itemExtendDic;
    };

    /// Only `ShopLogic::StartPay` calls it. Refused, calling nothing, while another purchase runs.
    static void StartPay(int itemId, Action<int> callBack, const std::string& infullScene,
                         const ExtendParame& extendParame, Vec3 flyPos, int PropId, int expireTime,
                         bool showFlyAnimation);
    /// True for the top-up that is the subscription; gift ids never are.
    static bool IsSubscription(int itemId);
    /// Once the store allows a new order.
    static void CreateOrder();
    static void OnReceiveOrder(const CreateQornOrderResDef& res, const CreateQornOrderReqDef& req);
    /// Sends a store receipt; its reply comes to `OnDeduction`.
    static void SubmitReceipt(const std::string& receipt, const std::string& signature, const std::string& order,
                              bool isSub, bool conSub, int iapId, bool isReOrder);
    static void OnDeduction(const SubmitGPReceiptResDef& res, const SubmitGPReceiptReqDef& req, bool isReOrder);
    static void StartQuery(const std::string& order, bool conSub);
    /// One ask of the order's state; after 20 without an answer, the time-out alert.
    static void SendCheckInfullReq();
    static void OnCheckInfullSuccess(const CheckInfullResDef& res);
    static void TryAgain();
    /// Gives up polling. The store keeps the purchase, and the next start submits it again.
    static void CancelCheck();
    /// Ends the purchase as failed; with an empty `tipContent` without an alert.
    static void OnPayFailed(const std::string& tipTit, const std::string& tipContent);
    static void HandleFailResult();
    /// Calls and forgets the seller's callback, and lets a re-submission go on.
    static void HandleResult(int result);
    /// The store could not be asked to buy.
    static void OnStoreCallFailed(const std::string& failure);
    /// The service's time of the last purchase it granted, 0 before one: an answer that comes after the player's
    /// midnight was still paid on the old day.
    static int PaidAt() { return s_paidAt; }

    /// Asks the store about a subscription that has run out; see `PayReOrderLogic`.
    static void TryContinueSubscription(bool isLogin);
    static void OnRecheckSubsResult(const std::string& type);

    // The grant

    static void SuccessCallBack(const GrantContext& grant);
    static void CheckGift(int infullDetailItemId);
    static bool IsUseRebate(const Json& itemExtendDic);
    static int GetPropid(const Json& itemExtendDic);
    static int GetExpireTime(const Json& itemExtendDic);

    static inline int s_curItemId = 0;
    static inline int s_paidAt = 0;
    static inline std::string s_infullScene;
    static inline int i_infullType = 0;
    static inline int i_propId = 0;
    static inline ExtendParame extendParame;
    static inline bool s_bPaying = false;
    static inline bool s_bPayQuery = false;
    static inline int s_iPropId = 0;
    static inline int s_iExpireTime = 0;
    static inline int s_iTotalCount = 20;
    static inline int s_iCounter = 0;
    static inline std::string s_sOrderNumber;
    static inline bool s_bIsSubscription = false;
    static inline bool s_bContinueSubscription = false;
    static inline Vec3 s_flyStartPos;
    static inline Action<int> s_payCallBack;
    static inline bool s_bShowFlyAniamtion = true;
    static inline bool s_bIsReOrder = false;

private:
    static void Grant(const CheckInfullResDef& res);
    static void ShowRewards(const CheckInfullResDef& res, const std::string& reward, const GrantContext& grant);
    static void Report(const CheckInfullResDef& res, int oldTotal);
};

} // namespace Zandrel
