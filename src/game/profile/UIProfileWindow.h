#pragma once

#include "game/ui/UIWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Animator;
class Button;
class Group;
class Image;
class Label;
class RawImage;
class RenderTexture;
class ScrollView;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class GameEventArgs;
class LoveItem;
class OutLineTool;
class ResDownloadList;
class UIAchievementListPanel;
class UIMyBooksPanel;
class UIProfileAnim;
class UIProfileInfoPanel;
class UIProfileRoleFix;

/// The player's own page, the lobby's profile tab: the avatar with the closet value, the heart of today's likes and
/// the way to the rankings; who the player is; the achievements worn; and the shelf of the player's books. The
/// header shrinks as the page scrolls, and pulling the page down past its top shows the player's own card.
class UIProfileWindow : public UIWindow, public IBalanceDisplay {
public:
    static constexpr float DEFAULTY = 709;
    /// The wardrobe films the avatar into a square picture, standing left of the middle, and its background into
    /// another; the profile shows these parts of them.
    static constexpr Rect AvatarPart{{0.147f, 0.05f}, {0.597f, 0.71f}};
    static constexpr Rect ScenePart{{0.1f, 0}, {0.9f, 1}};
    /// How far the page must be pulled down to open the own card, for a screen of this height.
    static float LimitFor(float screenHeight);

    void Show() override;
    void Hide() override;
    /// 2 scrolls to the achievements.
    void SetPage(int pageIndex) override;
    void RedrawBalances() override { RefreshShow(false); }

    /// Redraws the page from the player's data; with `refreshLove` the heart too.
    void RefreshShow(bool refreshLove);
    void RefreshHeadFrame();
    void RefreshLove();
    void RefreshUserInfoPanel();
    void RefreshClosetValue();
    void UpdateBookPanels();
    /// The head's dot.
    void RefreshHeadFrameRedPoint();
    /// Today's likes, without the gauge's change.
    void RefreshLikes();
    void RefreshWardrobe(bool forceClear);
    void WearDefault(bool forceClear);
    /// Puts the wardrobe's pictures over the drawn stand-ins, which show again without them.
    void ShowAvatar(const Shared<RenderTexture>& role);
    void DownLoadWardrobeFile();
    void ScrollToTop();
    /// Back from the own card: the page slides in again.
    void PlayShowAnim();
    /// The page slides away, then `endCallBack` runs.
    void StartHideAnim(Action<> endCallBack);
    void ShowHideButton();
    void OnAnimFinish();
    void ResetWindow();
    /// The info panel and the shelf, once for the window's life.
    void InitBookPanels();
    void OnClickRanking();
    /// Into the wardrobe.
    void OnClickCloset();
    void OnClickHideButton();

    float GetHeaderRate() const;
    Vec3 GetRolePosition() const;
    float GetLimit() const { return m_fLimit; }
    bool CanClickCloset() const { return canClickCloset; }
    bool CanClickRanking() const { return canClickRanking; }

    const Ref<UIMyBooksPanel>& GetMyBooksPanel() const { return uiMyBooksPanel; }
    const Ref<LoveItem>& GetLoveItem() const { return loveItem; }
    const Ref<OutLineTool>& GetNameOutline() const { return outLineTool; }
    const Ref<UIProfileInfoPanel>& GetInfoPanel() const { return m_UIProfileInfoPanel; }

    /// What the navigation slides aside as it opens.
    OptionalRef<Node> sidebarAnim;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void PlayerLevelUpdate(Ref<Object> sender, const GameEventArgs& args);
    void BookFavoriteEvent(Ref<Object> sender, const GameEventArgs& args);
    void OnEndDrag(const PointerEvent& eventData);
    void Unsubscribe();
    Routine PlayHideAnim(Action<> endCallBack);
    /// The heart's glitter comes back a moment after the page has started sliding in.
    Routine ReturnGlitter();
    void CheckLimit();

    Ref<UIMyBooksPanel> uiMyBooksPanel;
    Ref<UIProfileInfoPanel> m_UIProfileInfoPanel;
    Ref<UIAchievementListPanel> m_achievementPanel;
    Ref<LoveItem> loveItem;
    Ref<Label> txtClosetValue;
    Ref<Button> btnCloset, imgRanking, btnHide;
    Ref<ScrollView> pageScroll;
    Ref<Node> roleImg, content;
    Ref<Image> sceneImg;
    /// The wardrobe's pictures of the avatar and its background, over the drawn stand-ins.
    Ref<RawImage> roleTexture, sceneTexture;
    Ref<Group> canvasTopBg, canvasLoveItem, canvasCloset, canvasScore;
    /// The content's own fade.
    Ref<Group> canvasContent;
    Ref<UIProfileAnim> uiProfileAnim;
    /// The name's outline, thinner where the script is dense.
    Ref<OutLineTool> outLineTool;
    Ref<UIProfileRoleFix> uiProfileRoleFix;
    /// The avatar's entrance as the page opens, and its return from the own card.
    Ref<Animator> roleAnim;
    FIELDS(UIProfileWindow, uiMyBooksPanel, m_UIProfileInfoPanel, m_achievementPanel, loveItem, txtClosetValue,
           btnCloset, imgRanking, btnHide, pageScroll, roleImg, content, sceneImg, canvasTopBg, canvasLoveItem,
           canvasCloset, canvasScore, uiProfileAnim, uiProfileRoleFix, sidebarAnim, roleTexture, sceneTexture, roleAnim)

    bool m_bInit = false;
    /// The files of the outfit being worn, fetched before the avatar shows it.
    Shared<ResDownloadList> downLoadList;
    bool m_bPanelsReady = false;
    bool canClickCloset = true, canClickRanking = true;
    Vec2 roleOriginPos;
    float m_fLimit = 0;
};

} // namespace Zandrel
