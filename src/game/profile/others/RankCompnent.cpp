/*
 * Runs one ranking page: the scrolling list and the player's own row pinned over it. Refresh leads
 * to Init, which shows rows already held or requests the first page; RefreshRank reloads the list
 * once a page has come. Both then redraw the own row from the rank logic through ShowUserInfo.
 */
#include "game/profile/others/RankCompnent.h"

#include "engine/canvas/scroll/RecyclingList.h"
#include "engine/canvas/text/Label.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/UserRankLogic.h"
#include "game/profile/others/RankScrollerControll.h"

namespace Zandrel {
namespace {

constexpr int OwnFrame = -1, OwnAvatar = -2;
/// The own row is put back above the list this often.
constexpr int PinEveryFrames = 5;

UserRankLogic& Ranks() {
    return *LogicMgr::Get()->m_userRankLogic;
}

} // namespace

REGISTER_COMPONENT(RankCompnent)

void RankCompnent::OnCreated() {
    EventComponent::Get()->Subscribe(RankTopAnimArgs::EventId, {this, &RankCompnent::TopAnim});
    rankScrollerControll->Scroller()->SetMovement(EScrollMovement::Clamped);
}

void RankCompnent::OnDestroyed() {
    // The event component may already be gone when this is destroyed, hence the check that
    // OnCreated does without.
    if (const auto events = EventComponent::Get())
        events->Unsubscribe(RankTopAnimArgs::EventId, {this, &RankCompnent::TopAnim});
}

void RankCompnent::OnActivated() {
    ShowUserInfo();
}

void RankCompnent::OnFrame() {
    if (++m_frames % PinEveryFrames != 0) return;
    const Ref<Node> parent = userRankContent->Parent();
    // Siblings added later are drawn over earlier ones, so the own row is moved only when it is no
    // longer last.
    if (parent && userRankContent->SiblingIndex() != parent->ChildCount() - 1) SetUserRankContentPos();
}

void RankCompnent::SetUserRankContentPos() {
    userRankContent->SetAsLastSibling();
}

void RankCompnent::Refresh(UserRankType type) {
    Init(type);
    ShowUserInfo();
}

void RankCompnent::Init(UserRankType type) {
    // The flag is set by the first call, whatever its type. Later calls change nothing, so the
    // page stays with its first board.
    if (std::exchange(init, true)) return;
    rankType = type;
    if (!Ranks().GetUserRankDataList(type).empty()) {
        rankScrollerControll->ResetData();
        rankScrollerControll->LoadData();
    } else {
        Ranks().RequestRankDataList(type);
    }
}

void RankCompnent::RefreshRank() {
    rankScrollerControll->LoadData();
    ShowUserInfo();
}

std::string RankCompnent::PlaceText(int place) {
    return place < 0 || place > MostShownPlace ? "999+" : std::to_string(place + 1);
}

void RankCompnent::ShowUserInfo() {
    // OnActivated can come before Init has set a board, and then there is nothing to show.
    if (rankType == UserRankType::None) return;
    UserRankLogic& ranks = Ranks();
    const int place = ranks.GetUserRank(rankType);
    selfRankText->SetLiteralText(PlaceText(place));
    // Without a place there is no ranked entry to take the score from, so the player's current
    // score is shown.
    const int score = place == -1 ? ranks.GetCurUserScore(rankType) : ranks.GetUserScore(rankType);
    selfScoreText->SetLiteralText(std::to_string(score));
    selfNickNameText->SetLiteralText(UserData().m_sNickName);
    selfPlayerIcon->RefreshShow(OwnFrame, OwnAvatar, 0);
}

void RankCompnent::TopAnim(Ref<Object>, const GameEventArgs&) {
    rankScrollerControll->RestScrollPos();
    // The list is clamped from creation until this event; from here on it may be pulled past its
    // ends and spring back.
    rankScrollerControll->Scroller()->SetMovement(EScrollMovement::Elastic);
}

} // namespace Zandrel
