#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Reports the steps of a new player's funnel.
// TODO(platform): idle.
class FootPrint : public SingletonObject<FootPrint> {
public:
    void ReportFootPrintDelay(int recordId);
};

} // namespace Zandrel
