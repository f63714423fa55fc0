#include "standin/service/control/Verb.h"
#include "standin/service/handlers/social/transfer/TransferStore.h"

namespace Zandrel::Service {
namespace {

/// `transfer UTR approve [FROM]`: the review approves the request, which moves the account or refuses it by the
/// rules; FROM names the source of a request made by sign-in method. `transfer UTR refuse N`: refused for reason N.
/// Prints the state the request ends in.
void Review(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const int utrId = arguments.Integer();
    const std::string verdict = arguments.Word();
    world.Transact([&] {
        if (verdict == "approve") {
            int from = 0;
            if (!arguments.IsEmpty()) {
                const std::string name = arguments.Word();
                const std::optional<Credential> seed = world.store.FindCredential(EChannel::Seed, name);
                from = seed ? seed->userId : Numbers::ParseInt(name).value_or(0);
            }
            output += Format("{}\n", TransferStore::Approve(world, utrId, from));
        } else if (verdict == "refuse") {
            TransferStore::Refuse(world, utrId, arguments.Integer());
            output += Format("{}\n", int(TransferStore::Refused));
        } else {
            throw Error("transfer UTR approve [FROM] | refuse N");
        }
    });
}

const bool s_registeredTransferVerbs = Verb::Register({
    {"transfer", "UTR approve [FROM] | refuse N", Review},
});

} // namespace
} // namespace Zandrel::Service
