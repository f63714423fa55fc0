#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class Item;

/// What buying a set of items costs and how it can be paid, worked out before anything is sent.
struct WardrobePurchase {
    enum class EOutcome { Send, TooFewRCoins, TooFewDiamonds };

    /// With the discount factor (1 without a discount row), the wallet and the diamonds one pass stands for.
    static WardrobePurchase Plan(const List<Item*>& items, float discount, int diamondsHeld, int rCoinsHeld,
                                 int diamondsPerPass);

    List<int> ids;
    int diamonds = 0;
    int rCoins = 0;
    EOutcome outcome = EOutcome::Send;
    /// How far the wallet falls short of the currency that stops the buy.
    int shortfall = 0;
    /// Passes that would pay the whole diamond cost; 0 when passes cannot pay.
    int passes = 0;
};

} // namespace Zandrel
