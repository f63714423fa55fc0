// What a paid order gives the player, once the service has granted it.

#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/TaskLogic.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/anniversarygift/AnniversaryGiftLogic.h"
#include "game/events/anniversarygift/PuzzleGiftLogic.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/shop/PaymentRecords.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/shop/EPayItem.h"
#include "game/shop/PayManager.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/shop/life/LifeGiftLogic.h"
#include "game/shop/pay/PayItem.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

namespace Key = InfullExtendConstant;

constexpr int DiamondProp = 1, TicketProp = 2, StarStone = 501;
/// The service's note of what a keepsake box's order paid: the box at the float it was bought at, which a push since
/// may have drawn again. Without it the box is shown as the push on screen holds it.
constexpr std::string_view LifeBoxAward = "lifeAward";
// Keeps purchases of one item apart by their prop: item 12 with prop 345 becomes 12345. The ids
// stay distinct only while prop ids are below 1000.
constexpr int BfIdFactor = 1000;
// Inclusive: a price of exactly 2000 still counts as a lower purchase.
constexpr int LowerPurchaseCents = 2000;
/// Award types of top-ups that the grant treats apart.
enum EAward {
    BfProp = 6,
    StarStones = 7,
    Gradient = 8,
    Bank = 9,
    LifeGift = 14,
    GeneralGiftPack = 17,
    FlipGift = 12,
    AnniversaryPack = 11,
    PuzzlePack = 10
};

// A missing key and a value that is no object both give an empty text, so callers need no check of
// their own.
std::string TextOf(const Json& map, std::string_view key) {
    const Json* value = map.IsObject() ? map.Find(key) : nullptr;
    return value ? value->ToText() : "";
}

int IntOf(const Json& map, std::string_view key) {
    // A missing key or a text that is no number gives 0, which cannot be told from a real 0.
    return Numbers::ParseInt(TextOf(map, key)).value_or(0);
}

void Append(std::string& reward, std::string_view entry) {
    // Rewards are one text with '|' between entries: "1,50" and then "2,3" give "1,50|2,3". An
    // empty reward gets no leading bar.
    if (!reward.empty()) reward += '|';
    reward += entry;
}

int FirstRewardNumber(const Shared<ConfigInfull>& row) {
    // Only the first number counts: "60|5" gives 60.
    const std::string numbers = Config::Get()->infull_config->GetRewardNum(row);
    return Numbers::ParseInt(Strings::Split(numbers, '|').front()).value_or(0);
}

/// The pass that a gift of this type carries, or 0.
int PassOfGiftType(int type) {
    switch (type) {
        case 7:
        case 9: return 108;
        case 16:
        case 17: return 104;
        case 18: return 103;
        case 19: return 102;
        default: return 0;
    }
}

/// The gift's passes, each starting at `start`.
void AppendPasses(std::string& reward, const Shared<ConfigGift>& gift, int start) {
    const int pass = PassOfGiftType(gift->type);
    if (pass == 0) return;
    for (const std::string& entry : Strings::Split(Config::Get()->gift_config->GetRewardStr(gift), '|')) {
        const List<std::string> numbers = Strings::SplitNonEmpty(entry, ',');
        // Skips entries that are too short or that carry another prop, since the balances'
        // diamonds and tickets are added separately by Grant.
        if (numbers.Count() < 2 || Numbers::ParseInt(numbers[0]).value_or(0) != pass) continue;
        const std::string extra = numbers.HasIndex(2) ? numbers[2] : "0";
        // The start time becomes a fourth field, so a missing third one must be filled: "108,1"
        // with start 5000 becomes "108,1,0,5000".
        Append(reward, Format("{},{},{},{}", numbers[0], numbers[1], extra, start));
    }
}

// Absent, empty or malformed text gives an empty value, from which TextOf and IntOf read "" and 0.
// A paid order is therefore still granted when its extra data cannot be read.
Json ParseExtend(const std::optional<std::string>& itemExtend) {
    if (!itemExtend || itemExtend->empty()) return {};
    try {
        return Json::Parse(*itemExtend);
    } catch (const Error& error) {
        Log::Warning(Format("itemExtend is no JSON object: {}", error.what()));
        return {};
    }
}

} // namespace

bool PayManager::IsUseRebate(const Json& itemExtendDic) {
    return itemExtendDic.IsObject() && (itemExtendDic.Contains(Key::DIAMOND_COUPON_PROP_ID) ||
                                        itemExtendDic.Contains(Key::OLD_DIAMOND_COUPON_PROP_ID));
}

int PayManager::GetPropid(const Json& itemExtendDic) {
    if (!itemExtendDic.IsObject()) return 0;
    // The presence of the current key decides, not its value; the old key is read only when the
    // current one is absent. GetExpireTime follows the same rule, so the id and the expiry come
    // from matching keys.
    if (itemExtendDic.Contains(Key::DIAMOND_COUPON_PROP_ID)) return IntOf(itemExtendDic, Key::DIAMOND_COUPON_PROP_ID);
    return IntOf(itemExtendDic, Key::OLD_DIAMOND_COUPON_PROP_ID);
}

int PayManager::GetExpireTime(const Json& itemExtendDic) {
    if (!itemExtendDic.IsObject()) return 0;
    if (itemExtendDic.Contains(Key::DIAMOND_COUPON_EXPIRE_TIME))
        return IntOf(itemExtendDic, Key::DIAMOND_COUPON_EXPIRE_TIME);
    return IntOf(itemExtendDic, Key::OLD_DIAMOND_COUPON_EXPIRE_TIME);
}

// Works on s_curItemId, which must already name the paid item. It compares the service's totals
// with the player's to see what is new, then hands the reward text and the GrantContext to
// ShowRewards.
void PayManager::Grant(const CheckInfullResDef& res) {
    s_paidAt = res._pt;
    DataCenterUser& user = UserData();
    // Kept from before the update: it shows whether this order raised the total, and Report takes
    // 0 as the first purchase.
    const int oldTotal = user.m_iTotalInfullNum;
    const PayItem item = PayItem::ById(s_curItemId);
    const bool raised = oldTotal < res.iTotalInfullNum;
    // Must come before Report, which compares the updated total with the item's price.
    if (raised) user.m_iTotalInfullNum = res.iTotalInfullNum;
    Report(res, oldTotal);
    if (!raised || !item) {
        // Counted before (granted before a kill), or sold under an id that no table has: nothing to show, but the
        // seller and a running re-submission must hear that the purchase is over.
        if (!raised) Log::Warning(Format("充值异常，玩家总充值金额无变化{}", res.iTotalInfullNum));
        if (!item) Log::Error(Format("未找到计费点信息 {}", s_curItemId));
        return HandleResult(0);
    }

    // A reward still on screen is credited first, so that the balances below include it.
    if (const auto shown = UI::Get() ? UI::Get()->FindVisibleWindow<UICongratulationsWindow>() : nullptr) shown->Hide();

    GrantContext grant{.itemExtendDic = ParseExtend(res.itemExtend)};
    grant.isRebate = IsUseRebate(grant.itemExtendDic);
    if (grant.isRebate) {
        if (const auto prop = Config::Get()->prop->GetPropByPropType(GetPropid(grant.itemExtendDic))) {
            const List<std::string> param = Strings::Split(prop->param, ',');
            // The rebate is the second field of the coupon's param: "5,30" gives 30. A missing row
            // or field gives 0, and then no rebate window follows.
            grant.rebateCount = param.HasIndex(1) ? Numbers::ParseInt(param[1]).value_or(0) : 0;
        }
    }
    std::string reward;
    // The reward is the growth of the balance without the rebate, which SuccessCallBack shows on
    // its own. With 100 held, 190 reported and a rebate of 30, it is 60, written as "1,60".
    const int diamonds = res.diamond - user.GetDiamond() - grant.rebateCount;
    if (diamonds >= 1) reward = Concat(DiamondProp, ",", diamonds);
    const int tickets = res.ticket - user.GetTicket();
    if (tickets >= 1) Append(reward, Concat(TicketProp, ",", tickets));

    grant.infullDetailItemId = s_curItemId;
    // Props sold under one shared item are counted apart, so the first-purchase double is tracked
    // for each prop.
    if (item.infull && item.infull->awardType == BfProp)
        grant.infullDetailItemId = IntOf(grant.itemExtendDic, Key::BF_PROP_ID) + s_curItemId * BfIdFactor;
    // Decided before SuccessCallBack adds this purchase to the count; afterwards the purchase
    // would rule out its own double.
    grant.isDouble =
        user.m_dicInfullDouble.Get(Concat(grant.infullDetailItemId)) == 0 && user.IsRechargeFirstDouble(s_curItemId);
    // Also for a purchase sent again after a restart, which has no one waiting for its result; the order says from
    // when the upgrade counts, as the season on screen may have ended since it was granted.
    if (const auto pass = LogicMgr::Get()->m_BattlePassLogic; pass && s_curItemId == int(EPayItem::BattlePass))
        pass->TakePass(IntOf(grant.itemExtendDic, Key::PROP_EXPIRE_START_TIME));
    ShowRewards(res, reward, grant);
}

// Starts from the balance gains in `base`; the award type may add to them, replace them or switch
// the window off. All paths lead to SuccessCallBack, at once or when the congratulations window is
// done.
void PayManager::ShowRewards(const CheckInfullResDef& res, const std::string& base, const GrantContext& grant) {
    const PayItem item = PayItem::ById(s_curItemId);
    std::string reward = base;
    bool window = true;
    if (item.infull) {
        // A first purchase counts twice: a row of 60 gives 120. Only the prop and star stone cases
        // below use it.
        const int doubled = FirstRewardNumber(item.infull) * (grant.isDouble ? 2 : 1);
        switch (item.infull->awardType) {
            case BfProp: Append(reward, Concat(IntOf(grant.itemExtendDic, Key::BF_PROP_ID), ",", doubled)); break;
            case StarStones: Append(reward, Concat(StarStone, ",", doubled)); break;
            case Gradient:
                // The ladder gets the rewards and the time from the order and no congratulations
                // window opens, so SuccessCallBack runs directly.
                if (const auto ladder = LogicMgr::Get()->m_GradientLogic)
                    ladder->OnGranted(IntOf(grant.itemExtendDic, Key::GRADIENT_GIFT_ID),
                                      TextOf(grant.itemExtendDic, Key::GRADIENT_BOX_REWARD),
                                      TextOf(grant.itemExtendDic, Key::GRADIENT_BASE_REWARD), res._pt);
                window = false;
                break;
            case Bank:
                if (const auto bank = LogicMgr::Get()->m_DiamondBankLogic) {
                    bank->m_iNextBankId = IntOf(grant.itemExtendDic, Key::BANK_NEXT_GIFT_ID);
                    // The balance gains are left with the bank instead of being shown here, so no
                    // congratulations window opens.
                    bank->awardStr = base;
                    bank->m_iPropTime = res._pt;
                }
                window = false;
                break;
            case LifeGift:
                reward = TextOf(grant.itemExtendDic, LifeBoxAward);
                if (reward.empty()) reward = LogicMgr::Get()->m_LifeGiftLogic->GetAllAward(item.infull->payId);
                break;
            // The reward stays the balance gains here, while the puzzle and flip cases replace it
            // with what their logic returns.
            case AnniversaryPack: LogicMgr::Get()->m_AnniversaryGiftLogic->Bought(grant.itemExtendDic); break;
            case PuzzlePack: reward = LogicMgr::Get()->m_PuzzleGiftLogic->Bought(grant.itemExtendDic); break;
            case FlipGift: reward = LogicMgr::Get()->m_LuckyFlopLogic->BoughtGift(grant.itemExtendDic, res._pt); break;
            case GeneralGiftPack:
                // The reward comes from the order itself and replaces the balance gains.
                reward = TextOf(grant.itemExtendDic, Key::GENERAL_GIFT_REWARD);
                LogicMgr::Get()->m_GeneralGiftLogic->BuyGeneralGiftCallBack(
                    IntOf(grant.itemExtendDic, Key::GENERAL_GIFT_ID),
                    IntOf(grant.itemExtendDic, Key::GENERAL_GIFT_SUB_ID));
                break;
            default: break;
        }
    } else {
        // Items from the gift table only add their passes. An order without a start time gives
        // them start 0.
        AppendPasses(reward, item.gift, IntOf(grant.itemExtendDic, Key::PROP_EXPIRE_START_TIME));
    }

    // A continued subscription shows no reward window, so the balances are set here straight from
    // the service's answer.
    if (s_bIsSubscription && s_bContinueSubscription) {
        UserData().SetDiamond(res.diamond);
        UserData().SetTicket(res.ticket);
        return SuccessCallBack(grant);
    }
    const auto congratulations = UI::Get() ? UI::Get()->GetWindow<UICongratulationsWindow>() : nullptr;
    if (!window || !congratulations) return SuccessCallBack(grant);
    // The callback holds a copy of the grant: it runs when the window is done, after the caller's
    // own object is gone.
    congratulations->ShowWindow(reward, res._pt, {Owner::None(), [grant] { SuccessCallBack(grant); }},
                                EAwardReasonType::NORMAL, s_bShowFlyAniamtion, s_bIsReOrder);
}

// The last step of a grant: counts the purchase, updates what depends on it, removes a used coupon
// and reports result 1.
void PayManager::SuccessCallBack(const GrantContext& grant) {
    DataCenterUser& user = UserData();
    // Counted under the detail id, the same key that Grant looked up to decide on the double.
    user.AddPayIdBuyCount(grant.infullDetailItemId, grant.isDouble);
    // The running top-up rebate and double count the purchase, so that their bonus is not offered past its quota.
    if (const auto activities = DataCenter::Get()->m_dataCenterActivity) {
        activities->AddProcess(int(ECustomActivity::TYPE_RECHARGE_REBATE), {s_curItemId});
        activities->AddProcess(int(ECustomActivity::TYPE_RECHARGE_DOUBLE), {s_curItemId});
    }
    const auto logics = LogicMgr::Get();
    CheckGift(grant.infullDetailItemId);
    if (logics && logics->m_GiftLogic) logics->m_GiftLogic->TriggerGift(grant.infullDetailItemId);
    if (logics && logics->m_newLobbyLogic) logics->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::Gift);
    if (const auto ending = UI::Get() ? UI::Get()->FindVisibleWindow<UIBookEndingWindow>() : nullptr)
        ending->UpdateTicketState();
    // 0 means that no coupon was used. The expiry goes along with the id to tell which of the
    // player's coupons is spent.
    if (const int coupon = GetPropid(grant.itemExtendDic); coupon != 0) {
        PropData().DecrProp(coupon, GetExpireTime(grant.itemExtendDic));
    }
    const auto congratulations = UI::Get() ? UI::Get()->GetWindow<UICongratulationsWindow>() : nullptr;
    // The rebate left out of the main reward gets its own window, and HandleResult waits until
    // that one is done. Without a rebate the result is reported at once.
    if (grant.isRebate && grant.rebateCount > 0 && congratulations)
        return congratulations->ShowWindow(Concat(DiamondProp, ",", grant.rebateCount), 0,
                                           {Owner::None(), [] { HandleResult(1); }});
    HandleResult(1);
}

void PayManager::CheckGift(int infullDetailItemId) {
    DataCenterUser& user = UserData();
    const auto limit = Config::Get()->gift_config->GetGiftConfigById(user.m_iLimitGiftId);
    if (limit) {
        // Buying the limited gift itself ends its offer. Any other purchase leaves a gift that the
        // table knows untouched.
        if (limit->giftId == infullDetailItemId) user.m_iLimitGiftId = 0;
    } else if (user.m_iLimitGiftModel == 1 && user.m_iLimitGiftShowCount == 0) {
        // Reached only when no current limited gift is found in the table, and then only with
        // model 1 and a show count of 0.
        HttpMsgReq::SendUpdateLimitGiftReq(0, "", {});
    }
}

void PayManager::Report(const CheckInfullResDef& res, int oldTotal) {
    const PayItem item = PayItem::ById(s_curItemId);
    if (item) {
        const List<std::string> values{s_sOrderNumber, Concat(item.PayUsd()), item.Name()};
        if (const auto sdk = ThirdSDK::Get()) {
            sdk->AFSendEvent("game_recharge", values);
            // The total equals this price only when nothing was paid before: from 0, an item of
            // 499 makes the total 499. After an earlier 100 it would be 599, and no event is sent.
            if (UserData().m_iTotalInfullNum == item.PayUsd()) sdk->AFSendEvent("af_firstpurchase", values);
            if (item.PayUsd() <= LowerPurchaseCents) sdk->AFSendEvent("af_lowerpurchase", values);
        }
    }
    const auto logics = LogicMgr::Get();
    // A reference, because the source is set back to Normal below. Otherwise the next purchase
    // would be reported with the source of this one.
    EVipSourceType& source = logics->m_ShopLogic->vipSourceType;
    TATools::SendChargeSuccessNew(res.itemId, s_sOrderNumber, oldTotal == 0, source);
    source = EVipSourceType::Normal;
    if (item && item.PayUsd() > 0 && logics->m_TaskLogic) {
        // Cleared before the three updates, so that entries left from earlier do not join the
        // progress played after them. Items without a price do not count for these tasks.
        logics->m_TaskLogic->bookTaskProgressList.clear();
        logics->m_TaskLogic->UpdateTask(ETaskKey::AccumulateChargeNumKey, item.PayUsd());
        logics->m_TaskLogic->UpdateTask(ETaskKey::AccumulateChargeDayKey, 1);
        logics->m_TaskLogic->UpdateTask(ETaskKey::AnywayCostMoneyTimesKey, 1);
        logics->m_TaskLogic->PlayBookTaskProgress();
    }
    const int id = res.itemId;
    // Any of the three VIP items marks the player as a new VIP, judged by the id in the service's
    // answer rather than by s_curItemId.
    if (id == int(EPayItem::VIP) || id == int(EPayItem::FirstVip) || id == int(EPayItem::VipSubscription))
        UserData().SetNewVip();
}

} // namespace Zandrel
