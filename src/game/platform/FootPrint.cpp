#include "game/platform/FootPrint.h"

namespace Zandrel {

void FootPrint::ReportFootPrintDelay(int recordId) {}

} // namespace Zandrel
