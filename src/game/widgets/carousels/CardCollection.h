#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/motion/Tween.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Graphic;
class ScrollView;
} // namespace Engine

namespace Zandrel {

/// A row of cards around a fractional position: banners that turn by themselves, or pages behind tabs. Card i lies
/// `i - current` places from the front. Number the cards by their place in the row.
///
///     <CardCollection id="m_banners" height="520" offset="900 0" AutoChangeTop="true" Parent="m_scroll">
///       <BannerCard id="template"/>
///     </CardCollection>
class CardCollection : public TouchArea, public IBeginDrag, public IDrag, public IEndDrag, public IPointerClick {
public:
    using TopChangeEvent = Signal<Ref<Node>, int>;

    /// Appends a card: one that was removed, or else a copy of the template for that number.
    Ref<Node> Spawn(int name);
    /// Appends a node of the caller's.
    Ref<Node> SpawnRegister(int name, const Ref<Node>& card);
    /// Keeps the node for `Spawn`.
    void Remove(std::string_view name);
    void Clear();

    Ref<Node> GetCardByName(std::string_view name) const;
    Ref<Node> GetTop() const;
    int GetCurrent() const;
    int GetCurrentCardCount() const;

    /// `invoke` says whether `onTopChanged` may be raised.
    void MoveToImmediately(int to, bool invoke = true);
    /// Ignored during a drag.
    void MoveTo(int to, float duration);
    /// To the card that holds the node, the short way round, without `onTopChanged`.
    void MoveTo(const Ref<Node>& enter, float duration, Action<> action = {});
    /// Lays the cards out.
    void Refresh(bool invoke = true);
    void HandRefresh();
    void ReSetLastAutoChangeTime();

    /// At a press that may become a drag, and as a drag goes on, the pictures of the cards on both sides of the front
    /// one are decoded and sent to the device as `PrepareAhead` has them, since a drag shows them at once.
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// With the new front card and its place.
    TopChangeEvent onTopChanged;
    /// At every tap; at one on the front card, with its number; when the move after a tap has ended.
    Action<> OnClick;
    Action<int> OnClickTop;
    Action<> OnClickOtherTop;

    bool AutoChangeTop = false;
    /// In real seconds.
    float autoChangeTime = 5;
    /// So long before the row turns by itself, in real seconds, the pictures of the card that comes next are decoded
    /// and sent to the device (`Texture::Prepare`), unless the row is covered: a cover of the lobby's banner, let go
    /// while it was away, had been decoded and sent again by the frame that slid it in, which took about 28 ms.
    static constexpr float PrepareAhead = 1;
    OptionalRef<Node> template_;
    /// By card number, in place of the one template.
    List<OptionalRef<Node>> multipulTemplates;
    /// Its x is the distance between neighbours.
    Vec2 offset{1080, 0};
    bool IfLoop = true;
    /// Whether, and how fast, the pictures of side cards turn grey.
    bool ChangeColor = true;
    float ReduceScale = 0;
    /// The scale, and the factor of `offset`, by the distance from the front.
    bool UseScaleCurve = false, UsePositionCurve = false;
    Curve ScaleCurve, PosCurve;
    /// Also stops the layout, unless `ForcedRefresh`.
    bool disableDrag = false;
    bool ForcedRefresh = false;
    /// Taps bring cards to the front, and only the front card's buttons work.
    bool IsClickChange = true;
    float moveTime = 0.23f;
    /// Hides the cards that are off the screen: at once, or fading with the distance.
    bool HideOutSceneCard = false, FadeHideOutSceneCard = false;
    /// Covers the cards a whole place or more from the front (`Node::SetCovered`): they are left out of the picture and
    /// ask for no frames, while their clocks run on, so that a card's own motion costs nothing while it is away. Only
    /// for a collection that clips its cards to a rectangle no wider than `offset.x`, so that such cards cannot show.
    bool CoverOutSceneCard = false;
    /// Gets the vertical drags.
    OptionalRef<ScrollView> m_Parent;
    FIELDS(CardCollection, autoChangeTime, template_, multipulTemplates, offset, IfLoop, ReduceScale, ChangeColor,
           AutoChangeTop, UsePositionCurve, UseScaleCurve, ScaleCurve, PosCurve, disableDrag, IsClickChange, moveTime,
           ForcedRefresh, HideOutSceneCard, FadeHideOutSceneCard, CoverOutSceneCard, m_Parent)

private:
    struct Card {
        Ref<Node> root;
        List<Ref<Graphic>> childImgs;
        List<Ref<Button>> childBtns;
    };

    void OnActivated() override;
    void OnDeactivated() override;
    void OnStarted() override;
    void OnFrame() override;

    int IndexOf(std::string_view name) const;
    void BringIntoRange();
    float DistanceOf(int index) const;
    void Place(const Card& card, float distance) const;
    void HideOffScreen(const Card& card) const;
    void SortCards();
    Tween TweenTo(float target, float duration, bool invoke);
    bool IsDragHandedOn() const;
    int PageAfterDrag() const;
    void PrepareNext() const;
    void PrepareSides();
    /// The cards so many places from the front one.
    void PrepareAround(int front, std::initializer_list<int> places) const;

    List<Card> cards;
    List<Ref<Node>> cache;
    Ref<Node> top;
    float current = 0;
    Tween m_move;
    double lastAutoChangeTime = 0;
    /// Whether the card that comes next was prepared since the last turn.
    bool m_nextPrepared = false;
    /// The front card whose sides were prepared last in a drag.
    int m_sidesPreparedAround = 0;
    bool draging = false;
    bool isDragX = false;
    /// The last step of the drag went left.
    bool isLeft = false;
    float startDragTime = 0;
    int startPage = 0;
};

} // namespace Zandrel
