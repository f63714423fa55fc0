#pragma once

#include "game/ui/UIWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
class Slider;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class LoveItem;
class UIHeadPanel;
class UIPlayerMedal;
class UIPlayerTitle;
class UITopPanel;
struct LikeUserInfo;

/// One player who liked the local player today: head, name, level, signature, title and medals. A tap opens the
/// liker's card.
class UILikeUserItem : public Component {
public:
    void Refresh(const LikeUserInfo& userInfo);
    void OnClickItem();
    int GetUserId() const { return m_userId; }

private:
    void OnCreated() override;

    Ref<Button> btnItem;
    Ref<UIHeadPanel> headIcon;
    Ref<Label> nickNameText, lvText, userSignText;
    Ref<UIPlayerTitle> titleImg;
    Ref<UIPlayerMedal> medalParent;
    FIELDS(UILikeUserItem, btnItem, headIcon, nickNameText, lvText, userSignText, titleImg, medalParent)

    int m_userId = 0;
};

/// Today's likers, twenty at a time as the list is pulled past its end, with the day's like diamonds and the heart
/// that claims them. A new UTC day while it is open starts the list again.
class UILikeDetailWindow : public UIWindow, public IBalanceDisplay {
public:
    /// A pull this far past the end asks for more.
    static constexpr float PullForMore = 120;

    void ShowWindow();
    void RefreshLikeUser(const List<LikeUserInfo>& likeList);
    void RefreshLikeProgress();
    void RefreshAfterReward();
    void RefreshDiamond();
    void RedrawBalances() override { RefreshDiamond(); }
    void ResetLikeInfo();
    /// The diamond shop, with the heart put away until the shop goes back, as its glitter would lie over the shop.
    void OnClickDiamond();
    void OnShowEffectObject() override;
    void OnHideEffectObject() override;
    void HandleEscape() override;

    int GetStartIndex() const { return startIndex; }
    int GetRowCount() const { return likeUserItemList.Count(); }
    bool IsWaiting() const { return wating; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnEndDrag(const PointerEvent& event);
    void AskForLikers();
    void ShowLoading(bool shown);
    Ref<UILikeUserItem> RowAt(int index);

    Ref<Label> likeFullTipText, likeProcessText;
    Ref<Node> userItem, emptyItem, likeUserContent, loadingImg;
    Ref<Slider> likeProcessSlider;
    Ref<ScrollView> scroller;
    Ref<LoveItem> loveItem;
    Ref<UITopPanel> uiTopPanel;
    /// The currency bar keeps its content hidden.
    bool isShowTopAnim = false;
    FIELDS(UILikeDetailWindow, likeFullTipText, likeProcessText, userItem, emptyItem, likeUserContent, loadingImg,
           likeProcessSlider, scroller, loveItem, uiTopPanel, isShowTopAnim)

    int startIndex = 0;
    float itemHeight = 0;
    List<Ref<UILikeUserItem>> likeUserItemList;
    bool isNeedRefresh = true;
    bool wating = false;
    int m_frames = 0;
};

} // namespace Zandrel
