/*
 * Builds the chains of gift steps when the table is loaded: groupIds lists the step ids of a
 * group, and nextId leads from a step to its follower. Rewards are scaled later, on request.
 */
#include "game/config/offers/ConfigGradient.h"

#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/util/UtilString.h"

namespace Zandrel {

const std::string& ConfigGradient::GetRewards() {
    // The scaled text overwrites `rewards`, so the flag keeps a second call from scaling it again.
    if (!std::exchange(checkRewards, true) && payItem != 0)
        rewards = Config::Get()->infull_config->ScaleDiamonds(rewards, payItem);
    return rewards;
}

Shared<ConfigGradient> ConfigGradientList::GetConfigGradient(int id) const {
    return Find(id);
}

void ConfigGradientList::OnLoaded() {
    groupIds.clear();
    for (const auto& step : values())
        if (!AddToChain(*step))
            Log::Error("The gradient step {} does not fit into its group {}", step->id, step->group);
}

bool ConfigGradientList::AddToChain(const ConfigGradient& step) {
    // The first step opens its group's chain, so its row has to stand before the others; a second
    // one is refused.
    if (step.topLink == 0) return groupIds.TryAdd(step.group, {step.id});
    const auto previous = GetConfigGradient(step.topLink);
    List<int>* chain = groupIds.Find(step.group);
    if (!previous || !chain) return false;
    previous->nextId = step.id;
    chain->push_back(step.id);
    return true;
}

std::string ConfigGradientBox::GetRandomNum() const {
    constexpr int64_t StepSize = 10;
    const List<int> numbers = UtilString::SplitToInt(randomNum, ',');
    // "10,5" gives 10 and 10 + 5 * 10, and so "10-60".
    return numbers.Count() < 2 ? "" : Format("{0}-{1}", numbers[0], numbers[0] + numbers[1] * StepSize);
}

Shared<ConfigGradientBox> ConfigGradientBoxList::Find(int boxId) const {
    return FindBy(&ConfigGradientBox::boxId, boxId);
}

} // namespace Zandrel
