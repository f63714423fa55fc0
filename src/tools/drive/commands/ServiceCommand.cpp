#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <iostream>

#include "engine/assets/Assets.h"
#include "engine/io/Paths.h"
#include "standin/ControlClient.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

constexpr float SecondsBetweenTries = 0.1f;

void RunPacker(List<std::string> words) {
    List<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t packer = 0;
    int status = 0;
    if (posix_spawn(&packer, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(packer, &status, 0) != packer || status != 0)
        throw Failure("the content could not be packed");
}

/// The key that patch scripts are signed with: the local service's, none ("unsigned"), or one that the client does
/// not know ("foreign").
std::string SigningKey(const std::string& home, const std::string& signing) {
    if (signing == "unsigned") return "";
    if (signing == "foreign") {
        const std::string key = Files::Join(home, "foreign-patch.key");
        if (!Files::Exists(key)) RunPacker({Files::Join(Paths::Program(), "zandrel-pack"), "--new-patch-keys", key});
        return key;
    }
    if (!signing.empty()) throw Failure("a script is signed as usual, unsigned or foreign");
    const std::string key = Files::Join(home, "service/patch/patch.key");
    return Files::Exists(key) ? key : "";
}

/// Packs the content, with these options of the packer, into a copy of the build's output, and gives that folder.
std::string PackContent(const std::string& home, List<std::string> options, const std::string& signing = {}) {
    const std::string folder = Files::Join(home, "published");
    // The packer raises the versions that it finds there.
    if (!Files::IsFolder(folder))
        std::filesystem::copy(Assets::ContentFolder(), folder, std::filesystem::copy_options::recursive);
    List<std::string> words{Files::Join(Paths::Program(), "zandrel-pack"), "--out", folder};
    words.Append(std::move(options));
    // Signed as the local service's settings tell the client to require, unless told otherwise.
    if (const std::string key = SigningKey(home, signing); !key.empty()) words.Append({"--patch-key", key});
    RunPacker(std::move(words));
    return folder;
}

void ControlService(Driver& driver, const Line& line) {
    const std::string& home = driver.GetOptions().home;
    List<std::string> words = line.args;
    if (line.Word(0) == "publish" && line.Word(1) == "tables")
        words = {"content",
                 PackContent(home, {"--tables", std::filesystem::absolute(line.Word(2)).lexically_normal()})};
    // "publish content CHANGES" releases newer content, the lists and versions of the roots raised where they change.
    else if (line.Word(0) == "publish" && line.Word(1) == "content")
        words = {"content", PackContent(home, {"--changes", line.Word(2)})};
    else if (line.Word(0) == "publish")
        words = {"content", PackContent(home, {"--update", line.Word(1), "--changes", line.Word(2)}, line.WordOr(3))};
    // A journey's own books: their files are packed and served before the service lists them.
    if (line.Word(0) == "books") {
        const std::string books = std::filesystem::absolute(line.Word(1)).lexically_normal();
        const ControlClient::Result result =
            ControlClient::Send(home, {"content", PackContent(home, {"--books", books})});
        if (!result.held) throw Failure(result.text);
        words = {"books", books};
    }
    // What the client has sent must have arrived before it is looked for, or found missing.
    if (line.Word(0) == "expect") Workers::Drain();

    ControlClient::Result result = ControlClient::Send(home, words);
    const bool mayComeTrue = line.WordOr(1) != "no";
    for (const double end = Time::Real() + Driver::Patience; !result.held && mayComeTrue && Time::Real() < end;) {
        driver.StartClient();
        driver.RunSeconds(SecondsBetweenTries);
        result = ControlClient::Send(home, words);
    }
    if (!result.held) throw Failure(result.text);
    std::cout << result.text;
}

const bool s_registeredServiceCommand = Command::Register(
    {{"service", "CONTROL...", "sets the service up, injects faults and checks what it got; see docs/service.md",
      ControlService, false}});

} // namespace
} // namespace Zandrel::Drive
