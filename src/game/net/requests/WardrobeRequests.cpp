/*
 * Builds the requests that read, buy and change a player's wardrobe; each returns once the request
 * is handed on, and the reply is dealt with elsewhere.
 */
#include "game/net/records/social/WardrobeRecords.h"
#include "game/net/requests/Sending.h"

namespace Zandrel {

using namespace HttpMsgId;
using namespace Sending;

// Calls HttpSendMsg directly because the caller decides through isShowLock whether the send is
// locked, while SendLocked and SendUnlocked each fix that flag. With true, a change sent while
// another is pending is refused. An absent wardrobes list stays nullopt, distinct from an empty
// one.
SentRequest HttpMsgReq::SendChangeUserWardrobe(const std::optional<List<int>>& wardrobes, const std::string& headIcon,
                                               const std::string& photo, const std::string& curWardrobeName,
                                               Action<int, const std::optional<List<int>>&> finished, bool isShowLock) {
    return HttpSendMsg(
        CHANGE_USER_WARDORBE,
        ChangeUserWardrobeReq{
            .wardrobeList = wardrobes, .headIcon = headIcon, .photo = photo, .curWardrobeName = curWardrobeName},
        isShowLock, std::move(finished));
}

SentRequest HttpMsgReq::SendGetUserWardrobeInfo() {
    return SendLocked(GET_USER_WARDROBE_INFO, GetUserWardrobeInfoReq{});
}

// The amounts in both currencies and the prop use travel in one record, so the caller settles the
// split beforehand.
SentRequest HttpMsgReq::SendBuyUserWardrobe(const List<int>& wardrobeList, int diamond, int rMoney, bool useProp,
                                            int propNum) {
    return SendLocked(BUY_USER_WARDROBE, BuyUserWardrobeReq{.wardrobeList = wardrobeList,
                                                            .diamond = diamond,
                                                            .rMoney = rMoney,
                                                            .useProp = useProp,
                                                            .propNum = propNum});
}

SentRequest HttpMsgReq::SendFinishedWardrobeGuide() {
    return SendLocked(FINISHED_WARDROBE_GUIDE, FinishedWardrobeGuideReq{});
}

} // namespace Zandrel
