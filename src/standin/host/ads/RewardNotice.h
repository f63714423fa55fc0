#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel::StandIn {

/// The network's word to the game's service that a viewer earned a reward: signed with the key that the service
/// shares with the network, naming the phone's advertising id and a notice id of its own.
namespace RewardNotice {

/// Where the service takes notices, beside its message path.
constexpr auto Path = "/ads/reward";
constexpr int Attempts = 3;

/// The signature of a notice's fields under that key.
std::string Sign(std::string_view key, std::string_view noticeId, std::string_view gaid, int64_t time);
/// Posts a notice, again after a failure, and calls `done` once it was taken or the last attempt failed.
void Send(const std::string& gaid, Action<> done);

} // namespace RewardNotice

} // namespace Zandrel::StandIn
