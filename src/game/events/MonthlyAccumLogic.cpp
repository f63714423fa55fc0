#include "game/events/MonthlyAccumLogic.h"

namespace Zandrel {

void MonthlyAccumLogic::Init(const Shared<MonthlyAccum>& progress, const Shared<MonthlyAccumConfig>& config) {}

} // namespace Zandrel
