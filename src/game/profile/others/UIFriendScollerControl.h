#pragma once

#include "game/net/records/social/FriendRecords.h"

namespace Engine {
class Button;
class Label;
class Panel;
class RecyclingList;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class UIHeadPanel;
class UIPlayerMedal;
class UIPlayerTitle;

/// One user of a follow list: head, name, level, signature, title and medals, and the button that tells and changes
/// how the viewer stands with them.
class UIFriendItem : public Component {
public:
    void SetData(const UserFriend& userFriend, int dataType);
    void RefreshShow();
    void RefreshCellView() { RefreshShow(); }
    void OnClickHead();
    /// Follows or unfollows at once, without asking; the row changes when the service has agreed.
    void OnClickButton();
    const UserFriend& GetData() const { return m_userFriend; }

private:
    void OnCreated() override;

    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Button> btnHead, btnFriend;
    Ref<Label> txtName, txtLv, txtDes;
    Ref<Node> imgLv, friendsPanel, followingPanel, followPanel;
    Ref<Panel> imgBottom;
    Ref<UIPlayerTitle> uiPlayerTitle;
    Ref<UIPlayerMedal> uiMedalPanel;
    FIELDS(UIFriendItem, uiHeadPanel, btnHead, btnFriend, txtName, txtLv, txtDes, imgLv, friendsPanel, followingPanel,
           followPanel, imgBottom, uiPlayerTitle, uiMedalPanel)

    UserFriend m_userFriend;
    int m_dataType = 0;
};

/// The follow window's list: one recycled row a user, and the next page asked for when a drag past the end lets go.
class UIFriendScollerControl : public Component {
public:
    static constexpr float RowHeight = 340;

    /// Back to the top.
    void ResetData();
    /// The rows again; the list stays where it stands.
    void LoadData();
    int GetNumberOfCells() const;
    float GetCellViewSize(int) const { return RowHeight; }
    void GetCellView(const Ref<Node>& row, int index);
    bool IsLoadingNew() const { return m_bIsLoadingNew; }
    const Ref<RecyclingList>& Scroller();

private:
    void OnCreated() override;
    void ScrollerScrolled(Vec2 position);
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    Ref<RecyclingList> m_list;
    bool m_bDragging = false;
    bool m_bIsLoadingNew = false;
};

} // namespace Zandrel
