#include "standin/service/control/Verb.h"
#include "standin/service/handlers/social/FeedbackStore.h"

namespace Zandrel::Service {
namespace {

/// `feedback USER reply N TEXT`: the staff answer the player's Nth message, counted from 1 by age, now.
/// `feedback USER wrote COUNT`: the player has written that many messages, "Message 1" the oldest, a minute apart.
/// `feedback USER`: prints the player's messages, oldest first: issue type, address, text, picture digests, reply.
void Feedback(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const std::string name = arguments.Word();
    const std::optional<Credential> seed = world.store.FindCredential(EChannel::Seed, name);
    const int owner = name == "user" ? Numbers::Narrow(world.store.Get(EFact::CurrentUser))
                      : seed         ? seed->userId
                                     : Numbers::ParseInt(name).value_or(0);
    if (owner <= 0 || !world.store.FindAccount(owner)) throw Error(Format("there is no account \"{}\"", name));
    world.Transact([&] {
        Database& sql = world.store.Sql();
        if (arguments.Take("reply")) {
            const int number = arguments.Integer();
            const std::string text = arguments.Word();
            if (!FeedbackStore::Reply(sql, owner, number, text, Numbers::Narrow(world.clock.Seconds())))
                throw Error(Format("the player has no message {}", number));
            return;
        }
        if (arguments.Take("wrote")) {
            FeedbackStore::Write(sql, owner, arguments.Integer(), Numbers::Narrow(world.clock.Seconds()));
            return;
        }
        for (const Database::Row& row : FeedbackStore::MessagesOf(sql, owner))
            output += Strings::Join(std::vector<std::string>(row.begin(), row.end()), "\t") + "\n";
    });
}

const bool s_registeredFeedbackVerbs = Verb::Register({
    {"feedback", "USER [reply N TEXT | wrote COUNT]", Feedback},
});

} // namespace
} // namespace Zandrel::Service
