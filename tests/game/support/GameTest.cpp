/*
 * Brings the whole game up for each test and takes it down again, on a clock that moves in fixed
 * steps. Start and Stop are shared with Restart, while the log listener is added in SetUp and
 * removed in TearDown, so it lives through a restart. What it gathers in m_logged decides in
 * TearDown whether an exception fails the test.
 */
#include "game/support/GameTest.h"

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
#include "support/UnansweredHost.h"

namespace Zandrel {
namespace {

constexpr double LongestWaitPerFrame = 0.05;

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
    // Listening begins before Start, so an exception during start-up is caught as well.
    Log::OnEntry().Add(this, [this](const LogEntry& entry) { m_logged.push_back(entry); });
    Start();
}

void GameTest::TearDown() {
    // Stopped before the log is read, so exceptions thrown while shutting down count too.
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
    return ::UnansweredHost();
}

void GameTest::Start() {
    OfferPackedTables();
    AddressTheUnansweredHost();
    BeforeStart();
    LevelStartor::SetupGlobal();
    Log::SetFilter(ELogLevel::Info);
    DataCenter::Get()->SetSystemVersion(DataGameParam::BUNDLE_VERSION_NUMBER);
    User().m_curLanguage.SetValue(ELanguageType::EN);
    Config::Get()->LoadResourcesConfig();
    Config::Get()->Load();
    // Start-up noise is dropped, but exceptions stay to fail the test. At a restart this also
    // drops errors logged before it, so call TakeErrors first if they matter.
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
    // Half a second is 0.5 * 60 = 30 frames; rounding absorbs the float error.
    RunFrames(Numbers::Round(seconds / FrameSeconds));
}

bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and ahead of the time limit, so one that
    // holds just as time runs out still gives true.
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
    // The table is rebuilt as text, so line breaks in values are escaped again; a raw one would
    // end the row.
    for (const auto& [name, row] : params.values())
        if (name != key) text += Concat("\n", name, "\t", Strings::Replace(row->value.content, "\n", "\\n"));
    params.LoadContent("world_param", text);
}

List<std::string> GameTest::TakeErrors() {
    List<std::string> errors;
    // The exchange empties the whole log, lower levels included, so TearDown no longer sees the
    // exceptions taken here.
    for (const LogEntry& entry : std::exchange(m_logged, {}))
        if (entry.level >= ELogLevel::Error) errors.push_back(entry.text);
    return errors;
}

} // namespace Zandrel
