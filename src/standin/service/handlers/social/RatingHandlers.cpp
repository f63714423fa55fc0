#include "game/net/records/account/ReportRecords.h"
#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {
namespace {

constexpr int FewestStars = 1, MostStars = 5;

/// The player's rating of the game: it ends the asking (184).
RatedAppResDef TakeRating(Call& call, const RatedAppReqDef& request) {
    if (request.starLevel < FewestStars || request.starLevel > MostStars)
        throw Refusal("A rating is one to five stars.", HttpResultCode::PARAM_ERROR);
    call.account.RatedApp = request.starLevel;
    return {};
}

const bool s_registeredRatingHandlers = Handler::Register({
    {HttpMsgId::RATED_APP, TakeRating},
});

} // namespace
} // namespace Zandrel::Service
