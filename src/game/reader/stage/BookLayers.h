#pragma once

/// The layers of the reading scene, by the camera that films them.
namespace Zandrel::BookLayers {

inline constexpr char Scene[] = "BookScene";
/// Characters stand off stage on these three; on stage there is only their `ActorImage`.
inline constexpr char Role[] = "BookRole";
inline constexpr char FittingRoom[] = "FittingRoom";
inline constexpr char EndingRole[] = "BookEndingRole";

} // namespace Zandrel::BookLayers
