#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
class TextAnimation;
} // namespace Engine

namespace Zandrel {

/// The letter sheet. Each letter line of the script adds a paragraph that types itself out; a run of letter lines
/// stays on one sheet, which is emptied when it hides. A preface line may sign its paragraph.
///
/// A letter command calls `AddContent` when it begins, shows the sheet (the first showing waits for the first
/// paragraph to type), waits for a tap and hides the sheet unless the next command is another letter line.
class UIBookLetterWindow : public UIWindow {
public:
    void AddContent(const std::string& content, const std::string& authorName);
    /// The sheet's own close control: it ends the story's wait, if the story waits.
    void OnClickClose() override;
    void Show() override;
    void Hide() override;

    void PlayShowAnimation() override;
    bool IsShowAnimationPlaying() override;
    void PlayHideAnimation() override;
    bool IsHideAnimationPlaying() override;

    int ParagraphCount() const;

private:
    void OnTyped(const std::string& slot);

    Ref<Label> text, textName;
    Ref<Node> Content;
    FIELDS(UIBookLetterWindow, text, textName, Content)

    Ref<TextAnimation> textAnim;
    bool mIsShowAnimationPlaying = true;
    bool mIsHideAnimationPlaying = true;
};

/// The animated letter: it unfolds, types its text in the chosen font, and folds again.
///
/// The open command shows it and calls `Open`; the font command `SetFont`; the close command calls `ShowContent`,
/// waits for a tap or for the typing to end (which continues the story by itself, unless a tap already has), then
/// `Close` and hides it.
class UIStoryLetterBookWindow : public UIWindow {
public:
    enum class EState { Idle, Open, Close };

    void Open();
    void Close();
    void AppendContent(const std::string& msg);
    void ShowContent();
    void SetFont(const std::string& fontName);
    EState PendingState() const { return mState; }
    std::string Text() const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Label> textMsg;
    Ref<Node> letterPaper;
    FIELDS(UIStoryLetterBookWindow, textMsg, letterPaper)

    Ref<TextAnimation> textAnim;
    EState mState = EState::Idle;
    int mCount = 0;
    /// The command that was waiting when the typing began.
    const void* m_waitingCmd = nullptr;
};

} // namespace Zandrel
