#pragma once

#include "engine/motion/Tween.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigInvite;
struct ConfigInviteTask;
class UIPropIcon;

/// One prop of a reward string.
struct SimpleItem {
    int id = 0;
    int num = 0;
};

/// A milestone: the number of friends it takes and the diamonds it pays. It can be claimed once, when reached.
class UIInviteProcessItem : public Component {
public:
    void Init(const Shared<ConfigInvite>& row, bool canGet, bool got);
    void Refersh();
    void OnOkClick();

    bool CanGet() const { return canGet; }
    bool Got() const { return got; }

private:
    void OnCreated() override;

    Ref<Image> iconBg;
    Ref<UIPropIcon> iconImg;
    Ref<Label> noText, numText;
    Ref<Node> gotGo;
    FIELDS(UIInviteProcessItem, iconBg, iconImg, noText, numText, gotGo)

    Shared<ConfigInvite> config;
    bool got = false;
    bool canGet = false;
};

/// A task that pays each time friends earn it, up to 100 times.
class UIInviteRewardItem : public Component {
public:
    void Init(const Shared<ConfigInviteTask>& row, int gotNum, int rewardNum);
    void Refresh();
    void RefreshTitleTips();
    void RefreshBtnState();
    void RefreshReward();
    std::string GetTips() const;
    void OnOkClick();

private:
    void OnCreated() override;

    Ref<Label> tipsTxt, numText, okText;
    Ref<Button> okBtn;
    Ref<Image> okBg, icon;
    Ref<Node> rewardEntry, rewardTrans;
    FIELDS(UIInviteRewardItem, tipsTxt, numText, okText, okBtn, okBg, icon, rewardEntry, rewardTrans)

    Shared<ConfigInviteTask> config;
    List<Ref<Node>> rewardGoLst;
    float deltaX = 20;
    int gotNum = 0;
    int rewardNum = 0;
};

/// The player's invite code, the friends invited against the largest milestone, the milestones on a line, and the
/// invite tasks. It shows nothing of its data until the service's first answer after `ForceRefresh`.
class UIInviteWindow : public UIPopupWindow {
public:
    /// Asks the service; the answer fills the window.
    void ForceRefresh();
    void RefreshData(const InviteGetRoleInfoRes& info);
    void Refresh();
    void RefreshText();
    void RefreshCode();
    void InitData();
    void RefreshFriendInvited();
    void RefreshReward();
    void RefreshFriendRedDot();
    void RefreshInviteNumReward(const std::string& milestoneId);
    void RefreshInviteTaskReward(const std::string& taskId);

    /// Each segment reaches from the last milestone to this one, as far as the friends invited.
    static float CaculateLineWidth(bool isFirst, bool isLast, float a, float b, int diff, int size, float lineWidth);
    static List<SimpleItem> FormatRewardList(const std::string& rewardStr);
    /// The width and height of the node's rectangle.
    static Vec2 GetBlueprintSize(const Ref<Node>& node) { return node->Size(); }

    void OnShowFriensdsClick();
    void OnCopyCodeClick();
    void OnInviteClick();
    void OnSkillTipClick();
    void OnClickBack();
    void HandleEscape() override;
    void Hide() override;
    void TipMax();

    const Shared<InviteGetRoleInfoRes>& InviteInfo() const { return inviteInfo; }
    float LineWidth() const;
    const List<Ref<UIInviteProcessItem>>& Milestones() const { return processItemLst; }

protected:
    void OnCreated() override;

private:
    void InithLine(int count, float itemW);

    Ref<Label> inviteNumText, maxInviteText, tipRewradText, tipCodeText, tipFriendText, tipFrientBtnText,
        tipCopyBtnText, tipInviteBtnText, copyText, codeText;
    Ref<Node> friendProcessTrans, taskTrans, friendProcessItem, rewardItem, newFriendRedDotImg, lineImg, lineImgBg,
        content;
    Ref<Group> copyTips;
    Ref<Button> friendsBtn, copyBtn, inviteBtn, tipBtn, closeBtn;
    FIELDS(UIInviteWindow, inviteNumText, maxInviteText, tipRewradText, tipCodeText, tipFriendText, tipFrientBtnText,
           tipCopyBtnText, tipInviteBtnText, copyText, codeText, friendProcessTrans, taskTrans, friendProcessItem,
           rewardItem, newFriendRedDotImg, lineImg, lineImgBg, content, copyTips, friendsBtn, copyBtn, inviteBtn,
           tipBtn, closeBtn)

    Tween tipTween;
    Dict<std::string, int> gotTaskRewardArr, countTaskRewradArr;
    List<std::string> inviteNumRewardIds;
    List<Ref<UIInviteProcessItem>> processItemLst;
    List<Ref<UIInviteRewardItem>> rewardItemLst;
    Shared<InviteGetRoleInfoRes> inviteInfo;
};

} // namespace Zandrel
