#include "game/interpreter/talk/LetterCmds.h"

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/storywindows/letters/UIBookLetterWindow.h"

namespace Zandrel {

namespace {

constexpr std::string_view LetterBook = "UIStoryLetterBookWindow";
constexpr float OpenSeconds = 2;
constexpr float ReadSeconds = 2;
constexpr float FoldSeconds = 1.5f;

} // namespace

std::string BookScriptCmd_LetterBg::Format() const {
    return Engine::Format("*Letter {0}", letterBg);
}

// The letter board

std::string BookScriptCmd_LetterContent::Format() const {
    return Engine::Format("letter {0}", letterContent);
}

void BookScriptCmd_LetterContent::InitCmdList() {
    Add<BookSubCmdShowWindow>(StoryWindow::Letter);
    AddWaitingComplete();
    if (!cmdMgr || !cmdMgr->IsNextLetterCmd()) Add<BookSubCmdHideWindow>(StoryWindow::Letter);
}

void BookScriptCmd_LetterContent::Begin() {
    BookScriptWaitingCmd::Begin();
    // The sheet alone: the folding letter under it would show the same words a second time.
    if (const auto board = Reading::Window<UIBookLetterWindow>()) board->AddContent(letterContent, "");
}

// The letter book

std::string BookScriptCmd_LetterFont::Format() const {
    return Engine::Format("*letter font {0}", fontName);
}

void BookScriptCmd_LetterFont::Begin() {
    if (const auto book = Reading::Window<UIStoryLetterBookWindow>()) book->SetFont(fontName);
}

void BookScriptCmd_LetterSpineOpen::InitCmdList() {
    Add<BookSubCmdWaitForSeconds>(OpenSeconds);
}

void BookScriptCmd_LetterSpineOpen::Begin() {
    BookScriptWaitingCmd::Begin();
    // Shown directly, so that the steps which hide the story's windows leave it alone.
    const auto book = UI::Get() ? UI::Get()->ShowWindow<UIStoryLetterBookWindow>() : Ref<UIStoryLetterBookWindow>();
    if (book) book->Open();
}

void BookScriptCmd_LetterSpineClose::InitCmdList() {
    AddWaitingComplete();
    Add<BookSubCmdWaitForSeconds>(ReadSeconds);
    Add<BookSubCmdLetterWindowClose>();
    Add<BookSubCmdWaitForSeconds>(FoldSeconds);
    Add<BookSubCmdHideWindow>(LetterBook);
}

void BookScriptCmd_LetterSpineClose::Begin() {
    BookScriptWaitingCmd::Begin();
    // The typing continues the story when it ends, unless a tap has already.
    if (const auto book = Reading::Window<UIStoryLetterBookWindow>()) book->ShowContent();
}

void BookSubCmdLetterWindowClose::Do() {
    if (const auto book = Reading::Window<UIStoryLetterBookWindow>()) book->Close();
}

} // namespace Zandrel
