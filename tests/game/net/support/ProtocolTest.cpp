/*
 * Builds the network side of the game around a scripted service for each protocol test and takes
 * it down afterwards. SetUp() fixes the clock, the patience and the addresses before it adds the
 * game's components to one node and signs a user in. Listeners tied to that node gather alerts and
 * log lines, and a test moves the work on with Settle(). TearDown() puts back the global state
 * that the next test would otherwise inherit.
 */
#include "game/net/support/ProtocolTest.h"

#include "engine/io/Settings.h"
#include "engine/net/Http.h"
#include "game/ads/VideoManager.h"
#include "game/config/Config.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMediator.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/platform/FootPrint.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/DataCenterUser.h"
#include "support/UnansweredHost.h"

namespace Zandrel {
namespace {

/// Real seconds. Only a test of a stall should lower it.
constexpr float Patience = 20;

// Gives the alerts short texts, such as "timed out", that the tests can compare.
void LoadTexts() {
    Config::Get()->resources_excerpt_language->LoadContent("excerpt",
                                                           "wordKey\tlanEn\n"
                                                           "^text_tips_title\ttitle\n"
                                                           "^text_login_maintance_title\tmaintenance\n"
                                                           "^text_connect_error_desc\tno connection\n"
                                                           "^text_net_connect_timeout\ttimed out\n");
}

} // namespace

void ProtocolTest::SetUp() {
    Time::SetStepped(true);
    Http::SetPatience(Patience);
    Log::SetConsole(false);
    DataGameParam::bQuit = false;
    // The scripted service takes the hub's messages; whatever else the game sends goes where nothing answers.
    AddressTheUnansweredHost();
    DataGameParam::s_sLobbyUrl = m_service.Url();

    m_global = Node::Create("Global");
    const auto mediator = m_global->Add<HttpMediator>();
    // Takes the mediator, which therefore has to be added first.
    m_global->Add<SimpleMsgDispatchCenter>()->Init(mediator);
    m_global->Add<Config>();
    m_global->Add<LogicMgr>();
    m_global->Add<DataCenter>()->m_dataCenterPhone->m_phoneInfoData.uuid = "device-1";
    m_global->Add<FootPrint>();
    m_global->Add<LoginLogic>();
    m_global->Add<VideoManager>();
    LoadTexts();

    // User() goes through DataCenter, so this works only after the node has it.
    User().m_iUserID = 456;
    User().m_sUserToken = Token;
    User().m_curLanguage.SetValue(ELanguageType::EN);
    NetPrompts::OnAlert().Add(m_global, [this](const NetAlert& alert) { m_alerts.push_back(alert); });
    Log::OnEntry().Add(m_global, [this](const LogEntry& entry) { m_log += entry.text + "\n"; });
}

void ProtocolTest::TearDown() {
    EXPECT_FALSE(Logged(Token));
    Loop::Reset();
    Workers::Drain();
    // Handlers are global. Handle() keeps only the first one it displaced for an id, so the
    // original comes back even after several replacements.
    for (const auto& [msgType, handler] : m_replaced) ReplyHandlers::Replace(msgType, handler);
    DataGameParam::bQuit = false;
    DataGameParam::s_sLobbyUrl.clear();
    Settings::Forget();
    Log::SetConsole(true);
    Time::SetStepped(false);
}

// Each round lets the workers finish and then runs a frame, which hands over results and may start
// new work such as a resend. That is why one round is not enough; the four together move the clock
// by 0.2 seconds.
void ProtocolTest::Settle() {
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(Workers::Drain());
        Loop::Step(0.05f);
    }
}

DataCenterUser& ProtocolTest::User() {
    return *DataCenter::Get()->m_dataCenterUser;
}

bool ProtocolTest::Logged(std::string_view part) const {
    return Strings::Contains(m_log, part);
}

// Records the failure's code, or an empty value if the request ended without one.
FailureNotice ProtocolTest::Notice() {
    return {m_global, [this](std::optional<int> code) { m_failures.push_back(code); }};
}

} // namespace Zandrel
