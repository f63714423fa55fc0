#pragma once

#include "game/net/records/social/FriendRecords.h"

namespace Engine {
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class GameEventArgs;
class RankScrollerControll;
class UIHeadPanel;

/// One board's page of the rankings: its list, and a row pinned at the bottom with the player's own place.
class RankCompnent : public Component {
public:
    /// A place beyond this, counted from 0, shows as "999+".
    static constexpr int MostShownPlace = 999;

    /// The own place as the row shows it, from a place counted from 0, or -1 for none.
    static std::string PlaceText(int place);

    void Refresh(UserRankType type);
    /// Only the first time: shows the rows held, or asks for the first page.
    void Init(UserRankType type);
    /// A page came.
    void RefreshRank();
    void ShowUserInfo();
    void SetUserRankContentPos();
    const Ref<RankScrollerControll>& GetScroller() const { return rankScrollerControll; }

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void TopAnim(Ref<Object> sender, const GameEventArgs& args);

    Ref<Label> selfRankText, selfNickNameText, selfScoreText;
    Ref<UIHeadPanel> selfPlayerIcon;
    Ref<Node> userRankContent;
    Ref<RankScrollerControll> rankScrollerControll;
    FIELDS(RankCompnent, selfRankText, selfNickNameText, selfScoreText, selfPlayerIcon, userRankContent,
           rankScrollerControll)

    bool init = false;
    UserRankType rankType = UserRankType::None;
    int m_frames = 0;
};

} // namespace Zandrel
