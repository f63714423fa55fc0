#pragma once

#include "game/interpreter/ECmdType.h"
#include "game/reader/BookResListBuilder.h"

namespace Zandrel {

class BookScriptCmdMgr;

/// What one line of a chapter does. Frames own commands through `Shared`; whatever points back up holds a `Ref`.
///
/// Each time a command becomes current it gets `Begin`, then `Run` every frame until `isComplete`, then `End`.
/// Fast-forward calls `ImmediateDo` instead.
class BookScriptCmd : public Object, public std::enable_shared_from_this<BookScriptCmd> {
public:
    /// The command written back as a line of script. It hides `Engine::Format` in every command.
    virtual std::string Format() const;
    virtual ECmdType GetCmdType() const;
    virtual bool IsOptionCmd() const;
    /// True for a block in which the player chooses.
    virtual bool IsSwitchModule() const;
    virtual bool IsSwitchAvatarModule() const;
    /// Whether it counts towards `sectionRemainLine`. Old saves rely on every answer staying as it is.
    virtual bool IsSectionOffsetCmd() const;

    /// Keeps the command from completing.
    virtual void Hold();
    virtual void Begin();
    virtual void Run();
    virtual void End();
    /// True while it waits for the player's tap.
    virtual bool IsWaiting() const;

    /// This command or one inside it, by its `index`; empty when there is none.
    virtual Shared<BookScriptCmd> SearchCmd(int cmdIndex);
    /// Whether a fast-forward to `target` must replay this command.
    virtual bool IsImmediateDoNeeded(const Shared<BookScriptCmd>& target) const;
    /// The lasting effect, without any waiting.
    virtual void ImmediateDo();

    /// The files to download before the command runs. A kind answers one of the two.
    virtual std::optional<BookResListBuilder::Info> FetchResInfo();
    virtual List<BookResListBuilder::Info> FetchResInfos();
    /// Reports what the command names and the book lacks.
    virtual void CheckResExist();

    /// False during a fast-forward, when nothing may be sent or counted.
    bool IsNetMsgEnabled() const;
    void ShowLocalEditorHighlight();
    /// These write to the book log, with the book, the chapter and the line.
    void LogError(std::string_view message) const;
    void Log(std::string_view message) const;

    /// Set when the command's frame is loaded.
    Ref<BookScriptCmdMgr> cmdMgr;
    /// With `sectionRemainLine`, the place in the chapter as old saves name it.
    std::string sectionName;
    int sectionRemainLine = 0;
    /// Its number in the tree, depth first, which saves hold. 0 also for a command that stands in no frame.
    int index = 0;
    /// Unless 0, saved in place of `index` while this command is current.
    int saveIndex = 0;
    bool isComplete = false;
    /// The look-ahead has asked for its files.
    bool isDownloading = false;
    bool isRun = false;
    /// Random, to tell commands apart in logs.
    int debugID = 0;
    /// From 0, blank lines included.
    int lineNumber = 0;
    std::string lineContent;
    int chapterIndex = 0;
    /// What the compiler found wrong with the line.
    std::string errorMsg;

protected:
    /// A fast-forward to a command of these kinds does not replay this one.
    List<ECmdType> mExcludeCmdTypeList;
};

} // namespace Zandrel
