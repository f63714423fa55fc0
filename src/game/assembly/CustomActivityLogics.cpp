// The logics of the custom activities, each registered under its activity type. A new one adds its include, its field
// in LogicMgr.h and its line here.

#include "game/assembly/LogicCreation.h"
#include "game/kernel/LogicMgr.h"

#include "game/activities/ActivityCoverLogic.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/activities/BookRewardLogic.h"
#include "game/activities/DoubleRechargeLogic.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/FreeBookLogic.h"
#include "game/activities/RebateRechargeLogic.h"
#include "game/events/AnniversarySignInLogic.h"
#include "game/events/accumulate/AccumulateChargeDayLogic.h"
#include "game/events/accumulate/AccumulateChargeNumLogic.h"
#include "game/events/anniversarygift/AnniversaryGiftLogic.h"
#include "game/events/anniversarygift/PuzzleGiftLogic.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/events/premium/PremiumOptionLogic.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/rebate/ActivityCcLogic.h"
#include "game/events/wheel/WheelLogic.h"
#include "game/shop/UIBuyOutLogic.h"

namespace Zandrel {

// Makes a logic for the listed custom activity types and registers it under its type, so that one
// object can be reached both by its field and through customActivityLogicDic. m_customLogics owns
// these objects. Running the method again destroys the earlier set and builds a new one, so
// pointers kept from before it are no longer usable.
void LogicMgr::InitCustomActivityLogicDic() {
    m_customLogics.clear();
    customActivityLogicDic.clear();
    const auto add = [this](ECustomActivity type, auto& field) {
        // Create returns the object it has just stored, so the dictionary entry and the field
        // refer to the same one. For WHEEL_GIFT that is a single WheelLogic, owned by
        // m_customLogics.
        customActivityLogicDic.Add(type, LogicCreation::Create(field, m_customLogics));
    };
    add(ECustomActivity::TYPE_RECHARGE_REBATE, rebateRechargeLogic);
    add(ECustomActivity::TYPE_RECHARGE_DOUBLE, doubleRechargeLogic);
    add(ECustomActivity::TYPE_BOOK_FREE, m_FreeBookLogic);
    add(ECustomActivity::TYPE_BOOK_REWARD, m_BookRewardLogic);
    add(ECustomActivity::TYPE_MONEY_TREE, m_MoneyTreeLogic);
    add(ECustomActivity::CUMULATIVE_CONSUMPTION, m_ActivityCcLogic);
    add(ECustomActivity::PUZZLE_GIFT, m_PuzzleGiftLogic);
    add(ECustomActivity::ANNIVERSARY_GIFT, m_AnniversaryGiftLogic);
    add(ECustomActivity::ANNIVERSARY_SIGNIN, m_AnniversarySignInLogic);
    add(ECustomActivity::WHEEL_GIFT, m_WheelLogic);
    add(ECustomActivity::COLLECT_PUZZLE, m_CollectPuzzleLogic);
    add(ECustomActivity::HIGH_QUALITY_CHOICE, m_PremiumOptionLogic);
    add(ECustomActivity::FLIP_CARD, m_LuckyFlopLogic);
    add(ECustomActivity::ACTIVITY_COVER, m_ActivityCoverLogic);
    add(ECustomActivity::BUYOUT_BOOK, m_BuyOutLogic);
    add(ECustomActivity::READ_REWARD, m_bookWheelLogic);
    add(ECustomActivity::ACCUMULATE_CHARGE_NUM, m_AccumulateChargeNumLogic);
    add(ECustomActivity::ACCUMULATE_CHARGE_DAY, m_AccumulateChargeDayLogic);
    add(ECustomActivity::ALL_TICKET_FREE, m_AllTicketFreeActLogic);
}

// Adds a logic and moves the field to it without removing the earlier one: after the method above
// has filled the list with 19 logics, this makes it 20. Whatever still refers to the earlier
// object, such as its dictionary entry, keeps a living one until the list is cleared.
void LogicMgr::RenewLuckyFlopLogic() {
    LogicCreation::Create(m_LuckyFlopLogic, m_customLogics);
}

} // namespace Zandrel
