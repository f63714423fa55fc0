#pragma once

#include "game/interpreter/BookScriptCmd.h"

namespace Zandrel {

class BookScriptCmd_DramaFlag;
class BookScriptCmd_RoleTalk;
class BookScriptCmd_SwitchModule;

/// The commands of one level of a chapter, with a cursor: the top level, or one branch of a choice block.
///
/// While a command is current the cursor stands just past it, so the queries about what is next start behind it.
class BookScriptCmdFrame {
public:
    /// Takes no more stack however deep the blocks in it are nested.
    ~BookScriptCmdFrame();

    /// The command at the cursor, which moves on; empty at the end.
    Shared<BookScriptCmd> PopCmd();
    /// The first position of a label in this frame itself, whatever its case and the blanks around it; -1 when there
    /// is none. It takes constant time: the labels are indexed at the first search and as commands are appended.
    int FindFlagIndex(std::string_view flag) const;
    /// By `index`, here and in all branches below.
    Shared<BookScriptCmd> SearchCmd(int index) const;

    Shared<BookScriptCmd> GetNextWaitingCmd() const;
    // These look at the next waiting command. The first two also make that block save `beforeCmd` as its place.
    bool IsNextSelectBranchCmd(const BookScriptCmd& beforeCmd) const;
    bool IsNextSelectAvatarBranchCmd(const BookScriptCmd& beforeCmd) const;
    bool IsNextRoleTalkCmd() const;
    bool IsNextLetterCmd() const;
    bool IsNextModelCmd() const;
    ECmdType GetNextCmdType() const;

    /// The command after the one at the cursor.
    Shared<BookScriptCmd> GetNextCmd() const;
    /// The latest line of a role, the current command included.
    Shared<BookScriptCmd_RoleTalk> GetLastTalkingCmd() const;
    /// The name of the first block, or the first with a price, from `cmd` on; empty when there is none.
    std::string GetNextOption(const Shared<BookScriptCmd>& cmd) const;
    std::string GetNextPayOption(const Shared<BookScriptCmd>& cmd) const;
    /// The commands ahead whose files have not been asked for yet. It marks them.
    List<Shared<BookScriptCmd>> GetCmdList();
    /// Empty unless the world parameter "show_drama" is on.
    List<Shared<BookScriptCmd>> GetDramaBeginList() const;
    const List<Shared<BookScriptCmd_DramaFlag>>& GetDramaCmdList() const;

    /// Makes a command, without putting it in the list.
    template <class T>
    Shared<T> AddCmd() const {
        return MakeShared<T>();
    }
    void AddDramaFlag(const Shared<BookScriptCmd_DramaFlag>& flag);
    /// Closes a list that is not empty with an end command, unless it has one there.
    void AddEndCmd();

    // For tools. They do nothing when the command is not in the list; the first two renumber the lines behind it.
    void InsertCmd(const Shared<BookScriptCmd>& curCmd, const Shared<BookScriptCmd>& newCmd);
    void RemoveCmd(const Shared<BookScriptCmd>& cmd);
    void ReplaceCmd(const Shared<BookScriptCmd>& oldCmd, const Shared<BookScriptCmd>& newCmd);

    /// Appending keeps the labels' index right; any other change goes through the three operations above.
    List<Shared<BookScriptCmd>> cmdList;
    int curCmdIndex = 0;
    /// Filled only in the flat list of a chapter.
    List<Shared<BookScriptCmd_DramaFlag>> dramaFlags;

private:
    bool AnnounceNext(bool (BookScriptCmd::*isOfKind)() const, const BookScriptCmd& beforeCmd) const;
    std::string NameOfBlockFrom(const Shared<BookScriptCmd>& cmd, bool mustBePaid) const;
    void ShiftLineNumbers(int from, int by);
    /// Brings the labels' index up to the end of `cmdList`, from scratch when the list has shrunk.
    void IndexFlags() const;
    void ForgetFlags() const;

    /// The first position of each label, by its name trimmed and folded; it covers the first `m_indexedCount`.
    mutable Dict<std::string, int> m_flagPositions;
    mutable int m_indexedCount = 0;
};

} // namespace Zandrel
