#pragma once

#include "standin/service/handlers/Handler.h"

/// The player's user layer, which decides the ad rules, reaches the client in the user information and, once it has
/// changed, in the head of the next reply.
namespace Zandrel::Service::LayerTags {

/// Gives the reply with the layer in its head when the client has not been told it yet.
std::string Tell(Call& call, int msgType, const std::string& reply);

} // namespace Zandrel::Service::LayerTags
