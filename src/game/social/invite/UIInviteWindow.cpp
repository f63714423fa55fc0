/*
 * Shows the player's invite code, the milestones for friends invited and the repeatable tasks, and
 * claims their rewards. ForceRefresh asks the service, and the answer enters through RefreshData,
 * which stores it and redraws. InitData turns its texts into the claimed ids and the task counts,
 * and both reward sections draw from these. A claim is sent by an item, and its answer returns
 * through RefreshInviteNumReward or RefreshInviteTaskReward, which adjust that state and redraw
 * one section without asking again.
 */
#include "game/social/invite/UIInviteWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/InputQueue.h"
#include "engine/motion/Tweens.h"
#include "engine/templates/Theme.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigInvite.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/social/invite/UIInviteFriendWindow.h"
#include "game/social/invite/UIInviteSkillTipWindow.h"
#include "game/social/share/UIShareWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIInviteProcessItem)
REGISTER_COMPONENT(UIInviteRewardItem)
REGISTER_COMPONENT(UIInviteWindow)

namespace {

constexpr int RewardIconSize = 295;
// Copying and sharing still work at 99 invites. From 100 on they give the notice instead.
constexpr int MostInvites = 99;
constexpr float LineGap = 100;
constexpr auto ReachableSprite = "invite_img_reward02";
constexpr auto WaitingSprite = "invite_img_reward01";
constexpr auto ClaimSprite = "beginner_guide_btn_anniu4";
constexpr auto NoClaimSprite = "beginner_guide_btn_anniu5";

void SetImageWidth(const Ref<Node>& node, float width) {
    node->SetSize({width, node->Size().y});
}

/// "[1,2]" and "1,2" alike.
List<std::string> IdsOf(const std::string& text) {
    std::string bare;
    for (char c : text)
        if (c != '[' && c != ']' && c != ' ') bare += c;
    // Empty pieces are dropped, so "[]" gives an empty list.
    return Strings::SplitNonEmpty(bare, ',');
}

// Reads an object of id to count, such as {"3":2}. Text that is empty or does not parse gives no
// counts, so the tasks start from 0 and the window still opens.
Dict<std::string, int> CountsOf(const std::string& json) {
    if (json.empty()) return {};
    try {
        return Json::Read<Dict<std::string, int>>(json);
    } catch (const std::exception& e) {
        Log::Warning("The invite counts do not read: {}", e.what());
        return {};
    }
}

} // namespace

// ---- One milestone

void UIInviteProcessItem::OnCreated() {
    GetNode()->Get<Button>()->onClick.Add(this, &UIInviteProcessItem::OnOkClick);
}

void UIInviteProcessItem::Init(const Shared<ConfigInvite>& row, bool canGetIt, bool gotIt) {
    config = row;
    canGet = canGetIt;
    got = gotIt;
    Refersh();
}

void UIInviteProcessItem::Refersh() {
    if (!config) return;
    noText->SetLiteralText(Concat(config->parma));
    iconImg->RefreshShow(int(EPropId::Diamond), {}, RewardIconSize, false, false);
    // The item has room for one number, so just the first reward's amount is shown.
    const List<SimpleItem> rewards = UIInviteWindow::FormatRewardList(config->rewardStr);
    numText->SetLiteralText(rewards.empty() ? "" : Concat(rewards.front().num));
    // The plain colour is set first on every refresh, as the same item may have been reachable
    // before and is not after its claim.
    numText->SetColor(Theme::ColorOf("inviteCount"));
    gotGo->SetActive(got);
    // A claimed milestone goes back to the waiting look, with the claimed mark on top.
    const bool reachable = canGet && !got;
    if (reachable) numText->SetColor(Theme::ColorOf("inviteReachable"));
    iconBg->SetSprite(
        UIAtlasMgr::Get()->GetSpriteByName(reachable ? ReachableSprite : WaitingSprite, EAtlasType::NineGrid));
}

void UIInviteProcessItem::OnOkClick() {
    // The button stays clickable in every state, so the click itself is checked here.
    if (!config || got || !canGet) return;
    // The leading 1 is the milestone type, which the reply handler tests to choose the section to
    // update.
    SendAgainWhenLost(HttpMsgReq::SendGetInviteReward(1, config->id, 1), HttpMsgId::INVITE_GET_REWARD);
}

// ---- One task

void UIInviteRewardItem::OnCreated() {
    okBtn->onClick.Add(this, &UIInviteRewardItem::OnOkClick);
    // The entry is a blueprint for the clones made in RefreshReward.
    rewardEntry->SetActive(false);
}

// `got` is how many times the reward was taken, `earned` how many times it is due.
void UIInviteRewardItem::Init(const Shared<ConfigInviteTask>& row, int got, int earned) {
    config = row;
    gotNum = got;
    rewardNum = earned;
    Refresh();
}

void UIInviteRewardItem::Refresh() {
    if (!config) {
        Log::Error("配置为空，请检查推广员逻辑相关");
        return;
    }
    RefreshTitleTips();
    numText->SetLiteralText(Concat(gotNum, "/100"));
    RefreshBtnState();
    icon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(config->icon, EAtlasType::Lobby));
    RefreshReward();
}

std::string UIInviteRewardItem::GetTips() const {
    return config ? Text(config->name) : "";
}

void UIInviteRewardItem::RefreshTitleTips() {
    tipsTxt->SetLiteralText(GetTips());
}

void UIInviteRewardItem::RefreshBtnState() {
    // With 2 taken of 5 earned the button works, and at 5 of 5 it goes dull.
    const bool waiting = gotNum < rewardNum;
    okBg->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(waiting ? ClaimSprite : NoClaimSprite, EAtlasType::NineGrid));
    okBtn->SetInteractable(waiting);
    okText->SetColor(Theme::ColorOf(waiting ? "text" : "textSoft"));
}

void UIInviteRewardItem::RefreshReward() {
    const List<SimpleItem> rewards = UIInviteWindow::FormatRewardList(config->rewardStr);
    for (int i = 0; i < rewards.Count(); ++i) {
        // Entries are kept between refreshes, and a clone is made when there are more rewards than
        // before.
        if (!rewardGoLst.HasIndex(i)) rewardGoLst.push_back(rewardEntry->Clone(rewardTrans));
        const Ref<Node>& entry = rewardGoLst[i];
        entry->SetActive(true);
        entry->Find("iconFrame/icon")->Get<UIPropIcon>()->RefreshShow(rewards[i].id, {}, RewardIconSize, false, false);
        entry->Find("count")->Get<Label>()->SetLiteralText(Concat(rewards[i].num));
    }
    // Entries left over from a longer list are hidden, not destroyed.
    for (int i = rewards.Count(); i < rewardGoLst.Count(); ++i) rewardGoLst[i]->SetActive(false);
}

void UIInviteRewardItem::OnOkClick() {
    if (!config || gotNum >= rewardNum) return;
    // Type 2 is a task. The number sent is the claim being asked for: with 2 taken it is 3. It
    // rises once the answer has raised gotNum, so a second click before that asks for the same
    // claim.
    SendAgainWhenLost(HttpMsgReq::SendGetInviteReward(2, config->id, gotNum + 1), HttpMsgId::INVITE_GET_REWARD);
}

// ---- The window

void UIInviteWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    friendsBtn->onClick.Add(this, &UIInviteWindow::OnShowFriensdsClick);
    copyBtn->onClick.Add(this, &UIInviteWindow::OnCopyCodeClick);
    inviteBtn->onClick.Add(this, &UIInviteWindow::OnInviteClick);
    tipBtn->onClick.Add(this, &UIInviteWindow::OnSkillTipClick);
    closeBtn->onClick.Add(this, &UIInviteWindow::OnClickBack);
    friendProcessItem->SetActive(false);
    rewardItem->SetActive(false);
    const auto config = Config::Get();
    // One hidden item is made for each row of the config. The refreshes fill these items and make
    // no new ones, so a row without an item is logged and left out.
    for (size_t i = 0; config->invite && i < config->invite->values().size(); ++i) {
        const Ref<Node> made = friendProcessItem->Clone(friendProcessTrans);
        made->SetActive(false);
        processItemLst.push_back(made->Get<UIInviteProcessItem>());
    }
    for (size_t i = 0; config->invite_task && i < config->invite_task->values().size(); ++i) {
        const Ref<Node> made = rewardItem->Clone(taskTrans);
        made->SetActive(false);
        rewardItemLst.push_back(made->Get<UIInviteRewardItem>());
    }
    copyText->SetText("^text_invite_copy");
    copyTips->SetAlpha(0);
    // Stays hidden until the first answer, so no empty code or zero counts are seen.
    content->SetActive(false);
}

void UIInviteWindow::ForceRefresh() {
    HttpMsgReq::SendGetInviteRoleInfo();
}

void UIInviteWindow::RefreshData(const InviteGetRoleInfoRes& info) {
    // A fresh object for each answer. The friend and tip windows share the pointer, and one that
    // holds an earlier answer keeps it unchanged.
    inviteInfo = MakeShared<InviteGetRoleInfoRes>(info);
    Refresh();
}

void UIInviteWindow::Refresh() {
    RefreshText();
    // Before the first answer just the fixed texts can be set.
    if (!inviteInfo) return;
    content->SetActive(true);
    RefreshCode();
    // Must come before the two refreshes below, which read the ids and counts it fills.
    InitData();
    RefreshFriendInvited();
    RefreshReward();
    copyTips->SetAlpha(0);
}

void UIInviteWindow::RefreshText() {
    tipRewradText->SetText("^text_invite_reward_tip");
    tipCodeText->SetText("^text_invite_code_tip");
    tipFriendText->SetText("^text_invite_friend_tip");
    tipFrientBtnText->SetText("^text_invite_btn_friend");
    tipCopyBtnText->SetText("^text_invite_btn_copy");
    tipInviteBtnText->SetText("^text_invite_btn_invite");
}

void UIInviteWindow::RefreshCode() {
    codeText->SetLiteralText(inviteInfo->inviteCode);
}

void UIInviteWindow::InitData() {
    // The ids are appended, so those of the last answer have to go first.
    inviteNumRewardIds.clear();
    gotTaskRewardArr = CountsOf(inviteInfo->gotReward);
    countTaskRewradArr = CountsOf(inviteInfo->rewardCount);
    for (const std::string& id : IdsOf(inviteInfo->inviteRewardIds)) inviteNumRewardIds.push_back(id);
}

void UIInviteWindow::RefreshFriendRedDot() {
    newFriendRedDotImg->SetActive(UserData().m_iInviteFriend != 0);
}

void UIInviteWindow::InithLine(int count, float itemW) {
    lineImgBg->SetLocalPosition({10, -110, 0});
    lineImg->SetLocalPosition({10, -110, 0});
    // A gap before each item and one after the last: three items 200 wide give 300 * 3 + 100 =
    // 1000.
    SetImageWidth(lineImgBg, (itemW + LineGap) * count + LineGap);
    SetImageWidth(lineImg, 0);
}

// Adds one milestone's stretch to the progress line, with `a` the gap and `b` the item width. For
// three items 200 wide and a gap of 100, the full stretches are 200, 300 and 500. That makes 1000,
// the length of the background line, so with two or more milestones all reached the line fills it
// exactly.
float UIInviteWindow::CaculateLineWidth(bool isFirst, bool isLast, float a, float b, int diff, int size,
                                        float lineWidth) {
    // The share of this stretch already covered. From a target of 5 to one of 10, 7 invites give 2
    // / 5 = 0.4. A stretch not yet begun is clamped to 0 and a passed one to 1. A stretch without
    // size would divide by zero, so it counts as full or empty.
    const float f = size > 0 ? float(std::clamp(diff, 0, size)) / float(size) : (diff >= 0 ? 1.f : 0.f);
    // The first stretch starts the line, so the width passed in is not used.
    if (isFirst) return f * (0.5f * b + a);
    if (isLast) return lineWidth + f * (2 * a + 1.5f * b);
    return lineWidth + f * (a + b);
}

float UIInviteWindow::LineWidth() const {
    return lineImg->Size().x;
}

void UIInviteWindow::RefreshFriendInvited() {
    RefreshFriendRedDot();
    const int inviteNum = inviteInfo ? inviteInfo->inviteNum : 0;
    const auto milestones = Config::Get()->invite;
    inviteNumText->SetLiteralText(Concat(inviteNum));
    maxInviteText->SetLiteralText(Concat("/", milestones ? milestones->GetMaxInviteTarget() : 0));
    // The invite count is set even when there are no milestones to draw.
    if (!milestones) return;
    // Sorting by target in place, as the line is drawn from the lowest.
    milestones->GetLastConfigParma(0);
    const List<Shared<ConfigInvite>>& rows = milestones->values();
    const float itemW = GetBlueprintSize(friendProcessItem).x;
    InithLine(rows.Count(), itemW);
    float line = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        if (!processItemLst.HasIndex(i)) {
            Log::Error("邀请界面错误的加载动态物体，请马上处理-1");
            break;
        }
        const Shared<ConfigInvite>& row = rows[i];
        const Ref<UIInviteProcessItem>& item = processItemLst[i];
        item->GetNode()->SetActive(true);
        item->GetNode()->SetLocalPosition({(itemW + LineGap) * i + 110, 0, 0});
        // Reached and claimed are told apart: the count decides the first, the claimed ids, kept
        // as text, the second.
        item->Init(row, inviteNum >= row->parma, inviteNumRewardIds.Contains(Concat(row->id)));
        // The stretch is measured from the previous target, so both the invites and the row's own
        // target have it taken off.
        const int previous = milestones->GetLastConfigParma(row->id);
        // Each call receives the width so far. The last test leaves out index 0, so a single
        // milestone is drawn as the first.
        line = CaculateLineWidth(i == 0, i == rows.Count() - 1 && i != 0, LineGap, itemW, inviteNum - previous,
                                 row->parma - previous, line);
    }
    SetImageWidth(lineImg, line);
    // Sets the width of the items' parent from the number of milestones, with 120 to spare for the
    // offset of the first item.
    friendProcessTrans->SetWidth((itemW + LineGap) * rows.Count() + 120);
}

void UIInviteWindow::RefreshReward() {
    const auto tasks = Config::Get()->invite_task;
    if (!tasks) return;
    // A copy is sorted, which leaves the config's own order as it is.
    List<Shared<ConfigInviteTask>> rows = tasks->values();
    rows.Sort([](const auto& a, const auto& b) { return a->order < b->order; });
    for (int i = 0; i < rows.Count(); ++i) {
        if (!rewardItemLst.HasIndex(i)) {
            Log::Error("邀请界面错误的加载动态物体，请马上处理-2");
            continue;
        }
        const std::string id = Concat(rows[i]->id);
        const Ref<UIInviteRewardItem>& item = rewardItemLst[i];
        item->GetNode()->SetActive(true);
        item->GetNode()->SetSiblingIndex(i);
        // A task missing from the answer counts as 0 taken and 0 earned, so its button is off.
        item->Init(rows[i], gotTaskRewardArr.Get(id, 0), countTaskRewradArr.Get(id, 0));
    }
}

void UIInviteWindow::RefreshInviteNumReward(const std::string& milestoneId) {
    // The id goes in once, even if the same claim is answered twice.
    if (!inviteNumRewardIds.Contains(milestoneId)) inviteNumRewardIds.push_back(milestoneId);
    RefreshFriendInvited();
}

void UIInviteWindow::RefreshInviteTaskReward(const std::string& taskId) {
    // Raises the taken count by one, after which the button stays on if more was earned.
    gotTaskRewardArr.Set(taskId, gotTaskRewardArr.Get(taskId, 0) + 1);
    RefreshReward();
}

List<SimpleItem> UIInviteWindow::FormatRewardList(const std::string& rewardStr) {
    List<SimpleItem> items;
    if (rewardStr.empty()) return items;
    for (const List<int>& entry : UtilString::SplitStrToIntArr2(rewardStr))
        if (entry.Count() >= 2) items.push_back({.id = entry[0], .num = entry[1]});
    return items;
}

void UIInviteWindow::OnShowFriensdsClick() {
    if (!inviteInfo) return;
    const auto friends = UI::Get()->GetWindow<UIInviteFriendWindow>();
    friends->Show();
    friends->SetInviteInfo(inviteInfo);
    friends->SetInvitedId(inviteInfo->inviteId);
    // Opening the list counts as having seen the new friends, so this dot goes and the invite
    // entry loses that reason for its own.
    UserData().m_iInviteFriend = 0;
    RefreshFriendRedDot();
}

void UIInviteWindow::OnCopyCodeClick() {
    if (!inviteInfo) return;
    if (inviteInfo->inviteNum > MostInvites) {
        TipMax();
        return;
    }
    InputQueue::SetClipboard(inviteInfo->inviteCode);
    // A fade still running from an earlier copy would go on lowering the tip just made visible.
    tipTween.Kill();
    copyTips->GetNode()->SetActive(true);
    copyTips->SetAlpha(1);
    // The tip stays full for 0.8 and then fades over 0.6.
    tipTween = Tweens::Fade(copyTips, 0, 0.6f).Delay(0.8f);
}

void UIInviteWindow::OnInviteClick() {
    if (!inviteInfo) return;
    if (inviteInfo->inviteNum > MostInvites) {
        TipMax();
        return;
    }
    const auto share = UI::Get()->GetWindow<UIShareWindow>();
    share->Show();
    share->SetShareSource(ShareSource::Invite, inviteInfo->inviteCode);
    TATools::SendBtnClick(BtnName::inviting_share_1);
}

void UIInviteWindow::OnSkillTipClick() {
    const auto tip = UI::Get()->GetWindow<UIInviteSkillTipWindow>();
    tip->Show();
    // May be empty when the service has not answered yet, which the tip window allows for.
    tip->SetInviteInfo(inviteInfo);
}

void UIInviteWindow::TipMax() {
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", "^text_invite_max");
}

void UIInviteWindow::OnClickBack() {
    tipTween.Kill();
    Hide();
}

void UIInviteWindow::HandleEscape() {
    // Goes the way of the close button, so the fade is stopped here too.
    OnClickBack();
}

void UIInviteWindow::Hide() {
    // The window's hiding is heard by the lobby's pop-up registry, which lists it among those that go on with the
    // lobby's queue.
    UIPopupWindow::Hide();
}

} // namespace Zandrel
