#pragma once

#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {

/// One option of a choice as the chapter's script writes it.
struct WrittenOption {
    int cost = 0;     ///< in diamonds; 0 when it is free or paid with an item of the story
    int highCost = 0; ///< the most that any option of its block costs in diamonds
    bool clothes = false;
    std::string itemId; ///< what buying it buys: its `id`, or the piece that a change of clothes names
};

/// Finds the option of this letter in the block of this name. Nothing when the script has no such option.
std::optional<WrittenOption> FindWrittenOption(std::string_view script, std::string_view block,
                                               std::string_view letter);

/// What the player pays for an option that costs diamonds, worked out from the book's price terms and the player's
/// VIP time, discount model and choice day pass, as the game shows it.
int ChoiceCharge(const Call& call, const Book& book, const WrittenOption& option);

} // namespace Zandrel::Service
