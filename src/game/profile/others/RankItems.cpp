/*
 * Draws the rows of a ranking list: a podium of several places, and plain rows for the places
 * after it. Both keep the data through TakeData and hand each entry to a SubRankItem, which shows
 * a player or, given null, a free place. The podium also listens for the top animation event, and
 * PlayTopAnim lifts its places from below back to the positions stored at creation.
 */
#include "game/profile/others/RankItems.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/UserRankLogic.h"

namespace Zandrel {
namespace {

constexpr int NoFrame = 0, NoHead = -1;
constexpr float FadeInSeconds = 0.8f;
/// The podium rises: each place from below and smaller, one after the other.
constexpr float RiseFrom = 140, RiseSeconds = 0.45f, RiseStagger = 0.12f, RiseScale = 0.8f;
/// Place 1 rises first, then 2 and 3, which stand in that order in the row.
constexpr int RiseOrder[] = {0, 1, 2};

} // namespace

REGISTER_COMPONENT(SubRankItem)
REGISTER_COMPONENT(TopRankItem)
REGISTER_COMPONENT(NormalRankItem)

void SubRankItem::OnCreated() {
    btnHead->onClick.Add(this, &SubRankItem::OnClickHead);
}

void SubRankItem::SetData(const Shared<UserRankInfo>& info, UserRankType type, int index) {
    if (info) {
        // Ranks are counted from 0 in the data and from 1 on screen, so rank 3 shows as 4.
        SetRank(info->rank + 1);
        // A player's own words: never markup, never a text key.
        nickNameText->SetLiteralText(info->nickName);
        scoreText->SetLiteralText(std::to_string(info->score));
        playerIcon->RefreshShow(info->headFrame, info->headIcon, info->userId);
    } else {
        nickNameText->SetText("^text_up_for_grabs");
        scoreText->SetLiteralText("---");
        playerIcon->RefreshShow(NoFrame, NoHead, 0);
        SetRank(index);
    }
    // Set for null as well, so that a reused row showing a free place no longer opens the card of
    // the player it held before.
    rankInfo = info;
    crowImage->SetActive(type != UserRankType::Like);
    loveImage->SetActive(type == UserRankType::Like);
}

void SubRankItem::SetRank(int rank) {
    if (rankText) rankText->SetLiteralText(std::to_string(rank));
}

void SubRankItem::OnClickHead() {
    if (rankInfo) LogicMgr::Get()->m_ProfileLogic->ShowProfileDetailWindow(rankInfo->userId);
}

void TopRankItem::OnCreated() {
    EventComponent::Get()->Subscribe(RankTopAnimArgs::EventId, {this, &TopRankItem::TopAnim});
    // The laid-out positions are taken before any rise moves the places; PutPlacesHome and
    // PlayTopAnim both depend on them.
    for (const Ref<SubRankItem>& place : subRankItemList) m_homes.push_back(place->GetNode()->AnchoredPosition());
    canvasGroup->SetAlpha(0);
    Tweens::Fade(canvasGroup, 1, FadeInSeconds);
}

void TopRankItem::OnDestroyed() {
    if (const auto events = EventComponent::Get())
        events->Unsubscribe(RankTopAnimArgs::EventId, {this, &TopRankItem::TopAnim});
}

void TopRankItem::OnDeactivated() {
    PutPlacesHome();
}

void TopRankItem::PutPlacesHome() {
    for (int i = 0; i < subRankItemList.Count() && i < m_homes.Count(); ++i) {
        const Ref<Node> place = subRankItemList[i]->GetNode();
        // Running tweens go first, or they would keep moving the place after it has been put home.
        Tweens::Kill(place);
        place->SetAnchoredPosition(m_homes[i]);
        place->SetLocalScale({1, 1, 1});
    }
}

void TopRankItem::TopAnim(Ref<Object>, const GameEventArgs&) {
    PlayTopAnim();
}

void TopRankItem::PlayTopAnim() {
    // A second event during a rise starts over from a settled podium instead of adding to the
    // tweens under way.
    PutPlacesHome();
    for (int order = 0; order < std::min<int>(subRankItemList.Count(), std::size(RiseOrder)); ++order) {
        const int i = RiseOrder[order];
        if (i >= m_homes.Count()) continue;
        const Ref<Node> place = subRankItemList[i]->GetNode();
        // The y axis points up, so subtracting starts the place below its home.
        place->SetAnchoredPosition(m_homes[i] - Vec2{0, RiseFrom});
        place->SetLocalScale({RiseScale, RiseScale, 1});
        // Places start at 0, 0.12 and 0.24 s; each takes 0.45 s, so the last one settles at 0.69
        // s.
        const float delay = RiseStagger * float(order);
        Tweens::Slide(place, m_homes[i], RiseSeconds).Delay(delay).Ease(EEase::OutBack);
        Tweens::Scale(place, 1, RiseSeconds).Delay(delay).Ease(EEase::OutBack);
    }
}

void IRankItem::TakeData(UserRankData& data, UserRankType type, int dataIndex) {
    rankData = data;
    mDataIndex = dataIndex;
    rankType = type;
}

void TopRankItem::SetData(UserRankData& data, UserRankType type, int dataIndex) {
    TakeData(data, type, dataIndex);
    const List<Shared<UserRankInfo>>& entries = rankData.GetData();
    // Entries may be fewer than the podium's places; those without one are shown as free.
    for (int i = 0; i < subRankItemList.Count(); ++i)
        subRankItemList[i]->SetData(i < entries.Count() ? entries[i] : nullptr, type, 0);
    rankNameText->SetLiteralText(LogicMgr::Get()->m_userRankLogic->GetRankName(type));
}

void NormalRankItem::SetData(UserRankData& data, UserRankType type, int dataIndex) {
    TakeData(data, type, dataIndex);
    const List<Shared<UserRankInfo>>& entries = rankData.GetData();
    for (int i = 0; i < subRankItemList.Count(); ++i) {
        const bool held = i < entries.Count();
        // Row 0 is the podium with places 1 to 3, so row 1 passes 1 + 3 = 4. The number is used
        // only when the entry is null, as a filled entry brings its own rank.
        subRankItemList[i]->SetData(held ? entries[i] : nullptr, type, held ? dataIndex + 3 : 0);
    }
}

} // namespace Zandrel
