/*
 * Writes and likes board entries as a player named in the control. Both verbs take their first
 * words, open a transaction, resolve the player, build a `Call` for that account and leave the
 * storing to `BoardStore`. The id of a written entry is printed and also kept in process-wide
 * state, so that a later control can say `last` in its place.
 */
#include "standin/service/control/NamedPlayers.h"
#include "standin/service/control/Verb.h"
#include "standin/service/handlers/social/BoardStore.h"
#include "standin/service/handlers/social/TypedText.h"
#include "standin/service/state/Terms.h"

namespace Zandrel::Service {
namespace {

using BoardStore::Entry;

constexpr int EnglishLanguage = 2;

/// "user" for whoever signed in last, a seed's name or a user id. A number without an account writes as an
/// account that is gone.
Account Named(World& world, const std::string& name) {
    const std::optional<int> number = Numbers::ParseInt(name);
    const int id = NamedPlayers::IdOf(world, name);
    if (std::optional<Account> account = id > 0 ? world.store.FindAccount(id) : std::nullopt) return *account;
    // Reached when no account was found. "4711" then gives an account that has just this id and is
    // not saved here; 0, a negative number or an unknown word throws.
    if (number && *number > 0) {
        Account gone;
        gone.userId = *number;
        return gone;
    }
    throw Error(Format("there is no account \"{}\"", name));
}

// Top comments and replies are remembered apart, so that `reply last answer last` can name one of
// each. Both are lost when the process ends.
int s_lastComment = 0;
int s_lastReply = 0;

int IdNamed(const std::string& word, int last) {
    if (word == "last") return last;
    const std::optional<int> id = Numbers::ParseInt(word);
    if (!id) throw Error(Format("\"{}\" names no board entry", word));
    return *id;
}

/// `board AS OWNER TEXT [reply ID [answer ID]] [ago SECONDS]`: as the player would write it; an answer gets the
/// client's mention of the answered author in front.
void WriteOnBoard(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const std::string as = arguments.Word(), ownerName = arguments.Word();
    const std::string text = Strings::Replace(arguments.Word(), "\\n", "\n");
    const int ago = arguments.TakeOption("ago").value_or(0);
    world.Transact([&] {
        Account account = Named(world, as);
        const int owner = Named(world, ownerName).userId;
        Call call{world, account, world.clock.Seconds() - ago, EnglishLanguage};
        Entry entry{.owner = owner, .author = account.userId, .time = call.now};
        // Checked before the mention is put in front, so the mention and its colour tags do not
        // count against the longest text.
        entry.content = TypedText::Checked(text, BoardStore::Longest(world));
        if (arguments.Take("reply")) {
            const std::optional<Entry> top =
                BoardStore::Find(world.store.Sql(), IdNamed(arguments.Word(), s_lastComment));
            // A reply hangs under a top comment (`top` is 0) on the same owner's board, so the id
            // of another reply is refused here.
            if (!top || top->top != 0 || top->owner != owner) throw Error("there is no such board comment");
            entry.top = top->id;
            // Without `answer` the mention names the author of the top comment. If that author's
            // account is gone, the name is empty and only "@" is left.
            int answeredAuthor = top->author;
            if (arguments.Take("answer")) {
                const std::optional<Entry> answered =
                    BoardStore::Find(world.store.Sql(), IdNamed(arguments.Word(), s_lastReply));
                if (!answered || answered->top != top->id) throw Error("there is no such board reply");
                entry.answers = answered->id;
                answeredAuthor = answered->author;
            }
            const std::optional<Account> answeredAccount = world.store.FindAccount(answeredAuthor);
            const std::string name = answeredAccount ? answeredAccount->nickName : std::string();
            entry.content = "<color=white>@" + name + "</color> " + entry.content;
        }
        const int id = BoardStore::Write(call, entry);
        (entry.top ? s_lastReply : s_lastComment) = id;
        output += Format("{}\n", id);
    });
}

/// `boardlike AS ID`.
void LikeOnBoard(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const std::string as = arguments.Word();
    // `last` is the last top comment here; a reply has to be named by its id.
    const int id = IdNamed(arguments.Word(), s_lastComment);
    world.Transact([&] {
        Account account = Named(world, as);
        if (!BoardStore::Find(world.store.Sql(), id)) throw Error(Format("there is no board entry {}", id));
        Call call{world, account, world.clock.Seconds(), EnglishLanguage};
        BoardStore::Like(call, id, true);
        output += Format("{}\n", id);
    });
}

const bool s_registeredBoardVerbs = Verb::Register({
    {"board", "AS OWNER TEXT [reply ID [answer ID]] [ago SECONDS]", WriteOnBoard},
    {"boardlike", "AS ID", LikeOnBoard},
});

} // namespace
} // namespace Zandrel::Service
