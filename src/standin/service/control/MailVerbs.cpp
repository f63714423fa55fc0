#include "standin/service/control/Verb.h"
#include "standin/service/handlers/social/MailStore.h"
#include "standin/service/state/Terms.h"

namespace Zandrel::Service {
namespace {

constexpr const char* DefaultSender = "Quillmere Post Office";

/// Whoever signed in last; before anyone has, the account that the first guest will get.
int CurrentUser(World& world) {
    if (world.store.Get(EFact::CurrentUser) == 0) {
        const int userId = world.Register().userId;
        world.store.Set(EFact::CurrentUser, userId);
        world.store.Set(EFact::AwaitedUser, userId);
    }
    return Numbers::Narrow(world.store.Get(EFact::CurrentUser));
}

/// "user", a seed's name or a user id.
int OwnerNamed(World& world, const std::string& name) {
    const std::optional<Credential> seed = world.store.FindCredential(EChannel::Seed, name);
    const int id = name == "user" ? CurrentUser(world) : seed ? seed->userId : Numbers::ParseInt(name).value_or(0);
    if (id <= 0 || !world.store.FindAccount(id)) throw Error(Format("there is no account \"{}\"", name));
    return id;
}

/// `mail [USER] FIELD=VALUE...`: a mail (msgType 1, the default) or a notification (msgType=2) with the fields of the
/// mail list; sent now unless `sendDate` says otherwise. Prints its id.
void WriteMail(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const int now = Numbers::Narrow(world.clock.Seconds());
    std::string owner = "user";
    List<Term> terms;
    bool first = true;
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        if (first && word.find_first_of("=<>~!") == std::string::npos)
            owner = word;
        else
            terms.emplace_back(word, now);
        first = false;
    }
    MailInfo mail{.sendNickName = DefaultSender, .sendDate = now, .msgType = MailStore::MailType};
    for (const Term& term : terms) term.AssignTo(mail);
    if (mail.msgType != MailStore::MailType && mail.msgType != MailStore::NotificationType)
        throw Error("msgType is 1 for a mail or 2 for a notification");
    world.Transact(
        [&] { output += Format("{}\n", MailStore::Add(world.store.Sql(), OwnerNamed(world, owner), mail)); });
}

const bool s_registered = Verb::Register({
    {"mail", "[USER] FIELD=VALUE...", WriteMail},
});

} // namespace
} // namespace Zandrel::Service
