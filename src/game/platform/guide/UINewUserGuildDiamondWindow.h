#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Group;
class Label;
} // namespace Engine

namespace Zandrel {

/// A new player's one-time diamonds, offered when the first priced choice shows. It closes only once they are
/// claimed.
class UINewUserGuildDiamondWindow : public UIWindow {
public:
    /// The guide record's `gd` once the diamonds are taken.
    static constexpr int Taken = 1;

    void ShowWindow();
    void OnClickCliamDiamond();
    void OnClickGot();
    /// The service has granted them.
    void ShowDiamondInfo();

protected:
    void OnCreated() override;

private:
    Ref<Group> rewardPanel, infoPanel;
    Ref<Label> labReward, labInfo;
    Ref<Button> m_claim, m_got;
    FIELDS(UINewUserGuildDiamondWindow, rewardPanel, infoPanel, labReward, labInfo, m_claim, m_got)

    bool got = false;
};

} // namespace Zandrel
