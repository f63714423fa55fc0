/*
 * Disturbs the traffic between the service and its clients on demand. `fault` queues a failure for
 * chosen messages or downloads, `push` sends frames of any content over the push channel or drops
 * its connections, and the remaining verbs switch the gateway or restart the service.
 */
#include "engine/io/Encoding.h"
#include "standin/service/control/Verb.h"

namespace Zandrel::Service {
namespace {

const List<EFault> s_downloadFaults{EFault::Status, EFault::Delay,   EFault::Stall, EFault::Drop,
                                    EFault::Empty,  EFault::Corrupt, EFault::Cut};

// Reads what the kind needs and nothing more: a number for three kinds, then a text or terms.
// `Code` takes both, and its text may be left out.
void ReadDetails(Fault& fault, Arguments& arguments, int now) {
    if (fault.kind == EFault::Code || fault.kind == EFault::Status || fault.kind == EFault::Delay) {
        const std::optional<float> number = Numbers::ParseFloat(arguments.Word());
        if (!number) throw Error("this fault needs a number");
        fault.number = *number;
    }
    if (fault.kind == EFault::Code) fault.text = arguments.IsEmpty() ? "The service refused this." : arguments.Word();
    if (fault.kind == EFault::Update) fault.text = arguments.Word();
    if (fault.kind == EFault::Reply) fault.terms = arguments.Terms(now);
}

void InjectFault(LocalService& service, Arguments& arguments, std::string&) {
    if (arguments.Take("clear")) return service.GetFaults().Clear();
    Fault fault;
    // The flag and the option are taken out first, so that they are not read as the target or as
    // details. With neither, the fault happens once.
    fault.timesLeft = arguments.TakeFlag("always") ? Fault::Always : arguments.TakeOption("times").value_or(1);
    if (fault.timesLeft == 0) throw Error("a fault happens at least once");
    fault.target = arguments.Word();
    const std::string name = arguments.Word();
    const std::optional<EFault> kind = ParseEnum<EFault>(Strings::Replace(name, "-", ""), true);
    // The target decides which kinds are allowed: messages take any but `Corrupt`, downloads only
    // those listed above. It must therefore be set before this test.
    if (!kind || (fault.IsForMessages() ? kind == EFault::Corrupt : !s_downloadFaults.Contains(*kind)))
        throw Error(Format("\"{}\" is no fault of \"{}\"", name, fault.target));
    fault.kind = *kind;
    ReadDetails(fault, arguments, service.GetWorld().clock.Seconds());
    service.GetFaults().Add(std::move(fault));
}

List<std::string> PiecesToPush(Arguments& arguments, int now) {
    if (arguments.Take("raw")) return {Hex::Decode(arguments.Word())};
    const bool isSplit = arguments.Take("split");
    Json record = Json::Object({{"msgType", arguments.Integer()}, {"requestId", 0}, {"code", 1}});
    // Assigned after the defaults, so a term can also replace `requestId` or `code`.
    for (const Term& term : arguments.Terms(now)) term.AssignIn(record);
    const std::string frame = Wire::WriteFrame(record);
    if (!isSplit) return {frame};
    // Once inside the length, and once inside the text.
    const std::size_t first = 2, second = frame.size() / 2;
    // A frame of 40 bytes goes out as 2, 18 and 20 bytes.
    return {frame.substr(0, first), frame.substr(first, second - first), frame.substr(second)};
}

void Push(LocalService& service, Arguments& arguments, std::string&) {
    // Handled before the server is fetched: while it is stopped there is none, and `start` would
    // end in the error below.
    if (arguments.Take("stop")) return service.SetPushRunning(false);
    if (arguments.Take("start")) return service.SetPushRunning(true);
    PushServer* server = service.GetPushServer();
    if (!server) throw Error("the push server is stopped");
    const int now = service.GetWorld().clock.Seconds();
    if (!(arguments.Take("drop") ? server->DropAll() : server->Broadcast(PiecesToPush(arguments, now))))
        throw NotSo("nobody is on the push channel");
}

const bool s_registeredNetworkVerbs = Verb::Register({
    {"fault", "ID | * | PATH_PART  KIND [DETAIL...] [times N | always], or: clear", InjectFault},
    {"push", "[split] TYPE [FIELD=VALUE...] | raw HEX | drop | stop | start", Push},
    {"stop", "", [](LocalService& service, Arguments&, std::string&) { service.SetGatewayRunning(false); }},
    {"start", "", [](LocalService& service, Arguments&, std::string&) { service.SetGatewayRunning(true); }},
    {"restart", "", [](LocalService& service, Arguments&, std::string&) { service.Restart(); }},
});

} // namespace
} // namespace Zandrel::Service
