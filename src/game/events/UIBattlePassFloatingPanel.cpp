/*
 * Draws the battle pass float from the state held in BattlePassLogic: a slider for the experience,
 * a skeleton clip for the mood, and a box that comes and goes. Showing the box sets the pass's
 * paragraph count, and the frame update hides it when that count stands at zero. RefreshState
 * chooses slider and clip at the start, after a story choice and from the pass window's callback.
 */
#include "game/events/UIBattlePassFloatingPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/images/Panel.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/config/Config.h"
#include "game/config/activities/ConfigBattlePass.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/battlepass/UIBattlePassWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/storywindows/letters/UIBookLetterWindow.h"
#include "game/storywindows/letters/UIBookRoleNameWindow.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// The first clip loops while a reward waits, the second plays once when experience arrives, and
// the third loops the rest of the time.
constexpr auto CanGet = "idle3";
constexpr auto Purchase = "idle2";
constexpr auto Idle = "idle";

// Null when there is no logic manager, so each caller tests the result first.
Ref<BattlePassLogic> Pass() {
    return LogicMgr::Get() ? LogicMgr::Get()->m_BattlePassLogic : Ref<BattlePassLogic>();
}

template <class Window>
bool Covers() {
    const auto window = UI::Get()->FindVisibleWindow<Window>();
    return bool(window);
}

} // namespace

REGISTER_COMPONENT(UIBattlePassFloatingPanel)

void UIBattlePassFloatingPanel::OnCreated() {
    UIFloatPanel::OnCreated();
    ShowBox();
    if (const auto pass = Pass()) pass->onSelectBookOption.Add(this, [this] { RefreshState(true); });
}

void UIBattlePassFloatingPanel::OnStarted() {
    UIFloatPanel::OnStarted();
    RefreshState(false);
    // While the hold is on, the end of the purchase clip leaves the paragraph count alone. The
    // frame update releases it when the count is zero.
    if (const auto pass = Pass()) pass->m_bHoldBox = true;
}

void UIBattlePassFloatingPanel::SetBoxShown(bool shown) {
    m_boxShown = shown;
    ApplyLook();
}

void UIBattlePassFloatingPanel::ApplyLook() {
    // The panel itself is the tap and the frame: while the box is gone or a letter or a phone is over the story, it
    // lets the taps through to them.
    const bool visible = m_boxShown && shieldFrame->IsActiveSelf();
    button->SetActive(visible);
    if (const auto look = OwnNode().Get<Group>()) look->SetAlpha(visible ? 1 : 0);
    if (const auto tap = OwnNode().Get<Button>()) tap->SetEnabled(visible);
    if (const auto frame = OwnNode().Get<Panel>()) frame->SetTakesTouches(visible);
}

void UIBattlePassFloatingPanel::ShowBox() {
    SetBoxShown(true);
    if (const auto pass = Pass()) pass->m_iParagraph = ShownParagraphs;
}

void UIBattlePassFloatingPanel::OnFrame() {
    const auto pass = Pass();
    if (!pass || !UI::Get()) return;
    // This comes before the reward test on purpose of order: with the count at zero and a reward
    // waiting, the box is hidden and, in the same frame, shown again with the count back at 5.
    if (pass->m_iParagraph == 0) {
        if (m_boxShown) SetBoxShown(false);
        pass->m_bHoldBox = false;
    }
    if (pass->HaveRewards() && !m_boxShown) ShowBox();
    const bool shield = !Covers<UIBookPhoneTalkWindow>() && !Covers<UIBookPhoneTextWindow>() &&
                        !Covers<UIBookLetterWindow>() && !Covers<UIBookRoleNameWindow>();
    // The look is applied again only when the cover over the story changes, not on each frame.
    if (shieldFrame->IsActiveSelf() == shield) return;
    shieldFrame->SetActive(shield);
    ApplyLook();
}

void UIBattlePassFloatingPanel::Play(const std::string& animation) {
    if (!skeletonGraphic->HasSkeleton()) return;
    const auto playing = skeletonGraphic->Tracks().Current(0);
    // A clip that is already playing is left to run, so that repeated refreshes do not throw it
    // back to its first frame.
    if (playing && playing->animation && playing->animation->name == animation) return;
    skeletonGraphic->Play(animation, true, 0);
}

void UIBattlePassFloatingPanel::RefreshState(bool added) {
    const auto pass = Pass();
    if (!pass) return;
    if (pass->HaveRewards()) {
        slider->SetValueWithoutNotify(slider->MaxValue());
        return Play(CanGet);
    }
    if (const auto next = Config::Get()->battle_pass->Find(pass->GetTargetLevel() + 1)) {
        // With 200 experience needed and 50 gathered the bar is a quarter full. The lower limit of
        // 1 keeps the range from being empty when the row asks for none.
        slider->SetRange(0, float(std::max(1, next->exp)));
        slider->SetValueWithoutNotify(float(pass->GetNowLevelExp()));
    } else {
        // No further level in the table: the bar stands full.
        slider->SetRange(0, 1);
        slider->SetValueWithoutNotify(1);
    }
    if (!added) return Play(Idle);
    ShowBox();
    if (!skeletonGraphic->HasSkeleton()) return;
    // Looks the pass up again, because this runs when the clip ends. Without the hold it zeroes
    // the paragraph count, so the next frame hides the box unless a reward waits.
    const auto settle = [this] {
        const auto current = Pass();
        if (current && !current->m_bHoldBox) current->m_iParagraph = 0;
        RefreshState(false);
    };
    // A skeleton without the clip plays nothing, and the box settles at once.
    const auto entry = skeletonGraphic->Play(Purchase, false, 0);
    if (!entry) return settle();
    entry->OnComplete.Add(this, settle);
}

void UIBattlePassFloatingPanel::OnClickButton() {
    const auto window = UI::Get()->GetWindow<UIBattlePassWindow>();
    window->callBack = {this, [this] { RefreshState(false); }};
    window->Show();
}

} // namespace Zandrel
