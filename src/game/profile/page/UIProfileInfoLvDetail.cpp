/*
 * Fills the level bubble from the player's level data and the configs of the current and next
 * level, and moves it above or below its badge.
 */
#include "game/profile/page/UIProfileInfoLvDetail.h"

#include <algorithm>

#include "engine/canvas/text/Label.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/profile/PlayerLevelLogic.h"

namespace Zandrel {

REGISTER_COMPONENT(UIProfileInfoLvDetail)

void UIProfileInfoLvDetail::SetPos(bool isTop) {
    // The raised bubble shows its bottom arrow and the lowered one its top arrow, so the arrow
    // faces the badge.
    OwnNode().SetAnchoredPosition({OwnNode().AnchoredPosition().x, isTop ? TopY : 0});
    imgArrowTop->SetActive(!isTop);
    imgArrowBottom->SetActive(isTop);
}

void UIProfileInfoLvDetail::RefreshShow() {
    PlayerLevelLogic& level = *LogicMgr::Get()->m_PlayerLevelLogic;
    const PlayerLevelData& data = level.GetPlayerLevelData();
    const Shared<ConfigPlayerLevel> current = level.GetCurLevelConfig();
    const Shared<ConfigPlayerLevel> next = level.GetNextConfig(data);
    txtLv->SetLiteralText(Format("Lv{}", current ? current->level : 0));
    // As long as the note, within the room the bubble gives it.
    transImgLine->SetWidth(std::min({txtNote->PreferredWidth(), txtNote->OwnNode().Size().x, LineMaxWidth}));
    // The bar fills its ground from the left, whatever the ground's width comes to be.
    if (!current || !next || next->exp <= current->exp) {
        // With no next level, or one that needs no more experience than the current, there is no
        // span to divide by: the bar is full and the text a dash.
        transImgProgress->SetLocalScale(Vec3{1, 1, 1});
        return txtProgress->SetLiteralText("-");
    }
    // With levels at 100 and 300 and 150 earned, the text is "50/200" and the bar's scale 0.25.
    const int gained = data.e - current->exp, span = next->exp - current->exp;
    transImgProgress->SetLocalScale(Vec3{std::clamp(float(gained) / float(span), 0.f, 1.f), 1, 1});
    txtProgress->SetLiteralText(Format("{}/{}", gained, span));
}

} // namespace Zandrel
