#pragma once

#include "game/interpreter/ECmdType.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

class BookScriptCmd;
class BookScriptCmd_RoleTalk;
class BookScriptCmd_SwitchModule;
class BookScriptCmdFrame;
class UIBookPhoneTalkWindow;
class UIBookPhoneTextWindow;

/// Runs a compiled chapter, one command at a time and at most one a frame, and keeps the reader's place in it.
/// See docs/interpreter.md.
class BookScriptCmdMgr : public Component {
public:
    using Windows = List<Ref<UIWindow>>;

    /// The one of the open book; empty when there is none.
    static Ref<BookScriptCmdMgr> Current();

    // The chapter

    /// Compiles the text and stands before its first command.
    void LoadChapterScript(const std::string& script, int chapterIndex);
    /// Forgets the chapter and destroys the reading scene's windows.
    void Reset();
    /// While false nothing runs.
    void SetCanReading(bool canRead);
    bool CanRead() const;
    /// Enters a frame at its start. The current one goes on when that has run out.
    void LoadFrame(const Shared<BookScriptCmdFrame>& frame);
    /// Leaves the stack and the frame's cursor alone.
    void SetCurFrame(const Shared<BookScriptCmdFrame>& frame);
    /// Drops the current command and the frames that enclose the current one.
    void ClearCMD();

    // The player

    /// A tap. It stays pending until a wait takes it; a choice block takes it and goes on waiting.
    void Continue();
    bool IsContinued() const;
    void UseContinue();
    /// Whether the current command waits for a tap or a pick.
    bool IsWaiting() const;
    /// Goes on at a label of this or an enclosing frame. At a choice block it is the pick. "End" is `GotoEnd`.
    void Goto(const std::string& flag);
    /// Picks that letter at the current choice block, and enters its branch if it has one.
    void SelectOption(const std::string& flag);
    /// Ends the chapter at once.
    void GotoEnd();

    // Looking around. "Next" is the next command of the current frame that takes time.

    /// Empty between two commands.
    Shared<BookScriptCmd> GetCurCmd() const;
    /// The command tree being read, and the flat list of the compile it was built from.
    const Shared<BookScriptCmdFrame>& RootFrame() const { return m_rootFrame; }
    const Shared<BookScriptCmdFrame>& InitialFrame() const { return mInitFrame; }
    bool IsCurCmdSwitchModule() const;
    /// The line that leads into the choice now shown.
    Shared<BookScriptCmd> optionTypeCmd() const;
    void SetOptionTypeCmd(const Shared<BookScriptCmd>& cmd);
    /// By `index`, in the current frame and below it.
    Shared<BookScriptCmd> SearchCmd(int index) const;
    Shared<BookScriptCmd_RoleTalk> GetLastTalkCmd() const;
    /// The name of the coming block, or the coming one with a price.
    std::string GetNextOption() const;
    std::string GetNextPayOption() const;
    /// These two also make the block save `beforeCmd` as its place.
    bool IsNextSelectBranchCmd(const BookScriptCmd& beforeCmd) const;
    bool IsNextSelectAvatarBranchCmd(const BookScriptCmd& beforeCmd) const;
    bool IsNextRoleTalkCmd() const;
    bool IsNextLetterCmd() const;
    bool IsNextModelCmd() const;
    ECmdType GetNextCmdTpye() const;
    /// Of the whole chapter.
    List<Shared<BookScriptCmd>> GetDramaBeginList() const;

    // The windows that commands have opened, oldest first

    void AddWindow(const Ref<UIWindow>& window);
    void RemoveWindow(const Ref<UIWindow>& window);
    const Windows& GetOpenedWindowList() const;
    void CloseAllWindow();
    /// Destroys every window of the scene.
    void RemoveAllWindow();
    /// With `isSave` the kinds are those to keep, else those to hide.
    void BookSubCmdHideWindowSpecial(const List<UIWindow::EWindowType>& kinds, bool isSave);
    /// The ones that it would hide.
    Windows SelectWindows(const List<UIWindow::EWindowType>& kinds, bool isSave) const;

    // The limited gift, which is offered some lines after the first paid choice

    void PassPayChoice(const BookScriptCmd& cmd);
    void TriggerGiftNewIce(const BookScriptCmd& cmd);

    // Progress

    /// Makes the command current, and records it as the place to save.
    void SetCurCmd(const Shared<BookScriptCmd>& cmd);
    /// After a role's or the narrator's line has begun: saves on the device, and now and then at the service.
    void AutoSaveProgress();

    // Fast-forward: replays what lasts of the commands before a target, within the call, and begins the target

    /// Resumes at a saved index. `onArrived` is called before the target begins, to bring the saved state back.
    /// With an index that the chapter lacks, it is read from the top.
    void SetCurCmdIndex(int startIndex, const Action<>& onArrived = {});
    /// A tester's jump.
    void ResetAndGoto(int index);
    void GotoCmdAndRun(int index, const Action<>& onArrived = {});
    bool IsGoingAndRun() const;
    /// The position in the current frame of the current command, or of the block that holds it; -2 when not there.
    int FindCurCmdIndex() const;
    /// The index of the command that an old save names; 0 when there is none.
    int GetCurCmdIndexByParyName(const std::string& sectionName, int remainLine) const;
    int CheckCurCmdIndexInSwitchModule(const BookScriptCmd_SwitchModule& block, const std::string& sectionName,
                                       int remainLine) const;

    /// Makes the next command that takes time begin by hiding the windows.
    bool pushCloseAllWindow = false;
    /// The open chat, which sets and clears this itself, and the open call.
    Ref<UIBookPhoneTextWindow> curTextWindow;
    Ref<UIBookPhoneTalkWindow> curPhoneWindow;
    /// A fast-forward has ended in a close-up, whose window has not shown yet.
    bool curCloseUpWindow = false;
    /// The screen is blacked out by a "*" line.
    bool bIsOpenCloseCamera = false;
    /// 1 inside a plot point.
    int inPlotPoint = 0;

private:
    void OnFrame() override;

    bool ReturnToOuterFrame();
    void FinishCurCmd();
    /// False when the current command is a block that has had its pick.
    bool TakePick();
    void ReportPosition(const Shared<BookScriptCmd>& cmd) const;
    Shared<BookScriptCmd> FindTarget(int index);
    bool WalkTo(const Shared<BookScriptCmd>& target);
    void Replay(const Shared<BookScriptCmd>& cmd, const Shared<BookScriptCmd>& target);
    void StandOn(const Shared<BookScriptCmd>& target);

    /// Every command of the chapter in script order, and the top of its tree.
    Shared<BookScriptCmdFrame> mInitFrame;
    Shared<BookScriptCmdFrame> m_rootFrame;
    List<Shared<BookScriptCmdFrame>> mFrameStack;
    Shared<BookScriptCmdFrame> mCurFrame;
    Shared<BookScriptCmd> mCurCmd;
    /// Lines since the last save at the service.
    int stepCount = 0;
    bool bCanRead = true;
    bool mIsGoingAndRun = false;
    int iPassedPayChoiceLineNumber = -1;
    int mChapterIndex = -1;
    Shared<BookScriptCmd> mOptionTypeCmd;
    /// Of a fast-forward: where it goes, and the last command that it has passed.
    int indexTarget = -1;
    int tempOldindex = 0;
    bool mIsContinued = false;
    Windows mOpenedWindows;
};

} // namespace Zandrel
