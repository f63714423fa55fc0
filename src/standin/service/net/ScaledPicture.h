#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zandrel::Service {

/// The content server scales an outfit picture when its address asks "?x-oss-process=image/resize,p_N", N from 1 to
/// 100 per cent of each side.
namespace ScaledPicture {

/// The percentage that a download's query asks for; nothing for any other query.
std::optional<int> PercentOf(std::string_view query);
/// A JPEG scaled to that percentage of each side (at least one pixel), averaged over the pixels each covers. Other
/// bytes, and 100 per cent, come back as they are.
std::string Scaled(std::string bytes, int percent);
/// A stand-in outfit picture for players who never dressed in the wardrobe: a figure on a gradient, its colours
/// turned by `hue` (0 to 359), as a JPEG.
std::string Drawn(int width, int height, int hue);

} // namespace ScaledPicture
} // namespace Zandrel::Service
