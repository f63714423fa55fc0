#include "game/activities/popups/SlapFaceJoin.h"

#include "game/activities/jumps/JumpLogic.h"
#include "game/net/NetPrompts.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

namespace {
/// What the analytics call the announcements; both pop-ups send it.
constexpr int SlapFaceClickType = 2;
} // namespace

void SlapFaceJoin::Join(const SlapFaceData& data, Action<> onJumped, Action<> onBack) {
    if (data.jump.empty() || data.jump == "0") return;
    const auto parsed = JumpLogic::Parse(data.jump);
    const auto router = JumpLogic::GetInstance();
    if (!parsed || !router) return;
    const Ref<UI> ui = UI::Get();
    const int shown = ui ? ui->ShownCount() : 0;
    if (router->Jump(parsed->type, parsed->param, parsed->extraParam, onJumped, onBack)) {
        // A jump that opened no window and waits for no answer leaves nothing to come back from: the player is back
        // at once, so that the greeting goes on rather than waiting for a window that never closes.
        const bool openedNothing = ui && ui->ShownCount() == shown && !NetPrompts::IsWaiting();
        onJumped();
        if (openedNothing) {
            router->ClearResume();
            onBack();
        }
    } else {
        Dialogs::AlertTitled("^text_tips_title", "^text_cant_jump");
    }
    TATools::SendClickSlapFace(data.bgImg, SlapFaceClickType, data.jump);
}

} // namespace Zandrel
