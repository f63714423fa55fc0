#pragma once

#include "game/net/records/social/FriendRecords.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class CardCollection;
class RankCompnent;
class UITweenerLine;

/// The two boards, closet value and likes, as two pages behind tabs. The podium of the first page shown rises in
/// once each time the window opens; the back key closes it after its closing fade.
class UIRankWindow : public UIWindow {
public:
    static constexpr float SlideSeconds = 0.23f;
    static constexpr float HideSeconds = 0.25f;

    void ShowWindow();
    void ChangeWardrobe();
    void ChangeLike();
    void ChangeToggle(int index);
    void RefreshRank(UserRankType type);
    /// A page of that board came.
    void RefreshRankInfo(UserRankType type);
    void PlayTopAnim();
    void OpenTipsPanel();
    void Hide() override;
    void HandleEscape() override;

    int GetCurIndex() const { return curIndex; }
    UserRankType GetCurRankType() const { return curRankType; }
    const Ref<RankCompnent>& GetBoard(UserRankType type) const;

protected:
    void OnCreated() override;
    void OnClickClose() override { Hide(); }

private:
    Routine StartTopAnim();
    Routine HideLater();

    Ref<Label> wardrobeScoreRankText, likeScoreRankText;
    Ref<Button> btnWardrobe, btnLike, btnRules, backBtn;
    Ref<RankCompnent> wardrobeCompnent, likeCompnent;
    Ref<CardCollection> cardCollection;
    Ref<Node> userWardrobeRankObj, userLikeRankObj, wardrobeLinePos, likeLinePos, windowAnim;
    Ref<UITweenerLine> tweenLine;
    FIELDS(UIRankWindow, wardrobeScoreRankText, likeScoreRankText, btnWardrobe, btnLike, btnRules, backBtn,
           wardrobeCompnent, likeCompnent, cardCollection, userWardrobeRankObj, userLikeRankObj, wardrobeLinePos,
           likeLinePos, windowAnim, tweenLine)

    int curIndex = 0;
    UserRankType curRankType = UserRankType::Wardrobe;
    bool fireAnim = false;
    bool m_hiding = false;
};

} // namespace Zandrel
