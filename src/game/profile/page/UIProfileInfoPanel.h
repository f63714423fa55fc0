#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class UIBubbleAnim;
class UIHeadPanel;
class UIProfileInfoLvDetail;

/// Who the player is, on the own page: the head, the nickname, the id with a copy button, the level, the signature
/// and the counts of followers, follows, likes and board threads.
class UIProfileInfoPanel : public Component {
public:
    void RefreshShow();
    void RefreshHead();
    void RefreshSign();
    void RefreshThreadsCount();
    /// The head's dot, lit by a new frame or sculpture.
    void RefreshRedPoint();
    void OnClickCopy();
    /// The player's own card, as others see it.
    void OnClickPreview();
    /// Opens or closes the level's bubble; a tap during its fade does nothing.
    void OnClickLv();
    /// Closes an open bubble at once.
    void ResetPanel();
    bool IsLvDetailShown() const;

private:
    void OnCreated() override;

    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Label> txtNickname, txtUserId, txtLv, txtSign;
    Ref<Label> txtFollowersCount, txtFollowingCount, txtLikesCount, txtThreadsCount;
    Ref<Button> btnCopy, transPanelLv, btnPreview;
    Ref<Node> imgHeadFrameRedPoint;
    Ref<UIProfileInfoLvDetail> uiProfileInfoLvDetail;
    Ref<UIBubbleAnim> m_gpLvDetailAnim;
    FIELDS(UIProfileInfoPanel, uiHeadPanel, txtNickname, txtUserId, txtLv, txtSign, txtFollowersCount,
           txtFollowingCount, txtLikesCount, txtThreadsCount, btnCopy, transPanelLv, btnPreview, imgHeadFrameRedPoint,
           uiProfileInfoLvDetail, m_gpLvDetailAnim)
};

} // namespace Zandrel
