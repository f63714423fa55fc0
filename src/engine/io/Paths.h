#pragma once

#include <string>

/// Where things are kept. Paths are absolute, without a closing slash. Usable from any thread.
namespace Engine::Paths {

/// Takes the value of `--home`; an empty one means the default.
void SetHome(const std::string& folder);
/// All state lies below it. By default it is "zandrel" in the XDG data folder.
std::string Home();
/// The app's own data: saves, downloads and the key-value store. Removing the app, or `WipeData`, takes it away.
std::string Data();
/// Beside `Data`, for what outlives a wipe.
std::string Kept();
void WipeData();

/// The folder of the running program.
std::string Program();
/// The folder above it, where the build puts "content" and "config".
std::string Installation();

} // namespace Engine::Paths
