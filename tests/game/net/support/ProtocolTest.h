#pragma once

#include <gmock/gmock.h>

#include "game/net/HttpMsgReq.h"
#include "game/net/NetPrompts.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/net/support/ScriptedService.h"

namespace Zandrel {

class DataCenterUser;

/// The real hub, mediator and transport, signed in and facing a scripted service, on a stepped clock.
class ProtocolTest : public testing::Test {
protected:
    using Answer = ScriptedService::Answer;

    static constexpr auto Token = "secret-token";

    void SetUp() override;
    void TearDown() override;

    /// Runs frames until nothing is in flight, and the pump has handed over what came.
    static void Settle();
    static DataCenterUser& User();
    bool Logged(std::string_view part) const;

    /// Stands in for the id's handler during this test.
    template <class... Parameters>
    void Handle(int msgType, void (*function)(Parameters...)) {
        m_replaced.TryAdd(msgType, ReplyHandlers::Replace(msgType, ReplyHandlers::Adapt(function)));
    }
    /// A failure notice that adds to `m_failures`.
    FailureNotice Notice();

    ScriptedService m_service;
    List<NetAlert> m_alerts;
    List<std::optional<int>> m_failures;
    std::string m_log;
    Ref<Node> m_global;

private:
    Dict<int, ReplyHandlers::Handler> m_replaced;
};

} // namespace Zandrel
