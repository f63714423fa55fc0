#pragma once

#include "game/activities/ActivityLogic.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class LocalSwitch;

/// What the diamond card asks of the player today, worked out from the player's data each time.
enum class DiamondCardState { NotBuy = 0, NotGetReward = 1, AlreadyGetReward = 2 };

/// The diamond card: thirty days bought once through the store, its diamonds at once and a claim each following day
/// at the player's country's midnight.
class DiamondCardLogic : public SystemActivityLogic {
public:
    static constexpr int PayId = 351;
    static constexpr int DaysAfterPurchase = 29;
    static constexpr std::string_view PointKey = "activityDiamondCardPointV5";

    bool HaveRedPoint() override;
    /// Writes on the entry's banner how many diamonds a card gives in all.
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    /// The new window, or for a card bought before it the older one.
    void ShowDiamondCardWindow();
    /// A card whose end is this very second still runs here.
    static DiamondCardState GetDiamondCardState();
    /// The service has paid a day's diamonds of the card, at that time of its clock (0 for now): an answer that comes
    /// after the player's midnight leaves the new day's diamonds to claim, as the service does.
    void GetDiamondCardReward(int paidAt);

    static int DailyDiamonds();
    static int ImmediateDiamonds();
    /// The diamonds at once and the daily ones of the rest of the term.
    static int UpToDiamonds();
    /// Per player; made on first use, once the player is known.
    const Shared<LocalSwitch>& DiamondCardPoint();

private:
    Shared<LocalSwitch> m_diamondCardPoint;
    Ref<Label> diamondText;
};

} // namespace Zandrel
