/*
 * Shows a level-up and holds its reward string until it is either credited to the wallet or handed
 * to the reward window. ShowWindow sets texts, groups and start values, then starts BarAnim, which
 * plays the bar and the box in timed steps. The reward leaves the window by one of two ways,
 * CreditReward when it closes or the claim once the box has opened, and both empty the string as
 * they take it, so it is used once. The m_opening flag ties the claim to the box animation that it
 * waits for.
 */
#include "game/profile/level/UIPlayerLevelUpWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr const char* LevelPattern = "LV<size=98>{0}</size>";
constexpr const char* EnterClip = "anim_wanjiashengji_ruchang";
constexpr const char* TopEnterClip = "anim_wanjiashengji_ruchang_manji";
constexpr const char* FlashColor = "#d91c56";
constexpr const char* GlowColor = "#ffec5d";

// The bar's steps, in seconds.
constexpr float BgFadeTime = 0.28f, BeforeFlash = 0.52f, FlashTime = 0.23f, AfterFlash = 0.73f, TopPause = 0.3f,
                BarOutTime = 0.13f, AfterBarOut = 0.36f, FillTime = 0.66f, AfterFill = 0.3f;

} // namespace

REGISTER_COMPONENT(UIPlayerLevelUpWindow)

void UIPlayerLevelUpWindow::OnCreated() {
    UIWindow::OnCreated();
    // Runs once at creation, so the drop does not add up over later shows.
    if (UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH < TallScreenRatio)
        giftTrans->SetLocalPosition(giftTrans->LocalPosition() - Vec3(0, ShortScreenGiftDrop, 0));
    btnClose->onClick.Add(this, &UIPlayerLevelUpWindow::OnClickClose);
    btnClaim->onClick.Add(this, &UIPlayerLevelUpWindow::OnClickClaim);
    btnNoReward->onClick.Add(this, &UIPlayerLevelUpWindow::OnClickClaim);
}

void UIPlayerLevelUpWindow::ShowWindow(const std::string& rewardStr) {
    // A reward still shown is the service's too: it goes to the wallet before the next one shows.
    CreditReward();
    Show();
    // An opening still under way from an earlier show is dropped: its completion finds the flag
    // cleared and does nothing.
    m_opening = false;
    PlayerLevelLogic& logic = *LogicMgr::Get()->m_PlayerLevelLogic;
    const PlayerLevelData& data = logic.GetPlayerLevelData();
    const auto current = logic.GetCurLevelConfig();
    const auto next = logic.GetNextConfig(data);
    const int level = current ? current->level : 0;

    txtOldLevel->SetText(LevelPattern, logic.GetOldLevel());
    txtLevel->SetLiteralText(Concat(level));
    txtNewLevel->SetLiteralText(Concat(level));
    nextLevelGroup->SetActive(bool(next));
    txtExpTip->SetActive(bool(next));
    if (next) {
        txtNextLevel->SetText(LevelPattern, next->level);
        txtExpTip->SetLiteralText(Config::Get()->mul_language->getTextValue(
            "^text_level_up_tip", "Next upgrade needs value:{0}", {next->exp - data.e}));
        windowAnim->Play(EnterClip);
        // The bar measures progress within the level, not total experience. With 100 for the
        // current level, 300 for the next and 150 held, the span is 200 and the target 50 / 200 =
        // 0.25, while the tip above asks for 150 more. A span of zero or less gives a full bar
        // instead of a division by zero.
        const int span = next->exp - (current ? current->exp : 0);
        m_barTarget = span > 0 ? float(data.e - (current ? current->exp : 0)) / float(span) : 1;
    } else {
        imgProgress->SetFillAmount(1);
        windowAnim->Play(TopEnterClip);
        m_barTarget = 1;
    }

    const bool hasReward = !rewardStr.empty();
    imgGift->SetActive(hasReward);
    claimGroup->SetActive(hasReward);
    noRewardGroup->SetActive(!hasReward);
    reward = rewardStr;
    progressGlow->SetActive(true);
    // The gift's zero scale and the background's zero alpha further down are the start values that
    // BarAnim tweens up from.
    giftTrans->SetLocalScale(0);
    uiHeadPanel->RefreshShow(-1, -2, 0);
    imgBg->SetAlpha(0);
    // An earlier BarAnim must end before the new one starts, or both would drive the same bar and
    // box.
    StopAllRoutines();
    StartRoutine(BarAnim());
}

// Fills the bar once as a flash for the level gained, then, below the top level, empties it and
// fills it again to m_barTarget. The waits are separate from the tweens, which run on by
// themselves, so changing a tween's length does not move the steps after it.
Routine UIPlayerLevelUpWindow::BarAnim() {
    boxAnim->Play("idle", true);
    Tweens::Fade(imgBg, 1, BgFadeTime);
    Tweens::Scale(giftTrans, 1, BgFadeTime);
    imgProgress->SetFillAmount(0);
    co_await Seconds(BeforeFlash);

    const auto fill = [this](float amount) { imgProgress->SetFillAmount(amount); };
    imgProgress->SetColor(Util::HexToColor(FlashColor));
    Tweens::Tint(imgProgress, Util::HexToColor(GlowColor), FlashTime).Ease(EEase::InQuint);
    Tweens::Value(imgProgress, 0, 1, FlashTime, fill).Ease(EEase::InQuint);
    // Longer than the 0.23 s tweens, so the full bar stands for half a second before the next
    // step.
    co_await Seconds(AfterFlash);

    // At the top level there is no next level to fill towards, so the bar stays full from the
    // flash.
    if (LogicMgr::Get()->m_PlayerLevelLogic->IsMaxLevel()) {
        co_await Seconds(TopPause);
    } else {
        Tweens::Fade(imgProgress, 0, BarOutTime);
        co_await Seconds(AfterBarOut);
        // The fade left the bar at alpha 0, so it has to be made visible again, emptied, before
        // the second fill.
        imgProgress->SetAlpha(1);
        imgProgress->SetFillAmount(0);
        Tweens::Value(imgProgress, 0, m_barTarget, FillTime, fill).Ease(EEase::OutSine);
        Tweens::Tint(imgProgress, Util::HexToColor(FlashColor), FillTime).Ease(EEase::OutSine);
        // Shorter than FillTime: the box starts to move after 0.3 s, while the bar still has 0.36
        // s to fill.
        co_await Seconds(AfterFill);
    }
    boxAnim->Play("close_idle");
    // Queued behind "close_idle" on the same track, so the box goes back to its loop when that
    // clip ends.
    boxAnim->Tracks().Queue(0, "idle", true);
}

void UIPlayerLevelUpWindow::OnClickClose() {
    Hide();
}

// Serves both the claim button and the one for no reward. Without a reward it just closes;
// otherwise it plays the box and finishes in the callback, and further clicks during the opening
// are ignored.
void UIPlayerLevelUpWindow::OnClickClaim() {
    if (reward.empty()) return Hide();
    if (m_opening) return;
    m_opening = true;
    const auto opening = boxAnim->Play("open");
    const auto open = [this] {
        // Closing the window or showing it anew clears the flag, so a completion that comes late
        // must not claim.
        if (!m_opening) return;
        m_opening = false;
        // Taking the string out first leaves nothing for a later CreditReward, so a reward handed
        // to the next window is not credited from here too.
        const std::string merged = MergeItems(std::exchange(reward, {}));
        UIWindow::Hide();
        progressGlow->SetActive(false);
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(merged, 0, {}, EAwardReasonType::NORMAL, false,
                                                                    false);
    };
    // Without a track to wait for, the claim goes through at once.
    if (opening)
        opening->OnComplete.Add(this, open);
    else
        open();
}

void UIPlayerLevelUpWindow::Hide() {
    CreditReward();
    m_opening = false;
    progressGlow->SetActive(false);
    UIWindow::Hide();
}

void UIPlayerLevelUpWindow::CreditReward() {
    // The service paid when it answered; closing without the claim must not leave the wallet short of it.
    if (reward.empty()) return;
    // The exchange empties the reward before it is added, so a second call returns at the check
    // above and the wallet gets it once.
    UserData().AddProp(UtilString::SplitStrToIntArr2(MergeItems(std::exchange(reward, {}))), 0);
    UtilUI::Get()->RefreshUI();
}

// Entries are split by "|" and fields by ",". "1001,5|1002,1|1001,3" becomes "1001,8|1002,1",
// whereas "1001,5,2|1001,3" stays two entries because the extra field differs. An empty extra is
// written back without its comma.
std::string UIPlayerLevelUpWindow::MergeItems(std::string_view data) {
    struct Entry {
        std::string id, extra;
        int64_t count = 0;
    };
    List<Entry> merged;
    for (const std::string& item : UtilString::SplitStr2Arr(data, '|')) {
        const List<std::string> fields = UtilString::SplitStr2Arr(item, ',');
        // An entry without a count is dropped, which also covers empty pieces.
        if (fields.Count() < 2) continue;
        const std::string extra = fields.Count() > 2 ? fields[2] : std::string();
        const int count = UtilString::StrToInt(fields[1]);
        auto found = std::find_if(merged.begin(), merged.end(),
                                  [&](const Entry& e) { return e.id == fields[0] && e.extra == extra; });
        if (found == merged.end())
            merged.push_back({fields[0], extra, count});
        else
            found->count += count;
    }
    List<std::string> parts;
    for (const Entry& e : merged)
        parts.push_back(e.extra.empty() ? Format("{0},{1}", e.id, e.count)
                                        : Format("{0},{1},{2}", e.id, e.count, e.extra));
    return UtilString::StrArrToStr(parts, "|");
}

} // namespace Zandrel
