#pragma once

#include <string>

/// Starts and ends the game, for the program with a window and for the driver alike.
namespace Zandrel::Client {

struct Options {
    /// Empty for the default.
    std::string home;
    /// Laid over the local settings; may be empty.
    std::string settingsFile;
    /// Whether a person is there to answer the phone's questions.
    bool attended = false;
};

/// Chooses the home, reads the settings and opens the log. Throws when one of them is unusable.
void Configure(const Options& options);
/// Asks for the first scene. The caller then steps the loop.
void Start();
/// Runs the quit hooks and waits until everything is on disk.
void Stop();

} // namespace Zandrel::Client
