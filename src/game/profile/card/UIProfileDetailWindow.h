#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Animator;
class Button;
class Graphic;
class Image;
class Label;
class RawImage;
class RenderTexture;
} // namespace Engine

namespace Zandrel {

class LoveItem;
class ResDownloadList;
class UIBubbleAnim;
class UIHeadPanel;
class UIPlayerMedal;
class UIPlayerSign;
class UIPlayerTitle;
class UIProfileDetailAchievementEquipPanel;
class UIProfileInfoLikesDetail;
class UIProfileRoleFix;
struct DataProp;
struct PlayerInfo;

/// One player's card over that player's avatar in full figure, dressed in the player's outfit on the scene: head,
/// name, id, level, closet value, signature and counters, with the heart and, on another player's card, the follow
/// button; the own card offers sharing instead. A player the service does not know shows the placeholder, and every
/// control on it is dead.
///
/// Pulled from the own page, the avatar flies in from where the page showed it and flies back on the way out; opened
/// from anywhere else, the card comes out of the dark.
class UIProfileDetailWindow : public UIWindow {
public:
    /// The tint the pictures come out of when the card is not pulled from the own page.
    static constexpr Color DarkTint{0x5C / 255.f, 0x5C / 255.f, 0x5C / 255.f, 1};
    /// Where the blocks rest, by anchored y.
    static constexpr float InfoPanelY = 0, LoveItemY = 842.4f, ScorePanelY = 854;

    void ShowWindow(const Shared<PlayerInfo>& info, const List<DataProp>& propList,
                    std::optional<Vec3> roleStartPos = std::nullopt);
    void Show() override;
    /// Back on the own page, which slides in again when the card was pulled from it.
    void Hide() override;
    void RefreshShow();
    void RefreshLoveItem();
    void RefreshButton();
    void RefreshFansCount();
    /// The avatar in the card's outfit and its background.
    void RefreshWardrobe();
    /// The default outfit, drawn while the card's files come.
    void WearDefault();
    void DownLoadWardrobeFile();
    bool IsSelf() const;
    bool IsExist() const;

    void OnClickBack();
    /// The own card as a picture, once every file of the own outfit is there.
    void OnClickShare();
    /// Folds the info block away from the avatar, or opens it again.
    void OnClickArrow();
    void OnClickButton();
    void OnClickLoveItem();
    void OnClickFollowers();
    void OnClickFollowing();
    void OnClickThreads();
    void OnClickTitle();
    void OnClickMedal();
    /// Opens or closes the bubble of all the player's likes; the catcher behind it closes it too.
    void OnClickLikes();
    void OnClickHideButton();
    void HandleEscape() override;
    /// The heart goes and comes with the card's turn on top.
    void OnHideEffectObject() override;
    void OnShowEffectObject() override;
    bool IsLikesDetailShown() const;
    void FollowCallBack(int userId);
    void CancelFollowCallBack(int userId);
    void LikeCallBack();

    const Shared<PlayerInfo>& GetPlayerInfo() const { return m_PlayerInfo; }
    const Ref<LoveItem>& GetLoveItem() const { return loveItem; }
    bool IsPlayingAnim() const { return m_bIsPlayingAnim; }
    bool IsInfoShown() const { return m_bIsShow; }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void ResetWindow();
    Routine PlayEnterAnim();
    Routine PlayExitAnim();
    void ShowAvatar(const Shared<RenderTexture>& role);
    /// Both pictures and their stand-ins.
    void TintPictures(Color color, float seconds);

    Ref<Node> roleImg, roleStartPos, roleEndPos, sceneStartPos, sceneEndPos;
    Ref<Image> sceneImg;
    Ref<RawImage> roleTexture, sceneTexture;
    Ref<Graphic> imgShare;
    Ref<Node> infoPanelAnim, loveItemAnim, scorePanelAnim, infoPanel, imgLv;
    Ref<Button> btnArrow;
    Ref<Animator> anim;
    Ref<LoveItem> loveItem;
    Ref<UIProfileRoleFix> uiProfileRoleFix, endPosFix;
    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Label> txtNickName, txtUserId, txtLv, txtClosetValue;
    Ref<Label> txtFollowersCount, txtFollowingCount, txtLikesCount, txtThreadsCount;
    Ref<Button> btnBack, btnFollow, btnShare, btnFollowers, btnFollowing, btnThreads, btnTitle, btnMedal, btnLikes,
        hideButton;
    Ref<Node> followPanel, followingPanel, friendsPanel, panelButtons;
    Ref<UIPlayerTitle> uiPlayerTitle;
    Ref<UIPlayerMedal> uiMedalPanel;
    Ref<UIPlayerSign> uiPlayerSign;
    Ref<UIProfileDetailAchievementEquipPanel> uiProfileDetailAchievementEquipPanel;
    Ref<UIProfileInfoLikesDetail> uiProfileInfoLikesDetail;
    Ref<UIBubbleAnim> m_gpLikesDetailAnim;
    FIELDS(UIProfileDetailWindow, uiHeadPanel, txtNickName, txtUserId, txtLv, txtClosetValue, txtFollowersCount,
           txtFollowingCount, txtLikesCount, txtThreadsCount, btnBack, btnFollow, btnShare, btnFollowers, btnFollowing,
           btnThreads, btnTitle, btnMedal, followPanel, followingPanel, friendsPanel, panelButtons, uiPlayerTitle,
           uiMedalPanel, uiPlayerSign, uiProfileDetailAchievementEquipPanel, btnLikes, hideButton,
           uiProfileInfoLikesDetail, m_gpLikesDetailAnim, roleImg, roleStartPos, roleEndPos, sceneStartPos, sceneEndPos,
           sceneImg, roleTexture, sceneTexture, imgShare, infoPanelAnim, loveItemAnim, scorePanelAnim, infoPanel, imgLv,
           btnArrow, anim, loveItem, uiProfileRoleFix, endPosFix)

    /// The button row's height while the signature is open, and while it is folded.
    float m_fOpenHeight = 110, m_fCloseHeight = 153;
    Shared<PlayerInfo> m_PlayerInfo;
    List<DataProp> m_propList;
    /// Where the avatar flew in from, when the card was pulled from the own page.
    std::optional<Vec3> m_RoleStartPos;
    /// The world position the avatar's fly-in starts from.
    Vec3 endPos{};
    /// The info block is open.
    bool m_bIsShow = true;
    /// The card is flying in or out: back and share wait.
    bool m_bIsPlayingAnim = false;
    /// The card's outfit files, fetched before the avatar wears them.
    Shared<ResDownloadList> downLoadList;
    RoutineHandle m_anim;
};

} // namespace Zandrel
