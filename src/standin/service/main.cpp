/*
 * Runs the service for a home, or sends a control to the one already running there: words left
 * over after the options make the difference. Serving claims the home, starts the service and its
 * control port, writes settings.json and then sleeps until a signal ends it. An exception from
 * either way is printed by main and gives exit code 1.
 */
#include <signal.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "standin/ControlClient.h"
#include "standin/service/control/ControlPort.h"
#include "standin/service/control/Verb.h"

using namespace Zandrel;

/// Holds the home until the process ends.
static void ClaimHome(const std::string& home) {
    Files::CreateFolder(home + "/service");
    // The descriptor is deliberately left open, since closing it would release the lock; the
    // system does so when the process ends. O_CLOEXEC keeps a program started from here from
    // inheriting it and holding the home longer.
    const int lock = open((home + "/service/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) throw Error("another service is running in " + home);
}

static int Serve(const Service::Options& options) {
    // Blocked before any thread exists, so that only the wait below gets them.
    sigset_t endings;
    sigemptyset(&endings);
    for (int ending : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endings, ending);
    // Threads inherit this mask, so those started by the service leave the signals to sigwait too.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Claimed before the service is built, so that a second process gives up before it opens
    // anything in the home.
    ClaimHome(options.home);
    Service::LocalService service(options);
    const Service::ControlPort control(service, options.home);
    const Json settings = service.ClientSettings();
    std::cout << "Listening at " << settings["serviceUrl"].AsString() << std::endl;
    // Whoever started the service waits for this file.
    Files::Write(options.home + "/settings.json", settings.Dump({.indented = true}),
                 {.ownerOnly = true, .sync = false});
    int received = 0;
    // sigwait gives 0 when a signal came, which becomes the exit code. On return the control port
    // goes before the service it refers to.
    return sigwait(&endings, &received);
}

static int Control(const std::string& home, const List<std::string>& words) {
    const ControlClient::Result result = ControlClient::Send(home, words);
    (result.held ? std::cout : std::cerr) << result.text;
    return result.held ? 0 : 1;
}

int main(int argc, char** argv) {
    Service::Options options{.contentFolder = Paths::Installation() + "/content", .port = 8443};
    std::string settings;

    CLI::App app("The game's local service, push channel and content server; see docs/service.md.", "zandrel-service");
    app.add_option("--home", options.home, "Where accounts are kept, and settings.json is written for the client");
    app.add_option("--port", options.port, "0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--content", options.contentFolder, "An output of zandrel-pack")->capture_default_str();
    app.add_option("--settings", settings, "Overlays the local settings, for other cipher keys");
    app.add_option("--device-clock", options.deviceClockFile, "Follow the clock that the driver writes to this file");
    // Parsing stops at the first word that is no option and leaves it and the rest in remaining(),
    // so options have to come before a control's words.
    app.prefix_command();
    app.footer("Words after the options are a control for the service that is running in the home:\n" +
               Service::Verb::Help());
    CLI11_PARSE(app, argc, argv);

    try {
        Settings::Load(settings);
        Paths::SetHome(options.home);
        // Read back so that serving and controlling both use the path that Paths settled on.
        options.home = Paths::Home();
        return app.remaining().empty() ? Serve(options) : Control(options.home, app.remaining());
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
