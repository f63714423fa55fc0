/*
 * Runs the game in a window: reads the command line, configures the client, then hands control to
 * the display until the player quits.
 */
#include <CLI/CLI.hpp>

#include "app/Client.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Display.h"

int main(int argc, char** argv) {
    using namespace Engine;
    Zandrel::Client::Options options{.attended = true};
    // Stays 0 by 0 without the option; "1280x720" is split at the x.
    std::pair<int, int> size{0, 0};
    CLI::App app("Zandrel Vask: stories that you choose your way through.");
    app.add_option("--home", options.home, "Where saves and downloads are kept")->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "Addresses and keys of the service")->check(CLI::ExistingFile);
    app.add_option("--size", size, "The window's size")->delimiter('x')->type_name("WxH");
    CLI11_PARSE(app, argc, argv);

    // Unusable settings or a window that cannot open end the program with code 1, before any scene
    // is asked for.
    try {
        Zandrel::Client::Configure(options);
        Display::OpenWindow({"Zandrel Vask", size.first, size.second});
    } catch (const std::exception& error) {
        std::cerr << "zandrel: " << error.what() << "\n";
        return 1;
    }
    Audio::OpenDevice();
    Zandrel::Client::Start();
    Display::RunUntilQuit();
    Zandrel::Client::Stop();
}
