#include "game/platform/FootPrint.h"

namespace Zandrel {

void FootPrint::ReportFootPrintDelay(int recordId) {}

void FootPrint::EndReportChapterFootPrint() {}

} // namespace Zandrel
