#pragma once

#include <unordered_set>

#include "game/playerdata/ELanguageType.h"
#include "game/reader/BookResListBuilder.h"
#include "game/tester/AutoRunPanel.h"

namespace Engine {
class Button;
class Input;
class Label;
class Slider;
class Toggle;
} // namespace Engine

namespace Zandrel {

class AutoTestGrid;
class DownloadFileInfo;
class ResDownloadList;
struct GetChapterScriptListResDef;

/// Tests every open edition of the chosen books: brings their configuration up to date, fetches each edition's
/// chapter scripts, compiles them and looks every file they need up in the content server's lists, fetching those
/// that are stale or missing here. Each error met meanwhile goes to a file of "CheckLog" named after the start.
class AutoTestPanel : public Component {
public:
    static inline List<int> AutoBooks;

    /// The folder of the tests' files: "CheckLog" in the home, beside the app's data.
    static std::string LogFolder();

    void OnInputfieldChanged(const std::string& text);
    /// Every row's tick follows the one that ticks them all.
    void OnToggleChanged(bool on);
    /// Starts a test of the chosen books; refused while one runs, or while a chapter is read.
    void OnClickRun();
    void OnClickPause();
    void OnClickBack();
    void OnFinishedBtnClick();
    /// Forgets the choice and puts auto-play back to Normal. A test under way goes on to its end.
    void Pause();
    /// The scripts of the edition under test.
    void OnChapterScriptReceived(const GetChapterScriptListResDef& chapters);

    bool IsTesting() const { return m_testing; }
    std::string LogFile() const;
    const Dict<std::string, Ref<AutoTestGrid>>& Grids() const { return autoTestGrids; }

    ELanguageType ECurLanguage = ELanguageType::EN;
    std::string CurBookName;
    int bookLanguageId = 0;
    int languageId = 0;
    /// The edition under test has files still to answer.
    bool CurRunning = false;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void LoadConfig(const List<int>& bookIds);
    void StartCheckBook();
    Routine CheckBookScript(List<int> bookIds);
    List<BookResListBuilder::Info> GetBookResList(int chapter, const std::string& script);
    void CheckDownloadAssets(const Dict<std::string, int>& files);
    void CheckOne(const std::string& name, int chapter);
    void OnFileDownloaded(const std::string& name, const Shared<DownloadFileInfo>& download);
    void OnCheckOneFinished(const std::string& name);
    void HandleLog(const LogEntry& entry);
    void WriteLog();

    Ref<Input> inputTestSearch;
    Ref<Toggle> allToggle;
    Ref<Node> objTestContent, progress;
    Ref<AutoTestGrid> autoTestGrid;
    Ref<Button> btnTestBack, btnTestRun, btnTestPause, finishedBtn;
    Ref<Slider> slider;
    Ref<Label> tips;
    FIELDS(AutoTestPanel, inputTestSearch, allToggle, objTestContent, progress, autoTestGrid, btnTestBack, btnTestRun,
           btnTestPause, finishedBtn, slider, tips)

    Dict<std::string, Ref<AutoTestGrid>> autoTestGrids;
    /// Every error line of the current test.
    std::string sb;
    /// When the current test started, "yyyy-MM-dd-HH-mm"; empty before the first.
    std::string LogName;
    int checkIndex = 0;
    int checkAllCount = 0;
    std::unordered_set<std::string> m_counted;
    bool m_testing = false;
    Shared<ResDownloadList> m_configBatch;
    DelayHandle m_write;
};

/// A book of the automatic test's list.
class AutoTestGrid : public ChosenBookRow {
    List<int>& Chosen() const override;
};

} // namespace Zandrel
