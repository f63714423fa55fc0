/*
 * Reads the command line into Pack::Options, prepares keys, settings and folders, and hands the
 * work to Pack::Run. A call for a new key pair ends before any settings are loaded or content is
 * packed. Messages go to the error stream and the summary to standard output, and the exit code is
 * 1 on failure.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "engine/assets/Assets.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "tools/pack/Packer.h"

/// Without a closing slash.
static std::string Absolute(const std::string& folder) {
    // The added slash makes parent_path strip only that slash. In /work, both "content" and
    // "content/" give "/work/content"; without it, the first would give "/work".
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

int main(int argc, char** argv) {
    Pack::Options options{"content", "src", Engine::Assets::ContentFolder(), Pack::DefaultCacheFolder()};
    std::string settings;

    CLI::App app("Packs the game's content; see content/README.md.", "zandrel-pack");
    // Must stand before the options, which take over these defaults as they are added. The help
    // then shows the values set above.
    app.option_defaults()->always_capture_default();
    app.add_option("--content", options.contentFolder, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("--code", options.codeFolder, "Where templates and text keys are looked for");
    app.add_option("--out", options.outputFolder, "Where the packed content goes");
    app.add_option("--home,--cache", options.cacheFolder, "Where converted pictures and sounds are kept between runs");
    app.add_option("--settings", settings, "Overlays the local settings, for other cipher keys");
    app.add_flag("--strict", options.strict, "Fail on warnings too");
    CLI::Option* update = app.add_option("--update", options.updateVersion, "Also publish an update, such as V3.1.2.1");
    // The need goes one way: --update demands --changes, but --changes may stand alone.
    update->needs(app.add_option("--changes", options.updateFolder,
                                 "What the update changes; without --update, what a newer release of the content "
                                 "changes"));
    app.add_option("--books", options.moreBooksFolder, "More books, one in each subfolder")
        ->check(CLI::ExistingDirectory);
    app.add_option("--tables", options.tablesFolder, "Edits of tables, as NAME.tsv, served as they are written")
        ->check(CLI::ExistingDirectory);
    std::string patchKey;
    app.add_option("--patch-key", patchKey, "Sign patch scripts with the private key in this file (Base64)")
        ->check(CLI::ExistingFile);
    std::string newPatchKeys;
    app.add_option("--new-patch-keys", newPatchKeys,
                   "Only write a new key pair: the private key to FILE, the public key to FILE.pub");
    // Returns from main by itself after a wrong command line or a call for help.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!newPatchKeys.empty()) {
            const Engine::Crypto::SigningKeys keys = Engine::Crypto::NewSigningKeys();
            // Only the private half is written with ownerOnly.
            Engine::Files::Write(newPatchKeys, Engine::Base64::Encode(keys.privateKey), {.ownerOnly = true});
            Engine::Files::Write(newPatchKeys + ".pub", Engine::Base64::Encode(keys.publicKey));
            return 0;
        }
        // Trimmed, so the key file may end in a line break.
        if (!patchKey.empty())
            options.patchSigningKey = Engine::Base64::Decode(Engine::Strings::Trim(Engine::Files::Read(patchKey)));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }

    try {
        // Comes before Run, so that the packing works with the cipher keys of the overlay.
        Engine::Settings::Load(settings);
    } catch (const Engine::SettingsError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    // Full paths give ShownPath a parent folder to cut off. An empty path means that the option
    // was not given and must stay empty: ReadContent skips the second folder of books only then.
    for (std::string* folder : {&options.contentFolder, &options.codeFolder, &options.outputFolder,
                                &options.updateFolder, &options.moreBooksFolder, &options.tablesFolder})
        if (!folder->empty()) *folder = Absolute(*folder);

    const Pack::Result result = Pack::Run(options);
    for (const std::string& message : result.messages) std::cerr << message << "\n";
    // A run that writes no file prints no summary.
    if (result.writtenCount > 0)
        std::cout << "Packed " << result.writtenCount << " of " << result.fileCount << " files ("
                  << result.convertedCount << " conversions)\n";
    return result.succeeded ? 0 : 1;
}
