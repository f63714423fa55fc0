#pragma once

#include "standin/service/handlers/Handler.h"

/// The offers of one story's day pass: open for a day, at most three at once, and bought once.
namespace Zandrel::Service::PassOffers {

/// The story's offer is open and not bought.
bool IsOpen(const Call& call, std::string_view bigBookId);
void MarkBought(Call& call, std::string_view bigBookId);

} // namespace Zandrel::Service::PassOffers
