#include "game/kernel/LogCollection.h"

#include "game/net/HttpMsgReq.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/resources/FileSystemMgr.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {

namespace {

constexpr std::string_view DiagnosticPrefix = "#ERR#";
/// What a phone's graphics driver says whenever the app goes to the background.
constexpr std::string_view HarmlessDriverError =
    "[EGL] Unable to acquire context: EGL_BAD_NATIVE_WINDOW: A NativeWindowType argument does not refer to a valid "
    "native window.";
constexpr auto ReportModel = "Client";
constexpr int ReportLevel = 10;

} // namespace

void LogCollection::OnCreated() {
    PersistentSingleton::OnCreated();
    Log::OnEntry().Add(this, &LogCollection::HandleLog);
    UIWindow::OnHideCB.Add(this, &LogCollection::OnWindowHidden);
}

void LogCollection::HandleLog(const LogEntry& entry) {
    if (entry.text == HarmlessDriverError) return;
    if (entry.level >= ELogLevel::Error && !entry.text.starts_with(DiagnosticPrefix))
        Report(entry.text + "\n" + entry.stack);
    if (!diskFull && Strings::Contains(entry.text, "Disk full")) diskFull = AskAboutFullDisk();
}

void LogCollection::Report(const std::string& text) {
    if (!SimpleMsgDispatchCenter::Get() || !DataCenter::Get() || !logErrorList.insert(text).second) return;
    HttpMsgReq::SendClientErrorReq(text, ReportModel, "", "", ReportLevel);
}

bool LogCollection::AskAboutFullDisk() {
    if (!Dialogs::Alert("^text_disk_full", {this, &LogCollection::OnDiskFullConfirm},
                        {this, &LogCollection::OnDiskFullCancel}))
        return false;
    m_question = UI::Get()->GetWindow<UIAlertWindow>();
    m_questionNumber = m_question->QuestionsAsked();
    return true;
}

bool LogCollection::IsAskingAboutFullDisk() const {
    return diskFull && m_question && m_question->QuestionsAsked() == m_questionNumber && m_question->IsVisible();
}

void LogCollection::OnWindowHidden(Ref<UIWindow> window) {
    if (diskFull && m_question && window == m_question && m_question->QuestionsAsked() != m_questionNumber)
        diskFull = AskAboutFullDisk();
}

void LogCollection::AskAgainIfUnanswered() {
    if (diskFull && !m_question) diskFull = AskAboutFullDisk();
}

void LogCollection::OnDiskFullConfirm() {
    if (const Ref<FileSystemMgr> roots = FileSystemMgr::Get())
        for (const Ref<FileSystem>& root :
             {roots->assetFileSystem(), roots->diskFileSystem(), roots->staticFileSystem()})
            root->RemoveAllRes();
    LoginLogic::Get()->Reload();
    diskFull = false;
}

void LogCollection::OnDiskFullCancel() {
    Loop::RequestQuit();
    diskFull = false;
}

} // namespace Zandrel
