#pragma once

#include "game/net/records/social/FriendRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

/// One invited friend: the rank by when they came, the name and the head picture.
class UIInviteFriendItem : public Component {
public:
    static constexpr int LongestName = 13;

    void Init(const InviteFriendInfo& info, int index);
    void Refresh(int rank);
    /// Cut after 13 UTF-16 units, never inside a pair.
    static std::string GetNickName(const std::optional<std::string>& name);
    void RefreshHeadIcon();

private:
    void OnHeadLoaded(Shared<Texture> texture, const std::string& url);

    Ref<Label> noText, nickText;
    Ref<RawImage> headImg;
    FIELDS(UIInviteFriendItem, noText, nickText, headImg)

    InviteFriendInfo friendInfo;
};

/// The friends the player has invited, earliest first, with the tip below the last and a button to invite more.
class UIInviteFriendWindow : public UIPopupWindow {
public:
    void Refresh();
    /// Asks for the friends of this invite id; below 1, of the one asked for before.
    void SetInvitedId(int id);
    void SetInviteInfo(Shared<InviteGetRoleInfoRes> info) { inviteInfo = std::move(info); }
    void RefreshData(const List<InviteFriendInfo>& friends);
    void InitGrid();
    void OnInviteClick();
    void OnCloseClick();

    /// The rows that show a friend.
    int ShownRows() const;

protected:
    void OnCreated() override;
    void OnFirstUpdate() override;

private:
    void RefreshGridSize(int count, float h, float endTipH);

    Ref<Node> friendTrans, objFriendBlueprint, friendEndTip;
    Ref<Label> titleText, endTipText, btnText;
    Ref<Button> inviteBtn, closeBtn;
    FIELDS(UIInviteFriendWindow, friendTrans, objFriendBlueprint, friendEndTip, titleText, endTipText, btnText,
           inviteBtn, closeBtn)

    List<Ref<UIInviteFriendItem>> friendItemLst;
    List<InviteFriendInfo> friendsLst;
    int invitedId = -1;
    Shared<InviteGetRoleInfoRes> inviteInfo;
};

} // namespace Zandrel
