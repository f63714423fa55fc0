#pragma once

namespace Zandrel {

/// Which calendar an analytics sign-in event reports, as the analytics know them.
enum SingnInSource { seven = 1, monthly = 2, activity = 3, welcome_back = 4 };

} // namespace Zandrel
