/*
 * Decides which offer floats over the reading screen and works out the heights where floats may
 * stand. The offer is picked by a fixed order of precedence. The band is built once for a canvas,
 * then its methods clamp positions and find a free height for a dropped float without moving
 * anything themselves.
 */
#include "game/activities/floats/ReadFloatRules.h"

#include <algorithm>

namespace Zandrel {
namespace {

constexpr float DesignWidth = 1080, DesignHeight = 1920;
/// Room kept above the top float for the reader's bar.
constexpr float TopRoom = 295;

} // namespace

EReadOffer ChooseReadOffer(const ReadOffers& offers) {
    if (offers.adShopGift) return EReadOffer::AdShopGift;
    if (offers.startPack) return EReadOffer::StartPack;
    if (offers.limitPack) return EReadOffer::LimitPack;
    if (offers.signIn) return EReadOffer::SignIn;
    return offers.diamondBankSwitch ? EReadOffer::DiamondBank : EReadOffer::BattlePass;
}

// On the 1080 by 1920 design canvas both rates are 1 and the top is 960 - 295 = 665. `yMax` is
// already in canvas units, so the other methods must not scale it again.
FloatBand FloatBand::ForCanvas(Vec2 canvasSize) {
    FloatBand band;
    band.m_fXrate = canvasSize.x / DesignWidth;
    band.m_fYrate = canvasSize.y / DesignHeight;
    band.yMax = canvasSize.y * 0.5f - TopRoom;
    return band;
}

Vec3 FloatBand::Clamp(Vec3 position, bool adFreeShown) const {
    // With a rate of 1 the floor is -900 + 150 = -750, or -600 over the ad-free entrance.
    const float floor = yMin * m_fYrate + (adFreeShown ? FloorOverAdFree : Floor);
    // `std::clamp` needs its upper bound no lower than its lower one; the `std::max` keeps that
    // true even on a canvas too small for the band.
    position.x = std::clamp(position.x, xMin * m_fXrate, std::max(xMin * m_fXrate, xMax * m_fXrate));
    position.y = std::clamp(position.y, floor, std::max(floor, yMax));
    return position;
}

// An offer dropped at 50 onto a panel at 0 spans -50 to 150 against -80 to 80. It goes to 80 + 180
// = 260, so its lower edge at 160 clears the panel by 80. Edges that just touch count as meeting.
float FloatBand::SlideAway(float droppedY, float droppedReach, float otherY, float otherReach) const {
    const float bottom = droppedY - droppedReach, top = droppedY + droppedReach;
    const float otherBottom = otherY - otherReach, otherTop = otherY + otherReach;
    if (bottom > otherTop || top < otherBottom) return droppedY;
    const float above = otherTop + SlideGap, below = otherBottom - SlideGap;
    // The side it was dropped on is preferred, the upper one on a tie; the other side is taken
    // when that one runs out of the band.
    if (droppedY >= otherY) return above > yMax ? below : above;
    return below < yMin * m_fYrate + Floor ? above : below;
}

} // namespace Zandrel
