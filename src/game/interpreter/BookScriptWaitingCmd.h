#pragma once

#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookSubCmd.h"

namespace Zandrel {

/// A command made of steps that take time, run one after another, each for as many frames as it needs. The command
/// completes in the frame in which its last step finishes. See docs/interpreter.md.
///
/// A kind lists its steps in `InitCmdList`, which every `Begin` calls on a fresh list:
///
///     void BookScriptCmd_Message::InitCmdList() {
///         AddClear();
///         Add<BookSubCmdShowWindow>(StoryWindow::Message);
///         Add<BookSubCmdWaitForSeconds>(2.0f);
///         Add<BookSubCmdHideWindow>(StoryWindow::Message);
///     }
class BookScriptWaitingCmd : public BookScriptCmd {
public:
    bool IsSectionOffsetCmd() const override;
    void Hold() override;
    /// Builds the steps afresh: the hide-all step first when the interpreter asked for one, then the kind's own.
    void Begin() override;
    void Run() override;
    /// True while the current step waits for a tap.
    bool IsWaiting() const override;
    /// Builds the steps, and does what lasts of each of them in order. Nothing is begun, run or completed.
    void ImmediateDo() override;

    const List<Shared<BookSubCmd>>& GetSubCmds() const { return subCmds; }
    Shared<BookSubCmd> GetCurSubCmd() const { return curSubCmd; }

protected:
    /// Appends the kind's steps with `Add` and the builders below. Ask the queries about what comes next here.
    virtual void InitCmdList();

    /// Appends a step made of those arguments.
    template <class Step, class... Args>
    Shared<Step> Add(Args&&... args) {
        Shared<Step> step = MakeShared<Step>(std::forward<Args>(args)...);
        AppendStep(step);
        return step;
    }
    void AppendStep(const Shared<BookSubCmd>& step);
    /// A wait for the player's tap.
    void AddWaitingComplete();
    /// Shows the window, waits for the tap that closes it, then hides it.
    void AddWindowUntilTap(std::string_view windowName);
    /// Hides the windows that commands opened, then takes the actor off the stage.
    void AddClear();
    void AddClearActor();
    /// The same for an actor that a choice of clothes shows: it fades as it goes.
    void AddAvatarClearActor();
    /// Begins the next step, or completes the command when there is none.
    void NextCmd();

    List<Shared<BookSubCmd>> subCmds;
    int curSubCmdIndex = 0;
    Shared<BookSubCmd> curSubCmd;

private:
    /// A step that throws counts as finished, so a fault costs the step and not the chapter.
    static void Attempt(BookSubCmd& step, void (BookSubCmd::*operation)());
};

} // namespace Zandrel
