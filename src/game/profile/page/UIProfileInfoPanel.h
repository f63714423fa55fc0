#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class UIBubbleAnim;
class UIHeadPanel;
class UIPlayerMedal;
class UIPlayerSign;
class UIPlayerTitle;
class UIProfileInfoLikesDetail;
class UIProfileInfoLvDetail;

/// Who the player is, on the own page: the head, the nickname, the id with a copy button, the level, the title and
/// medals worn, the signature and the counts of followers, follows, likes and board threads. Each leads to the
/// window that changes it.
class UIProfileInfoPanel : public Component {
public:
    void RefreshShow();
    void RefreshHead();
    void RefreshSign();
    void RefreshTitle();
    void RefreshMedal();
    void RefreshThreadsCount();
    /// The head's dot, lit by a new frame or sculpture.
    void RefreshRedPoint();
    void OnClickCopy();
    /// The player's own card, as others see it.
    void OnClickPreview();
    /// Opens or closes the level's bubble; a tap during its fade does nothing.
    void OnClickLv();
    /// Opens or closes the bubble of all the likes.
    void OnClickLikes();
    void OnClickHead();
    void OnClickTitle();
    void OnClickMedal();
    void OnClickEdit();
    void OnClickLevelDetail();
    void OnClickFollowers();
    void OnClickFollowing();
    void OnClickThreads();
    /// Closes an open bubble at once.
    void ResetPanel();
    bool IsLvDetailShown() const;
    bool IsLikesDetailShown() const;

private:
    void OnCreated() override;
    /// The toggle of either bubble; `fill` runs as it opens.
    void ToggleBubble(Node& detail, UIBubbleAnim& anim, const std::function<void()>& fill);
    void RefreshLogo();

    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Label> txtNickname, txtUserId, txtLv;
    Ref<Label> txtFollowersCount, txtFollowingCount, txtLikesCount, txtThreadsCount;
    Ref<Button> btnCopy, transPanelLv, btnPreview, btnHead, btnEdit, btnLevelDetail;
    Ref<Button> btnFollowers, btnFollowing, btnLikes, btnThreads, btnTitle, btnMedal;
    Ref<Node> imgHeadFrameRedPoint, transPanelTitle;
    Ref<Image> imgLogo;
    Ref<UIPlayerTitle> uiPlayerTitle;
    Ref<UIPlayerMedal> uiPlayerMedal;
    Ref<UIPlayerSign> uiPlaySign;
    Ref<UIProfileInfoLvDetail> uiProfileInfoLvDetail;
    Ref<UIProfileInfoLikesDetail> uiProfileInfoLikesDetail;
    Ref<UIBubbleAnim> m_gpLvDetailAnim, m_gpLikesDetailAnim;
    FIELDS(UIProfileInfoPanel, uiHeadPanel, txtNickname, txtUserId, txtLv, txtFollowersCount, txtFollowingCount,
           txtLikesCount, txtThreadsCount, btnCopy, transPanelLv, btnPreview, btnHead, btnEdit, btnLevelDetail,
           btnFollowers, btnFollowing, btnLikes, btnThreads, btnTitle, btnMedal, imgHeadFrameRedPoint, transPanelTitle,
           imgLogo, uiPlayerTitle, uiPlayerMedal, uiPlaySign, uiProfileInfoLvDetail, uiProfileInfoLikesDetail,
           m_gpLvDetailAnim, m_gpLikesDetailAnim)
};

} // namespace Zandrel
