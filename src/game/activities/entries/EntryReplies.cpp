#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

/// The service has paid today's VIP diamonds: no second claim is offered before the next UTC day.
void HandleMonthCardGetAward(const MonthCardGetAwardResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    UserData().m_iMonthCardAwardDate = UtilTime::GetServerTime();
    // TODO(shop): the VIP pass reward window, when open, shows and credits res.awardStr with res._pt.
}
REPLY_HANDLER(HANDLE_MONTH_CARD_GET_AWARD, HandleMonthCardGetAward)

void HandleExchangeCode(const ExchangeCodeResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // TODO(profile): UIExchangeCodeWindow, when open, shows and credits res.awardStr with res._pt.
}
REPLY_HANDLER(EXCHANGE_CODE, HandleExchangeCode)

} // namespace
} // namespace Zandrel
