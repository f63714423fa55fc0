#include "standin/service/control/NamedPlayers.h"
#include "standin/service/control/Verb.h"
#include "standin/service/handlers/profile/ProfileStore.h"

namespace Zandrel::Service {
namespace {

constexpr int TopScore = 10000;
constexpr int ScoreStep = 10;

/// Null for a seed whose account has been removed, so that a seed file runs again as it did.
bool IsRemovedSeed(World& world, const std::string& name) {
    const std::optional<Credential> seed = world.store.FindCredential(EChannel::Seed, name);
    return seed && !world.store.FindAccount(seed->userId);
}

/// The rows are written as the first player's requests would write them.
template <class Write>
void AsPlayer(World& world, Account account, Write write) {
    Call call{world, account, world.clock.Seconds(), 1};
    write(call);
    world.store.Save(account);
}

void Follow(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    const std::string follower = arguments.Word(), followee = arguments.Word();
    world.Transact([&] {
        if (IsRemovedSeed(world, follower) || IsRemovedSeed(world, followee)) return;
        const int followeeId = NamedPlayers::AccountOf(world, followee).userId;
        AsPlayer(world, NamedPlayers::AccountOf(world, follower),
                 [&](Call& call) { ProfileStore::Follow(call, followeeId); });
    });
}

/// DAY is days back from today: 0 today, 1 yesterday.
void Like(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    const std::string liker = arguments.Word(), liked = arguments.Word();
    const int daysBack = arguments.IsEmpty() ? 0 : arguments.Integer();
    world.Transact([&] {
        if (IsRemovedSeed(world, liker) || IsRemovedSeed(world, liked)) return;
        const int likedId = NamedPlayers::AccountOf(world, liked).userId;
        Account account = NamedPlayers::AccountOf(world, liker);
        Call call{world, account, world.clock.Seconds() - daysBack * DaySeconds, 1};
        ProfileStore::Like(call, likedId);
    });
}

/// N new players with closet scores falling from the top; with `follow` and `like` each follows and likes the
/// player who signed in last.
void AddPlayers(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const int count = arguments.Integer();
    const bool follow = arguments.TakeFlag("follow"), like = arguments.TakeFlag("like");
    world.Transact([&] {
        const int userId = NamedPlayers::CurrentUser(world);
        for (int i = 0; i < count; ++i) {
            Account player = world.Register();
            player.profile.info.score = std::max(TopScore - i * ScoreStep, 1);
            ProfileStore::SetClosetScore(world.store.Sql(), player.userId, player.profile.info.score);
            AsPlayer(world, player, [&](Call& call) {
                if (follow && userId) ProfileStore::Follow(call, userId);
                if (like && userId) ProfileStore::Like(call, userId);
            });
            output += Format("{}\n", player.userId);
        }
    });
}

/// A player under a seed's name, made unless it is there, with these terms; its closet value joins the board.
void AddPlayer(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const std::string name = arguments.Word();
    // Taken first: a seed whose account is gone still uses up its line.
    const auto terms = arguments.Terms(world.clock.Seconds());
    world.Transact([&] {
        if (IsRemovedSeed(world, name)) return;
        const std::optional<Credential> seed = world.store.FindCredential(EChannel::Seed, name);
        Account account = seed ? NamedPlayers::AccountOf(world, name) : world.Register();
        if (!seed) world.store.SaveCredential(EChannel::Seed, name, {account.userId});
        for (const Term& term : terms) term.AssignTo(account);
        world.store.Save(account);
        ProfileStore::SetClosetScore(world.store.Sql(), account.userId, account.profile.info.score);
        output += Format("{}\n", account.userId);
    });
}

/// An account that is gone, as if deleted; what others hold of it stays.
void RemovePlayer(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    const std::string name = arguments.Word();
    world.Transact([&] {
        if (IsRemovedSeed(world, name)) return;
        const int userId = NamedPlayers::AccountOf(world, name).userId;
        world.store.Sql().Run("DELETE FROM accounts WHERE id = ?", {userId});
        world.store.Sql().Run("DELETE FROM closet_scores WHERE user = ?", {userId});
    });
}

/// Words apart by blanks; a pair of double quotes keeps blanks inside one word.
List<std::string> WordsOf(std::string_view line) {
    List<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) words.push_back(std::exchange(word, {}));
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

/// Runs the controls of a file, a line each; "#" starts a comment. A relative name is one of the service's files.
void Seed(LocalService& service, Arguments& arguments, std::string& output) {
    std::string file = arguments.Word();
    if (!Files::Exists(file)) file = Files::Join(Files::FolderOf(service.GetWorld().downloadFolder), "service/" + file);
    for (const std::string& line : Strings::SplitNonEmpty(Files::Read(file), '\n')) {
        const std::string text = Strings::Trim(line);
        if (text.empty() || text.starts_with('#')) continue;
        output += Verb::Run(service, WordsOf(text));
    }
}

const bool s_registeredProfileVerbs = Verb::Register({
    {"player", "NAME [PATH=VALUE...]", AddPlayer},
    {"remove", "NAME", RemovePlayer},
    {"seed", "FILE", Seed},
    {"follow", "FOLLOWER FOLLOWEE", Follow},
    {"like", "LIKER LIKED [DAYS_BACK]", Like},
    {"players", "COUNT [follow] [like]", AddPlayers},
});

} // namespace
} // namespace Zandrel::Service
