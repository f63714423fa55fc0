/*
 * Lists invited friends in rows cloned from a hidden blueprint. SetInvitedId sends the request,
 * and the answer comes back through RefreshData, which lays the rows out again. Rows are kept and
 * refilled from one answer to the next, so each refill has to reset what the last friend left
 * behind.
 */
#include "game/social/invite/UIInviteFriendWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/TATools.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/social/invite/UIInviteWindow.h"
#include "game/social/share/UIShareWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIInviteFriendItem)
REGISTER_COMPONENT(UIInviteFriendWindow)

namespace {

constexpr int FirstFriends = 3;

} // namespace

void UIInviteFriendItem::Init(const InviteFriendInfo& info, int index) {
    friendInfo = info;
    // Index 0 is rank 1.
    Refresh(index + 1);
}

void UIInviteFriendItem::Refresh(int rank) {
    noText->SetLiteralText(Concat(rank));
    nickText->SetLiteralText(GetNickName(friendInfo.nickName));
    nickText->SetColor(Theme::ColorOf(rank <= FirstFriends ? "inviteFirstFriends" : "inviteLaterFriends"));
    RefreshHeadIcon();
}

std::string UIInviteFriendItem::GetNickName(const std::optional<std::string>& name) {
    if (!name) return "";
    const std::u16string units = Strings::ToUtf16(*name);
    // A name of 13 units stays whole. One of 14 keeps its first 13 and gains three dots, or keeps
    // 12 if the thirteenth opens a pair.
    if (units.size() <= LongestName) return *name;
    size_t cut = LongestName;
    // A pair's first half would be left without its second.
    if (units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;
    return Strings::FromUtf16(units.substr(0, cut)) + "...";
}

void UIInviteFriendItem::RefreshHeadIcon() {
    // A reused row would otherwise show the previous friend's picture until the new one loads, or
    // for good if this friend has none.
    headImg->SetEnabled(false);
    if (friendInfo.iconUrl.empty()) return;
    ResDownloadMgr::Get()->LoadImageFromNet(friendInfo.iconUrl, headImg, {this, &UIInviteFriendItem::OnHeadLoaded});
}

void UIInviteFriendItem::OnHeadLoaded(Shared<Texture> texture, const std::string&) {
    // A failed load brings no texture, and the picture stays hidden.
    if (texture) headImg->SetEnabled(true);
}

void UIInviteFriendWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    inviteBtn->onClick.Add(this, &UIInviteFriendWindow::OnInviteClick);
    closeBtn->onClick.Add(this, &UIInviteFriendWindow::OnCloseClick);
    objFriendBlueprint->SetActive(false);
    // With no friends yet, this puts the end tip at the top and gives the list the tip's height.
    InitGrid();
}

void UIInviteFriendWindow::OnFirstUpdate() {
    UIPopupWindow::OnFirstUpdate();
    Refresh();
}

void UIInviteFriendWindow::Refresh() {
    titleText->SetText("^text_invite_friendShare");
    endTipText->SetText("^text_invite_friend_end");
    btnText->SetText("^text_invite_friend_title");
}

void UIInviteFriendWindow::SetInvitedId(int id) {
    if (id >= 1) invitedId = id;
    HttpMsgReq::SendGetInviteFriendsInfo(invitedId);
}

void UIInviteFriendWindow::RefreshData(const List<InviteFriendInfo>& friends) {
    friendsLst = friends;
    InitGrid();
}

void UIInviteFriendWindow::InitGrid() {
    const float h = UIInviteWindow::GetBlueprintSize(objFriendBlueprint).y;
    for (int i = 0; i < friendsLst.Count(); ++i) {
        // A row is cloned just for places the list has not had before.
        if (!friendItemLst.HasIndex(i)) {
            const Ref<Node> made = objFriendBlueprint->Clone(friendTrans);
            const Ref<UIInviteFriendItem> row = made->Get<UIInviteFriendItem>();
            if (!row) {
                Log::Error("推广员朋友界面错误，请检查");
                continue;
            }
            friendItemLst.push_back(row);
        }
        const Ref<UIInviteFriendItem>& row = friendItemLst[i];
        // Rows hang downwards: at a height of 120, the third row lies at -240.
        row->GetNode()->SetLocalPosition({0, -h * i, 0});
        row->Init(friendsLst[i], i);
        row->GetNode()->SetActive(true);
    }
    // Rows beyond a shorter list would show friends who are gone.
    for (int i = friendsLst.Count(); i < friendItemLst.Count(); ++i) friendItemLst[i]->GetNode()->SetActive(false);
    // The tip takes the place after the last friend, at -360 for three rows of 120.
    friendEndTip->SetLocalPosition({0, -h * friendsLst.Count(), 0});
    RefreshGridSize(friendsLst.Count(), h, friendEndTip->Size().y);
}

void UIInviteFriendWindow::RefreshGridSize(int count, float h, float endTipH) {
    // Three rows of 120 and a tip of 60 make 420.
    friendTrans->SetHeight(count * h + endTipH);
}

int UIInviteFriendWindow::ShownRows() const {
    int shown = 0;
    for (const Ref<UIInviteFriendItem>& row : friendItemLst) shown += row->GetNode()->IsActiveSelf() ? 1 : 0;
    return shown;
}

void UIInviteFriendWindow::OnInviteClick() {
    Hide();
    const auto share = UI::Get()->GetWindow<UIShareWindow>();
    share->Show();
    // Without invite info the share window gets an empty code.
    share->SetShareSource(ShareSource::InviteFriend, inviteInfo ? inviteInfo->inviteCode : "");
    TATools::SendBtnClick(BtnName::inviting_share_2);
}

void UIInviteFriendWindow::OnCloseClick() {
    Hide();
}

} // namespace Zandrel
