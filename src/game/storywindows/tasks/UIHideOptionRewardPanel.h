#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// One flying reward: "+" and the amount, with the prop's icon.
class UIHideOptionReward : public Component {
public:
    void InitShow(const std::string& awardStr);
    std::string Text() const;

private:
    Ref<Label> txtNumber;
    Ref<UIPropIcon> icon;
    FIELDS(UIHideOptionReward, txtNumber, icon)
};

/// Flies the reward of a chosen hidden option up from where the option was, over every window. The in-reader
/// activity window holds it and passes the reward on.
class UIHideOptionRewardPanel : public Component {
public:
    static constexpr float RiseTime = 1, Rise = 100, FadeTime = 0.5f;
    static constexpr int IconSize = 295;

    Ref<UIHideOptionReward> ShowHideOptionReward(Vec3 worldPos, const std::string& awardStr);
    /// The first entry of an award that may hold several ("id,amount|id,amount").
    static List<int> FirstAwardEntry(std::string_view awardStr);

private:
    Ref<Node> prefReward;
    FIELDS(UIHideOptionRewardPanel, prefReward)
};

} // namespace Zandrel
