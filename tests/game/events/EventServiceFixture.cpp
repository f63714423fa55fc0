/*
 * Signs a guest in, sets up one custom activity around 1 June, and checks sent messages, with the
 * service driven through Control commands.
 */
#include "game/events/EventServiceFixture.h"

#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

void EventServiceFixture::SignIn(std::string_view guest) {
    Control(Format("clock {}", JuneFirst + 10 * 3600));
    HttpMsgReq::SendLoginReq(std::string(guest), Concat(guest, "-password"));
    ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
}

// With days = 7 the activity starts on 31 May, ends on 8 June and hides on 9 June, at 00:00 UTC.
void EventServiceFixture::Run(int actiId, int type, int days, std::string_view param) {
    Control(Format(
        "set activities.customActivities=[{{'actiId':{},'actiType':{},'showTime':{},'startTime':{},"
        "'endTime':{},'hideTime':{},'param':'{}'}}]",
        actiId, type, JuneFirst - Day, JuneFirst - Day, JuneFirst + days * Day, JuneFirst + (days + 1) * Day, param));
}

void EventServiceFixture::Sent(const std::string& expectation) {
    Control("expect sent " + expectation);
    RunFrames(3);
    Control("forget");
    TakeErrors();
}

} // namespace Zandrel
