/*
 * Runs the tester's console: a single object that outlives scene changes and switches between a
 * small opening button and the full view. Once ShowDebug has subscribed it, log entries flow into
 * the log panel, where one can be shown in detail and copied, or the whole list exported. Other
 * tools are panels and windows that it merely shows. ResetForPlayer sets the shared test switches
 * back and hides the object.
 */
#include "game/tester/DebugTools.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/InputQueue.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/kernel/Constant.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/tester/AttributePanel.h"
#include "game/tester/AutoPlayPanel.h"
#include "game/tester/AutoRunPanel.h"
#include "game/tester/AutoTestPanel.h"
#include "game/tester/CommandPanel.h"
#include "game/tester/DebugWindow.h"
#include "game/tester/IntoBookPanel.h"
#include "game/tester/LogPanel.h"
#include "game/tester/UITestWindow.h"
#include "game/ui/UI.h"
#include "game/ui/WindowTemplates.h"
#include "game/widgets/scrolling/MyDrag.h"

namespace Zandrel {
namespace {

/// Above the layers of windows (1000 to 5000) and the loading covers (6000), below the shared dialogs (7000), so that
/// an alert that a tool raises can still be answered.
constexpr int ConsoleOrder = 6500;

} // namespace

REGISTER_COMPONENT(DebugTools)

void DebugTools::OnCreated() {
    // A second console destroys itself and leaves the first in charge; returning here keeps it
    // from taking over the instance or hooking up its buttons.
    if (instance && instance.Get() != this) return OwnNode().Destroy();
    instance = this;
    OwnNode().KeepAcrossScenes();
    OwnNode().SetLayerRecursively(Layers::Named(WindowTemplates::LayerName));
    const Ref<Canvas> canvas = OwnNode().GetOrAdd<Canvas>();
    canvas->SetSortingOrder(ConsoleOrder);
    // The UI may not exist yet; SetCanvasCamera can set the camera later.
    if (const Ref<UI> ui = UI::Get()) canvas->SetCamera(ui->uiCamera);
    mMyDrag = btnDebug->OwnNode().Get<MyDrag>();
    // The member has the same name as its class and hides it here, hence the qualified type.
    CommandPanel = OwnNode().Get<Zandrel::CommandPanel>();

    btnDebug->onClick.Add(this, &DebugTools::OnClickOpenDebug);
    btnClose->onClick.Add(this, &DebugTools::OnClickCloseDebug);
    btnCommand->onClick.Add(this, [this] { CommandPanel->OnClickOpenCommandPanel(); });
    btnClose_LogDetail->onClick.Add(this, &DebugTools::OnClickCloseDebug);
    btnBack_LogDetail->onClick.Add(this, &DebugTools::OnClickBackLogDetail);
    btnCopy->onClick.Add(this, &DebugTools::OnClickCopy);
    btnExport->onClick.Add(this, &DebugTools::OnExportLog);
    btnMediation->onClick.Add(this, &DebugTools::OnClickMediationTestSuite);
    btnRefresh->onClick.Add(this, &DebugTools::OnClickRefreshLobby);
    btnIntoBookPanel->onClick.Add(this, &DebugTools::OnClickIntoBookPanel);
    btnTestUI->onClick.Add(this, &DebugTools::OnClickTestUI);
    btnDebugWindow->onClick.Add(this, &DebugTools::OnClickDebugWindow);
}

void DebugTools::SetCanvasCamera(Ref<Camera> camera) {
    OwnNode().Get<Canvas>()->SetCamera(camera);
}

void DebugTools::ShowCommandPanel(bool shown) {
    panelCommand->SetActive(shown);
}

// The flag keeps a second call from subscribing again, which would put each entry into the log
// panel twice. It leaves the console folded, with only the opening button in view.
void DebugTools::ShowDebug() {
    if (!isShowDebug) Log::OnEntry().Add(this, &DebugTools::OnEntry);
    isShowDebug = true;
    OnClickCloseDebug();
}

void DebugTools::OnEntry(const LogEntry& entry) {
    // Other threads' lines come a frame late, out of their place among the main thread's.
    if (entry.mainThread) LogPanel->HandleLog(entry.text, entry.stack, ShowLog::TypeOf(entry.level));
}

// The switches are global and would outlast the hidden console, so they are set back one by one.
void DebugTools::ResetForPlayer() {
    AutoRunPanel->Pause();
    AutoPlayPanel->ResetToDefaults();
    // Leaving mode All also ends the routine that answers the award pop-ups, as its loop runs in
    // that mode alone.
    Constant::autoPlayType = EAutoPlay::Null;
    Constant::cheatMode = false;
    Constant::AdMode = true;
    Constant::loginMode = false;
    Constant::notLoadAdMode = false;
    Time::SetScale(1);
    OnClickCloseDebug();
    OwnNode().SetActive(false);
}

void DebugTools::OnClickOpenDebug() {
    // Letting go of the button after a drag can count as a click; without this check, moving it
    // would open the console.
    if (mMyDrag && mMyDrag->m_bIsDragging) return;
    panelCommand->SetActive(false);
    panelLogDetail->SetActive(false);
    Bg->SetActive(true);
    btnDebug->SetActive(false);
    LogPanel->ShowNewest();
    StartRoutine(FitAutoPlayCard());
}

Routine DebugTools::FitAutoPlayCard() {
    // The view has only just been switched on, so its sizes are read a frame later, when the
    // layout has had time to run.
    co_await NextFrame();
    // The card shares the room with the log by weight, which on a tall screen gives it more than its rows: a blank.
    const float content = AutoPlayPanel->OwnNode().Size().y;
    // Rows of 700 in a room of 600 are left to scroll; rows of 400 in the same room shrink it to
    // 400. On later openings the sizes already match and the routine ends here.
    if (autoPlayScroll->Size().y <= content) co_return;
    const Ref<LayoutItem> item = autoPlayScroll->GetOrAdd<LayoutItem>();
    // Without a share by weight the card keeps its preferred height, and the rest of the room is
    // free for the log.
    item->SetFlex(0);
    item->SetPreferredHeight(content);
}

// The background and the opening button are opposites: one is shown while the other is hidden.
// ShowDebug and ResetForPlayer use this as the resting state.
void DebugTools::OnClickCloseDebug() {
    panelLogDetail->SetActive(false);
    panelCommand->SetActive(false);
    Bg->SetActive(false);
    btnDebug->SetActive(true);
}

void DebugTools::ShowLogDetail(const ShowLog& entry) {
    panelLogDetail->SetActive(true);
    ShowLogDetaiPanel(entry);
}

// Literal, because a logged text may hold characters that would otherwise be read as markup.
void DebugTools::ShowLogDetaiPanel(const ShowLog& entry) {
    textLogMsgDetail->SetLiteralText(entry.message);
    textLogStackDetail->SetLiteralText(entry.stackTrace);
}

void DebugTools::OnClickBackLogDetail() {
    panelLogDetail->SetActive(false);
}

// Takes the texts from the detail view's labels, so it copies the entry shown last, with a line
// break between message and stack.
void DebugTools::OnClickCopy() {
    InputQueue::SetClipboard(Concat(textLogMsgDetail->Text(), '\n', textLogStackDetail->Text()));
}

std::string DebugTools::ExportText() {
    // The builder is a member and keeps its text between calls; uncleared, a second export would
    // repeat the first.
    builder.clear();
    builder += Concat("userId =", UserData().m_iUserID, " \n");
    builder += Concat("version =", BundleVersion, '\n');
    for (const ShowLog& entry : LogPanel->GetLogList()) {
        builder += Concat(entry.time, "  [ ", ShowLog::TypeName(entry.type), " ]\n");
        builder += Concat(entry.message, '\n', entry.stackTrace, '\n');
    }
    return builder;
}

// The write finishes after this method has returned, so the callback holds its own copy of the
// path. Only a failure is logged.
void DebugTools::OnExportLog() {
    const std::string path = Files::Join(Paths::Data(), ExportName);
    Files::WriteLater(path, ExportText(), {}, {this, [path](bool written) {
                                                   if (!written) Log::Error("Export log failed: {}", path);
                                               }});
}

void DebugTools::OnClickMediationTestSuite() {
    GoogleAdMobController::Get()->ShowMediationTestSuite();
}

void DebugTools::OnClickTestUI() {
    if (const Ref<UI> ui = UI::Get()) ui->ShowWindow<UITestWindow>();
    // The console is drawn above the windows and would cover the one just opened.
    OnClickCloseDebug();
}

void DebugTools::OnClickDebugWindow() {
    const Ref<DebugWindow> window = DebugWindow::Instance;
    if (!window) return;
    window->OwnNode().SetActive(true);
    // The buttons are made at the first showing; later ones find them in place.
    if (!window->HasButtons()) window->ShowDebugWindow();
}

void DebugTools::OnClickIntoBookPanel() {
    intoBookPanel->SetActive(true);
    // Set at each opening, so that the panel can fold the whole console through this callback.
    intoBookPanel->Get<IntoBookPanel>()->closeAction = {this, &DebugTools::OnClickCloseDebug};
}

// Only sends the request; the console stays open.
void DebugTools::OnClickRefreshLobby() {
    Log::Warning("#ERR# 刷新大厅");
    HttpMsgReq::SendGetLobbyInfoControlReq();
}

} // namespace Zandrel
