#pragma once

#include "standin/service/handlers/Handler.h"

/// The videos that players announce, the ad network's notices that finish them, and the claims that use them up.
/// A claim of a reward takes the oldest finished, unclaimed video of its source, or is refused with nothing changed.
namespace Zandrel::Service::AdWatches {

/// Announced videos are forgotten after this long.
constexpr int KeepSeconds = 10 * 60;
/// A forced video that the phone cannot play is waited out in the client's skip window this long.
constexpr int SkipWindowSeconds = 15;
constexpr auto ForcedSource = "VideoChoiceOption";

/// Opens a video of that source, in place of an unfinished one of the same source.
void Open(Call& call, const std::string& source, int bookId, int chapterId);
/// How many finished, unclaimed videos of that source there are.
int CountFinished(Call& call, const std::string& source);
/// Uses up `count` of them, or refuses.
void Claim(Call& call, const std::string& source, int count = 1);

/// The phone of that advertising id belongs to the account that signed in on it last.
void RememberPhone(Store& store, const std::string& gaid, int userId);
/// The key that the ad network signs its notices with, made on first use.
std::string NetworkKey(Store& store);

/// A number kept for the player under a name of this feature's own; 0 when never set.
int64_t Mark(Call& call, std::string_view name);
void SetMark(Call& call, std::string_view name, int64_t value);

} // namespace Zandrel::Service::AdWatches
