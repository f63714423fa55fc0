/*
 * Lets a tester pick one language edition of a book and sends its chapter scripts to the console's
 * command panel for checking. Show activates the panel, which builds a CheckLanguageGrid for each
 * edition. A tap there looks the book up, downloads its configuration files as a batch, and asks
 * for the edition's chapters when the batch ends. The panel closes as soon as that request is
 * sent, and the reply reaches the command panel through DebugTools::instance.
 */
#include "game/tester/LanguageCheckPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/lists/FileSystemInfo.h"
#include "game/tester/CommandPanel.h"
#include "game/tester/DebugTools.h"

namespace Zandrel {

REGISTER_COMPONENT(CheckLanguageGrid)
REGISTER_COMPONENT(LanguageCheckPanel)

void CheckLanguageGrid::OnCreated() {
    button->onClick.Add(this, &CheckLanguageGrid::OnClickButton);
}

void CheckLanguageGrid::Init(const Ref<LanguageCheckPanel>& panel, ELanguageType language, int book, int languageBook) {
    m_panel = panel;
    LanguageType = language;
    bookId = book;
    languageBookId = languageBook;
    Text->SetLiteralText(std::string(EnumName(language)));
}

void CheckLanguageGrid::OnClickButton() {
    dataOfficialBook = BookData().GetBookDataById(bookId);
    LoadConfig();
}

// A file whose download fails still ends, so the scripts are asked for once every file has ended.
void CheckLanguageGrid::LoadConfig() {
    FileInfoList files;
    if (dataOfficialBook) FileSystemMgr::Get()->CollectBookRes(dataOfficialBook->m_sGlobalName, "config", files);
    // Kept in a member so that the batch lives on after this call, while its files are still
    // coming.
    m_configBatch = MakeShared<ResDownloadList>();
    for (const Shared<FileSystemInfo>& file : files) m_configBatch->AddFile(file->fileName);
    m_configBatch->DownloadStart({this, &CheckLanguageGrid::SendGetChapter});
}

void CheckLanguageGrid::SendGetChapter() {
    // The reply goes to a static method and so depends on neither this button nor the panel, which
    // is closed below before the chapters arrive.
    const SentRequest sent =
        HttpMsgReq::SendGetChapterScriptListReq(languageBookId, {&LanguageCheckPanel::OnChapterScripts});
    sent.OnFailure({Owner::None(), [edition = languageBookId](std::optional<int> code) {
                        Log::Error("The chapters of edition {0} did not come (code {1})", edition, code.value_or(-1));
                    }});
    Log::Info("发送协议获取章节列表: {0}", languageBookId);
    if (m_panel) m_panel->OnClickClose();
}

void LanguageCheckPanel::OnCreated() {
    btnClose->onClick.Add(this, &LanguageCheckPanel::OnClickClose);
    checkLanguageGrid->OwnNode().SetActive(false);
    // Made active, so that its parts exist for the binding; hidden until a book asks for it.
    GetNode()->SetActive(false);
}

void LanguageCheckPanel::Show(int book) {
    // Stored before the node is switched on, because OnActivated reads it. Switching off first
    // makes a panel that is already open build its buttons again for the new book.
    bookId = book;
    // Becoming active builds the buttons.
    GetNode()->SetActive(false);
    GetNode()->SetActive(true);
}

void LanguageCheckPanel::OnClickClose() {
    GetNode()->SetActive(false);
}

void LanguageCheckPanel::OnActivated() {
    for (const Ref<CheckLanguageGrid>& grid : m_grids)
        if (grid) grid->OwnNode().Destroy();
    m_grids.clear();
    // Id 0 means that no book has been asked for yet; an activation then only clears the old
    // buttons.
    const Shared<DataOfficialBook> book = bookId ? BookData().GetBookDataById(bookId) : nullptr;
    if (!book) return;
    for (int i = 0; i < book->m_listOLBookIds.Count(); ++i) {
        const Ref<Node> node = checkLanguageGrid->OwnNode().Clone(gridFrame);
        node->SetActive(true);
        const Ref<CheckLanguageGrid> grid = node->Get<CheckLanguageGrid>();
        // The lists pair up by position: with editions {21, 22} and languages {4}, edition 22 has
        // no partner and gets language 0.
        const int language = i < book->m_listOpenLanguages.Count() ? book->m_listOpenLanguages[i] : 0;
        grid->Init(this, static_cast<ELanguageType>(language), bookId, book->m_listOLBookIds[i]);
        m_grids.push_back(grid);
    }
}

void LanguageCheckPanel::OnChapterScripts(const GetChapterScriptListResDef& res) {
    if (DebugTools::instance) DebugTools::instance->CommandPanel->CheckDownloadRes(res);
}

} // namespace Zandrel
