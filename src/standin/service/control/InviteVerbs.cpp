/*
 * Sets up invitations directly in the store: `code` gives a player a chosen invite code, and
 * `link` records that a friend entered an inviter's code. Each replaces what was there before, so
 * a control can be run again.
 */
#include "standin/service/control/NamedPlayers.h"
#include "standin/service/control/Verb.h"
#include "standin/service/handlers/social/invite/InviteStore.h"

namespace Zandrel::Service {
namespace {

int IdNamed(World& world, const std::string& name) {
    return NamedPlayers::AccountOf(world, name).userId;
}

/// `invite code USER CODE`: the player's code, in place of one made for it.
/// `invite link FRIEND INVITER [MINUTES_AGO]`: the friend entered the inviter's code that long ago.
void Invite(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    const std::string what = arguments.Word();
    world.Transact([&] {
        Database& sql = world.store.Sql();
        if (what == "code") {
            const int userId = IdNamed(world, arguments.Word());
            const std::string code = Strings::ToUpper(arguments.Word());
            if (code.size() != InviteStore::CodeLength) throw Error("an invite code has 8 letters and digits");
            // Removes the player's old code and also any other player's hold on the new one. If 9
            // holds the code that 7 is to get, 9 is left without a row.
            sql.Run("DELETE FROM invite_codes WHERE user = ? OR code = ?", {userId, code});
            sql.Run("INSERT INTO invite_codes (user, code) VALUES (?, ?)", {userId, code});
        } else if (what == "link") {
            // The friend is read first, as the names are initialised from left to right.
            const int friendId = IdNamed(world, arguments.Word()), inviterId = IdNamed(world, arguments.Word());
            const int minutes = arguments.IsEmpty() ? 0 : arguments.Integer();
            sql.Run("DELETE FROM invite_links WHERE friend = ?", {friendId});
            InviteStore::Link(sql, inviterId, friendId, Numbers::Narrow(world.clock.Seconds()) - minutes * 60);
            // `IdNamed` has already thrown for a friend without an account, so there is one to
            // mark as invited, beside the row of the link.
            std::optional<Account> account = world.store.FindAccount(friendId);
            account->isInvited = 1;
            world.store.Save(*account);
        } else {
            throw Error("invite code USER CODE | invite link FRIEND INVITER [MINUTES_AGO]");
        }
    });
}

const bool s_registeredInviteVerbs = Verb::Register({
    {"invite", "code USER CODE | link FRIEND INVITER [MINUTES_AGO]", Invite},
});

} // namespace
} // namespace Zandrel::Service
