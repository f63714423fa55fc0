/*
 * Reads a book id and a chapter from two text fields and has BookHelperLogic open them, then runs
 * the close action and hides the panel.
 */
#include "game/tester/IntoBookPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Input.h"
#include "game/kernel/LogicMgr.h"
#include "game/reader/BookHelperLogic.h"

namespace Zandrel {
namespace {

constexpr auto FirstBook = "8", FirstChapter = "1";

} // namespace

REGISTER_COMPONENT(IntoBookPanel)

void IntoBookPanel::OnCreated() {
    bookInput->SetTextWithoutNotify(FirstBook);
    chapterInput->SetTextWithoutNotify(FirstChapter);
    btnIntoBook->onClick.Add(this, &IntoBookPanel::OnClick);
    btnCloseIntoBook->onClick.Add(this, &IntoBookPanel::OnClose);
}

void IntoBookPanel::OnClick() {
    const int bookId = Numbers::ParseInt(bookInput->Text()).value_or(0);
    const int chapter = Numbers::ParseInt(chapterInput->Text()).value_or(0);
    LogicMgr::Get()->m_BookHelperLogic->DebugIntoBook(bookId, chapter);
    // The action is optional: without one the panel still hides. It runs after the request, so the
    // book is asked for before the console closes.
    if (closeAction) closeAction();
    OnClose();
}

void IntoBookPanel::OnClose() {
    OwnNode().SetActive(false);
}

} // namespace Zandrel
