#include "standin/service/control/NamedPlayers.h"
#include "standin/service/control/Verb.h"
#include "standin/service/handlers/social/CommentStore.h"
#include "standin/service/handlers/social/TypedText.h"
#include "standin/service/state/Terms.h"

namespace Zandrel::Service {
namespace {

using CommentStore::Row;

constexpr int EnglishLanguage = 2;
constexpr const char* Official = "official";

/// "official" for the service's own, "user" for whoever signed in last, a seed's name or a user id.
std::optional<Account> Writer(World& world, const std::string& name) {
    if (name == Official) return Account{};
    return NamedPlayers::AccountOf(world, name);
}

/// A book's id, an edition's id or a global name; its English edition.
int EditionNamed(World& world, const std::string& name) {
    if (const Book* book = world.catalogue.Named(name)) return Edition(*book, EnglishLanguage).Id();
    const int id = Numbers::ParseInt(name).value_or(0);
    if (!world.catalogue.FindEdition(id)) throw Error(Format("there is no book \"{}\"", name));
    return id;
}

/// The ids that the last comment and the last reply written by a control got, for `last` in seeds.
int s_lastTop = 0;
int s_lastReply = 0;

int IdNamed(const std::string& word, int last) {
    if (word == "last") return last;
    const std::optional<int> id = Numbers::ParseInt(word);
    if (!id) throw Error(Format("\"{}\" names no comment", word));
    return *id;
}

/// `comment AS BOOK TEXT [reply ID [answer ID]] [hidden] [finished] [ago SECONDS] [in LANGUAGE]`: as the player would
/// write it, but without the wait between two. A book's list shows a player only the comments in their own language,
/// English unless `in` gives another's number.
void WriteComment(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const std::string as = arguments.Word(), book = arguments.Word();
    // Seed files keep a comment on one line.
    const std::string text = Strings::Replace(arguments.Word(), "\\n", "\n");
    const bool hidden = arguments.TakeFlag("hidden"), finished = arguments.TakeFlag("finished");
    const int ago = arguments.TakeOption("ago").value_or(0);
    const int language = arguments.TakeOption("in").value_or(EnglishLanguage);
    world.Transact([&] {
        Account account = *Writer(world, as);
        Call call{world, account, world.clock.Seconds() - ago, language};
        Row row{.edition = EditionNamed(world, book),
                .language = language,
                .author = account.userId,
                .content = TypedText::Checked(text, CommentStore::LongestComment),
                .time = call.now,
                .hidden = hidden,
                .extend = Format("{{\"IsFinish\":{}}}", finished ? 1 : 0)};
        if (arguments.Take("reply")) {
            row.top = IdNamed(arguments.Word(), s_lastTop);
            const std::optional<Row> top = CommentStore::Find(world.store.Sql(), row.top);
            if (!top || top->top != 0 || top->edition != row.edition) throw Error("there is no such top comment");
            if (arguments.Take("answer")) {
                row.answers = IdNamed(arguments.Word(), s_lastReply);
                const std::optional<Row> answered = CommentStore::Find(world.store.Sql(), row.answers);
                if (!answered || answered->top != row.top) throw Error("there is no such reply");
            }
        }
        const int id = CommentStore::Write(call, row);
        (row.top ? s_lastReply : s_lastTop) = id;
        output += Format("{}\n", id);
    });
}

/// `comments BOOK N [by AS]`: N top comments of mixed lengths, a minute apart, the newest now.
void WriteComments(LocalService& service, Arguments& arguments, std::string& output) {
    static const std::string words[] = {"The lighthouse scene", "kept me up all night", "and the ending",
                                        "surprised me", "more chapters please"};
    World& world = service.GetWorld();
    const std::string book = arguments.Word();
    const int count = arguments.Integer();
    const std::string as = arguments.Take("by") ? arguments.Word() : std::string("user");
    world.Transact([&] {
        Account account = *Writer(world, as);
        const int edition = EditionNamed(world, book);
        for (int i = 0; i < count; ++i) {
            std::string text = Format("Comment {}:", i + 1);
            for (int w = 0; w <= i % 7; ++w) text += " " + words[(i + w) % std::size(words)];
            Call call{world, account, world.clock.Seconds() - (count - i) * 60, EnglishLanguage};
            output += Format("{}\n", CommentStore::Write(call, {.edition = edition,
                                                                .language = EnglishLanguage,
                                                                .author = account.userId,
                                                                .content = text,
                                                                .time = call.now,
                                                                .extend = "{\"IsFinish\":0}"}));
        }
    });
}

/// `vote AS ID like|dislike|none`.
void VoteOnComment(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const std::string as = arguments.Word();
    const int id = IdNamed(arguments.Word(), s_lastTop);
    const std::string kind = arguments.Word();
    const int vote = kind == "like" ? 1 : kind == "dislike" ? -1 : kind == "none" ? 0 : 2;
    if (vote == 2) throw Error("a vote is like, dislike or none");
    world.Transact([&] {
        Account account = *Writer(world, as);
        if (!CommentStore::Find(world.store.Sql(), id)) throw Error(Format("there is no comment {}", id));
        Call call{world, account, world.clock.Seconds(), EnglishLanguage};
        CommentStore::Vote(call, id, vote);
        output += Format("{}\n", id);
    });
}

/// `uncomment ID`: its author deletes the comment, with its replies, as from another phone.
void RemoveComment(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const int id = IdNamed(arguments.Word(), s_lastTop);
    world.Transact([&] {
        const std::optional<Row> row = CommentStore::Find(world.store.Sql(), id);
        if (!row) throw Error(Format("there is no comment {}", id));
        Account account = row->author ? *Writer(world, std::to_string(row->author)) : Account{};
        Call call{world, account, world.clock.Seconds(), EnglishLanguage};
        CommentStore::Remove(call, id);
        output += Format("{}\n", id);
    });
}

const bool s_registeredCommentVerbs = Verb::Register({
    {"comment", "AS BOOK TEXT [reply ID [answer ID]] [hidden] [finished] [ago SECONDS] [in LANGUAGE]", WriteComment},
    {"comments", "BOOK N [by AS]", WriteComments},
    {"vote", "AS ID like|dislike|none", VoteOnComment},
    {"uncomment", "ID", RemoveComment},
});

} // namespace
} // namespace Zandrel::Service
