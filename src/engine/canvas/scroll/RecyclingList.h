#pragma once

#include "engine/canvas/layout/Alignment.h"
#include "engine/canvas/scroll/ScrollView.h"

namespace Engine {

/// A scroll view of any number of items that has nodes only for those in sight. The children that it is created with
/// are the item templates; they stay inactive, and items are copies of them, stretched across the list.
///
///     m_list->Show<BookRow>(this, books.Count(), [this](BookRow& row, int index) { row.SetBook(m_books[index]); });
class RecyclingList : public ScrollView {
public:
    struct Source {
        int count = 0;
        /// Fills an active node, which may have shown another item before.
        std::function<void(Ref<Node> item, int index)> fill;
        /// The size along the list. Without it every item is as large as its template.
        std::function<float(int index)> sizeOf;
        /// The template's place among the templates. Without it the first one is used.
        std::function<int(int index)> templateOf;
    };

    /// The source is dropped with its owner. The list stays where it is scrolled to, as far as the new items reach.
    void SetSource(Owner owner, Source source);
    /// For items that are all alike and have a component `Item`.
    template <class Item, class Fill>
    void Show(Owner owner, int count, Fill fill) {
        SetSource(owner, {count, [fill](Ref<Node> item, int index) { fill(*item->Get<Item>(), index); }});
    }
    /// Asks the source for all sizes again and fills the items in sight anew.
    void Reload(int count);
    /// Only fills the items in sight anew.
    void RefreshItems();

    int Count() const { return m_source.count; }
    /// Empty unless the item is in sight.
    Ref<Node> ItemAt(int index) const;
    /// The items that have nodes: the first, and one past the last.
    int FirstShown() const { return m_first; }
    int EndShown() const { return m_first + m_shown.Count(); }
    /// Brings the item to the start of the viewport, or with an `alignment` of 1 to its end, as far as the list goes;
    /// `into` then scrolls on by that share of the item's own size.
    void JumpTo(int index, float alignment = 0, float into = 0);
    /// How far the start of the viewport lies inside the item, as a share of the item's size: 0 at its start.
    float ShareScrolledInto(int index) const;

    void SetSpacing(float spacing);
    void SetPadding(Insets padding);
    /// For templates that are made at run time. Gives its place among the templates.
    int AddTemplate(const Ref<Node>& item);

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    struct Item {
        Ref<Node> node;
        int kind = 0;
    };

    int Axis() const { return IsHorizontal() ? 0 : 1; }
    void Prepare();
    int TemplateOf(int index) const;
    List<float> TemplateSizes() const;
    void MeasureItems();
    float SizeOf(int index) const;
    /// From the start of the content to the start of the viewport.
    float Offset() const;
    float MaxOffset() const { return HiddenSize()[Axis()]; }
    void SetOffset(float offset);
    void ShowItemsInSight();
    Item TakeItem(int index);
    void PlaceItem(Node& node, int index) const;
    void FillItem(int index);

    List<Ref<Node>> m_templates;
    float m_spacing = 0;
    Insets m_padding;
    /// Items get their nodes this far before they come into sight.
    float m_lookAhead = 0;
    FIELDS(RecyclingList, m_templates, m_spacing, m_padding, m_lookAhead)

    Owner m_owner = Owner::None();
    Source m_source;
    /// Where each item starts, and where one more would.
    List<double> m_starts;
    int m_first = 0;
    List<Item> m_shown, m_spare;
    bool m_prepared = false;
};

} // namespace Engine
