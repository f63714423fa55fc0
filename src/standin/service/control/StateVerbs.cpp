/*
 * Reads and changes the world's state by path, and turns single records into JSON. A path is split
 * at its first dot: RootOf names the record, VisitRecord fetches it and hands it to a callback,
 * and the rest of the path leads into it. Config, lobby, rules, versions and activities are
 * visited in place, while books and accounts are copies that must be written back. Changes run
 * inside world.Transact. Naming "current" can itself create an account, so even a read may write.
 */
#include "standin/service/control/Verb.h"
#include "standin/service/handlers/social/delete/AccountRemoval.h"

namespace Zandrel::Service {
namespace {

constexpr std::string_view UserPrefix = "user:";
constexpr std::string_view BookPrefix = "book:";

void AwaitGuestFor(World& world, int userId) {
    world.store.Set(EFact::CurrentUser, userId);
    world.store.Set(EFact::AwaitedUser, userId);
}

/// By a seed's name or a user id. "current" is whoever signed in last, or else a new account for the first guest.
Account AccountNamed(World& world, const std::string& name) {
    Store& store = world.store;
    // The new account's id is stored before the lookup below reads it. Without this, "current"
    // would be looked up as user 0 while nobody has signed in.
    if (name == "current" && store.Get(EFact::CurrentUser) == 0) AwaitGuestFor(world, world.Register().userId);
    const std::optional<Credential> seed = store.FindCredential(EChannel::Seed, name);
    // A seed wins over a number: if a seed is called 12, that name never reaches user id 12. A
    // name that is neither is looked up as id 0.
    const int named = seed ? seed->userId : Numbers::ParseInt(name).value_or(0);
    const std::optional<Account> account =
        store.FindAccount(name == "current" ? Numbers::Narrow(store.Get(EFact::CurrentUser)) : named);
    if (!account) throw Error(Format("there is no account \"{}\"", name));
    return *account;
}

/// An id that no book has makes a new one.
Book BookNamed(const World& world, const std::string& name) {
    if (const Book* book = world.catalogue.Named(name)) return *book;
    const std::optional<int> id = Numbers::ParseInt(name);
    if (!id) throw Error(Format("there is no book \"{}\"", name));
    // The name "12" gives id 12, the name book_12 and an "en" edition titled "Book 12". The book
    // joins the catalogue only when the caller puts it there.
    return {.id = *id, .name = "book_" + name, .editions = {{"en", {.title = "Book " + name}}}};
}

std::string RootOf(const std::string& path) {
    // "user:ann.level" gives "user:ann". Without a dot, find returns npos and the whole path is
    // the root, so no root can contain a dot.
    return path.substr(0, path.find('.'));
}

/// Shows `visit` the record that a path's first part names, and keeps it as it is then.
template <class Visit>
void VisitRecord(World& world, const std::string& root, Visit visit) {
    if (root == "config") return visit(world.config);
    if (root == "lobby") return visit(world.lobby);
    if (root == "rules") return visit(world.rules);
    if (root == "versions") return visit(world.versions);
    if (root == "activities") return visit(world.activities);
    if (root.starts_with(BookPrefix)) {
        // BookNamed returns a copy, so what visit changes reaches the catalogue only through Put.
        // If visit throws, nothing is put back.
        Book book = BookNamed(world, root.substr(BookPrefix.size()));
        visit(book);
        return world.catalogue.Put(std::move(book));
    }
    if (root != "user" && !root.starts_with(UserPrefix))
        throw Error("a path begins with user, user:SEED, book:BOOK, config, lobby, rules, versions or activities");
    Account account = AccountNamed(world, root == "user" ? "current" : root.substr(UserPrefix.size()));
    visit(account);
    world.store.Save(account);
}

void Set(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    world.Transact([&] {
        for (Term term : arguments.Terms(world.clock.Seconds())) {
            const std::string root = RootOf(term.path);
            // Cuts the root and its dot: "user:ann.level" loses 9 characters and leaves "level". A
            // path that is only a root becomes empty, since erase stops at the end.
            term.path.erase(0, root.size() + 1);
            VisitRecord(world, root, [&](auto& record) { term.AssignTo(record); });
        }
    });
}

void Get(LocalService& service, Arguments& arguments, std::string& output) {
    const std::string path = arguments.Word();
    for (const Json& value : ValuesAt(StateFor(service.GetWorld(), path), path)) output += value.ToText() + "\n";
    if (output.empty()) throw Error(Format("there is nothing at \"{}\"", path));
}

void HandOverAccount(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    const std::string name = arguments.Word();
    world.Transact(
        [&] { AwaitGuestFor(world, (name == "new" ? world.Register() : AccountNamed(world, name)).userId); });
}

void SetClock(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    if (arguments.IsEmpty()) {
        output = Concat(world.clock.Seconds(), "\n");
        return;
    }
    const std::string word = arguments.Word();
    const std::optional<int64_t> seconds = ParseSpan(word);
    if (!seconds) throw Error(Format("\"{}\" is neither a span nor a time", word));
    // ParseSpan gives a plain number for both forms, so the sign alone tells a shift from a time.
    const bool isSpan = word.starts_with('+') || word.starts_with('-');
    world.Transact([&] {
        // A time is turned into the shift that reaches it: if the clock reads 1000, then 1500 adds
        // 500 to the lead. A signed span is added as it is.
        world.clock.leadSeconds += isSpan ? *seconds : *seconds - world.clock.Seconds();
        world.store.Set(EFact::ClockLead, world.clock.leadSeconds);
        // Runs after the lead has changed, so that accounts are judged by the new time, in the
        // same transaction.
        AccountRemoval::RemoveDue(world, Numbers::Narrow(world.clock.Seconds()));
    });
}

void ReplaceScript(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    const std::string name = arguments.Word();
    const int chapter = arguments.Integer();
    const std::string script = Files::Read(arguments.Word());
    const std::string language = arguments.IsEmpty() ? "en" : arguments.Word();
    world.Transact([&] {
        Book book = BookNamed(world, name);
        List<Chapter>& chapters = book.editions[language].chapters;
        while (chapters.Count() < chapter) chapters.push_back({.title = Concat("Chapter ", chapters.Count() + 1)});
        chapters[chapter - 1].script = script;
        world.catalogue.Put(std::move(book));
    });
}

void ResizeCatalogue(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    world.Transact([&] { world.catalogue.Resize(arguments.Integer()); });
}

void AddBooks(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    const std::string folder = arguments.Word();
    if (!Files::IsFolder(folder)) throw Error(Format("there is no folder \"{}\"", folder));
    world.Transact([&] { world.catalogue.AddFolder(folder); });
}

void ServeContent(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    world.Transact([&] { world.ServeContent(arguments.Word()); });
}

const bool s_registeredStateVerbs = Verb::Register({
    {"set", "PATH=VALUE...", Set},
    {"get", "PATH", Get},
    {"account", "SEED | USER_ID | current | new", HandOverAccount},
    {"clock", "[+SPAN | -SPAN | UNIX_SECONDS]", SetClock},
    {"script", "BOOK CHAPTER FILE [LANGUAGE]", ReplaceScript},
    {"catalogue", "COUNT", ResizeCatalogue},
    {"books", "FOLDER", AddBooks},
    {"content", "FOLDER", ServeContent},
});

} // namespace

Json StateFor(World& world, const std::string& path) {
    const std::string root = RootOf(path);
    Json state;
    world.Transact([&] {
        // VisitRecord would make a book for an unknown number and put it in the catalogue. This
        // check keeps a read of "book:12" from adding book 12.
        if (root.starts_with(BookPrefix) && !world.catalogue.Named(root.substr(BookPrefix.size())))
            throw Error(Format("there is no \"{}\"", root));
        VisitRecord(world, root, [&](const auto& record) { state.Set(root, Json::From(record)); });
    });
    return state;
}

} // namespace Zandrel::Service
