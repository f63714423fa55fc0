#include "standin/service/control/Verb.h"
#include "standin/service/handlers/profile/ProfileStore.h"

namespace Zandrel::Service {
namespace {

constexpr int TopScore = 10000;
constexpr int ScoreStep = 10;

/// A seed's name, a user id, or "user" for whoever signed in last.
Account Named(World& world, const std::string& name) {
    const std::optional<Credential> seed = world.store.FindCredential(EChannel::Seed, name);
    const int id = name == "user" ? Numbers::Narrow(world.store.Get(EFact::CurrentUser))
                   : seed         ? seed->userId
                                  : Numbers::ParseInt(name).value_or(0);
    std::optional<Account> account = world.store.FindAccount(id);
    if (!account) throw Error(Format("there is no account \"{}\"", name));
    return std::move(*account);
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
        const int followeeId = Named(world, followee).userId;
        AsPlayer(world, Named(world, follower), [&](Call& call) { ProfileStore::Follow(call, followeeId); });
    });
}

/// DAY is days back from today: 0 today, 1 yesterday.
void Like(LocalService& service, Arguments& arguments, std::string&) {
    World& world = service.GetWorld();
    const std::string liker = arguments.Word(), liked = arguments.Word();
    const int daysBack = arguments.IsEmpty() ? 0 : arguments.Integer();
    world.Transact([&] {
        const int likedId = Named(world, liked).userId;
        Account account = Named(world, liker);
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
        const int userId = Numbers::Narrow(world.store.Get(EFact::CurrentUser));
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

const bool s_registered = Verb::Register({
    {"follow", "FOLLOWER FOLLOWEE", Follow},
    {"like", "LIKER LIKED [DAYS_BACK]", Like},
    {"players", "COUNT [follow] [like]", AddPlayers},
});

} // namespace
} // namespace Zandrel::Service
