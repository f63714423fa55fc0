/*
 * Draws the seven-day welcome or welcome-back week and claims its next day. ShowPanel stores the
 * shared record and refreshes the day cells; each cell reads its picture and gifts from the
 * record's config row and fills one chip per gift, sized by the day and the number of gifts.
 * UpdatePanel then keeps the countdowns and the button's look current, and asks the task centre to
 * expire the week once its end has passed. The claim itself goes through ClaimNextSevenDaySignin.
 */
#include "game/events/signin/UINormalSignInPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/config/Texts.h"
#include "game/config/signin/ConfigSevenDaySignin.h"
#include "game/events/signin/DataSevenDaySignin.h"
#include "game/events/signin/SevenDaySigninClaim.h"
#include "game/events/signin/SevenDaySigninConstant.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int Week = 7;
constexpr float ClaimedAlpha = 0.3f;
/// The chips sit in a cell under half the size of the one their scales were chosen for.
constexpr float IconShare = 0.44f;
constexpr auto WaitSprite = "beginner_guide_btn_anniu5";
constexpr auto ClaimSprite = "beginner_guide_btn_anniu4";

/// How a day's gifts are sized: the seventh day's are larger, and the more gifts share a day the smaller each is.
struct ChipLook {
    float iconScale;
    float fontSize;
    float textLimit;
};

// The seventh day changes size at three gifts, the other days at two. Two gifts on day 7 get scale
// 0.45 and font 48, while two gifts on day 3 get 0.24 and 24. BottomWidth splits at the same
// counts, so the two must change together.
ChipLook LookOf(int day, int rewardCount) {
    if (day == Week) return rewardCount < 3 ? ChipLook{0.45f, 48, 62} : ChipLook{0.4f, 36, 62};
    return rewardCount == 1 ? ChipLook{0.3f, 32, 41} : ChipLook{0.24f, 24, 41};
}

float BottomWidth(int day, int rewardCount) {
    if (day == Week) return rewardCount < 3 ? 290 : 350;
    return rewardCount == 1 ? 100 : 160;
}

} // namespace

REGISTER_COMPONENT(UISevenDaySigninRewardItem)
REGISTER_COMPONENT(UINormalSigninReward)
REGISTER_COMPONENT(UINormalSignInPanel)

// A gift

void UISevenDaySigninRewardItem::InitShow(const List<int>& reward, int day, int rewardCount) {
    const ChipLook look = LookOf(day, rewardCount);
    propIcon->RefreshShow(reward);
    // The parent is sized to the scaled icon, since scaling a node does not change the size its
    // parent takes up. For a single gift on day 1 the factor is 0.3 * 0.44 = 0.132.
    const float iconSize = UIPropIcon::DefaultSize * look.iconScale * IconShare;
    propIcon->GetNode()->SetLocalScale(look.iconScale * IconShare);
    propIcon->GetNode()->Parent()->SetSize({iconSize, iconSize});
    // Chips are reused, so fitting left on by an earlier wide count is switched off before the
    // width is measured at the full font size.
    txtCount->SetBestFit(false);
    txtCount->SetFontSize(look.fontSize);
    txtCount->SetText(reward.Count() >= 2 ? Concat(reward[1]) : "");
    // A count too wide for the chip shrinks to fit instead.
    const float width = txtCount->PreferredWidth();
    if (width > look.textLimit) {
        txtCount->SetBestFit(true);
        txtCount->GetNode()->SetSize({look.textLimit, 40});
    } else {
        txtCount->GetNode()->SetSize({width, look.fontSize * 1.2f});
    }
}

// A day

void UINormalSigninReward::RefreshItem(int day, const Shared<DataSevenDaySignin>& data) {
    m_iDay = day;
    m_DataSevenDaySignin = data;
    const auto config = data->GetConfig();
    // Hidden until OnImageLoaded reports success, so a reused cell does not show the previous
    // picture meanwhile. This comes before the load starts, or it could hide a picture that is
    // placed at once.
    imgIcon->SetActive(false);
    m_Reward.clear();
    if (config) {
        iconPath = Concat(IconFolder, config->GetIcon(day));
        imgIcon->RefreshShowFromLobby(iconPath, UIPropIcon::DefaultSize, {this, &UINormalSigninReward::OnImageLoaded});
        m_Reward = UtilString::SplitStrToIntArr2(config->GetReward(day));
    } else {
        // With no config row the gift list stays empty, so RefreshRewards hides the chips left
        // from before.
        Log::Warning("sign-in: no week {0} of type {1}", data->m_iId, data->m_iSigninType);
    }
    txtDay->SetText(Concat(day));
    m_iRewardCount = m_Reward.Count();
    const bool claimed = data->IsClaimed(day);
    imgClaim->SetActive(claimed);
    content->SetAlpha(claimed ? ClaimedAlpha : 1);
    RefreshRewards();
}

// Zero means the picture could not be placed; the failure is logged with iconPath, which
// RefreshItem sets before it starts the load.
void UINormalSigninReward::OnImageLoaded(int placed) {
    if (placed) return imgIcon->SetActive(true);
    Log::Error("#ERR#未找到资源，图片替换失败{0}", iconPath);
    imgIcon->SetActive(false);
}

void UINormalSigninReward::RefreshRewards() {
    for (int i = 0; i < m_iRewardCount; ++i) {
        // Chips are cloned only when a day has more gifts than before. Going from three gifts to
        // one reuses the first and hides the other two below.
        if (i >= rewardItems.Count())
            rewardItems.push_back(rewardItem->GetNode()->Clone(rewardContent)->Get<UISevenDaySigninRewardItem>());
        rewardItems[i]->SetActive(true);
        rewardItems[i]->InitShow(m_Reward[i], m_iDay, m_iRewardCount);
    }
    for (int i = m_iRewardCount; i < rewardItems.Count(); ++i) rewardItems[i]->SetActive(false);
    RefreshRewardsBottom();
}

void UINormalSigninReward::RefreshRewardsBottom() {
    rewardBg->SetWidth(BottomWidth(m_iDay, m_iRewardCount));
}

// The week

void UINormalSignInPanel::OnCreated() {
    Component::OnCreated();
    btnSignIn->onClick.Add(this, &UINormalSignInPanel::OnClickButton);
}

void UINormalSignInPanel::ShowPanel(const Shared<DataSevenDaySignin>& data) {
    m_DataSevenDaySign = data;
    SetActive(true);
    // Follows SetActive because the UpdatePanel call inside it does nothing on an inactive panel.
    RefreshPanel();
    txtTitle->SetText(data->m_iSigninType == SevenDaySigninConstant::NEW ? "^text_daily_signin_normal_title"
                                                                         : "^text_daily_signin_back_title");
}

void UINormalSignInPanel::HidePanel() {
    SetActive(false);
}

void UINormalSignInPanel::RefreshPanel() {
    if (!m_DataSevenDaySign) return;
    // The cells come from the layout in day order: index 0 is day 1.
    for (int i = 0; i < rewards.Count(); ++i) rewards[i]->RefreshItem(i + 1, m_DataSevenDaySign);
    UpdatePanel();
}

void UINormalSignInPanel::UpdatePanel() {
    if (!IsActiveAndEnabled() || !m_DataSevenDaySign) return;
    const int now = UtilTime::GetServerTime();
    const int end = m_DataSevenDaySign->GetEndTime();
    // The week is over: the loop calendar takes its place, and this panel is hidden by the swap.
    if (end < now) return LogicMgr::Get()->m_TaskCenterLogic->Expire();
    txtEndTime->SetText("{0}{1}", Text("^text_end_in"), UtilString::GetRemainTimeStr(end, 1, EMulTextType::FirstUpper));
    const int next = m_DataSevenDaySign->GetNextClaimTime();
    // At the exact second of the next claim time the wait is over and the button changes to its
    // claim look.
    const bool waiting = now < next;
    if (waiting)
        txtSignin->SetText(UtilString::GetRemainTimeStr(next, 1, EMulTextType::FirstUpper));
    else
        txtSignin->SetText("^text_check_in");
    if (const auto sprite =
            UIAtlasMgr::Get()->GetSpriteByName(waiting ? WaitSprite : ClaimSprite, EAtlasType::NineGrid))
        imgSignIn->SetSprite(sprite);
}

void UINormalSignInPanel::OnClickButton() {
    // The button stays clickable while it shows the countdown, so the click checks the record
    // itself.
    if (!m_DataSevenDaySign || !m_DataSevenDaySign->CanCalim()) return;
    ClaimNextSevenDaySignin(m_DataSevenDaySign);
}

} // namespace Zandrel
