#include "game/profile/others/UIFriendScollerControl.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Panel.h"
#include "engine/canvas/scroll/RecyclingList.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/LogicMgr.h"
#include "game/profile/FriendLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/badges/UIPlayerMedal.h"
#include "game/profile/badges/UIPlayerTitle.h"

namespace Zandrel {
namespace {

enum ERelation { Own = -1, None = 0, Follows = 1, FollowedBy = 2, Both = 3 };

/// The level badge is as wide as its text and this much more, before its scale.
constexpr float BadgePadding = 47.5f;
constexpr float BadgeScale = 0.7f;
/// The vertical position at the end of the list: y points up, so the bottom is 0.
constexpr float ListEnd = 0.f;

FriendLogic& Friends() {
    return *LogicMgr::Get()->m_FriendLogic;
}

} // namespace

REGISTER_COMPONENT(UIFriendItem)
REGISTER_COMPONENT(UIFriendScollerControl)

void UIFriendItem::OnCreated() {
    btnHead->onClick.Add(this, &UIFriendItem::OnClickHead);
    btnFriend->onClick.Add(this, &UIFriendItem::OnClickButton);
}

void UIFriendItem::SetData(const UserFriend& userFriend, int dataType) {
    m_userFriend = userFriend;
    m_dataType = dataType;
    RefreshShow();
}

void UIFriendItem::RefreshShow() {
    const UserFriend& user = m_userFriend;
    uiHeadPanel->RefreshShow(user.headFrame, user.headIcon, user.userId);
    // A player's own words: never markup, never a text key.
    txtName->SetLiteralText(user.nickName);
    txtLv->SetLiteralText(Format("Lv{}", Config::Get()->player_level->GetCurPlayerLevel(user.exp)));
    Vec2 badge = imgLv->SizeDelta();
    badge.x = (txtLv->PreferredWidth() + BadgePadding) / BadgeScale;
    imgLv->SetSizeDelta(badge);
    // Cut with "…" by the label itself, at the width the row is laid out to; a recycled row is filled before that.
    txtDes->SetLiteralText(user.personalSign);
    uiPlayerTitle->RefreshShow(user.title, UIPlayerTitle::ShowType::List);
    uiMedalPanel->RefreshShow(user.medal, UIPlayerMedal::ShowType::List);

    btnFriend->OwnNode().SetActive(true);
    const int relation = user.relation;
    if (relation == Own) return btnFriend->OwnNode().SetActive(false);
    if (relation < Own || relation > Both) return;
    const bool follows = relation == Follows || relation == Both;
    followingPanel->SetActive(relation == Follows);
    friendsPanel->SetActive(relation == Both);
    followPanel->SetActive(!follows);
    // Following and friends sit on the quiet ground, an offer to follow on the bright one.
    imgBottom->SetColor(Theme::ColorOf(follows ? "mauve" : "rose"));
}

void UIFriendItem::OnClickHead() {
    LogicMgr::Get()->m_ProfileLogic->ShowProfileDetailWindow(m_userFriend.userId);
}

void UIFriendItem::OnClickButton() {
    FriendLogic& friends = Friends();
    const int relation = m_userFriend.relation;
    if (relation == None || relation == FollowedBy)
        friends.Follow(m_userFriend.userId, {&friends, &FriendLogic::HandleFollowCallBack});
    else if (relation == Follows || relation == Both)
        friends.CancelFollow(m_userFriend.userId, {&friends, &FriendLogic::HandleCancelFollowCallBack});
}

void UIFriendScollerControl::OnCreated() {
    Scroller();
}

// A list that starts hidden is loaded before it is first shown.
const Ref<RecyclingList>& UIFriendScollerControl::Scroller() {
    if (m_list) return m_list;
    m_list = GetNode()->Get<RecyclingList>();
    m_list->onBeginDrag.Add(this, &UIFriendScollerControl::OnBeginDrag);
    m_list->onEndDrag.Add(this, &UIFriendScollerControl::OnEndDrag);
    m_list->onValueChanged.Add(this, &UIFriendScollerControl::ScrollerScrolled);
    return m_list;
}

void UIFriendScollerControl::ResetData() {
    m_bIsLoadingNew = false;
    Scroller()->SetSource(this, {});
}

void UIFriendScollerControl::LoadData() {
    const Ref<RecyclingList>& list = Scroller();
    list->SetSource(this, {.count = GetNumberOfCells(),
                           .fill = [this](Ref<Node> row, int index) { GetCellView(row, index); },
                           .sizeOf = [this](int index) { return GetCellViewSize(index); }});
    // A new source keeps the scroll where it stands, into the row and all, so the player's place holds.
    m_bIsLoadingNew = false;
}

int UIFriendScollerControl::GetNumberOfCells() const {
    return Friends().GetUserFriend().Count();
}

void UIFriendScollerControl::GetCellView(const Ref<Node>& row, int index) {
    const FriendLogic& friends = Friends();
    row->Get<UIFriendItem>()->SetData(friends.GetUserFriend()[index], friends.dataType);
}

void UIFriendScollerControl::ScrollerScrolled(Vec2 position) {
    if (m_bDragging && !m_bIsLoadingNew && GetNumberOfCells() > 0 && position.y <= ListEnd) m_bIsLoadingNew = true;
}

void UIFriendScollerControl::OnBeginDrag(const PointerEvent&) {
    m_bDragging = true;
}

void UIFriendScollerControl::OnEndDrag(const PointerEvent&) {
    ScrollerScrolled(Scroller()->NormalizedPosition());
    m_bDragging = false;
    if (!std::exchange(m_bIsLoadingNew, false)) return;
    Friends().AskForFriendData();
}

} // namespace Zandrel
