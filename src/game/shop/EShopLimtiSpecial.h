#pragma once

namespace Zandrel {

/// The kinds of limited special entries on a shop page.
enum class EShopLimtiSpecial { Icebreak = 0, LimitGift = 1, NewerGift = 2, Count = 3 };

} // namespace Zandrel
