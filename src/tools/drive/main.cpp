/*
 * Reads the command line, loads a whole script from a file or standard input, and runs it through
 * RunScript. The result becomes the exit code: 0 when the script succeeds, 1 when RunScript
 * reports failure and 2 when an exception ends the run.
 */
#include <CLI/CLI.hpp>

#include "engine/io/Files.h"
#include "tools/drive/Command.h"
#include "tools/drive/Supervisor.h"

int main(int argc, char** argv) {
    using namespace Zandrel::Drive;
    Options options;
    std::string script;
    // Starts from the defaults in Options, so leaving out --size keeps them.
    std::pair size{options.width, options.height};
    CLI::App app("Plays the real client from a script, without a display, against a service of its own.");
    app.add_option("script", script, "A file with one command a line, or - for standard input")->required();
    app.add_option("--home", options.home, "Where state is kept; by default a fresh folder")->type_name("DIR");
    app.add_option("--pictures", options.pictures,
                   "Where shot, film and gallery put what they name by a relative path; by default the current folder")
        ->type_name("DIR");
    app.add_option("--size", size, "The screen's shape")->delimiter('x')->type_name("WxH");
    app.add_flag("--realtime", options.realtime, "Run by the machine's clock, and draw every frame");
    app.add_option("--gallery-part", options.galleryPart,
                   "Makes a gallery line that names no window take only the K-th of N parts of the whole, in order")
        ->type_name("K/N");
    app.add_flag("--window", options.window, "Draw in a window of the display, at the size the game takes, to measure");
    app.footer("Commands:\n" + Command::Help());
    // The macro returns from main by itself when parsing ends in help or an error, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);
    // Copies the parsed pair back into the two fields: --size 800x600 gives width 800 and height
    // 600.
    std::tie(options.width, options.height) = size;

    try {
        // Standard input is read to its end before the first command runs, so commands cannot be
        // fed in one by one.
        const std::string text =
            script == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Engine::Files::Read(script);
        return RunScript(text, options) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "zandrel-drive: " << error.what() << "\n";
        return 2;
    }
}
