#pragma once

#include "standin/service/handlers/Handler.h"

/// Stories sold whole for diamonds while the buy-out activity runs (message 301), at the activity's rate.
namespace Zandrel::Service::WholeBookBuyOut {

/// Whether the player bought this chapter of the story with its whole book.
bool IsBought(const Call& call, const Book& book, int chapter);

} // namespace Zandrel::Service::WholeBookBuyOut
