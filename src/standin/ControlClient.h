#pragma once

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"

/// Sends controls to the `zandrel-service` that is running in a home.
namespace Zandrel::ControlClient {

/// The status of a control that is sound, but does not hold yet.
constexpr int NotSoStatus = 417;
/// How long a control may take before its service counts as gone.
constexpr float ControlTimeoutSeconds = 600;

struct Result {
    bool held;
    /// What it printed, or why it did not hold.
    std::string text;
};

/// Holds the control port's address, whose path is a secret.
inline std::string AddressFile(const std::string& home) {
    return home + "/service/control-url";
}

/// Throws for a mistaken control, and when no service answers.
inline Result Send(const std::string& home, const Engine::List<std::string>& words) {
    using namespace Engine;
    const std::string url = Files::TryRead(AddressFile(home)).value_or("");
    // A control is local but may be long: seeding hundreds of players takes over a minute under the sanitizers.
    const HttpResponse reply = Http::Fetch(
        {.url = url, .method = EHttpMethod::Post, .body = Json::Write(words), .timeout = ControlTimeoutSeconds});
    if (reply.state != EHttpState::Finished) throw Error("no service is running in " + home);
    if (!reply.IsSuccess() && reply.status != NotSoStatus) throw Error(reply.body);
    return {reply.IsSuccess(), reply.body};
}

} // namespace Zandrel::ControlClient
