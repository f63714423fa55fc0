#pragma once

#include "game/net/records/social/FriendRecords.h"
#include "game/profile/UserRankLogic.h"

namespace Engine {
class Button;
class Group;
class Label;
} // namespace Engine

namespace Zandrel {

class GameEventArgs;
class UIHeadPanel;

/// One place of a board: the number, the head that leads to the player's card, the name and the score, with the
/// board's crown or heart. A place nobody holds yet is offered as up for grabs.
class SubRankItem : public Component {
public:
    void SetData(const Shared<UserRankInfo>& rankInfo, UserRankType type, int index);
    void SetRank(int rank);
    /// A held place opens its player's card; a free one does nothing.
    void OnClickHead();
    const Shared<UserRankInfo>& GetRankInfo() const { return rankInfo; }

private:
    void OnCreated() override;

    OptionalRef<Label> rankText;
    Ref<UIHeadPanel> playerIcon;
    Ref<Button> btnHead;
    Ref<Label> nickNameText, scoreText;
    Ref<Node> crowImage, loveImage;
    FIELDS(SubRankItem, rankText, playerIcon, btnHead, nickNameText, scoreText, crowImage, loveImage)

    Shared<UserRankInfo> rankInfo;
};

/// A row of a board's list.
class IRankItem : public Component {
public:
    virtual void SetData(UserRankData& data, UserRankType type, int dataIndex) = 0;
    virtual float GetCellViewHeight() const = 0;

protected:
    /// Keeps the row's places for as long as it shows them.
    void TakeData(UserRankData& data, UserRankType type, int dataIndex);

    List<Ref<SubRankItem>> subRankItemList;
    FIELDS(IRankItem, subRankItemList)

    UserRankData rankData;
    int mDataIndex = 0;
    UserRankType rankType = UserRankType::None;
};

/// Places 1 to 3 on their podium under the board's name. They rise into place when a window opens on them.
class TopRankItem : public IRankItem {
public:
    static constexpr float Height = 956;

    void SetData(UserRankData& data, UserRankType type, int dataIndex) override;
    float GetCellViewHeight() const override { return Height; }
    void PlayTopAnim();

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void TopAnim(Ref<Object> sender, const GameEventArgs& args);
    void PutPlacesHome();

    Ref<Label> rankNameText;
    Ref<Group> canvasGroup;
    Ref<Node> titleBg;
    FIELDS(TopRankItem, rankNameText, canvasGroup, titleBg)

    List<Vec2> m_homes;
};

/// Place 4 and every one after it, one a row.
class NormalRankItem : public IRankItem {
public:
    static constexpr float Height = 220;

    void SetData(UserRankData& data, UserRankType type, int dataIndex) override;
    float GetCellViewHeight() const override { return Height; }
};

} // namespace Zandrel
