/*
 * Sends the claim for the day after those already counted and leaves the counting to the reply.
 */
#include "game/events/signin/SevenDaySigninClaim.h"

#include "game/events/signin/DataSevenDaySignin.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"

namespace Zandrel {

void ClaimNextSevenDaySignin(const Shared<DataSevenDaySignin>& data) {
    // Fixed at the tap: with 3 days claimed it is 4, and once the count reaches 4 the repeat's
    // condition fails.
    const int day = data->m_iSigninDays + 1;
    SendAgainWhenLost(HttpMsgReq::SendGetSevenDaySignIn(data->m_iSigninType, data->m_iId, day),
                      HttpMsgId::GET_SEVEN_DAY_SIGNIN_REWARD, [data, day] { return data->m_iSigninDays < day; });
}

} // namespace Zandrel
