#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class BookScriptCmd;

/// Runs a compiled chapter.
// TODO(interpreter): idle.
class BookScriptCmdMgr : public Component {
public:
    void LoadChapterScript(const std::string& script, int chapterIndex) {}
    void Reset() {}
    void SetCanReading(bool canRead) {}
    void SetCurCmdIndex(int startIndex, const Action<>& onArrived = {}) {}
    std::string GetNextPayOption() const { return {}; }
    int GetCurCmdIndexByParyName(const std::string& sectionName, int remainLine) const { return 0; }
    /// True during a fast-forward.
    bool IsGoingAndRun() const { return false; }
    /// Notes the first paid choice that the player reaches.
    void PassPayChoice(const BookScriptCmd& cmd) {}
};

} // namespace Zandrel
