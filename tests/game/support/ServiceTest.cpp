/*
 * Keeps one local service inside the test process and lets a test steer it with script lines.
 * `BeforeStart` creates it and copies its client settings into `Settings`; `Control` parses a
 * line, runs it and turns a refusal into a test failure.
 */
#include "game/support/ServiceTest.h"

#include "engine/assets/Assets.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "standin/service/control/Verb.h"
#include "tools/drive/Script.h"

namespace Zandrel {

ServiceTest::ServiceTest() = default;
ServiceTest::~ServiceTest() = default;

void ServiceTest::BeforeStart() {
    // Made on the first call alone, so a later start keeps the same service while the settings are
    // written again.
    if (!m_service)
        m_service = std::make_unique<Service::LocalService>(Service::Options{Paths::Home(), Assets::ContentFolder()});
    const Json settings = m_service->ClientSettings();
    for (const auto& [key, value] : settings.AsObject()) Settings::Set(key, value);
}

std::string ServiceTest::Control(std::string_view line) {
    const Drive::Line parsed = Drive::Line::ParseScript(Concat("service ", line)).front();
    if (parsed.Word(0) == "expect") Workers::Drain();
    std::string output;
    const auto holds = [&] {
        try {
            output = m_service->Control(parsed.args);
            return true;
        } catch (const Service::NotSo& notSo) {
            output = notSo.what();
            return false;
        }
    };
    // "expect no ..." is tried a single time, because waiting would let something present now pass
    // once it has gone. `output` holds the last try's text, be it the answer or the reason for
    // refusal.
    if (!(parsed.WordOr(1) == "no" ? holds() : RunUntil(holds))) ADD_FAILURE() << line << "\n" << output;
    return Strings::TrimEnd(output);
}

} // namespace Zandrel
