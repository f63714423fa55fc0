/*
 * Keeps nodes only for the items near the viewport and hands them on from item to item as the list
 * scrolls. A reload measures all items into a running list of starts, sizes the content to match
 * and finds the range in sight by binary search. Nodes that leave the range go to a spare pool,
 * which serves items of the same template before another copy is made. After each late frame of
 * the scroll view the range is worked out again.
 */
#include "engine/canvas/scroll/RecyclingList.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/scene/ComponentType.h"

namespace Engine {
namespace {

/// Offsets run to the right and downward, against the y axis.
constexpr float Forward(int axis) {
    return axis == 0 ? 1 : -1;
}

/// Hangs a node from its parent's left or top edge, stretched across.
void Hang(Node& node, int axis) {
    node.SetAnchors(axis == 0 ? Vec2{0, 0} : Vec2{0, 1}, axis == 0 ? Vec2{0, 1} : Vec2{1, 1});
}

} // namespace

REGISTER_COMPONENT(RecyclingList)

void RecyclingList::OnCreated() {
    // Has to come first: otherwise the scroll view would adopt the first template as its content.
    Prepare();
    ScrollView::OnCreated();
}

void RecyclingList::Prepare() {
    // Runs once, from whichever comes first: creation, a reload or an added template.
    if (std::exchange(m_prepared, true)) return;
    if (HasContent()) {
        // A copy of a list in use has that one's items.
        for (const Ref<Node>& child : Content()->Children())
            if (!m_templates.Contains(child)) child->DestroyNow();
    } else {
        const Ref<Node> viewport = Viewport();
        // Read before the content joins the viewport, or the content would become a template too.
        if (m_templates.empty()) m_templates = viewport->Children();
        const Ref<Node> content = Node::Create("content");
        content->SetLayer(viewport->Layer());
        Hang(*content, Axis());
        // The top left corner is the start in both directions, so the anchored position along the
        // axis is the scroll offset, apart from its sign.
        content->SetPivot({0, 1});
        SetContent(content);
        content->SetParent(viewport);
    }
    for (const Ref<Node>& item : m_templates) item->SetActive(false);
}

int RecyclingList::AddTemplate(const Ref<Node>& item) {
    Prepare();
    item->SetActive(false);
    if (!m_templates.Contains(item)) m_templates.push_back(item);
    return m_templates.IndexOf(item);
}

void RecyclingList::SetSource(Owner owner, Source source) {
    m_owner = std::move(owner);
    m_source = std::move(source);
    Reload(m_source.count);
}

void RecyclingList::SetSpacing(float spacing) {
    m_spacing = spacing;
    Reload(Count());
}

void RecyclingList::SetPadding(Insets padding) {
    m_padding = padding;
    Reload(Count());
}

void RecyclingList::Reload(int count) {
    Prepare();
    // With the owner gone the count is 0, so none of the source's functions are called.
    m_source.count = m_owner.IsGone() ? 0 : std::max(0, count);
    // Emptying the shown range makes each item in sight count as new, so it is placed and filled
    // again, mostly with the nodes just put aside.
    m_spare.Append(std::exchange(m_shown, {}));
    MeasureItems();
    Layout::Flush();
    // A shorter list scrolls back to its new end, but not during a drag, which may hold it beyond
    // that end.
    if (!IsDragging() && Offset() > MaxOffset()) SetOffset(MaxOffset());
    ShowItemsInSight();
}

void RecyclingList::RefreshItems() {
    // The bounds are read anew at each step, since a fill may reload the list.
    for (int index = FirstShown(); index < EndShown(); ++index) FillItem(index);
}

Ref<Node> RecyclingList::ItemAt(int index) const {
    return m_shown.HasIndex(index - m_first) ? m_shown[index - m_first].node : nullptr;
}

void RecyclingList::JumpTo(int index, float alignment, float into) {
    if (Count() == 0) return;
    index = std::clamp(index, 0, Count() - 1);
    Layout::Flush();
    const int axis = Axis();
    // The space that is left in the viewport beside the item. Without padding, an item of 100 that
    // starts at 1000 in a viewport of 500 leaves 400: an `alignment` of 0 gives the offset 1000,
    // 0.5 gives 800 and 1 gives 600. An `into` of 0.5 adds 50.
    const float room = Viewport()->Size()[axis] - m_padding.Total(axis) - SizeOf(index);
    const float offset =
        static_cast<float>(m_starts[index]) - m_padding.Leading(axis) - room * alignment + into * SizeOf(index);
    StopMovement();
    SetOffset(std::clamp(offset, 0.f, MaxOffset()));
    ShowItemsInSight();
}

float RecyclingList::ShareScrolledInto(int index) const {
    // Also covers the time before the first reload, when there are no starts at all.
    if (index < 0 || index + 1 >= m_starts.Count() || SizeOf(index) <= 0) return 0;
    const float start = static_cast<float>(m_starts[index]) - m_padding.Leading(Axis());
    return std::clamp((Offset() - start) / SizeOf(index), 0.f, 1.f);
}

void RecyclingList::OnLateFrame() {
    // The scroll view moves the content first, so the items follow in the same frame.
    ScrollView::OnLateFrame();
    if (!m_owner.IsGone()) ShowItemsInSight();
}

int RecyclingList::TemplateOf(int index) const {
    return m_source.templateOf ? m_source.templateOf(index) : 0;
}

List<float> RecyclingList::TemplateSizes() const {
    List<float> sizes;
    for (const Ref<Node>& item : m_templates) {
        // Laid out on the spot, so the size read next is current.
        Layout::RebuildNow(item);
        sizes.push_back(item->Size()[Axis()]);
    }
    return sizes;
}

void RecyclingList::MeasureItems() {
    const int axis = Axis();
    const int count = std::exchange(m_source.count, 0); // If the source throws, the list is left empty.
    const List<float> templateSizes = m_source.sizeOf ? List<float>() : TemplateSizes();
    // Holds one entry more than there are items. With a leading padding of 10, a spacing of 5 and
    // sizes of 100 and 50 it becomes 10, 115, 170; the items then take 170 - 10 - 5 = 155, as no
    // spacing follows the last one.
    m_starts.assign(1, m_padding.Leading(axis));
    for (int index = 0; index < count; ++index) {
        const float size = m_source.sizeOf ? m_source.sizeOf(index) : templateSizes[TemplateOf(index)];
        m_starts.push_back(m_starts.back() + std::max(1.f, size) + m_spacing);
    }
    m_source.count = count;

    const float items = static_cast<float>(m_starts.back() - m_starts.front()) - (count > 0 ? m_spacing : 0);
    Vec2 size = Content()->SizeDelta();
    size[axis] = items + m_padding.Total(axis);
    Content()->SetSizeDelta(size);
}

float RecyclingList::SizeOf(int index) const {
    // Subtracted as doubles and only then narrowed, so that an item far down a long list keeps an
    // exact size.
    return static_cast<float>(m_starts[index + 1] - m_starts[index]) - m_spacing;
}

float RecyclingList::Offset() const {
    // Content at y = 300 is scrolled down by 300, content at x = -300 to the right by 300.
    return -Forward(Axis()) * Content()->AnchoredPosition()[Axis()];
}

void RecyclingList::SetOffset(float offset) {
    Vec2 position = Content()->AnchoredPosition();
    position[Axis()] = -Forward(Axis()) * offset;
    Content()->SetAnchoredPosition(position);
}

void RecyclingList::ShowItemsInSight() {
    // Leaves out the extra last entry, which belongs to no item.
    const std::span starts(m_starts.data(), Count());
    const double from = Offset() - m_lookAhead, to = Offset() + Viewport()->Size()[Axis()] + m_lookAhead;
    // From the last item that starts at or before `from` up to the first that starts at or after
    // `to`. With starts of 0, 100, 200 and 300 and a range of 150 to 250, items 1 and 2 are shown.
    const int first = std::max(0, static_cast<int>(std::ranges::upper_bound(starts, from) - starts.begin()) - 1);
    const int end = std::max(first, static_cast<int>(std::ranges::lower_bound(starts, to) - starts.begin()));
    const int oldFirst = FirstShown(), oldEnd = EndShown();
    const auto wasShown = [&](int index) { return index >= oldFirst && index < oldEnd; };

    if (first != oldFirst || end != oldEnd) {
        const List<Item> before = std::exchange(m_shown, {});
        // Nodes that leave are put aside before new ones are taken, so one step of scrolling can
        // reuse them at once.
        for (int index = oldFirst; index < oldEnd; ++index)
            if (index < first || index >= end) m_spare.push_back(before[index - oldFirst]);
        m_first = first;
        for (int index = first; index < end; ++index)
            m_shown.push_back(wasShown(index) ? before[index - oldFirst] : TakeItem(index));
        // Filled only when the whole range stands, because `FillItem` finds its node through
        // `m_shown`.
        for (int index = first; index < end; ++index)
            if (!wasShown(index)) FillItem(index);
    }
    // Only what is still unused is switched off, so a node that is reused at once stays active
    // throughout.
    for (const Item& spare : List(m_spare))
        if (spare.node) spare.node->SetActive(false);
}

RecyclingList::Item RecyclingList::TakeItem(int index) {
    Item item{.kind = TemplateOf(index)};
    // A spare fits only if it came from the same template; nodes destroyed in the meantime are
    // passed over.
    const int spare = m_spare.FindIndex([&](const Item& other) { return other.node && other.kind == item.kind; });
    if (spare >= 0) {
        item.node = m_spare[spare].node;
        m_spare.RemoveAt(spare);
    } else {
        item.node = m_templates[item.kind]->Clone(Content());
        Hang(*item.node, Axis());
    }
    PlaceItem(*item.node, index);
    item.node->SetActive(true);
    return item;
}

void RecyclingList::PlaceItem(Node& node, int index) const {
    const int axis = Axis(), across = 1 - axis;
    const Rect margins = m_padding.Shrink({});
    const float size = SizeOf(index), pivot = node.Pivot()[axis];
    Vec2 sizeDelta, position;
    sizeDelta[axis] = size;
    // The anchors span the content's full width across, so a negative delta makes the item
    // narrower by the padding.
    sizeDelta[across] = -m_padding.Total(across);
    // The position is that of the pivot, which y counts from the bottom. An item of 50 that starts
    // at 100 with its pivot in the middle lies at x = 125, or at y = -125.
    position[axis] = Forward(axis) * (static_cast<float>(m_starts[index]) + size * (axis == 0 ? pivot : 1 - pivot));
    position[across] = Lerp(margins.min[across], margins.max[across], node.Pivot()[across]);
    node.SetSizeDelta(sizeDelta);
    node.SetAnchoredPosition(position);
}

void RecyclingList::FillItem(int index) {
    const Ref<Node> item = ItemAt(index);
    // A copy, since filling an item may replace the source.
    if (const auto fill = m_source.fill; item && fill && !m_owner.IsGone()) Guarded([&] { fill(item, index); });
}

} // namespace Engine
