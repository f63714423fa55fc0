#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Button;
class Input;
class RawImage;
} // namespace Engine

namespace Zandrel {

/// The tester's window of profile and wardrobe checks: each button opens one of their windows or sends one of their
/// requests with fixed test data, through the real classes and the service. None closes the window.
class UITestWindow : public UIWindow {
public:
    /// The test data. Which two players it concerns are settings: "testUserId" (empty: the tester), whose head it
    /// loads, and "testLikeUserId", who gets the quick like.
    static constexpr int WardrobeItem = 100001, WardrobePhotoItem = 100002, WardrobeBoughtItem = 100024;
    static constexpr int WardrobePrice = 1000;
    static constexpr auto WardrobeName = "female";
    static constexpr auto LevelUpReward = "1,20";
    static constexpr int RankPageCount = 10;

    void OnClickLevelUpInfoWindow();
    void OnClickLevelUpWindow();
    void OnClickMedalWindow();
    void OnClickTitleWindow();
    void OnClickGetUserWardrobeInfo();
    void OnClickChangeWardorbe();
    void OnClickChangeWardorbePhoto();
    void OnClickTestWardorbePhoto();
    void OnClickBuyUserWardrobe();
    void OnClickAddOneUserScore();
    void OnClickTestWardrobeTotalRank();
    void OnClickRankWindow();
    void OnClickUserLikeWindow();
    void OnClickUserLike();
    void OnClickGivesALikeWindow();
    void OnClickHideGiveALike();
    /// Likes the player whose id is typed; anything but a whole number sends nothing.
    void SendGiveALike();
    void OnClickBreakIce();

    static int TestUserId();

protected:
    void OnCreated() override;

private:
    Ref<RawImage> headIconImg;
    Ref<Node> giveLikeGo;
    Ref<Input> likeIdInput;
    Ref<Button> btnLevelUpInfo, btnLevelUp, btnMedal, btnTitle, btnWardrobeInfo, btnChangeWardrobe,
        btnChangeWardrobePhoto, btnTestWardrobePhoto, btnBuyWardrobe, btnAddScore, btnTotalRank, btnRankWindow,
        btnLikeWindow, btnUserLike, btnGiveLikeWindow, btnHideGiveLike, btnSendLike, btnBreakIce;
    FIELDS(UITestWindow, headIconImg, giveLikeGo, likeIdInput, btnLevelUpInfo, btnLevelUp, btnMedal, btnTitle,
           btnWardrobeInfo, btnChangeWardrobe, btnChangeWardrobePhoto, btnTestWardrobePhoto, btnBuyWardrobe,
           btnAddScore, btnTotalRank, btnRankWindow, btnLikeWindow, btnUserLike, btnGiveLikeWindow, btnHideGiveLike,
           btnSendLike, btnBreakIce)
};

/// Appends lines to a file of the data folder, for checking by hand what a build wrote. Nothing calls it.
class HttpTest : public Component {
public:
    static constexpr auto FileName = "mytxt.txt";

    static void testc(const std::string& text);
    void Onclick() {}
};

} // namespace Zandrel
