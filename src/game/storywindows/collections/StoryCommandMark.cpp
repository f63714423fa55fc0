#include "game/storywindows/collections/StoryCommandMark.h"

#include "game/interpreter/BookScriptCmdMgr.h"

namespace Zandrel {

void StoryCommandMark::Set() {
    const auto cmds = BookScriptCmdMgr::Current();
    m_set = !(cmds && cmds->IsGoingAndRun());
}

void StoryCommandMark::Release() {
    if (!std::exchange(m_set, false)) return;
    if (const auto cmds = BookScriptCmdMgr::Current()) cmds->Continue();
}

} // namespace Zandrel
