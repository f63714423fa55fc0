#pragma once

#include <cmath>

// What the wardrobe charges, worked out the same way by the game and by the service.

namespace Zandrel::WardrobePrice {

constexpr int Diamonds = 1;
constexpr int RCoins = 3;

/// An item's amount times the discount, as a single-precision product, rounded up: 0.8 × 30 is 24.
inline int Charge(int amount, float discount) {
    const float product = float(amount) * discount;
    return int(std::ceil(product));
}

/// The cloth passes that stand for a diamond cost: the cost over the diamonds of one pass, rounded up. 0 when a
/// pass is worth nothing, which offers no passes at all.
inline int PassesFor(int diamonds, int diamondsPerPass) {
    if (diamondsPerPass < 1) return 0;
    return int(std::ceil(double(diamonds) / double(diamondsPerPass)));
}

} // namespace Zandrel::WardrobePrice
