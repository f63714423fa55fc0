/*
 * Shows a reward as a short-lived label: the prefab is cloned onto the topmost canvas, filled from
 * the award string, raised, faded and destroyed. An award with no usable entry makes no label and
 * returns an empty reference.
 */
#include "game/storywindows/tasks/UIHideOptionRewardPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/util/UtilString.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

const Vec2 LabelOffset{300, 50};

} // namespace

REGISTER_COMPONENT(UIHideOptionReward)
REGISTER_COMPONENT(UIHideOptionRewardPanel)

List<int> UIHideOptionRewardPanel::FirstAwardEntry(std::string_view awardStr) {
    // Entries with fewer than two numbers are passed over: "5|7,20" gives {7, 20}. With no usable
    // entry the list is empty, which both callers test before reading the amount.
    const List<List<int>> entries = UtilString::SplitStrToIntArr2(awardStr);
    for (const List<int>& entry : entries)
        if (entry.Count() >= 2) return {entry[0], entry[1]};
    return {};
}

void UIHideOptionReward::InitShow(const std::string& awardStr) {
    const List<int> entry = UIHideOptionRewardPanel::FirstAwardEntry(awardStr);
    if (entry.empty()) return;
    txtNumber->SetText(Concat("+", entry[1]));
    icon->RefreshShow(entry, {}, UIHideOptionRewardPanel::IconSize);
}

std::string UIHideOptionReward::Text() const {
    return txtNumber->Text();
}

Ref<UIHideOptionReward> UIHideOptionRewardPanel::ShowHideOptionReward(Vec3 worldPos, const std::string& awardStr) {
    if (FirstAwardEntry(awardStr).empty()) return {};
    const Ref<Canvas> top = UI::Get()->GetTopMostCanvas();
    const Ref<Node> label = prefReward->Clone(top ? top->GetNode() : GetNode());
    label->SetActive(true);
    // The clone's parent may be another canvas, so the world point is converted into that parent's
    // space before the offset is added.
    const Vec2 local = label->Parent()->ToLocal({worldPos.x, worldPos.y});
    label->SetLocalPosition({local.x + LabelOffset.x, local.y + LabelOffset.y, 0});
    const auto reward = label->Get<UIHideOptionReward>();
    reward->InitShow(awardStr);
    const Ref<Group> fade = label->GetOrAdd<Group>();
    // The rise starts from the offset position: a label at y 50 ends at 150 after one second, and
    // only then does the half-second fade begin.
    Tweens::MoveY(label, label->LocalPosition().y + Rise, RiseTime)
        .Ease(EEase::OutQuad)
        .OnComplete({label, [label, fade] {
                         Tweens::Fade(fade, 0, FadeTime).OnComplete({label, [label] { label->Destroy(); }});
                     }});
    return reward;
}

} // namespace Zandrel
