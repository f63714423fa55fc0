#include "game/tester/AwardPopups.h"

#include "engine/canvas/controls/Button.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LevelStartor.h"
#include "game/social/feedback/UIGradeWindow.h"
#include "game/storywindows/ending/UIBookEndingCongratulationWindow.h"
#include "game/storywindows/ending/UIBookEndingRewardWindow.h"
#include "game/tester/DebugTools.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel::AwardPopups {
namespace {

/// As long as a line waits in mode All before it goes on.
constexpr float AutoPlayDelay = 0.3f;

RoutineHandle s_answering;

bool InReadingScene() {
    const Ref<LevelStartor> scene = LevelStartor::Get();
    return scene && scene->domain == EDomain::BookReader;
}

/// Does what a tap on the top window would, when it is one of the award pop-ups and its button takes taps.
bool Answered(const Ref<UIWindow>& top) {
    if (!top || !InReadingScene()) return false;
    if (const Ref<UIBookEndingRewardWindow> offer = top.As<UIBookEndingRewardWindow>()) {
        offer->OnClickClose();
        return true;
    }
    // The rating question, which a chapter's end may raise, is put off: it would hold the run for good, and a run
    // rates nothing on the tester's behalf.
    if (const Ref<UIGradeWindow> rating = top.As<UIGradeWindow>()) {
        rating->OnClickCancel();
        return true;
    }
    if (!top.As<UIBookEndingCongratulationWindow>() && !top.As<UICongratulationsWindow>()) return false;
    const Ref<Node> node = top->OwnNode().FindDescendant("btnClaim");
    const Ref<Button> claim = node ? node->Get<Button>() : Ref<Button>();
    if (!claim || !claim->IsActiveAndEnabled() || !claim->IsInteractable()) return false;
    claim->onClick();
    return true;
}

Routine Answer() {
    Ref<UIWindow> waiting;
    float since = 0;
    while (Constant::autoPlayType == EAutoPlay::All) {
        const Ref<UIWindow> top = UI::Get()->FindTopWindow();
        if (top != waiting) {
            waiting = top;
            since = Time::Now();
        }
        if (Time::Now() - since > AutoPlayDelay && Answered(top)) waiting = {};
        co_await NextFrame();
    }
}

} // namespace

void AnswerWhileAllPlays() {
    if (DebugTools::instance && !s_answering.IsRunning()) s_answering = DebugTools::instance->StartRoutine(Answer());
}

} // namespace Zandrel::AwardPopups
