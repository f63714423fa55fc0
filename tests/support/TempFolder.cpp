#include "support/TempFolder.h"

#include <filesystem>

#include "engine/core/Workers.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"

using namespace Engine;

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "zandrel-test-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw FileError("create", m_path, errno);
}

TempFolder::~TempFolder() {
    Guarded([&] { Files::DeleteFolder(m_path); });
}

std::string TempFolder::operator/(std::string_view name) const {
    return Files::Join(m_path, name);
}

namespace {

/// Keeps tests away from the user's own home, and from each other's files, faults and settings.
class FreshHomes : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Paths::SetHome(m_home.emplace().Path()); }
    void OnTestEnd(const testing::TestInfo&) override {
        // What the test left queued ends here, under its own faults, and not in the middle of the next test.
        Workers::Drain();
        Files::InjectFault(Files::EFault::None);
        KeyValueStore::CloseMain();
        Settings::Forget();
        m_home.reset();
    }

    std::optional<TempFolder> m_home;
};

[[maybe_unused]] const bool s_listening = (testing::UnitTest::GetInstance()->listeners().Append(new FreshHomes), true);

} // namespace
