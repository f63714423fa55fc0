/*
 * Checks that books' resource files are there, from a tool button down to one language edition's
 * scripts. DebugWindow fills the catalogue by asking for the book ranking, and its button
 * activates CheckResBooksWindow, which builds a ResBookGrid row for each book then in the
 * catalogue. Tapping a language in a row asks for that edition's chapters; the reply goes to the
 * window's CheckRes, which starts the check as a routine on the console. The row leaves the book's
 * name in the static BookName, where the check reads it.
 */
#include "game/tester/DebugWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/ResLoader.h"
#include "game/tester/DebugTools.h"
#include "game/tester/ScriptResources.h"

namespace Zandrel {

REGISTER_COMPONENT(DebugWindow)
REGISTER_COMPONENT(CheckResBooksWindow)
REGISTER_COMPONENT(ResBookGrid)

void DebugWindow::OnCreated() {
    Instance = this;
    buttonCheckRes->SetActive(false);
    btnCloseDebugWindow->onClick.Add(this, &DebugWindow::OnClickClose);
    // Made active, so that its parts exist for the binding; hidden until the console shows it.
    GetNode()->SetActive(false);
}

void DebugWindow::ShowDebugWindow() {
    AskAllBook();
    LoadButton("CheckRes", {this, &DebugWindow::OnClickResButton});
    m_made = true;
}

void DebugWindow::AskAllBook() {
    AskRankPage(1);
}

// One page at a time: the ranking is a locked request, so a page asked for while another is on its way goes nowhere.
void DebugWindow::AskRankPage(int page) {
    // The next page is asked for from inside the reply to this one: page 1 leads to page 2, and so
    // on until page 10, where the test against RankPages ends the chain after at most 200 books.
    HttpMsgReq::SendOfficalGetRankListReq(RankOrder, page, BooksAPage, {this, [this, page] {
                                                                            if (page < RankPages) AskRankPage(page + 1);
                                                                        }});
}

void DebugWindow::LoadButton(const std::string& name, Action<> action) {
    // The hidden button is only a pattern, so the copy has to be switched on once its handler and
    // text are set.
    const Ref<Node> node = buttonCheckRes->OwnNode().Clone(buttonFrame);
    node->SetLocalScale(1);
    node->Get<Button>()->onClick.Add(std::move(action));
    if (const Ref<Node> text = node->FindDescendant("Text")) text->Get<Label>()->SetLiteralText(name);
    node->SetActive(true);
}

void DebugWindow::OnClickResButton() {
    checkResBooksWindow->OwnNode().SetActive(true);
}

void DebugWindow::OnClickClose() {
    OwnNode().SetActive(false);
}

void CheckResBooksWindow::OnCreated() {
    resBookGrid->OwnNode().SetActive(false);
    mask->SetActive(false);
    inputResSearch->onChange.Add(this, &CheckResBooksWindow::OnValueChanged);
    btnCloseCheckRes->onClick.Add(this, &CheckResBooksWindow::OnClickClose);
    GetNode()->SetActive(false);
}

void CheckResBooksWindow::OnActivated() {
    // Rows are made afresh on every activation, so books that joined the catalogue since the last
    // one get a row too.
    for (const Ref<Node>& child : bookFrame->Children())
        if (child) child->Destroy();
    resButtons.clear();
    inputResSearch->SetTextWithoutNotify("");
    for (const auto& [id, book] : BookData().m_dicOfficialBookList) {
        const Ref<Node> node = resBookGrid->OwnNode().Clone(bookFrame);
        const Ref<ResBookGrid> row = node->Get<ResBookGrid>();
        node->SetActive(true);
        row->Init(this, id);
        resButtons.Set(book->m_sGlobalName, row);
    }
}

void CheckResBooksWindow::OnValueChanged(const std::string& text) {
    for (const auto& [name, row] : resButtons)
        if (row) row->OwnNode().SetActive(Strings::Contains(name, text));
}

void CheckResBooksWindow::OnClickClose() {
    OwnNode().SetActive(false);
}

void CheckResBooksWindow::LoadBookReader() {
    if (ScriptResources::WhileReading()) return Log::Error(ScriptResources::NotWhileReading);
    ResLoader::LoadBookReader();
}

// Both refusals come before the mask is raised, so a check that never starts cannot leave the
// window masked.
void CheckResBooksWindow::CheckRes(const GetChapterScriptListResDef& chapters) {
    if (ScriptResources::WhileReading()) return Log::Error(ScriptResources::NotWhileReading);
    if (!DebugTools::instance) return;
    mask->SetActive(true);
    // On the console's root, so that closing this window does not stop it.
    DebugTools::instance->StartRoutine(CheckChapters(chapters));
}

// The chapters are taken by value because the routine outlives the reply that lent them by
// reference.
Routine CheckResBooksWindow::CheckChapters(GetChapterScriptListResDef chapters) {
    Routine check = ScriptResources::CheckLocalRes(ResBookGrid::BookName, std::move(chapters));
    co_await check;
    // Reached also when the check gives up early, as on entering the reading scene, so the mask
    // comes down either way.
    if (mask) mask->SetActive(false);
}

void ResBookGrid::OnCreated() {
    languageGrid->SetActive(false);
    languageFrame->SetActive(false);
    buttonBook->onClick.Add(this, &ResBookGrid::OnClickCheckRes);
}

void ResBookGrid::Init(const Ref<CheckResBooksWindow>& window, int bookId) {
    m_window = window;
    m_iBookId = bookId;
    const Shared<DataOfficialBook> book = BookData().GetBookDataById(bookId);
    if (!book) return;
    textBook->SetLiteralText(book->m_sGlobalName);
    for (int i = 0; i < book->m_listOLBookIds.Count(); ++i) {
        // Editions and languages are matched by position. The language list may be the shorter
        // one, and an edition beyond its end counts as language 0.
        const int language = book->m_listOpenLanguages.HasIndex(i) ? book->m_listOpenLanguages[i] : 0;
        const Ref<Node> node = languageGrid->OwnNode().Clone(languageFrame);
        if (const Ref<Node> text = node->FindDescendant("Text"))
            text->Get<Label>()->SetLiteralText(std::string(EnumName(static_cast<ELanguageType>(language))));
        node->Get<Button>()->onClick.Add(this, [this, language] { OnClickLanguage(language); });
        node->SetActive(true);
    }
}

void ResBookGrid::OnClickCheckRes() {
    languageFrame->SetActive(!languageFrame->IsActiveSelf());
}

void ResBookGrid::OnClickLanguage(int language) {
    const Shared<DataOfficialBook> book = BookData().GetBookDataById(m_iBookId);
    if (!book) return;
    // Goes from language to position to edition: with languages {1, 3} and editions {50, 52}, a
    // tap on 3 finds index 1 and asks for 52. The index is tested against the editions because the
    // two lists can differ in length.
    const int index = book->m_listOpenLanguages.IndexOf(language);
    if (!book->m_listOLBookIds.HasIndex(index)) return;
    const int edition = book->m_listOLBookIds[index];
    BookName = book->m_sGlobalName;
    // The reply is bound to the window and not to this row, since rows are destroyed and rebuilt
    // whenever the window is activated again.
    const Ref<CheckResBooksWindow> window = m_window;
    const SentRequest sent = HttpMsgReq::SendGetChapterScriptListReq(
        edition, {window, [window](const GetChapterScriptListResDef& chapters) { window->CheckRes(chapters); }});
    sent.OnFailure({Owner::None(), [edition](std::optional<int> code) {
                        Log::Error("The chapters of edition {0} did not come (code {1})", edition, code.value_or(-1));
                    }});
    Log::Info("发送协议获取章节列表: {0}", edition);
}

} // namespace Zandrel
