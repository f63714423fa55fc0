#include "game/support/GameTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Settings.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LevelStartor.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/PackedTables.h"

namespace Zandrel {
namespace {

constexpr double LongestWaitPerFrame = 0.05;

/// The settings that name the local service's address; a service of the test's own sets them again.
constexpr const char* ServiceAddressSettings[] = {"serviceUrl", "contentUrl", "testServiceUrl", "testContentUrl"};

/// A port of the loopback that the test program holds bound and never listens on, so that a connection to it is
/// refused at once, as where no service runs, and nothing else can listen there while the program lives: a service
/// that a person started by hand at the settings' address would otherwise receive what the tests report.
class UnansweredPort {
public:
    UnansweredPort() {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw Error("no port of the loopback can be held for the tests");
        m_port = ntohs(address.sin_port);
    }
    ~UnansweredPort() { close(m_socket); }
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;

    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

/// The same address with its scheme and path, and the unanswered port's host and port.
std::string Unanswered(const std::string& url) {
    const size_t host = url.find("://");
    if (host == std::string::npos) return url;
    const size_t path = url.find('/', host + 3);
    return Concat(url.substr(0, host + 3), GameTest::UnansweredHost(),
                  path == std::string::npos ? std::string() : url.substr(path));
}

void Stop() {
    Loop::Shutdown();
    Files::Flush();
    KeyValueStore::CloseMain();
}

} // namespace

void GameTest::SetUp() {
    Time::SetStepped(true);
    Random::Seed(1);
    Log::SetConsole(false);
    Log::OnEntry().Add(this, [this](const LogEntry& entry) { m_logged.push_back(entry); });
    Start();
}

void GameTest::TearDown() {
    Stop();
    for (const LogEntry& entry : m_logged) {
        if (entry.level == ELogLevel::Exception) ADD_FAILURE() << entry.text << "\n" << entry.stack;
        if (entry.level == ELogLevel::Error && HasFailure()) std::cerr << "Logged: " << entry.text << "\n";
    }
    Log::OnEntry().RemoveAllOf(this);
    Log::SetConsole(true);
    Settings::Forget();
    Time::SetStepped(false);
}

std::string GameTest::UnansweredHost() {
    static const UnansweredPort port;
    return Concat("127.0.0.1:", port.Port());
}

void GameTest::Start() {
    OfferPackedTables();
    for (const char* key : ServiceAddressSettings) Settings::Set(key, Unanswered(Settings::Text(key)));
    BeforeStart();
    LevelStartor::SetupGlobal();
    Log::SetFilter(ELogLevel::Info);
    DataCenter::Get()->SetSystemVersion(DataGameParam::BUNDLE_VERSION_NUMBER);
    User().m_curLanguage.SetValue(ELanguageType::EN);
    Config::Get()->LoadResourcesConfig();
    Config::Get()->Load();
    m_logged.RemoveIf([](const LogEntry& entry) { return entry.level != ELogLevel::Exception; });
}

void GameTest::Restart() {
    Stop();
    Start();
}

void GameTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Loop::Step(FrameSeconds);
}

void GameTest::RunSeconds(float seconds) {
    RunFrames(Numbers::Round(seconds / FrameSeconds));
}

bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (const double end = Time::Real() + seconds; !condition(); RunFrames()) {
        if (Time::Real() > end) return false;
        if (Workers::IsAnyInFlight()) Workers::WaitForProgress(LongestWaitPerFrame);
    }
    return true;
}

void GameTest::EnterScene(EDomain domain) {
    Scenes::Load(EnumName(domain));
    RunFrames(2);
}

DataCenterUser& GameTest::User() {
    return *DataCenter::Get()->m_dataCenterUser;
}

std::string GameTest::Table(std::initializer_list<std::string_view> lines) {
    return Strings::Join(List<std::string>(lines.begin(), lines.end()), "\n");
}

void GameTest::SetTable(std::string_view name, std::initializer_list<std::string_view> lines) {
    const Shared<ConfigTable> table = Config::Get()->Tables()[name].As<ConfigTable>();
    table->LoadContent(name, Table(lines));
    table->LinkInfo();
}

void GameTest::SetWorldParam(std::string_view key, std::string_view value) {
    ConfigWorldParamDic& params = *Config::Get()->world_param;
    std::string text = Concat("Key\tValue\n", key, "\t", value);
    for (const auto& [name, row] : params.values())
        if (name != key) text += Concat("\n", name, "\t", Strings::Replace(row->value.content, "\n", "\\n"));
    params.LoadContent("world_param", text);
}

List<std::string> GameTest::TakeErrors() {
    List<std::string> errors;
    for (const LogEntry& entry : std::exchange(m_logged, {}))
        if (entry.level >= ELogLevel::Error) errors.push_back(entry.text);
    return errors;
}

} // namespace Zandrel
