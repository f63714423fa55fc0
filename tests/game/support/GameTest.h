#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataCenterUser;
enum class EDomain;

/// A game that has come up, in English, with the packed tables loaded, and no scene yet. Its home is empty, its clock
/// moves only with the frames that the test runs, and nothing of it is left for the next test. It has no service: its
/// requests, such as its reports of errors, go to `UnansweredHost`, and each fails as a request to a service that does
/// not run.
///
/// An exception caught at a callback's boundary fails the test, unless `TakeErrors` has taken it.
class GameTest : public testing::Test, public Object {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    /// "127.0.0.1:PORT", where the game sends its requests unless a test gives it a service of its own: nothing
    /// answers there, and nothing else can listen there while the test program runs.
    static std::string UnansweredHost();

protected:
    /// An override calls these first and last.
    void SetUp() override;
    void TearDown() override;

    /// Runs before the global objects come up, at the start and at every restart: the place for settings.
    virtual void BeforeStart() {}
    /// Ends the game as a clean exit does, and starts it again on the same home.
    void Restart();

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// Runs frames, waiting for disks and peers between them. False when that much game time has passed first.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Changes the scene, and runs until it has opened.
    static void EnterScene(EDomain domain);

    static DataCenterUser& User();
    /// Lines of cells apart by tabs, as a table's text.
    static std::string Table(std::initializer_list<std::string_view> lines);
    /// Replaces the rows of one of `Config`'s tables, and links them.
    static void SetTable(std::string_view name, std::initializer_list<std::string_view> lines);
    /// Adds or replaces one world parameter.
    static void SetWorldParam(std::string_view key, std::string_view value);

    /// The texts of the errors and exceptions logged since the last call, or since the game came up.
    List<std::string> TakeErrors();
    /// The same entries, and those of every other level, left in place.
    const List<LogEntry>& Logged() const { return m_logged; }

private:
    void Start();

    List<LogEntry> m_logged;
};

} // namespace Zandrel
