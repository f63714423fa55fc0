#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class UIHeadPanel;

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

private:
    void OnCreated() override;

    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Label> txtNickname, txtUserId, txtLv, txtSign;
    Ref<Label> txtFollowersCount, txtFollowingCount, txtLikesCount, txtThreadsCount;
    Ref<Button> btnCopy;
    Ref<Node> imgHeadFrameRedPoint;
    FIELDS(UIProfileInfoPanel, uiHeadPanel, txtNickname, txtUserId, txtLv, txtSign, txtFollowersCount,
           txtFollowingCount, txtLikesCount, txtThreadsCount, btnCopy, imgHeadFrameRedPoint)
};

} // namespace Zandrel
