/*
 * Checks that a client error report whose first send is dropped by a scripted fault reaches the
 * service on the second.
 */
#include "game/net/HttpMsgReq.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

using LocalServiceLink = ServiceTest;

TEST_F(LocalServiceLink, TheClientsResendReachesTheService) {
    Control("fault 186 drop");
    HttpMsgReq::SendClientErrorReq("A test", "Client", "", "", 5);
    Control("expect sent 186 \"errorMsg=A test\" times=2 code=0");
}

} // namespace
} // namespace Zandrel
