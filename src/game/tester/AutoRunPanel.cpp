/*
 * Lets a tester tick books and then opens them one after another. The rows write their ids into
 * the static AutoBooks, which the run uses as a queue: OnClickRun opens the first book, and
 * ContinueAtLobbyStart takes the next whenever the lobby starts after a finished one. Pause ends
 * the run by clearing the flag and the queue. This state is static because the lobby's start has
 * to reach it without a panel at hand. While the flag is set, the logger copies errors to its
 * file.
 */
#include "game/tester/AutoRunPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/tester/AutoPlayPanel.h"
#include "game/tester/DebugTools.h"

namespace Zandrel {
namespace {

/// The run opens every book at its first chapter, whatever was read before.
constexpr int FirstChapter = 1;

void CloseConsole() {
    if (DebugTools::instance) DebugTools::instance->OnClickCloseDebug();
}

/// Entries of a failing write are errors too: they are not written about again.
bool AboutTheLog(const std::string& message) {
    return Strings::Contains(message, AutoRunDebugLogger::Path());
}

} // namespace

REGISTER_COMPONENT(AutoRunPanel)
REGISTER_COMPONENT(AutoRunGrid)

void AutoRunPanel::OnCreated() {
    // The template stays hidden; OnActivated clones it and shows the clones.
    autoRunGrid->OwnNode().SetActive(false);
    // A run may already be under way when the panel is created.
    btnPause->SetActive(BooksAutoRunning);
    inputRunSearch->onChange.Add(this, &AutoRunPanel::OnInputfieldChanged);
    btnRun->onClick.Add(this, &AutoRunPanel::OnClickRun);
    btnPause->onClick.Add(this, &AutoRunPanel::OnClickPause);
    btnBack->onClick.Add(this, &AutoRunPanel::OnClickBack);
    // Made active, so that its parts exist for the binding; hidden until the command shows it.
    GetNode()->SetActive(false);
}

void AutoRunPanel::OnActivated() {
    // Removes the rows of the last activation. The template must not lie under objRunContent, as
    // all its children go.
    for (const Ref<Node>& child : objRunContent->Children())
        if (child) child->Destroy();
    autoRunGrids.clear();
    inputRunSearch->SetTextWithoutNotify("");
    for (const auto& [id, book] : BookData().m_dicOfficialBookList) {
        const Ref<Node> node = autoRunGrid->OwnNode().Clone(objRunContent);
        const Ref<AutoRunGrid> grid = node->Get<AutoRunGrid>();
        // Ticks the row from AutoBooks, so a choice made earlier shows again when the list is
        // rebuilt.
        grid->Init(id);
        autoRunGrids.Set(book->m_sName, grid);
        node->SetActive(true);
    }
}

void AutoRunPanel::OnDeactivated() {
    autoRunGrids.clear();
}

void AutoRunPanel::OnInputfieldChanged(const std::string& text) {
    // Both sides are lowered, so "dra" finds "Dragon". Hiding a row does not untick it.
    const std::string wanted = Strings::ToLower(text);
    for (const auto& [name, grid] : autoRunGrids)
        if (grid) grid->OwnNode().SetActive(Strings::Contains(Strings::ToLower(name), wanted));
}

void AutoRunPanel::OnClickRun() {
    if (AutoBooks.empty()) {
        OwnNode().SetActive(false);
        return CloseConsole();
    }
    BooksAutoRunning = true;
    if (DebugTools::instance) DebugTools::instance->AutoPlayPanel->OnPlayModeAllChanged();
    btnPause->SetActive(true);
    OwnNode().SetActive(false);
    CloseConsole();
    // Emptied before the first book opens, so the errors of that opening are kept and those of the
    // last run are gone.
    AutoRunDebugLogger::ClearLog();
    AutoRunDebugLogger::Init();
    // When none of the chosen books is left in the catalogue, Pause takes back the flag, the All
    // mode and the button set above.
    if (!EnterNextBook()) Pause();
}

bool AutoRunPanel::EnterNextBook() {
    while (!AutoBooks.empty()) {
        const int bookId = AutoBooks.front();
        // Taken off before the book opens, so a book is opened once per choice. With 7 and 9
        // queued and 7 gone from the catalogue, 7 is dropped, 9 opens and the queue is empty. The
        // run still counts as on until the next lobby start finds nothing left.
        AutoBooks.RemoveAt(0);
        // A book that has left the catalogue since it was chosen is passed over.
        const Shared<DataOfficialBook> book = BookData().GetBookDataById(bookId);
        if (!book) continue;
        LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, MakeShared<BookExposureData>("Debug", "", 0, bookId),
                                                           "", ETicketType::Normal, UserData().m_iIsTester == 1,
                                                           FirstChapter);
        return true;
    }
    return false;
}

bool AutoRunPanel::ContinueAtLobbyStart() {
    // A lobby start in the middle of a run without a finished book shows the lobby and leaves the
    // queue alone.
    if (!BooksAutoRunning || !Finished) return false;
    if (EnterNextBook()) return true;
    // Pause needs the panel for its button; without a console, just the static state is cleared.
    if (DebugTools::instance) {
        DebugTools::instance->AutoRunPanel->Pause();
    } else {
        BooksAutoRunning = false;
        AutoBooks.clear();
    }
    return false;
}

void AutoRunPanel::Pause() {
    BooksAutoRunning = false;
    if (DebugTools::instance) DebugTools::instance->AutoPlayPanel->OnPlayModeNormalChanged();
    AutoBooks.clear();
    btnPause->SetActive(false);
}

void AutoRunPanel::OnClickPause() {
    Pause();
    // The rows still show their old ticks here. The next activation rebuilds them from the emptied
    // list.
    OwnNode().SetActive(false);
    CloseConsole();
}

void AutoRunPanel::OnClickBack() {
    OwnNode().SetActive(false);
    if (DebugTools::instance) DebugTools::instance->ShowCommandPanel(false);
}

void ChosenBookRow::OnCreated() {
    toggle->onValueChanged.Add(this, &ChosenBookRow::OnToggleChanged);
    // The row's own button is optional. A tap goes through the toggle, so both ways of choosing
    // end in OnToggleChanged.
    if (const Ref<Button> row = OwnNode().Get<Button>()) row->onClick.Add(this, [this] { SetOn(!toggle->IsOn()); });
}

void ChosenBookRow::Init(int bookId) {
    m_iBookId = bookId;
    if (const Shared<DataOfficialBook> book = BookData().GetBookDataById(bookId))
        texName->SetLiteralText(book->m_sGlobalName);
    // Silent, because this reads the list; notifying would write to it.
    toggle->SetOnWithoutNotify(Chosen().Contains(bookId));
}

void ChosenBookRow::SetOn(bool on) {
    toggle->SetOn(on);
}

void ChosenBookRow::OnToggleChanged(bool on) {
    List<int>& chosen = Chosen();
    // The check keeps an id from entering twice, for instance when all rows are ticked at once.
    // Ids stand in the order ticked: 5, 3, then 5 off and on again gives 3, 5.
    if (on && !chosen.Contains(m_iBookId)) chosen.push_back(m_iBookId);
    if (!on) chosen.Remove(m_iBookId);
}

List<int>& AutoRunGrid::Chosen() const {
    return AutoRunPanel::AutoBooks;
}

std::string AutoRunDebugLogger::Path() {
    return Files::Join(Paths::Home(), "Log/Log.txt");
}

void AutoRunDebugLogger::ClearLog() {
    Files::WriteLater(Path(), "", {.sync = false});
}

void AutoRunDebugLogger::Init() {
    // Removing first keeps a single subscription over several runs; a second one would write each
    // error twice.
    Log::OnEntry().Remove(&AutoRunDebugLogger::OnEntry);
    Log::OnEntry().Add(&AutoRunDebugLogger::OnEntry);
}

void AutoRunDebugLogger::OnEntry(const LogEntry& entry) {
    LogError(entry.text, entry.stack, entry.level);
}

void AutoRunDebugLogger::LogError(const std::string& message, const std::string& stack, ELogLevel level) {
    if (level != ELogLevel::Error || !AutoRunPanel::BooksAutoRunning || AboutTheLog(message)) return;
    // The stack's lines are indented under the message: "m" with the stack "a\nb" becomes "m",
    // then "a" and "b" on lines of their own behind a tab.
    Files::AppendLater(Path(), Concat(message, "\n\t", Strings::Replace(stack, "\n", "\n\t"), "\r\n"), {.sync = false});
}

} // namespace Zandrel
