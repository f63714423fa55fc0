#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class UIBubbleAnim;
class UIHeadPanel;
class UIPlayerMedal;
class UIPlayerSign;
class UIPlayerTitle;
class UIProfileDetailAchievementEquipPanel;
class UIProfileInfoLikesDetail;
struct DataProp;
struct PlayerInfo;

/// One player's card: head, name, id, level, closet value, signature and counters, with the heart and, on another
/// player's card, the follow button; the own card offers sharing instead. A player the service does not know shows
/// the placeholder, and every control on it is dead.
class UIProfileDetailWindow : public UIWindow {
public:
    void ShowWindow(const Shared<PlayerInfo>& info, const List<DataProp>& propList,
                    std::optional<Vec3> roleStartPos = std::nullopt);
    void Show() override;
    /// Back on the own page, which slides in again when the card was pulled from it.
    void Hide() override;
    void RefreshShow();
    void RefreshLoveItem();
    void RefreshButton();
    void RefreshFansCount();
    bool IsSelf() const;
    bool IsExist() const;

    void OnClickBack();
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
    bool IsLikesDetailShown() const;
    void FollowCallBack(int userId);
    void CancelFollowCallBack(int userId);
    void LikeCallBack();

    const Shared<PlayerInfo>& GetPlayerInfo() const { return m_PlayerInfo; }

protected:
    void OnCreated() override;

private:
    /// Opened from a list rather than pulled from the own page, the card comes out of the dark.
    void PlayEnterAnim();

    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Label> txtNickName, txtUserId, txtLv, txtClosetValue;
    Ref<Label> txtFollowersCount, txtFollowingCount, txtLikesCount, txtThreadsCount;
    Ref<Button> btnBack, btnFollow, btnShare, btnLove, btnFollowers, btnFollowing, btnThreads, btnTitle, btnMedal,
        btnLikes, hideButton;
    Ref<Node> followPanel, followingPanel, friendsPanel, loveFull, loveEmpty, panelButtons, darkVeil;
    Ref<UIPlayerTitle> uiPlayerTitle;
    Ref<UIPlayerMedal> uiMedalPanel;
    Ref<UIPlayerSign> uiPlayerSign;
    Ref<UIProfileDetailAchievementEquipPanel> uiProfileDetailAchievementEquipPanel;
    Ref<UIProfileInfoLikesDetail> uiProfileInfoLikesDetail;
    Ref<UIBubbleAnim> m_gpLikesDetailAnim;
    FIELDS(UIProfileDetailWindow, uiHeadPanel, txtNickName, txtUserId, txtLv, txtClosetValue, txtFollowersCount,
           txtFollowingCount, txtLikesCount, txtThreadsCount, btnBack, btnFollow, btnShare, btnLove, btnFollowers,
           btnFollowing, btnThreads, btnTitle, btnMedal, followPanel, followingPanel, friendsPanel, loveFull, loveEmpty,
           panelButtons, darkVeil, uiPlayerTitle, uiMedalPanel, uiPlayerSign, uiProfileDetailAchievementEquipPanel,
           btnLikes, hideButton, uiProfileInfoLikesDetail, m_gpLikesDetailAnim)

    /// The button row's height while the signature is open, and while it is folded.
    float m_fOpenHeight = 110, m_fCloseHeight = 153;
    Shared<PlayerInfo> m_PlayerInfo;
    List<DataProp> m_propList;
    /// Where the avatar flew in from, when the card was pulled from the own page.
    std::optional<Vec3> m_RoleStartPos;
};

} // namespace Zandrel
