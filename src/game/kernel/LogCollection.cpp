/*
 * Takes in every log entry and does two things with it: errors go to the service, and a full disk
 * raises a question in the shared alert window. `diskFull` says that the question is still open,
 * while the window handle and the question number tell whether the window still shows it. When
 * another question replaces it, or its scene goes away, it is asked again. An answer clears
 * `diskFull`, and then the game reloads or quits.
 */
#include "game/kernel/LogCollection.h"

#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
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

struct FullDiskQuestion {
    std::string_view title, message, confirm;
};

/// The question's own words, for a table of texts that is not there or lacks them: a full disk may be what kept it
/// from being installed.
const Dict<ELanguageType, FullDiskQuestion> FullDiskQuestions = {
    {ELanguageType::EN,
     {"Notice", "Your storage is full. Clear the downloaded stories and restart? Your progress is kept.", "Confirm"}},
    {ELanguageType::SP,
     {"Aviso", "El almacenamiento está lleno. ¿Borrar las historias descargadas y reiniciar? Tu progreso se conserva.",
      "Confirmar"}},
    {ELanguageType::FR,
     {"Information",
      "Votre espace de stockage est plein. Effacer les histoires téléchargées et redémarrer ? Votre progression est "
      "conservée.",
      "Confirmer"}},
    {ELanguageType::GE,
     {"Hinweis",
      "Dein Speicher ist voll. Heruntergeladene Geschichten löschen und neu starten? Dein Fortschritt bleibt erhalten.",
      "Bestätigen"}},
    {ELanguageType::PO,
     {"Aviso", "O armazenamento está cheio. Apagar as histórias baixadas e reiniciar? Seu progresso será mantido.",
      "Confirmar"}},
    {ELanguageType::RU,
     {"Внимание", "Память заполнена. Удалить загруженные истории и перезапустить игру? Ваш прогресс сохранится.",
      "Подтвердить"}},
    {ELanguageType::ID,
     {"Pemberitahuan", "Penyimpanan penuh. Hapus cerita yang diunduh dan mulai ulang? Kemajuanmu tetap tersimpan.",
      "Konfirmasi"}},
};

// The result refers into `FullDiskQuestions`, which lasts for the run. English must stay in that
// table, because it serves both a missing `DataCenter` and a language without an entry.
const FullDiskQuestion& OwnWordsInUse() {
    const Ref<DataCenter> data = DataCenter::Get();
    const ELanguageType language = data ? data->m_dataCenterUser->m_curLanguage.value() : ELanguageType::EN;
    const FullDiskQuestion* question = FullDiskQuestions.Find(language);
    return question ? *question : *FullDiskQuestions.Find(ELanguageType::EN);
}

// An empty text counts as missing, as does a `Config` that is not there yet.
std::string TextOr(std::string_view key, std::string_view ownWords) {
    std::string text = Config::Get() ? Text(key) : "";
    return text.empty() ? std::string(ownWords) : text;
}

} // namespace

void LogCollection::OnCreated() {
    PersistentSingleton::OnCreated();
    Log::OnEntry().Add(this, &LogCollection::HandleLog);
    UIWindow::OnHideCB.Add(this, &LogCollection::OnWindowHidden);
}

void LogCollection::HandleLog(const LogEntry& entry) {
    // Only an exact match is dropped; the same message with more text around it is handled like
    // any other.
    if (entry.text == HarmlessDriverError) return;
    // The stack is part of what makes a report distinct, so one message raised from two places is
    // sent twice.
    if (entry.level >= ELogLevel::Error && !entry.text.starts_with(DiagnosticPrefix))
        Report(entry.text + "\n" + entry.stack);
    // Looks at entries of every level, also those with the diagnostic prefix: "#ERR#Disk full" is
    // not reported but does raise the question. If it could not be asked, `diskFull` stays false
    // and the next such entry tries again.
    if (!diskFull && Strings::Contains(entry.text, "Disk full")) diskFull = AskAboutFullDisk();
}

void LogCollection::Report(const std::string& text) {
    // The insertion comes last on purpose: an error logged before the managers exist is not marked
    // as reported, so it can still be sent when it occurs again.
    if (!SimpleMsgDispatchCenter::Get() || !DataCenter::Get() || !logErrorList.insert(text).second) return;
    HttpMsgReq::SendClientErrorReq(text, ReportModel, "", "", ReportLevel);
}

bool LogCollection::AskAboutFullDisk() {
    if (!UI::Get()) return false;
    const Ref<UIAlertWindow> question = UI::Get()->GetWindow<UIAlertWindow>();
    if (!question) return false;
    const FullDiskQuestion& words = OwnWordsInUse();
    question->ShowWindow2(TextOr("^text_tips_title", words.title), TextOr("^text_disk_full", words.message),
                          TextOr("^text_switch_function", words.confirm), {this, &LogCollection::OnDiskFullConfirm},
                          {this, &LogCollection::OnDiskFullCancel});
    m_question = question;
    // Read after `ShowWindow2`, so that it is the number of this question and not of the one
    // before.
    m_questionNumber = m_question->QuestionsAsked();
    return true;
}

bool LogCollection::IsAskingAboutFullDisk() const {
    // The window is shared, so being visible is not enough. If this question was number 4 and the
    // window has since asked number 5, the answer is no.
    return diskFull && m_question && m_question->QuestionsAsked() == m_questionNumber && m_question->IsVisible();
}

// Acts only if the number has moved on, meaning that the window closed on someone else's question.
// Closing on this question itself does not ask it again. If asking fails, `diskFull` drops to
// false and a new log entry is needed.
void LogCollection::OnWindowHidden(Ref<UIWindow> window) {
    if (diskFull && m_question && window == m_question && m_question->QuestionsAsked() != m_questionNumber)
        diskFull = AskAboutFullDisk();
}

void LogCollection::AskAgainIfUnanswered() {
    // The handle is empty once the window has gone with its scene. While the window lives,
    // `OnWindowHidden` takes care of asking again.
    if (diskFull && !m_question) diskFull = AskAboutFullDisk();
}

void LogCollection::OnDiskFullConfirm() {
    // Without a `FileSystemMgr` nothing is deleted, but the game still reloads.
    if (const Ref<FileSystemMgr> roots = FileSystemMgr::Get())
        for (const Ref<FileSystem>& root :
             {roots->assetFileSystem(), roots->diskFileSystem(), roots->staticFileSystem()})
            root->RemoveAllRes();
    // Answered before the start begins again, which would otherwise ask once more.
    diskFull = false;
    LoginLogic::Get()->Reload();
}

void LogCollection::OnDiskFullCancel() {
    Loop::RequestQuit();
    // Counts as answered, so no later scene start brings the question back.
    diskFull = false;
}

} // namespace Zandrel
