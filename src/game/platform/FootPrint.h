#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The main steps of the funnel from the first start to the first chapter. 10 to 16 are the resource roots.
enum class EFootPrint {
    step_1 = 1,       ///< the boot has begun
    step_10 = 10,     ///< the first resource root exists
    step_20 = 20,     ///< all of them do
    step_30 = 30,     ///< the boot's dependencies are here
    step_40 = 40,     ///< unused
    step_50 = 50,     ///< the notices have arrived
    step_400 = 400,   ///< the login starts
    step_450 = 450,   ///< it has failed for good
    step_600 = 600,   ///< the user information is asked for
    step_650 = 650,   ///< it was refused
    step_700 = 700,   ///< it has arrived
    step_900 = 900,   ///< the last step before the lobby
    step_909 = 909,   ///< the guide is shown
    step_910 = 910,   ///< its question is answered
    step_911 = 911,   ///< it enters a book
    step_940 = 940,   ///< the choice of a first book is skipped
    step_950 = 950,   ///< a book is started from the lobby
    step_990 = 990,   ///< its first chapter is loaded
    step_1000 = 1000, ///< the reading scene is ready
};

/// Reports how far a device gets through the funnel, once for each version of the app, and how far a reader gets in a
/// marked stretch of a chapter. Of a burst of rises only the last is sent.
class FootPrint : public SingletonObject<FootPrint> {
public:
    void Init();
    /// A step that is not above the highest so far is dropped.
    void ReportFootPrintDelay(int recordId);
    void ReportFootPrintDelay(EFootPrint step);

    /// Opens a stretch in which the command at `cmdIndex` stands for the node `startId`.
    void InitReportChapterFootPrint(int bookId, int chapterId, int cmdIndex, int startId);
    void EndReportChapterFootPrint();
    void ReportChapterFootPrintDelay(int node);

    bool m_bUseFootPrint = true;
    /// Stands for the player until there is an account.
    std::string m_sToken;
    /// Whether a stretch is open.
    bool m_bChapterFootPrint = false;
    int m_iChapterCmdIndex = 0;
    int m_iChapterStartId = 0;

private:
    static constexpr float m_fReportDelay = 0.3f;
    static constexpr float m_fChapterReportDelay = 5;

    void CreateToken();
    void CheckVersion();
    void ReportFootPrint();
    void ReportChapterFootPrint();

    int m_iLastStep = 0;
    int m_iLastChapterStep = 0;
    int m_iBookId = 0;
    int m_iChapterId = 0;
    DelayHandle m_report;
    DelayHandle m_chapterReport;
};

} // namespace Zandrel
