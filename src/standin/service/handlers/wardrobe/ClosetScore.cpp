#include "standin/service/handlers/wardrobe/ClosetScore.h"

#include "standin/service/handlers/profile/ProfileStore.h"
#include "standin/service/handlers/wardrobe/WardrobeCatalogue.h"

namespace Zandrel::Service::ClosetScore {

void Keep(Call& call) {
    const int score = WardrobeCatalogue::Of(call.world.contentFolder).ScoreOf(call.account.wardrobe.items);
    call.account.profile.info.score = score;
    ProfileStore::SetClosetScore(call.world.store.Sql(), call.account.userId, score);
}

} // namespace Zandrel::Service::ClosetScore
