#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/io/Files.h"

namespace Engine::Paths {
namespace {

std::mutex s_mutex;

std::string& ChosenHome() {
    static auto* home = new std::string;
    return *home;
}

std::string Absolute(const std::string& folder) {
    std::string path = std::filesystem::absolute(folder).lexically_normal();
    if (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

std::string DefaultHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return Files::Join(data, "zandrel");
    const char* user = std::getenv("HOME");
    return Absolute(Files::Join(user ? user : "", ".local/share/zandrel"));
}

} // namespace

void SetHome(const std::string& folder) {
    const std::lock_guard lock(s_mutex);
    ChosenHome() = folder.empty() ? "" : Absolute(folder);
}

std::string Home() {
    const std::lock_guard lock(s_mutex);
    return ChosenHome().empty() ? DefaultHome() : ChosenHome();
}

std::string Data() {
    return Files::Join(Home(), "data");
}

std::string Kept() {
    return Files::Join(Home(), "kept");
}

void WipeData() {
    Files::DeleteFolder(Data());
}

std::string Program() {
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::string Installation() {
    return Files::FolderOf(Program());
}

} // namespace Engine::Paths
