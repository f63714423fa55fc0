/*
 * Builds the console's two lists of rows and runs what a chosen row stands for. The first list
 * comes from a fixed table and is made once; some of its commands clear and refill the second
 * list, whose rows call back with a text that the Enter methods parse. The jump tables are filled
 * from outside through the Add methods, after ClearIndexDic, and a jump hands the stored command
 * index to the reader's command manager. Jumps, reloads and the forced end ask CanActOnReader
 * first. Actions that lead back to the app, such as a jump or opening a book, close the console
 * through DebugTools.
 */
#include "game/tester/CommandPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/io/KeyValueStore.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/BookNetMgr.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/opening/ETicketType.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/shop/BillingController.h"
#include "game/shop/PayReOrderLogic.h"
#include "game/tester/AttributePanel.h"
#include "game/tester/AutoRunPanel.h"
#include "game/tester/AutoTestPanel.h"
#include "game/tester/DebugTools.h"
#include "game/tester/LanguageCheckPanel.h"
#include "game/tester/TreeViewPanel.h"

namespace Zandrel {
namespace {

// What the recommended list asks for, so that the catalogue learns the books.
constexpr int EnglishBookSupplement = 1, AnyTag = 0, RemindPreferred = 1, FirstPage = 1, BooksAsked = 30;

// The text goes into a row's name when the row is made, so a row shows the state of that moment.
// Flipping a switch closes the console, and choosing BillingTest again makes rows with the new
// state.
std::string StateText(bool on) {
    return on ? "已开启" : "关闭";
}

void CloseConsole() {
    if (DebugTools::instance) DebugTools::instance->OnClickCloseDebug();
}

// False as well when there is no scene starter, so callers need no null check of their own.
bool InDomain(EDomain domain) {
    const Ref<LevelStartor> scene = LevelStartor::Get();
    return scene && scene->domain == domain;
}

} // namespace

REGISTER_COMPONENT(CommandPanel)

void CommandPanel::OnCreated() {
    SingletonObject::OnCreated();
    // This row is a template: it stays hidden and is only cloned, which is why the code that
    // clones it switches each copy on.
    objCommandDefault->SetActive(false);
    panelCommmon->SetActive(false);
    btnCloseCommand->onClick.Add(this, &CommandPanel::OnClickBackCommandPanel);
    checkResBtn->onClick.Add(this, &CommandPanel::OnCheckResBtnClick);
    btnCheckResClose->onClick.Add(this, &CommandPanel::OnClickCheckResPanelClose);
    // The template for the lines of the result view, hidden for the same reason; OutputLog clones
    // it.
    textOutput->SetActive(false);
    checkResPanel->SetActive(false);
}

// A row without children or a resource check: the empty third member is the list of child names
// and the empty last one is the check's callback, both of which ShowBooks fills for a book.
ShowCommandTree CommandPanel::Entry(int id, std::string name, void (CommandPanel::*callBack)(const std::string&)) {
    return {id, std::move(name), {}, {this, callBack}, {}};
}

// Opens with only the first list in view. The second list's rows from an earlier visit are hidden
// here, not destroyed; that happens in ShowCommonPanel.
void CommandPanel::OnClickOpenCommandPanel() {
    if (!DebugTools::instance) return;
    DebugTools::instance->ShowCommandPanel(true);
    panelCommmon->SetActive(false);
    treeViewPanel->Show(false);
    InitCommandPanel();
}

void CommandPanel::OnClickBackCommandPanel() {
    if (DebugTools::instance) DebugTools::instance->ShowCommandPanel(false);
    panelCommmon->SetActive(false);
    treeViewPanel->Show(false);
}

void CommandPanel::InitCommandPanel() {
    // The list serves as the mark that the work is done. Without this check each opening would add
    // the rows again and subscribe the filter once more.
    if (!m_listCommandTree.empty()) return;
    const std::pair<std::string_view, void (CommandPanel::*)(const std::string&)> commands[] = {
        {"Delete User", &CommandPanel::CMD_DeletUser},
        {"Open Book", &CommandPanel::CMD_OpenBook},
        {"Jump Talk", &CommandPanel::CMD_JumpTalk},
        {"Jump Label", &CommandPanel::CMD_JumpLabel},
        {"Jump Choice", &CommandPanel::CMD_JumpChoise},
        {"Tree View", &CommandPanel::CMD_ShowTreeView},
        {"ReLoad", &CommandPanel::CMD_ReLoad},
        {"Complete", &CommandPanel::CMD_Complete},
        {"Attribute", &CommandPanel::CMD_Attribute},
        {"AutoRunBooks", &CommandPanel::CMD_AutoRunBooks},
        {"AutoTestScript", &CommandPanel::CMD_AutoTestBooks},
        {"DiskFullLog", &CommandPanel::CMD_OnDeskFullLog},
        {"BillingTest", &CommandPanel::CMD_OnBillingTest},
    };
    for (const auto& [name, command] : commands) {
        m_listCommandTree.push_back(Entry(0, std::string(name), command));
        const Ref<Node> row = objCommandDefault->OwnNode().Clone(objCommandContent);
        row->SetLocalScale(1);
        row->SetActive(true);
        m_listCommandTreeItem.push_back(row->Get<ShowCommandTreeItem>());
        m_listCommandTreeItem.back()->Init(m_listCommandTree.back(), false, false);
    }
    // The filter acts on the second list only, though it is hooked up here, where the code runs
    // once.
    inputField->onChange.Add(this, &CommandPanel::OnInputfieldChanged);
}

// Must come before the CreateCommonItem calls of a new list, or the rows would be added to those
// of the list before.
void CommandPanel::ShowCommonPanel() {
    for (const Ref<ShowCommandTreeItem>& row : m_listCommonTreeItem)
        if (row) row->OwnNode().Destroy();
    m_listCommonTreeItem.clear();
    m_listCommonTree.clear();
    panelCommmon->SetActive(true);
    // Emptied before the field's text changes: should that change run the filter, it finds no row
    // that has just been destroyed.
    showCommandTreeItems.clear();
    inputField->SetText("");
}

void CommandPanel::CreateCommonItem(const ShowCommandTree& entry, bool showCheckRes) {
    m_listCommonTree.push_back(entry);
    const Ref<Node> row = objCommandDefault->OwnNode().Clone(objCommonContent);
    row->SetLocalScale(1);
    row->SetActive(true);
    const Ref<ShowCommandTreeItem> item = row->Get<ShowCommandTreeItem>();
    item->Init(entry, showCheckRes, true);
    m_listCommonTreeItem.push_back(item);
    // The first row of a name keeps its place in the filter's table. When two books share a name,
    // both rows are shown, but the filter reaches only the first.
    showCommandTreeItems.TryAdd(entry.m_sBtnName, item);
}

// Both sides are lowered before comparing, so "jump" finds "Jump Talk". An empty text is part of
// any name and brings the rows back.
void CommandPanel::OnInputfieldChanged(const std::string& text) {
    const std::string wanted = Strings::ToLower(text);
    for (const auto& [name, row] : showCommandTreeItems)
        if (row) row->OwnNode().SetActive(Strings::Contains(Strings::ToLower(name), wanted));
}

// Once this returns true, the caller may use BookReaderMgr::Get() and its cmdMgr without checking
// for null. The answer holds for the moment only, so ask right before acting.
bool CommandPanel::CanActOnReader() {
    const Ref<BookReaderMgr> reader = BookReaderMgr::Get();
    if (!InDomain(EDomain::BookReader) || !reader || !reader->cmdMgr) {
        Log::Error(NotInGame);
        return false;
    }
    // The paid choice's reply calls back into the block that is running: it must find it there.
    if (reader->netMgr && reader->netMgr->IsChoicePending()) {
        Log::Error("A paid choice awaits the service's answer; try again once it has come.");
        return false;
    }
    return true;
}

// Empties the whole main store, not one user's entries, and then asks the loop to quit. The quit
// is a request, so the lines after it still run.
void CommandPanel::CMD_DeletUser(const std::string&) {
    Log::Error("CMD_DeletUser");
    KeyValueStore::Main().DeleteAll();
    Loop::RequestQuit();
    CloseConsole();
}

// Works in the lobby alone and returns silently elsewhere. The rows appear only when the reply has
// come; its own list is ignored, since ShowBooks reads the catalogue.
void CommandPanel::CMD_OpenBook(const std::string&) {
    if (!InDomain(EDomain::Lobby)) return;
    Log::Warning("CMD_OpenBook");
    HttpMsgReq::SendOfficalGetRecommendListReq(EnglishBookSupplement, AnyTag, RemindPreferred, FirstPage, BooksAsked,
                                               {this, [this](const List<Shared<DataOfficialBook>>&) { ShowBooks(); }});
}

void CommandPanel::ShowBooks() {
    ShowCommonPanel();
    for (const auto& [id, book] : BookData().m_dicOfficialBookList) {
        ShowCommandTree entry{
            id, book->m_sGlobalName, {}, {this, &CommandPanel::EnterBook}, {this, &CommandPanel::CheckDownloadBookRes}};
        // Chapters count from 1: a book of 3 gets the children "Chapter 1" to "Chapter 3".
        for (int chapter = 1; chapter <= book->m_iChapterCount; ++chapter)
            entry.m_listChildNames.push_back(Format("Chapter {0}", chapter));
        CreateCommonItem(entry, true);
    }
}

// "12|3" opens book 12 with chapter 3, while "12" alone passes chapter 0, as does a second part
// that is no number. An id that the catalogue does not know ends the call with nothing opened and
// the console still up.
void CommandPanel::EnterBook(const std::string& text) {
    if (text.empty()) return;
    const List<std::string> parts = Strings::Split(text, '|');
    const int bookId = Numbers::ParseInt(parts[0]).value_or(0);
    const int chapter = parts.Count() > 1 ? Numbers::ParseInt(parts[1]).value_or(0) : 0;
    const Shared<DataOfficialBook> book = BookData().GetBookDataById(bookId);
    if (!book) return;
    LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, MakeShared<BookExposureData>("Debug", "", 0, bookId), "",
                                                       ETicketType::Normal, UserData().m_iIsTester == 1, chapter);
    DebugTools::m_bToolsOpenBook = true;
    CloseConsole();
}

// Here a text that is no number ends the call, where EnterBook would go on with 0. The book is set
// before the panel is shown, because the resource check takes the book's name from
// DebugTools::mBook.
void CommandPanel::CheckDownloadBookRes(const std::string& text) {
    const std::optional<int> bookId = Numbers::ParseInt(text);
    if (!bookId) return;
    if (DebugTools::instance) DebugTools::instance->mBook = BookData().GetBookDataById(*bookId);
    languageCheckPanel->Show(*bookId);
}

// Serves the three jump commands: each table entry becomes a row with the key as its name and the
// command index as its id. A chapter with choices but no labels gives an empty label list, not a
// log line.
void CommandPanel::ShowJumps(const Dict<std::string, int>& table, void (CommandPanel::*enter)(const std::string&)) {
    // The choice table tells that a chapter has been compiled.
    if (m_dicOptionIndex.empty()) return Log::Error(NotInGame);
    if (!CanActOnReader()) return;
    ShowCommonPanel();
    for (const auto& [key, index] : table) CreateCommonItem(Entry(index, key, enter), false);
}

void CommandPanel::CMD_JumpTalk(const std::string&) {
    ShowJumps(m_dicTalkIndex, &CommandPanel::EnterTalk);
}

void CommandPanel::CMD_JumpLabel(const std::string&) {
    ShowJumps(m_dicLabelIndex, &CommandPanel::EnterLabel);
}

void CommandPanel::CMD_JumpChoise(const std::string&) {
    ShowJumps(m_dicOptionIndex, &CommandPanel::EnterOption);
}

// "57" and "57|2" both go to command 57; a text that does not start with a number does nothing.
void CommandPanel::Jump(const std::string& text) {
    const std::optional<int> index = Numbers::ParseInt(Strings::Split(text, '|').front());
    // The reader is asked again although ShowJumps did so: while the list stood open, the scene
    // may have changed or a paid choice may have begun.
    if (!index || !CanActOnReader()) return;
    BookReaderMgr::Get()->cmdMgr->ResetAndGoto(*index);
    CloseConsole();
}

void CommandPanel::EnterTalk(const std::string& text) {
    Jump(text);
}

void CommandPanel::EnterLabel(const std::string& text) {
    Jump(text);
}

void CommandPanel::EnterOption(const std::string& text) {
    Jump(text);
}

// Needs a reader but does not ask CanActOnReader, since showing the tree moves nothing in the
// chapter.
void CommandPanel::CMD_ShowTreeView(const std::string&) {
    if (!BookReaderMgr::Get()) return Log::Error(NotInGame);
    treeViewPanel->Show(true);
    // Reads the mark and clears it in one step, so the tree is built at its first showing and
    // afterwards only when SetTreeViewInit has marked it again.
    if (!std::exchange(isNeedInit_TreeView, false)) return;
    treeViewPanel->Init();
}

void CommandPanel::CMD_ReLoad(const std::string&) {
    if (!CanActOnReader()) return;
    BookReaderMgr::Get()->Replay();
    CloseConsole();
}

// Ends the chapter by force. Outside the reading scene the first test fails and nothing is logged;
// a missing reader or a pending paid choice is logged by CanActOnReader.
void CommandPanel::CMD_Complete(const std::string&) {
    if (!InDomain(EDomain::BookReader) || !CanActOnReader()) return;
    const Ref<BookReaderMgr> reader = BookReaderMgr::Get();
    // The command manager is stopped, emptied and rid of its windows before BookEnd, so that the
    // end does not start over a chapter that is still running.
    reader->cmdMgr->SetCanReading(false);
    reader->cmdMgr->ClearCMD();
    reader->cmdMgr->CloseAllWindow();
    // There may be no role manager or no current role; the end goes on without them.
    if (reader->roleMgr)
        if (const Ref<Actor> role = reader->roleMgr->curRole()) role->Hide(0);
    BookEnd();
    CloseConsole();
}

// Uses only LogicMgr, so it can be called without a panel. It checks nothing: the caller must know
// that a chapter is there to be ended.
void CommandPanel::BookEnd() {
    LogicMgr::Get()->m_LobbyBookInfoLogic->ReadEnd();
    LogicMgr::Get()->m_BookHelperLogic->HideAllPlotPointHeart();
}

// This panel and those of the next two commands belong to DebugTools. They are shown without
// closing the console.
void CommandPanel::CMD_Attribute(const std::string&) {
    if (DebugTools::instance) DebugTools::instance->AttributePanel->ShowAttributePanel();
}

void CommandPanel::CMD_AutoRunBooks(const std::string&) {
    if (DebugTools::instance) DebugTools::instance->AutoRunPanel->OwnNode().SetActive(true);
}

void CommandPanel::CMD_AutoTestBooks(const std::string&) {
    if (DebugTools::instance) DebugTools::instance->AutoTestPanel->OwnNode().SetActive(true);
}

// Writes this one log line and touches no disk.
void CommandPanel::CMD_OnDeskFullLog(const std::string&) {
    Log::Error("Disk full");
}

// Each row has its own callback, and these ignore their text, so the ids 0 to 2 do not decide
// which switch is flipped.
void CommandPanel::CMD_OnBillingTest(const std::string&) {
    ShowCommonPanel();
    const BillingClient& client = BillingController::Get()->Client();
    CreateCommonItem(Entry(0, Concat("停止自动开分 : ", StateText(client.GetNotAutoOpenScoreDebug())),
                           &CommandPanel::NoAutoOpenScore),
                     false);
    CreateCommonItem(
        Entry(1, Concat("停止自动消耗 : ", StateText(client.GetNotAutoConsumeDebug())), &CommandPanel::NoAutoConsume),
        false);
    CreateCommonItem(
        Entry(2, Concat("登陆不自动补单 : ", StateText(LogicMgr::Get()->m_PayReOrderLogic->closeAutoReOrder)),
              &CommandPanel::NoAutoReOrder),
        false);
}

void CommandPanel::NoAutoOpenScore(const std::string&) {
    BillingClient& client = BillingController::Get()->Client();
    client.SetNotAutoOpenScoreDebug(!client.GetNotAutoOpenScoreDebug());
    CloseConsole();
}

void CommandPanel::NoAutoConsume(const std::string&) {
    BillingClient& client = BillingController::Get()->Client();
    client.SetNotAutoConsumeDebug(!client.GetNotAutoConsumeDebug());
    CloseConsole();
}

void CommandPanel::NoAutoReOrder(const std::string&) {
    const Ref<PayReOrderLogic> reOrder = LogicMgr::Get()->m_PayReOrderLogic;
    reOrder->closeAutoReOrder = !reOrder->closeAutoReOrder;
    // The line above has already flipped the value, so the new state is what gets saved.
    ISavedPrefs::SetBool(ISavedPrefs::NoAutoReOrderDebug, reOrder->closeAutoReOrder, true);
    CloseConsole();
}

// Indices of an earlier chapter would lead to the wrong commands in the next one. Until the choice
// table is filled again, ShowJumps refuses all three lists.
void CommandPanel::ClearIndexDic() {
    m_dicOptionIndex.clear();
    m_dicTalkIndex.clear();
    m_dicLabelIndex.clear();
}

// The name alone is the key, so a name added twice keeps the later index.
void CommandPanel::AddOptionIndexDic(const std::string& name, int index) {
    m_dicOptionIndex.Set(name, index);
}

void CommandPanel::AddTalkIndexDic(const std::string& text, int index, int lineNumber) {
    m_dicTalkIndex.Set(Concat(lineNumber, text), index);
}

void CommandPanel::AddLabelIndexDic(const std::string& label, int index, int lineNumber) {
    m_dicLabelIndex.Set(Concat(lineNumber, label), index);
}

} // namespace Zandrel
