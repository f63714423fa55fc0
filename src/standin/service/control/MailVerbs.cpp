#include "standin/service/control/NamedPlayers.h"
#include "standin/service/control/Verb.h"
#include "standin/service/handlers/social/MailStore.h"
#include "standin/service/state/Terms.h"

namespace Zandrel::Service {
namespace {

constexpr const char* DefaultSender = "Quillmere Post Office";

int OwnerNamed(World& world, const std::string& name) {
    return NamedPlayers::AccountOf(world, name).userId;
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

const bool s_registeredMailVerbs = Verb::Register({
    {"mail", "[USER] FIELD=VALUE...", WriteMail},
});

} // namespace
} // namespace Zandrel::Service
