#include "game/net/records/shop/AdRecords.h"
#include "game/net/requests/Sending.h"

namespace Zandrel {

using namespace HttpMsgId;
using namespace Sending;

SentRequest HttpMsgReq::SendStartWatchVideoReq(const std::string& openSource, int bookId, int chapterId) {
    return SendLocked(START_WATCH_VIDEO,
                      StartWatchVideoReqDef{.openSource = openSource, .bookId = bookId, .chapterId = chapterId});
}

SentRequest HttpMsgReq::SendEndWatchVideoReq(const std::string& openSource, int watchResult, int bookId,
                                             int chapterId) {
    return SendUnlocked(
        END_WATCH_VIDEO,
        EndWatchVideoReqDef{
            .openSource = openSource, .watchResult = watchResult, .bookId = bookId, .chapterId = chapterId});
}

SentRequest HttpMsgReq::SendGetVideoBigRewardReq() {
    return SendLocked(GET_VIDEO_BIG_REWARD, GetVideoBigRewardReqDef{});
}

SentRequest HttpMsgReq::SendWatchAdInAdShop(int id) {
    return SendLocked(WATCH_AD_IN_ADSHOP, WatchAdInAdShopReq{.id = id});
}

SentRequest HttpMsgReq::SendTriggerAdGlobal() {
    return SendLocked(TRIGGER_AD_GLOBAL, TriggerAdGlobalReq{});
}

SentRequest HttpMsgReq::SendGetChapterEndAdReward() {
    return SendLocked(GET_CHPATER_END_AD_REWARD, GetChapterEndAdRewardReq{});
}

SentRequest HttpMsgReq::SendGetNewAdShopReward(int type, Action<> succCallback) {
    return SendLocked(GET_NEW_AD_SHOP_REWARD, GetNewAdShopRewardReq{.type = type}, std::move(succCallback));
}

SentRequest HttpMsgReq::SendGetAdDoubleReward(int type) {
    return SendLocked(GET_DOUBLE_REWARD_BY_AD, GetNewAdDoubleRewardReq{.type = type});
}

} // namespace Zandrel
