/*
 * Answers the activity centre's request with the custom activities, the player's own records of
 * them and the lobby's free books.
 */
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "standin/service/handlers/Shelves.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/activities/Banners.h"

// The books of the activity centre's entries.
namespace Zandrel::Service {
namespace {

CustomActiGetInfoResDef TellActivities(Call& call, const CustomActiGetInfoReqDef& request) {
    // When the client's key still matches, the key and the activity list come back empty, while
    // the player's records and the free books are sent all the same.
    const Banners::Activities custom = Banners::CustomFor(call, request.activityKey);
    const Shelves shelves(call, request.bookCacheIndex);
    const List<int>& freeBooks = call.world.lobby.freeBooks;
    return {.activityKey = custom.key,
            .userActivityList = call.account.userActivityList,
            .activityList = custom.activities,
            .freeBookArray = shelves.EditionIds(freeBooks),
            .bookList = shelves.Describe(freeBooks)};
}

const bool s_registeredEntries = Handler::Register({{HttpMsgId::HANDLE_CUSTOM_ACTI_GET_INFO, TellActivities}});

} // namespace
} // namespace Zandrel::Service
