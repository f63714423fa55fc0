/*
 * Lets a window hold the story at a command and resume it once, and reveals the HUD's collection
 * button when there is something to list.
 */
#include "game/storywindows/collections/StoryCommandMark.h"

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/reader/state/ECollectType.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

void RevealCollectionButton(ECollectType type, bool hasEntries) {
    if (!hasEntries) return;
    const auto hud = UI::Get() ? UI::Get()->FindWindow<UIBookFloatingWindow>() : Ref<UIBookFloatingWindow>();
    if (hud && !hud->GetBtnHasShowState()) hud->SetBtnShowState(type, true);
}

void StoryCommandMark::Set() {
    const auto cmds = BookScriptCmdMgr::Current();
    // Without an interpreter the mark is still set; Release then clears it and continues nothing.
    m_set = !(cmds && cmds->IsGoingAndRun());
}

void StoryCommandMark::Release() {
    // The mark is cleared before Continue, so a second Release does nothing, and a mark set during
    // Continue survives.
    if (!std::exchange(m_set, false)) return;
    if (const auto cmds = BookScriptCmdMgr::Current()) cmds->Continue();
}

} // namespace Zandrel
