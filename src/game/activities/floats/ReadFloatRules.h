#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The offer that floats over the reading screen, one at a time.
enum class EReadOffer { AdShopGift, StartPack, LimitPack, SignIn, DiamondBank, BattlePass };

/// What is on offer to a reader now.
struct ReadOffers {
    bool adShopGift = false, startPack = false, limitPack = false, signIn = false, diamondBankSwitch = false;
};

/// The first that holds of the ad shop's gift, the start pack, the limit pack and the sign-in reward; otherwise the
/// diamond bank while its reader switch is on, else the battle pass.
EReadOffer ChooseReadOffer(const ReadOffers& offers);

/// Where the reader's draggable floats may stand: a band of the screen in design units, scaled to the canvas. The
/// offer float and the online-time panel move only up and down in it, and one dropped onto the other slides past it.
struct FloatBand {
    /// The design band, x from `xMin` to `xMax` and y from `yMin` to `yMax`; `yMax` follows the canvas's height.
    float xMin = -440, xMax = 440, yMin = -900, yMax = 665;
    float m_fXrate = 1, m_fYrate = 1;

    /// Half the height that each float claims when two are compared, and how far past the other's edge one slides.
    static constexpr float OfferReach = 100, PanelReach = 80, SlideGap = 180;
    /// How much higher the floor stands while the ad-free entrance lies beneath, and otherwise.
    static constexpr float FloorOverAdFree = 300, Floor = 150;

    /// Rates and the band's top for a canvas of that size.
    static FloatBand ForCanvas(Vec2 canvasSize);
    /// A float's position held inside the band.
    Vec3 Clamp(Vec3 position, bool adFreeShown) const;
    /// Where a float dropped at `droppedY` should slide so that its reach no longer meets the other's; `droppedY` when
    /// they do not meet.
    float SlideAway(float droppedY, float droppedReach, float otherY, float otherReach) const;
};

} // namespace Zandrel
