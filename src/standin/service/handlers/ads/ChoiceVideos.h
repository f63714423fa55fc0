#pragma once

#include "standin/service/handlers/Handler.h"

/// Story choices paid with videos instead of diamonds.
namespace Zandrel::Service::ChoiceVideos {

/// How many videos pay for an option of that price, by the world parameter "ad_cost_layer": the first tier, in
/// written order, whose price reaches it; one past every tier or for a tier without its count.
int VideosFor(const Call& call, int price);
/// Uses up the videos that pay for an option of that price, or refuses: the forced video for a video choice; for an
/// option video, the day's allowance and the option's number of "ReadBook" videos, which it counts.
void Pay(Call& call, bool videoChoice, bool optionVideo, int price);

} // namespace Zandrel::Service::ChoiceVideos
