/*
 * Turns an option's price into a number of videos and uses them up. Pay runs on the marks of
 * AdGlobalState for the trigger and the daily count, and on AdWatches for the videos themselves;
 * the purchase is counted only once the claim has succeeded.
 */
#include "standin/service/handlers/ads/ChoiceVideos.h"

#include "standin/service/handlers/ads/AdGlobalState.h"
#include "standin/service/handlers/ads/AdRules.h"
#include "standin/service/handlers/ads/AdWatches.h"

namespace Zandrel::Service::ChoiceVideos {

namespace {

constexpr auto DefaultTiers = "20,1|30,2";
constexpr int DefaultDailyOptions = 5;

} // namespace

int VideosFor(const Call& call, int price) {
    for (const std::string& tier : Strings::Split(AdRules::WorldParamText(call, "ad_cost_layer", DefaultTiers), '|')) {
        const List<std::string> numbers = Strings::Split(tier, ',');
        const std::optional<int> highest = Numbers::ParseInt(numbers.front());
        const std::optional<int> videos = numbers.HasIndex(1) ? Numbers::ParseInt(numbers[1]) : std::nullopt;
        // With the default tiers, price 20 costs one video and price 25 passes the first tier and
        // costs two.
        if (highest && videos && *highest >= price) return *videos;
    }
    return 1;
}

void Pay(Call& call, bool videoChoice, bool optionVideo, int price) {
    if (videoChoice) AdWatches::Claim(call, AdWatches::ForcedSource);
    if (!optionVideo) return;
    if (!AdGlobalState::IsTriggered(call)) throw Refusal("Videos cannot pay for choices yet.");
    if (AdGlobalState::BoughtToday(call) >= AdRules::WorldParam(call, "ad_choice_max", DefaultDailyOptions))
        throw Refusal("You have paid for all of today's choices with videos. Come back tomorrow.");
    // At least one video is claimed, even when a tier names 0.
    AdWatches::Claim(call, "ReadBook", std::max(1, VideosFor(call, price)));
    AdGlobalState::CountBought(call);
}

} // namespace Zandrel::Service::ChoiceVideos
