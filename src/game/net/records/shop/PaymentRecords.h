/*
 * Carries a store purchase from order to grant. `CreateQornOrderReqDef` opens an order and its
 * reply gives `centerOrderNo`; that number then goes with the store's receipt in the Apple or the
 * Google Play submission, and `CheckInfullReqDef` asks with it how the order stands. Only the
 * state in `CheckInfullResDef` tells that the goods were granted. Recovering a subscription stands
 * apart and needs a receipt but no order number.
 */
#pragma once

// Purchases through a store.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct RecoverSubscriptionReqDef : ReqHeadDef {
    std::string receiptData;
    FIELDS(RecoverSubscriptionReqDef, receiptData)
};

struct RecoverSubscriptionResDef : ResHeadDef {
    int vipEndTime = 0;
    int vipIapId = 0;
    int MonthCardAwardDate = 0;
    FIELDS(RecoverSubscriptionResDef, vipEndTime, vipIapId, MonthCardAwardDate)
};

struct CheckInfullReqDef : ReqHeadDef {
    std::string centerOrderNo;
    FIELDS(CheckInfullReqDef, centerOrderNo)
};

struct CreateQornOrderReqDef : ReqHeadDef {
    int IAPID = 0;
    int InfullType = 0;
    std::string imei;
    std::string infullScene;
    int propId = 0;
    int expireTime = 0;
    // Optional, so an unset value stays distinct from an empty dictionary; the same goes for
    // `idfv`, which may be unset where an empty string would be a value.
    std::optional<Dict<std::string, std::string>> extendParame;
    std::optional<std::string> idfv;
    FIELDS(CreateQornOrderReqDef, IAPID, InfullType, imei, infullScene, propId, expireTime, extendParame, idfv)
};

struct SubmitAppleReceiptReqDef : ReqHeadDef {
    std::string centerOrderNo;
    std::string iosData;
    bool isSubscription = false;
    bool continueSubscription = false;
    int subscriptionIapid = 0;
    std::optional<std::string> idfv;
    FIELDS(SubmitAppleReceiptReqDef, centerOrderNo, iosData, isSubscription, continueSubscription, subscriptionIapid,
           idfv)
};

struct SubmitGPReceiptReqDef : ReqHeadDef {
    // Begins with a capital here and with a small letter in the Apple request. Both are wire
    // names, so the two requests cannot share one spelling.
    std::string CenterOrderNo;
    std::string ReceiptData;
    std::string SignatureData;
    bool isSubscription = false;
    bool continueSubscription = false;
    int subscriptionIapid = 0;
    FIELDS(SubmitGPReceiptReqDef, CenterOrderNo, ReceiptData, SignatureData, isSubscription, continueSubscription,
           subscriptionIapid)
};

// Keep the number it returns: submitting the receipt and checking the order both need it.
struct CreateQornOrderResDef : ResHeadDef {
    std::string centerOrderNo;
    FIELDS(CreateQornOrderResDef, centerOrderNo)
};

struct SubmitGPReceiptResDef : ResHeadDef {
    std::string centerOrderNo;
    FIELDS(SubmitGPReceiptResDef, centerOrderNo)
};

/// The older form of the Apple receipt, declared with the same wire names and not sent.
struct SubmitAppleReceiptReq : ReqHeadDef {
    std::string centerOrderNo;
    std::string iosData;
    bool isSubscription = false;
    bool continueSubscription = false;
    int subscriptionIapid = 0;
    FIELDS(SubmitAppleReceiptReq, centerOrderNo, iosData, isSubscription, continueSubscription, subscriptionIapid)
};

struct SubmitAppleReceiptRes : ResHeadDef {
    std::string centerOrderNo;
    FIELDS(SubmitAppleReceiptRes, centerOrderNo)
};

struct SubmitAppleReceiptResDef : ResHeadDef {
    std::string centerOrderNo;
    FIELDS(SubmitAppleReceiptResDef, centerOrderNo)
};

/// The state of an order: 0 not yet paid, 1 paid and granted, any other value failed; with the balances after it.
struct CheckInfullResDef : ResHeadDef {
    // Compare with 1 and do not test for non-zero: 2 or -1 is a failure, while 0 means that
    // payment is still open and the order can be asked about again.
    int iInfullState = 0;
    int iTotalInfullNum = 0;
    // A balance after the order, not an amount gained: with 100 before and 150 here, set 150 and
    // do not add it.
    int diamond = 0;
    int ticket = 0;
    int itemId = 0;
    std::optional<std::string> itemExtend;
    int vipEndTime = 0;
    int vipIapId = 0;
    int MonthCardAwardDate = 0;
    int num = 0;
    std::string baseAward;
    std::string boxAward;
    FIELDS(CheckInfullResDef, iInfullState, iTotalInfullNum, diamond, ticket, itemId, itemExtend, vipEndTime, vipIapId,
           MonthCardAwardDate, num, baseAward, boxAward)
};

} // namespace Zandrel
