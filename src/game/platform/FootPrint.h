#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Reports the steps of a new player's funnel.
// TODO(platform): idle.
class FootPrint : public SingletonObject<FootPrint> {
public:
    void EndReportChapterFootPrint();
    void ReportFootPrintDelay(int recordId);

    /// Stands for the player until there is an account.
    std::string m_sToken;
};

} // namespace Zandrel
