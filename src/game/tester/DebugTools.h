#pragma once

#include "game/tester/ShowLog.h"

namespace Engine {
class Button;
class Camera;
class Canvas;
class Label;
} // namespace Engine

namespace Zandrel {

class AttributePanel;
class AutoPlayPanel;
class AutoRunPanel;
class AutoTestPanel;
class CommandPanel;
class DataOfficialBook;
class LogPanel;
class MyDrag;

/// The tester's console: a floating button over every screen that opens a panel of tools. One is made for the run,
/// by the first user information that marks the account as a tester, and every panel reaches the others through
/// `instance`. Closed, it shows the button alone; a panel that has done its work closes it so the game can be seen.
class DebugTools : public Component {
public:
    /// The console of the run; empty until the first is made.
    static inline Ref<DebugTools> instance;
    /// The console opened the current book. The reader's start clears it.
    static inline bool m_bToolsOpenBook = false;
    static constexpr std::string_view TemplatePath = "Blueprint/UI/DebugLog";
    /// Where the exported log goes, in the persistent data folder.
    static constexpr std::string_view ExportName = "log.txt";
    static constexpr std::string_view BundleVersion = "V3.1.2.0";

    /// Attaches the log once, and shows the console closed.
    void ShowDebug();
    /// For the user information of an account that is no tester: puts every tester switch back as a player has it,
    /// closes the console and hides it. Its log goes on.
    void ResetForPlayer();

    void OnClickOpenDebug();
    void OnClickCloseDebug();
    void ShowLogDetail(const ShowLog& entry);
    void ShowLogDetaiPanel(const ShowLog& entry);
    void OnClickBackLogDetail();
    /// The detail's message, a line break and its stack trace, to the clipboard.
    void OnClickCopy();
    /// Replaces the exported log with what the log panel holds.
    void OnExportLog();
    /// The text that `OnExportLog` writes.
    std::string ExportText();
    void OnClickMediationTestSuite();
    void OnClickRefreshLobby();
    /// Shows the into-book panel, which closes the console once it has asked for the book.
    void OnClickIntoBookPanel();
    /// Shows the test window, and closes the console, which stands above every window.
    void OnClickTestUI();
    /// Shows the window of resource tools, making its button the first time.
    void OnClickDebugWindow();

    /// Shows or hides the command panel's node.
    void ShowCommandPanel(bool shown);
    /// Draws the console with the scene's windows, above every layer of them.
    void SetCanvasCamera(Ref<Camera> camera);

    bool isShowDebug = false;
    /// The book under the resource check.
    Shared<DataOfficialBook> mBook;
    Ref<Zandrel::LogPanel> LogPanel;
    Ref<Zandrel::AutoPlayPanel> AutoPlayPanel;
    Ref<Zandrel::AttributePanel> AttributePanel;
    Ref<Zandrel::AutoRunPanel> AutoRunPanel;
    Ref<Zandrel::AutoTestPanel> AutoTestPanel;
    /// On the console's root, so that its routines go on while its node is hidden.
    Ref<Zandrel::CommandPanel> CommandPanel;

private:
    void OnCreated() override;
    void OnEntry(const LogEntry& entry);
    /// Once laid out, ends a card taller than what it holds at its content, and gives the rest to the log.
    Routine FitAutoPlayCard();

    Ref<Node> Bg, panelLog, panelCommand, panelLogDetail, intoBookPanel, autoPlayScroll;
    Ref<Button> btnCommand, btnClose, btnDebug, btnBack_LogDetail, btnClose_LogDetail, btnCopy, btnExport, btnMediation,
        btnRefresh, btnIntoBookPanel, btnTestUI, btnDebugWindow;
    Ref<Label> textLogMsgDetail, textLogStackDetail;
    FIELDS(DebugTools, Bg, LogPanel, AutoPlayPanel, AttributePanel, panelLog, panelCommand, panelLogDetail,
           intoBookPanel, btnCommand, btnClose, btnDebug, btnBack_LogDetail, btnClose_LogDetail, btnCopy, btnExport,
           btnMediation, btnRefresh, btnIntoBookPanel, textLogMsgDetail, textLogStackDetail, btnTestUI, AutoRunPanel,
           AutoTestPanel, btnDebugWindow, autoPlayScroll)

    /// The drag on the floating button.
    Ref<MyDrag> mMyDrag;
    std::string builder;
};

} // namespace Zandrel
