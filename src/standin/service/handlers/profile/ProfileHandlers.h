#pragma once

#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {

/// Counts the first login of a UTC day, and tells the level, the profile and the achievements as the login's
/// reply carries them.
void DescribeProfile(Call& call, UserInfoResDef& reply);

} // namespace Zandrel::Service
