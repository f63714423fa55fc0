/*
 * Fills the level information window from two config tables: one item per level with its
 * experience and its gift or unlock, and one item per source of experience. The window clones a
 * hidden template item for each row, activates the clone and hands it the row, and the item turns
 * that row into texts by itself. Nothing here reads the tables again after creation, so the rows
 * show the state of that moment.
 */
#include "game/profile/level/UIPlayerLevelUpInfoWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int RewardIconSize = 295;
constexpr const char* CapRoot = "^text_cap_exp_time";

} // namespace

REGISTER_COMPONENT(PlayerLevelItem)
REGISTER_COMPONENT(PlayerExpItem)
REGISTER_COMPONENT(UIPlayerLevelUpInfoWindow)

void UIPlayerLevelUpInfoWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    levelItem->SetActive(false);
    expItem->SetActive(false);
    const PlayerLevelData& data = LogicMgr::Get()->m_PlayerLevelLogic->GetPlayerLevelData();
    txtEndTip->SetText("^player_level_exp_max_daily", data.me);

    int levels = 0;
    for (const auto& row : Config::Get()->player_level->values()) {
        // The row of level 0 gets no item, so it is left out of the height below as well.
        if (row->level == 0) continue;
        const auto item = levelItem->OwnNode().Clone(levelParent)->Get<PlayerLevelItem>();
        item->SetActive(true);
        item->Refresh(row);
        m_levelItems.push_back(item);
        ++levels;
    }
    // The height allows two items more than there are levels: 10 levels give 12 * 140 = 1680.
    levelParent->SetHeight(itemHeight * float(levels + 2));
    for (const auto& row : Config::Get()->player_level_exp->values()) {
        const auto item = expItem->OwnNode().Clone(expParent)->Get<PlayerExpItem>();
        item->SetActive(true);
        item->Refresh(row);
        m_expItems.push_back(item);
    }
    expParent->SetHeight(itemHeight * float(m_expItems.Count()));
    Layout::RebuildNow(content);
    Delay::After(0, {this, [this] { scrollView->SetVerticalPosition(1); }});
}

void PlayerLevelItem::Refresh(const Shared<ConfigPlayerLevel>& row) {
    // Must be set before GetUnlock is called below, which takes its level from here.
    config = row;
    txtLevel->SetText("Lv.{0}", row->level);
    txtExp->SetLiteralText(Concat(row->exp));
    const List<List<int>> reward = UtilString::SplitStrToIntArr2(row->reward);
    // Only the first entry of the reward is shown, and only when it has at least two fields;
    // anything shorter falls back to the unlock text.
    const bool hasReward = !reward.empty() && reward[0].Count() >= 2;
    rewardIcon->SetActive(hasReward);
    txtUnlock->SetActive(!hasReward);
    if (hasReward) {
        rewardIcon->RefreshShow(reward[0], {}, RewardIconSize);
    } else {
        // A level that brings neither is the one every player starts at: it says so, where a bare "/" read as a gap.
        const std::string unlock = GetUnlock();
        txtUnlock->SetLiteralText(unlock.empty() ? Text("^text_level_info_start") : unlock);
    }
    // Compared only here, so a change of level needs another Refresh to move the mark.
    curLevelMark->SetActive(row->level == LogicMgr::Get()->m_PlayerLevelLogic->GetCurLevel());
}

std::string PlayerLevelItem::GetUnlock() const {
    const auto unlock = Config::Get()->player_level_unlock->GetPlayerUnlockConfig(config->level);
    if (!unlock) return {};
    return Config::Get()->mul_language->getTextValue("^text_unlock_text_new", "Unlock {0}", {Text(unlock->unlockName)});
}

void PlayerExpItem::Refresh(const Shared<ConfigPlayerLevelExp>& row) {
    config = row;
    methodText->SetText(Concat("^text_exp_method", row->taskType));
    capText->SetLiteralText(GetCapText(row->taskType, row->exp));
    expText->SetLiteralText(GetLimitText(row->limitExp));
}

// Builds the key from the kind: a type "login" looks for "^text_cap_exp_time_login" and falls back
// to "^text_cap_exp_time". The amount fills the pattern in both cases.
std::string PlayerExpItem::GetCapText(const std::string& type, int exp) {
    // Asked of the table itself, for a lookup of a missing text logs it as a fault.
    const std::string own = Concat(CapRoot, "_", type);
    return Text(Config::Get()->mul_language->Find(own) ? own : std::string(CapRoot), exp);
}

// Zero and negative limits are markers, not amounts: 0 reads as no limit, -1 as just once, and 50
// is shown as "50".
std::string PlayerExpItem::GetLimitText(int limitExp) {
    if (limitExp == 0) return Text("^text_no_limit");
    if (limitExp < 0) return Text("^text_just_once");
    return Concat(limitExp);
}

} // namespace Zandrel
