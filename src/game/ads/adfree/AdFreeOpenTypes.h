#pragma once

#include "engine/core/Core.h"

namespace Zandrel {

/// Why the remove-ads window opened.
enum class ENormalAdFreeOpenType { NormalBanner, NormalAdFreePopup, NormalAdFreeFloating, NormalAdFreeSeeMore };
ENUM_NAMES(ENormalAdFreeOpenType, NormalBanner, NormalAdFreePopup, NormalAdFreeFloating, NormalAdFreeSeeMore)

/// Why the ad-free VIP window opened.
enum class EVipAdFreeOpenType { None, VipAdFreePopup, VipAdFreeFloating };
ENUM_NAMES(EVipAdFreeOpenType, None, VipAdFreePopup, VipAdFreeFloating)

} // namespace Zandrel
