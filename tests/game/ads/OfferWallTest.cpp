/*
 * Takes the offer wall through connecting, naming the player, requesting content and showing it,
 * with a scripted SDK behind HostBridge. The manager's outgoing calls are counted by method name,
 * while Tell sends the SDK's events back to it. ShowContent is the probe: its return code tells
 * which stage is still missing, and the call counts tell whether it also started that stage again.
 * What the host answers and what its events say are set separately, so a test has to move both.
 */
#include "engine/io/Settings.h"
#include "game/ads/TapjoyManager.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

/// An offer-wall SDK that answers as told and records its calls; its events are sent by the test.
class ScriptedWallHost : public IHost {
public:
    Json Call(const std::string&, const Arguments&) override { return {}; }
    Json CallStatic(const std::string&, const std::string& method, const Arguments&) override {
        calls.push_back(method);
        // Connection and content queries read the flags at the moment of the call, so a test
        // changes the answer by setting a field. Changing a flag sends no event.
        if (method == "OW_IsConnected") return connected;
        if (method == "OW_IsContentReady" || method == "OW_IsContentAvailable") return ready;
        return {};
    }
    void runOnUiThread(Action<> task) override { task(); }
    void SignInWithApple(int, Action<const AppleCredential&>, Action<const std::string&> onError) override {
        onError("none here");
    }
    void Deliver(const std::string&, const Json&) override {}

    int Count(const std::string& method) const {
        return calls.Filter([&](auto& call) { return call == method; }).Count();
    }

    bool connected = false;
    bool ready = false;
    List<std::string> calls;
};

class OfferWall : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        HostBridge::Install(&m_host);
    }
    void TearDown() override {
        HostBridge::Install(nullptr);
        GameTest::TearDown();
    }

    // Fails when the bridge does not accept the message, so a wrong receiver or method name shows
    // up here and not as a wrong count later.
    static void Tell(const std::string& method, const std::string& text = {}) {
        ASSERT_TRUE(HostBridge::SendMessage("TapjoyManager", method, text)) << method;
    }

    ScriptedWallHost m_host;
};

TEST_F(OfferWall, OpeningItConnectsThenNamesThePlayerThenWaitsForContent) {
    TapjoyManager& wall = *TapjoyManager::Get();
    wall.Init();
    // Opening while unconnected also tries to connect again: one OW_Connect from Init and one from
    // here make 2.
    EXPECT_EQ(wall.ShowContent(), TapjoyManager::TAPJOY_CODE_NOT_CONNECTED);
    EXPECT_EQ(m_host.Count("OW_Connect"), 2);

    m_host.connected = true;
    Tell("HandleConnectSuccess");
    EXPECT_EQ(wall.ShowContent(), TapjoyManager::TAPJOY_CODE_ID_NOT_SET);
    // The confirmed user ID is what triggers the content request; connecting alone did not. While
    // that request is unanswered, opening the wall reports not ready and sends no second one, so
    // the count stays at 1.
    Tell("HandleSetUserIDSuccess");
    EXPECT_EQ(m_host.Count("OW_RequestContent"), 1);
    EXPECT_EQ(wall.ShowContent(), TapjoyManager::TAPJOY_CODE_NOT_READY);
    EXPECT_EQ(m_host.Count("OW_RequestContent"), 1);

    m_host.ready = true;
    Tell("OnRequestSuccess", "1");
    Tell("OnContentReady");
    EXPECT_EQ(wall.ShowContent(), TapjoyManager::TAPJOY_CODE_SUCCESS);
    EXPECT_EQ(m_host.Count("OW_ShowContent"), 1);
}

TEST_F(OfferWall, ARequestThatFailsOrFindsNothingIsSentAgainAtTheNextOpening) {
    TapjoyManager& wall = *TapjoyManager::Get();
    m_host.connected = true;
    wall.Init();
    Tell("HandleConnectSuccess");
    Tell("HandleSetUserIDSuccess");
    // A success carrying 0 is treated like a failure: either way the request is over without
    // content, and the next opening sends one more. The count is read afresh each round because
    // the opening in the first round has already raised it.
    for (const auto& [event, text] : {std::pair{"OnRequestFailure", "no network"}, {"OnRequestSuccess", "0"}}) {
        const int requests = m_host.Count("OW_RequestContent");
        Tell(event, text);
        EXPECT_EQ(wall.ShowContent(), TapjoyManager::TAPJOY_CODE_NOT_READY) << event;
        EXPECT_EQ(m_host.Count("OW_RequestContent"), requests + 1) << event;
    }
}

TEST_F(OfferWall, ItsRequestsAreCompletedAtOnceAndClosingItAsksForContentWhenNoneIsLeft) {
    TapjoyManager& wall = *TapjoyManager::Get();
    m_host.connected = true;
    wall.Init();
    Tell("HandleConnectSuccess");
    Tell("OnRewardRequest", "reward-1|diamonds|5");
    EXPECT_EQ(m_host.Count("OW_ActionComplete"), 1);
    const int requests = m_host.Count("OW_RequestContent");
    // The ready flag is still false here, so closing the wall finds no content left and sends a
    // request.
    Tell("OnContentDismiss");
    EXPECT_EQ(m_host.Count("OW_RequestContent"), requests + 1);
    // Checks the length of the setting only, so a cut or missing value fails while the value
    // itself is not compared.
    EXPECT_EQ(Settings::Text("offerWallKey").size(), 60u);
}

} // namespace
} // namespace Zandrel
