#include "game/kernel/FeatureCalls.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/net/requests/Sending.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {

using namespace HttpMsgId;
using namespace Sending;

SentRequest HttpMsgReq::SendCustomActiGetInfoReq() {
    return SendLocked(HANDLE_CUSTOM_ACTI_GET_INFO, CustomActiGetInfoReqDef{.activityKey = ISavedPrefs::GetString(
                                                                               ISavedPrefs::CustomActivityKey, true),
                                                                           .bookCacheIndex = WholeCacheIndex()});
}

SentRequest HttpMsgReq::SendAccunOnlineTimeGetRewardReq(int onlineTimeId) {
    return SendLocked(ACC_TIME_GET_REWARD, AccumOnlineTimeGetRewardReq{.rewardId = onlineTimeId,
                                                                       .lastTime = FeatureCalls::Get().onlineTime()});
}

SentRequest HttpMsgReq::SendSignInReq() {
    return SendLocked(SIGN_IN, SignInReqDef{.v = 1});
}

SentRequest HttpMsgReq::SendGetActivityAwardReq(int actiId, int index, int watchVideo) {
    return SendLocked(HANDLE_CUSTOM_ACTI_GET_AWARD,
                      GetActivityAwardReqDef{.actiId = actiId, .index = index, .watchVideo = watchVideo});
}

SentRequest HttpMsgReq::SendGetActivityDayAwardReq(int actiId, int index) {
    return SendLocked(ACTIVITY_GET_DAY_AWARD, GetActivityDayAwardReqDef{.actiId = actiId, .index = index});
}

SentRequest HttpMsgReq::SendBpGetRewardReq(int type, int level) {
    return SendLocked(HANDLE_BP_GET_REWARD, BpGetRewardReqDef{.type = type, .level = level});
}

SentRequest HttpMsgReq::SendBpUpgradeLevelReq(int addExp, int price) {
    return SendLocked(HANDLE_BP_UPGRADE_LEVEL, BpUpgradeLevelReqDef{.addExp = addExp, .price = price});
}

SentRequest HttpMsgReq::SendBpGetAllRewardReq() {
    return SendLocked(HANDLE_BP_GET_ALL_REWARD, BpGetAllRewardReqDef{});
}

SentRequest HttpMsgReq::SendCcGetInfoReq() {
    return SendLocked(CC_GET_INFO, CcGetInfoReqDef{});
}

SentRequest HttpMsgReq::SendCcGetRewardReq(int type, int order) {
    return SendLocked(CC_GET_REWARD, CcGetRewardReqDef{.type = type, .order = order});
}

SentRequest HttpMsgReq::SendCollectPuzzleGetInfoReq() {
    return SendLocked(COLLECT_ICONS_GET_INFO, CollectPuzzleGetInfoReqDef{});
}

SentRequest HttpMsgReq::SendCollectPuzzleExchangeReq(int groupId, int type) {
    return SendLocked(COLLECT_ICONS_EXCHANGE, CollectPuzzleExchangeReqDef{.exchangeId = groupId, .type = type});
}

SentRequest HttpMsgReq::SendCollectPuzzleGetMoreChanceReq(int groupId, int type) {
    return SendLocked(COLLECT_ICONS_GET_EXTRA_TIMES,
                      CollectPuzzleGetMoreChanceReqDef{.exchangeId = groupId, .type = type});
}

SentRequest HttpMsgReq::SendCollectPuzzleExchangeWildReq(int wantId) {
    return SendLocked(COLLECT_ICONS_UNIVERSAL_EXCHANGE, CollectPuzzleExchangeWildReqDef{.wantId = wantId});
}

SentRequest HttpMsgReq::SendAnniversaryGiftRandomReq(int action) {
    return SendLocked(ANNIVERSARY_GIFT_RANDOM, AnniversaryGiftRandomReqDef{.action = action});
}

SentRequest HttpMsgReq::SendPuzzleGiftRandomReq() {
    return SendLocked(PUZZLE_GIFT_RANDOM, PuzzleGiftRandomReqDef{});
}

SentRequest HttpMsgReq::SendAnniversarySignInReq() {
    return SendLocked(ANNIVERSARY_SIGN_DAY_AWARD, AnniversaryDayAwardReq{});
}

SentRequest HttpMsgReq::SendAnniversaryAddReq(int taskId) {
    return SendLocked(ANNIVERSARY_SIGN_ADD_AWARD, AnniversaryAddAwardReq{.taskId = taskId});
}

SentRequest HttpMsgReq::SendWheelPrizesReq(int type, int count, int price) {
    return SendUnlocked(WHEEL_PRIZES, WheelPrizesReqDef{.type = type, .count = count, .price = price});
}

SentRequest HttpMsgReq::SendWheelGetRecordReq(int page, int count) {
    return SendLocked(WHEEL_GET_RECORD, WheelGetRecordReqDef{.page = page, .count = count});
}

SentRequest HttpMsgReq::SendFlipCardGetInfo() {
    return SendLocked(FLIP_CARD_GET_INFO, FlipCardGetInfoReq{});
}

SentRequest HttpMsgReq::SendFlipCard(int index) {
    return SendLocked(FLIP_CARD, FlipCardReq{.index = index});
}

SentRequest HttpMsgReq::SendFlipCardGetReward() {
    return SendLocked(FLIP_CARD_GET_REWARD, FlipCardGetRewardReq{});
}

SentRequest HttpMsgReq::SendActivityMoneyTreeInit() {
    return SendLocked(ACTIVITY_MONEY_TREE_INIT, ActivityMoneyTreeInitReq{});
}

SentRequest HttpMsgReq::SendActivityMoneyTreePrizes(int price) {
    return SendLocked(ACTIVITY_MONEY_TREE_PRIZES, ActivityMoneyTreePrizesReq{.price = price});
}

SentRequest HttpMsgReq::SendActivityMoneyTreeGetAward() {
    return SendLocked(ACTIVITY_MONEY_TREE_GET_AWARD, ActivityMoneyTreeGetAwardReq{});
}

SentRequest HttpMsgReq::SendGetAccChargeNumReward() {
    return SendLocked(ACC_CHARGE_NUM_GET_REWARD, AccumulateChargeNumGetRewardReq{});
}

SentRequest HttpMsgReq::SendGetAccChargeDayReward() {
    return SendLocked(ACC_CHARGE_DAY_GET_REWARD, AccumulateChargeDayGetRewardReq{});
}

SentRequest HttpMsgReq::SendAccumOnlineTimeSyncTimeReq(int time) {
    return SendLocked(SYNC_ACTIVITY_ACC_TIME, AccumOnlineTimeSyncTimeReq{.time = time});
}

SentRequest HttpMsgReq::SendGetBonusRewardReward(int taskId, int type) {
    return SendLocked(HIDE_TASK_GET_REWARD, BonusRewardsGetRewardReq{.id = taskId, .rewardSource = type});
}

SentRequest HttpMsgReq::SendRefreshBonusRewards() {
    return SendLocked(REFRESH_HIDE_TASK, ReqHeadDef{});
}

SentRequest HttpMsgReq::SendLimitTaskGetRewardReq(int taskId) {
    return SendLocked(USER_LIMIT_TASK_GET_REWARD, LimitTaskGetRewardReqDef{.taskId = taskId});
}

SentRequest HttpMsgReq::SendGetDailyTaskReward(int taskId, int step, int video) {
    return SendLocked(GET_DAILY_TASK_REWARD, GetDailyTaskRewardReq{.taskId = taskId, .step = step, .video = video});
}

SentRequest HttpMsgReq::SendGetSevenDaySignIn(int signinType, int signinId, int day) {
    return SendLocked(GET_SEVEN_DAY_SIGNIN_REWARD,
                      GetSevenDaySinginRewardReq{.signinType = signinType, .singinId = signinId, .day = day});
}

SentRequest HttpMsgReq::SendSupplySevenDaySignIn(int signinId, int cost) {
    return SendLocked(SUPPLY_SEVEN_DAY_SIGNIN, SupplySevenDaySinginReq{.signinId = signinId, .cost = cost});
}

SentRequest HttpMsgReq::SendGiveUpSevenDaySignIn() {
    return SendLocked(GIVE_UP_SEVEN_DAY_SIGNIN, GiveUpSevenDaySigninReq{});
}

SentRequest HttpMsgReq::SendMonthlyAccumSignin(int group, int day) {
    return SendLocked(MONTHLY_ACCUM_SIGNIN, MonthlyAccumSigninReq{.group = group, .date = day});
}

SentRequest HttpMsgReq::SendMonthlyAccumSupply(int group, int day, int supplyType, int cost) {
    return SendLocked(MONTHLY_ACCUM_SUPPLY,
                      MonthlyAccumSupplyReq{.group = group, .cost = cost, .supplyType = supplyType, .day = day});
}

SentRequest HttpMsgReq::SendMonthlyAccumReward(int group, int day, int month) {
    return SendLocked(MONTHLY_ACCUM_REWARD, MonthlyAccumRewardReq{.group = group, .day = day, .month = month});
}

SentRequest HttpMsgReq::SendMonthlyAccumVipReward(int day) {
    return SendLocked(MONTHLY_ACCUM_VIP_REWARD, MonthlyAccumVipRewardReq{.day = day});
}

} // namespace Zandrel
