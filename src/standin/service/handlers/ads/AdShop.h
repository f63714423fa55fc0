#pragma once

#include "standin/service/handlers/Handler.h"

/// The shops' free videos.
namespace Zandrel::Service::AdShop {

/// A completed chapter raises the diamond video's reward, as a watched one does.
void CountChapter(Call& call);

} // namespace Zandrel::Service::AdShop
