#include "game/events/signin/SevenDaySigninClaim.h"

#include "game/events/signin/DataSevenDaySignin.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"

namespace Zandrel {

void ClaimNextSevenDaySignin(const Shared<DataSevenDaySignin>& data) {
    const int day = data->m_iSigninDays + 1;
    const SentRequest sent = HttpMsgReq::SendGetSevenDaySignIn(data->m_iSigninType, data->m_iId, day);
    if (!sent) return;
    const RequestRecord record = sent.Record();
    sent.OnFailure({data.Get(), [data, day, record](std::optional<int> code) {
                        // A code is the service's own answer, which changed nothing.
                        if (code || data->m_iSigninDays >= day) return;
                        HttpMsgReq::HttpSendAgain(HttpMsgId::GET_SEVEN_DAY_SIGNIN_REWARD, record, true);
                    }});
}

} // namespace Zandrel
