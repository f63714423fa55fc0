#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// One entry of a reward: its picture before a glow, and its count.
class UICongratulationsItem : public Component {
public:
    /// The picture fades in once it has loaded.
    void SetProperty(const List<int>& propData);
    /// The same without any motion.
    void SetMonthlyVipProperty(const List<int>& propData);

private:
    void OnDeactivated() override;
    void OnPlayComplete();

    Ref<UIPropIcon> imgIcon;
    Ref<Label> labNum;
    Ref<SkeletonGraphic> titleAnim;
    Ref<Node> content;
    FIELDS(UICongratulationsItem, imgIcon, labNum, titleAnim, content)
};

} // namespace Zandrel
