/*
 * Lays out a row of cards around a fractional position and moves it by tween, drag, timer or
 * click. The shared state is `current`: at 2.3 the row stands between cards 2 and 3, and each
 * card's scale, place, tint and sibling order follow from its distance to that point. Code that
 * moves `current` then calls Refresh, which brings it into range, places and sorts the cards, and
 * reports a new front card last. Pictures of cards about to come in are prepared ahead, shortly
 * before the timer runs out or from the first touch on.
 */
#include "game/widgets/carousels/CardCollection.h"

#include <cmath>
#include <numeric>

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/Picture.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/widgets/scrolling/DragDirection.h"

namespace Zandrel {

REGISTER_COMPONENT(CardCollection)

namespace {

constexpr float TurnSeconds = 0.23f;
/// A card nearer than this is the front one.
constexpr float FrontDistance = 0.5f;
// A drag of 1000 pixels moves the row by one card, so a slow one needs about 400 to reach
// LeastTurn.
constexpr float CardsPerPixel = 0.001f;
/// A quicker drag always turns one card; a slower one must go this far.
constexpr float FlickSeconds = 0.15f, LeastTurn = 0.4f;
constexpr float NearlyOpaque = 0.99f;
constexpr Color SideTint{0.5f, 0.5f, 0.5f, 1};

/// Has the pictures that a card shows decoded and sent ahead (`Texture::Prepare`): its images', and those that its
/// skeletons' slots show now, as the small pieces of an animated cover.
void PrepareShown(const Node& card) {
    for (const Ref<RawImage>& image : card.GetAllInChildren<RawImage>()) Texture::Prepare(image->GetTexture());
    for (const Ref<Image>& image : card.GetAllInChildren<Image>())
        if (const Shared<Sprite>& sprite = image->GetSprite()) Texture::Prepare(sprite->texture);
    for (const Ref<SkeletonGraphic>& figure : card.GetAllInChildren<SkeletonGraphic>()) {
        if (!figure->HasSkeleton()) continue;
        const Skeleton& skeleton = figure->GetSkeleton();
        for (int slot : skeleton.DrawOrder())
            if (const Shared<Attachment> attachment = skeleton.ShownAttachment(slot))
                if (const Shared<Sprite>& sprite = attachment->GetSprite()) Texture::Prepare(sprite->texture);
    }
}

} // namespace

void CardCollection::OnActivated() {
    ReSetLastAutoChangeTime();
}

void CardCollection::OnDeactivated() {
    // Left set, the flag would keep the timer and MoveTo from turning the row once it is active
    // again.
    draging = false;
}

void CardCollection::OnStarted() {
    // Templates serve as models for Spawn, which activates the copies itself.
    if (template_) template_->SetActive(false);
    for (const Ref<Node>& model : multipulTemplates)
        if (model) model->SetActive(false);
    ReSetLastAutoChangeTime();
}

void CardCollection::OnFrame() {
    if (draging || !AutoChangeTop || !top) return;
    const double waited = Time::Real() - lastAutoChangeTime;
    // The exchange sets the flag at the first frame within the lead time, so the next card is
    // prepared once per wait.
    if (waited > autoChangeTime - PrepareAhead && !std::exchange(m_nextPrepared, true)) PrepareNext();
    if (waited <= autoChangeTime) return;
    // The target may lie beyond the last card. On a loop BringIntoRange turns it into 0 on
    // arrival; otherwise it holds the row at the last card.
    TweenTo(current + 1, TurnSeconds, true);
    ReSetLastAutoChangeTime();
}

void CardCollection::ReSetLastAutoChangeTime() {
    lastAutoChangeTime = Time::Real();
    m_nextPrepared = false;
}

void CardCollection::PrepareNext() const {
    PrepareAround(int(std::lround(current)), {1});
}

void CardCollection::PrepareSides() {
    // Remembered so that OnDrag prepares again only when another card has become the nearest.
    m_sidesPreparedAround = GetCurrent();
    PrepareAround(m_sidesPreparedAround, {-1, 1});
}

void CardCollection::PrepareAround(int front, std::initializer_list<int> places) const {
    // Under a window that hides the row, the card would not show as it comes in.
    const int count = cards.Count();
    if (count < 2 || OwnNode().IsCovered()) return;
    for (const int place : places) {
        const int index = front + place;
        if (!IfLoop && (index < 0 || index >= count)) continue;
        // Adding the count before the second modulo wraps negative places too: with 5 cards, -1
        // becomes 4 and 5 becomes 0.
        if (const Ref<Node>& card = cards[(index % count + count) % count].root) PrepareShown(*card);
    }
}

// The cards

Ref<Node> CardCollection::Spawn(int name) {
    // Cards put aside by Remove are used again, the latest first, before a template is cloned.
    if (!cache.empty()) {
        const Ref<Node> card = cache.back();
        cache.pop_back();
        return SpawnRegister(name, card);
    }
    // The number given as name also picks the template; one outside the list gets the first.
    const Ref<Node> model =
        multipulTemplates.empty() ? template_ : multipulTemplates[multipulTemplates.HasIndex(name) ? name : 0];
    return SpawnRegister(name, model->Clone(GetNode()));
}

Ref<Node> CardCollection::SpawnRegister(int name, const Ref<Node>& card) {
    card->SetName(Concat(name));
    // A card from the cache comes inactive and under the row's parent, so its parent, transform
    // and active state are all set anew.
    card->SetParent(GetNode());
    card->SetLocalPosition({});
    card->SetLocalScale(1);
    card->SetLocalRotation({});
    card->SetActive(true);

    // Buttons and pictures are gathered once, so Place does not reach any that are added to the
    // card later.
    Card entry{.root = card, .childBtns = card->GetAllInChildren<Button>(true)};
    for (const Ref<Picture>& picture : card->GetAllInChildren<Picture>(true)) entry.childImgs.push_back(picture);
    cards.push_back(std::move(entry));
    // The first card of an empty row becomes the front one here, so onTopChanged may come before
    // Spawn has returned.
    Refresh(true);
    return card;
}

void CardCollection::Remove(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return;
    const Ref<Node> card = cards[index].root;
    cards.RemoveAt(index);
    cache.push_back(card);
    card->SetActive(false);
    card->SetParent(OwnNode().Parent());
    ReSetLastAutoChangeTime();
    if (card != top) return;
    // Forgetting the front card makes Refresh report the one that takes its place.
    top = nullptr;
    Refresh(true);
}

void CardCollection::Clear() {
    // A tween left running would go on moving `current` and refreshing the emptied row.
    m_move.Kill();
    // The cards join the cached ones, so that one loop destroys both.
    for (const Card& card : std::exchange(cards, {})) cache.push_back(card.root);
    for (const Ref<Node>& card : std::exchange(cache, {}))
        if (card) card->Destroy();
    top = nullptr;
    disableDrag = draging = false;
}

int CardCollection::IndexOf(std::string_view name) const {
    return cards.FindIndex([&](const Card& card) { return card.root && card.root->Name() == name; });
}

Ref<Node> CardCollection::GetCardByName(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : cards[index].root;
}

Ref<Node> CardCollection::GetTop() const {
    return top;
}

int CardCollection::GetCurrent() const {
    return Numbers::Round(current);
}

int CardCollection::GetCurrentCardCount() const {
    return cards.Count();
}

// Moving

void CardCollection::MoveToImmediately(int to, bool invoke) {
    if (!cards.HasIndex(to)) return;
    // Stopped even if the row already stands at `to`, as a running tween would carry it away
    // again.
    m_move.Kill();
    if (current == to) return;
    current = to;
    Refresh(invoke);
}

void CardCollection::MoveTo(int to, float duration) {
    if (!draging && current != to) TweenTo(to, duration, true);
}

// Turns to the card that holds `enter`, which may be a node deep inside it. The action runs at
// once if `enter` is the top card itself, after the turn for another card, and not at all for a
// node outside the row.
void CardCollection::MoveTo(const Ref<Node>& enter, float duration, Action<> action) {
    if (!enter) return;
    if (enter == top) return action();
    int target = cards.FindIndex([&](const Card& card) { return card.root && enter->IsInside(card.root); });
    if (target < 0) return;

    // The ends of a loop are neighbours, so the target is set one step outside to take the short
    // way. With 5 cards, going from 4 to card 0 tweens to 5, which BringIntoRange turns into 0;
    // going from 0 to card 4 tweens to -1, which becomes 4.
    const int last = cards.Count() - 1;
    if (IfLoop && target == 0 && current == last)
        target = last + 1;
    else if (IfLoop && target == last && current == 0)
        target = -1;
    TweenTo(target, duration, false).OnComplete({this, [this, action] {
                                                     Refresh(true);
                                                     action();
                                                 }});
    ReSetLastAutoChangeTime();
}

Tween CardCollection::TweenTo(float target, float duration, bool invoke) {
    // Two tweens would both write `current`, so the old one ends before the new one starts from
    // where the row stands.
    m_move.Kill();
    return m_move = Tweens::Value(this, current, target, duration, [this, invoke](float position) {
               current = position;
               Refresh(invoke);
           });
}

// Layout

void CardCollection::HandRefresh() {
    Refresh(true);
}

void CardCollection::Refresh(bool invoke) {
    // With disableDrag set the layout is frozen as well, unless ForcedRefresh is set.
    if (disableDrag && !ForcedRefresh) return;
    // Place and SortCards use the node unchecked, and the count decides how the row wraps, so
    // entries without a node must go first.
    cards.RemoveIf([](const Card& card) { return !card.root; });
    BringIntoRange();

    int front = -1;
    for (int i = 0; i < cards.Count(); ++i) {
        const float distance = DistanceOf(i);
        Place(cards[i], distance);
        // At exactly 2.5 cards 2 and 3 are both 0.5 away and neither is in front; the old top then
        // stays.
        if (std::abs(distance) < FrontDistance) front = i;
    }
    SortCards();

    // Last, as a listener may spawn and remove cards.
    if (front < 0 || cards[front].root == top) return;
    // Stored before the signal, so that a listener that causes another refresh does not hear of
    // the same card again.
    top = cards[front].root;
    if (invoke) onTopChanged(top, front);
}

void CardCollection::BringIntoRange() {
    // An empty row gets 0 for `last`, as clamp needs an upper bound that is not below the lower
    // one.
    const float count = cards.Count(), last = std::max(0.f, count - 1);
    if (!IfLoop)
        current = std::clamp(current, 0.f, last);
    else if (current >= count)
        current = 0;
    else if (current <= -1)
        current = last;
}

// The signed distance from the row's position to a card, on a loop by the shorter way round. With
// 5 cards and `current` at 4, card 0 is -4 away, which is more than the half of 2, and so counts
// as +1.
float CardCollection::DistanceOf(int index) const {
    const float distance = index - current;
    const int half = cards.Count() / 2;
    if (!IfLoop || std::abs(distance) <= half) return distance;
    return distance < 0 ? distance + cards.Count() : distance - cards.Count();
}

void CardCollection::Place(const Card& card, float distance) const {
    const float away = std::abs(distance);
    // The curve is given lengths only, so the sign is put back here. A distance of 0 bypasses it,
    // which keeps the front card in the middle whatever the curve yields at 0.
    const float places =
        UsePositionCurve && distance != 0 ? (distance > 0 ? 1 : -1) * PosCurve.Evaluate(away) : distance;
    card.root->SetLocalScale(UseScaleCurve ? ScaleCurve.Evaluate(away) : 1);
    card.root->SetAnchoredPosition({offset.x * places, 0});

    // White in front, darker with distance: with a ReduceScale of 0.5, a card one place away is
    // mixed half and half, which gives 0.75 for each colour channel.
    for (const Ref<Graphic>& image : card.childImgs)
        if (ChangeColor && image) image->SetColor(Lerp(SideTint, Color::White(), Clamp01(1 - away * ReduceScale)));
    // Buttons of the cards beside the front one are disabled; those that are not interactable
    // themselves are left as they are.
    for (const Ref<Button>& button : card.childBtns)
        if (IsClickChange && button && button->IsInteractableSelf()) button->SetEnabled(away < FrontDistance);
    if (HideOutSceneCard) HideOffScreen(card);
    // Uses the place after the curve, so a card counts as covered once it lies a full offset from
    // the middle.
    if (CoverOutSceneCard) card.root->SetCovered(std::abs(places) >= 1);
}

void CardCollection::HideOffScreen(const Card& card) const {
    const Ref<Group> rootCG = card.root->GetOrAdd<Group>();
    const float x = card.root->AnchoredPosition().x, screen = Screen::Width();
    const bool inSight = x < screen && x + card.root->Size().x > 0;
    // Fading is linear: half a screen width from the middle gives 0.5, a full width 0. Without it,
    // the alpha is simply 1 in sight and 0 out of it.
    const float alpha = FadeHideOutSceneCard ? std::max(0.f, 1 - std::abs(x) / screen) : inSight;
    rootCG->SetAlpha(alpha);
    // Touches switch only near the two ends; at alphas between them the card keeps its last
    // setting.
    if (alpha == 0 || alpha > NearlyOpaque) rootCG->SetTakesTouches(alpha > 0);
}

void CardCollection::SortCards() {
    List<int> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    // The farthest come first, which makes the front card the last sibling.
    order.Sort([this](int a, int b) { return std::abs(DistanceOf(a)) > std::abs(DistanceOf(b)); });
    // Refresh runs at each step of a tween or drag, and the order seldom differs from the last, so
    // siblings are moved only when needed.
    if (std::ranges::is_sorted(order, {}, [this](int index) { return cards[index].root->SiblingIndex(); })) return;
    for (int index : order) cards[index].root->SetAsLastSibling();
}

// Input

bool CardCollection::IsDragHandedOn() const {
    // The direction is settled when the drag begins, so one drag goes wholly to the row or wholly
    // to the parent.
    return m_Parent && !isDragX;
}

void CardCollection::OnDragPossible(const PointerEvent&) {
    // A drag shows the card beside the front one in its first frame; from the press on, its pictures may be decoded
    // while the finger moves far enough to begin it.
    if (!disableDrag) PrepareSides();
}

void CardCollection::OnBeginDrag(const PointerEvent& event) {
    if (disableDrag) return;
    isDragX = DirectionOf(event) == EDragDirection::Horizontal;
    if (IsDragHandedOn()) {
        // Holds off the timer while the parent is being dragged.
        draging = true;
        return m_Parent->OnBeginDrag(event);
    }
    m_move.Kill();
    PrepareSides();
    startDragTime = Time::Now();
    startPage = GetCurrent() < 0 ? cards.Count() - 1 : GetCurrent();
}

void CardCollection::OnDrag(const PointerEvent& event) {
    if (disableDrag) return;
    if (IsDragHandedOn()) return m_Parent->OnDrag(event);
    draging = true;
    ReSetLastAutoChangeTime();
    // The row follows the finger: 200 pixels to the left raise `current` by 0.2 and bring the next
    // card nearer.
    current -= event.delta.x * CardsPerPixel;
    // A frame without sideways movement keeps the last direction, which PageAfterDrag relies on.
    if (event.delta.x != 0) isLeft = event.delta.x < 0;
    // Dragged past a card, the one beyond it comes into sight next.
    if (GetCurrent() != m_sidesPreparedAround) PrepareSides();
    Refresh(true);
}

void CardCollection::OnEndDrag(const PointerEvent& event) {
    // Cleared before the check, so that a row locked in the middle of a drag does not stay marked
    // as dragged.
    draging = false;
    if (disableDrag) return;
    if (IsDragHandedOn()) return m_Parent->OnEndDrag(event);
    if (const int target = PageAfterDrag(); current != target) TweenTo(target, TurnSeconds, true);
    ReSetLastAutoChangeTime();
}

// Picks the card to settle on after a drag. The result may lie one step outside the row, which the
// tween's Refresh then wraps or clamps.
int CardCollection::PageAfterDrag() const {
    const float moved = current - startPage;
    const int way = (moved > 0) - (moved < 0);
    // However short, a flick turns one card: from 2 to 2.05 within 0.15 s goes on to 3. Without
    // any movement `way` is 0 and the row stays.
    if (Time::Now() - startDragTime < FlickSeconds) return startPage + way;
    if (std::abs(moved) < LeastTurn) return startPage;
    const bool turnedBack = (way > 0) != isLeft;
    // Last heading against the whole movement means a change of mind: started at 2 and let go at
    // 2.6, the row returns to 2 if the finger was going back to the right, and goes on to 3
    // otherwise.
    return turnedBack ? Numbers::Truncate(current) : startPage + way;
}

void CardCollection::OnPointerClick(const PointerEvent& event) {
    if (draging || event.dragging || !IsClickChange) return;
    OnClick();
    MoveTo(event.pressHit, moveTime, OnClickOtherTop);
    // Spawn names each card by its number, so the name leads back to that number; a name that is
    // no number is reported as 0.
    if (top && event.pressHit && event.pressHit->IsInside(top)) OnClickTop(Numbers::ParseInt(top->Name()).value_or(0));
}

} // namespace Zandrel
