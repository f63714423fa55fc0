/*
 * Checks the sizes and places that layout gives, with a Paragraph in place of real text so that
 * the expected numbers can be worked out by hand. Boxes are put under root, given layout
 * components and arranged when Loop::Step runs a frame or Layout::RebuildNow is called directly;
 * PlaceOf then reads the result from the parent's top left corner. Widths must be settled before
 * heights, since a Paragraph's height follows from the width it was given. LongColumn applies this
 * to a list of 200 rows, where partial layouts must match whole ones.
 */
#include "engine/canvas/layout/LayoutPass.h"
#include "engine/canvas/text/Label.h"
#include "support/CanvasScene.h"

namespace Engine {
namespace {

/// Wraps as a text would: 600 wide on one line, 40 high a line.
class Paragraph : public Component, public ILayoutSource {
public:
    SizeHint Measure(int axis) override {
        ++measurements;
        if (axis == 0) return {.preferred = length, .min = 0};
        // Lines are the length over the width, rounded up: 600 in 300 is two lines, so 80. The
        // width counts as at least 1, as a node without width would otherwise divide by zero.
        return {.preferred = 40 * std::ceil(length / std::max(1.f, OwnNode().Size().x))};
    }
    void SetLength(float to) {
        length = to;
        // Writing the field tells layout nothing by itself, so the node is marked as well.
        Layout::MarkDirty(OwnNode());
    }

    float length = 600;
    int measurements = 0;
};
REGISTER_COMPONENT(Paragraph)

class CanvasLayout : public testing::Test, public CanvasScene {
protected:
    static Ref<Node> Text(const Ref<Node>& parent) { return Box(parent)->Add<Paragraph>()->GetNode(); }

    /// Left, top, width and height in the parent.
    static std::array<float, 4> PlaceOf(const Ref<Node>& node) {
        const Rect outer = node->Parent()->LocalRect(), rect = Canvas::RelativeBounds(*node->Parent(), *node, false);
        // Y grows upwards, so the top is measured down from the parent's upper edge.
        return {rect.min.x - outer.min.x, outer.max.y - rect.max.y, rect.Width(), rect.Height()};
    }
    static auto Is(float left, float top, float width, float height) {
        return testing::Pointwise(testing::FloatNear(0.01f), std::array{left, top, width, height});
    }
};

TEST_F(CanvasLayout, AColumnStretchesTextKeepsOwnSizesAndHugsItsContent) {
    const Ref<Node> column = Box(root, {340, 0});
    column->Add<Panel>();
    column->Add<Column>()->SetSpacing(24);
    column->Get<Column>()->SetPadding({10, 20, 10, 20});
    const Ref<Node> text = Text(column), button = Box(column, {200, 100}), bar = Box(column, {0, 8});
    Loop::Step();
    // 340 less 20 on either side leaves 300, so the text takes two lines. The button starts at 10
    // + 80 + 24 = 114 and keeps its 200, centred at 20 + 50. The bar has no width of its own and
    // is stretched; 238 + 8 + 10 gives the column's 256.
    EXPECT_THAT(PlaceOf(text), Is(20, 10, 300, 80));
    EXPECT_THAT(PlaceOf(button), Is(70, 114, 200, 100));
    EXPECT_THAT(PlaceOf(bar), Is(20, 238, 300, 8));
    EXPECT_EQ(column->Size().y, 256);

    // What layout gave is not mistaken for an own size, in a copy either.
    const Ref<Node> copy = column->Clone(root);
    copy->SetWidth(640);
    column->SetWidth(640);
    button->SetHeight(50);
    Loop::Step();
    // At 600 the text is one line: 10 + 40 + 24 + 50 + 24 = 148. The bar's earlier 300 came from
    // layout, so it stretches on to 600.
    EXPECT_THAT(PlaceOf(bar), Is(20, 148, 600, 8));
    EXPECT_EQ(copy->Child(2)->Size(), (Vec2{600, 8}));

    text->SetActive(false);
    button->Add<LayoutItem>()->SetIgnored(true);
    Loop::Step();
    // Neither a hidden nor an ignored child takes room or spacing: 10 + 8 + 10.
    EXPECT_EQ(column->Size().y, 28);
}

TEST_F(CanvasLayout, ARowSharesByFlexAndSqueezesOnlyText) {
    const Ref<Node> row = Box(root, {1000, 100});
    row->Add<Row>();
    const Ref<Node> icon = Box(row, {100, 60}), first = Text(row), second = Text(row);
    Loop::Step();
    EXPECT_THAT(PlaceOf(icon), Is(0, 20, 100, 60));
    // The icon keeps its 100 and the two texts, which may shrink to nothing, share the other 900.
    // At 450 each they need two lines, and 80 of 100 in height leaves 10 above.
    EXPECT_THAT(PlaceOf(second), Is(550, 10, 450, 80));

    first->Add<LayoutItem>()->SetFlex(2);
    second->Add<LayoutItem>()->SetFlex(1);
    Loop::Step();
    EXPECT_THAT(PlaceOf(second), Is(700, 10, 300, 80));

    second->Get<LayoutItem>()->SetMinWidth(400);
    Loop::Step();
    // The least width beats the share of 300, which leaves 1000 - 100 - 400 for the first text.
    EXPECT_EQ(first->Size().x, 500);
}

TEST_F(CanvasLayout, ABubbleGrowsToItsLimitAndThenWrapsEvenWhileInactive) {
    const Ref<Node> window = Node::Create("window", root, false), bubble = Box(window);
    bubble->Add<Column>()->SetPadding({10, 10, 10, 10});
    Text(bubble);
    Layout::RebuildNow(window);
    EXPECT_EQ(bubble->Size(), (Vec2{620, 60}));

    bubble->Add<LayoutItem>()->SetMaxWidth(220);
    Layout::RebuildNow(window);
    // Padding takes 20 of the 220, and 600 in 200 is three lines: 120 + 20.
    EXPECT_EQ(bubble->Size(), (Vec2{220, 140}));
}

TEST_F(CanvasLayout, ALongerTextPushesWhatFollowsDownInTheSameFrame) {
    const Ref<Node> column = Box(root, {400, 0}), text = Box(column), button = Box(column, {200, 100});
    column->Add<Column>();
    text->Add<Label>()->SetText("Short");
    Loop::Step();
    const float oneLine = PlaceOf(button)[1];
    text->Get<Label>()->SetText("A much longer text, which cannot possibly fit on one line of this narrow column");
    Loop::Step();
    // The button stands right under the text, so its top is the text's height. Were it zero, twice
    // that would prove nothing below.
    EXPECT_GT(oneLine, 0);
    EXPECT_GT(PlaceOf(button)[1], 2 * oneLine);
}

TEST_F(CanvasLayout, AGridFitsSharesOrFillsByColumn) {
    const Ref<Grid> grid = Box(root, {320, 0})->Add<Grid>();
    grid->SetSpacing({10, 20});
    for (int i = 0; i < 5; ++i) Box(grid->GetNode(), {100, 50});
    const Ref<Node> last = grid->OwnNode().Child(4);
    Loop::Step();
    // Three columns of 100 with two gaps of 10 just fill 320, so the fifth item is second in the
    // second row, at 100 + 10 and 50 + 20.
    EXPECT_THAT(PlaceOf(last), Is(110, 70, 100, 50));
    EXPECT_EQ(grid->OwnNode().Size().y, 120);

    grid->SetColumns(2);
    Loop::Step();
    // A given number of columns shares the width, (320 - 10) / 2 = 155, and the fifth item opens
    // the third row at 2 * 70.
    EXPECT_THAT(PlaceOf(last), Is(0, 140, 155, 50));

    grid->SetColumns(0);
    grid->SetRows(2);
    Loop::Step();
    // With rows given, items run down the columns two by two, so the fifth heads the third column
    // and keeps its own size.
    EXPECT_THAT(PlaceOf(last), Is(220, 0, 100, 50));
}

TEST_F(CanvasLayout, FittersFollowTheContentAndTheParent) {
    const Ref<Node> text = Text(root), frame = Box(root, {400, 400}), cover = Box(frame);
    text->SetSize({200, 999});
    text->Add<Fitter>()->SetFit(EFit::Height);
    cover->Add<AspectFitter>()->SetAspect(2);
    cover->Get<AspectFitter>()->SetMode(EAspectMode::CoverParent);
    Loop::Step();
    EXPECT_EQ(text->Size(), (Vec2{200, 120}));
    // To cover a height of 400 at aspect 2 the width must be 800. In a parent of 1000 by 100 the
    // width decides instead.
    EXPECT_EQ(cover->Size(), (Vec2{800, 400}));

    frame->SetSize({1000, 100});
    Loop::Step();
    EXPECT_EQ(cover->Size(), (Vec2{1000, 500}));
}

TEST_F(CanvasLayout, AShrinkingBoxScalesDownToItsParentAndNeverUp) {
    const Ref<Node> frame = Box(root, {1000, 1000}), box = Box(frame, {500, 1500});
    box->Add<ShrinkToParent>()->SetMargin({0, 50});
    Loop::Step();
    // The margin of 50 is taken off at both ends. This reads x for a box that is too high, and a
    // later check reads y for one too wide, as both axes shrink together.
    EXPECT_FLOAT_EQ(box->LocalScale().x, 0.6f) << "900 of room for 1500";

    box->SetSize({500, 400});
    Loop::Step();
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1) << "a box that fits keeps its size";

    box->SetSize({2000, 400});
    Loop::Step();
    EXPECT_FLOAT_EQ(box->LocalScale().y, 0.5f) << "too wide";

    // A box of its own size is not reshaped with its parent, yet must follow it.
    box->SetSize({500, 900});
    Loop::Step();
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1);
    frame->SetSize({1000, 550});
    Loop::Step();
    EXPECT_FLOAT_EQ(box->LocalScale().x, 0.5f) << "450 of room for 900 once the parent shrank";
}

TEST_F(CanvasLayout, AStillScreenCostsNothingAndADisabledGroupLetsGo) {
    const Ref<Node> page = Box(root), inner = Box(page);
    page->FillParent();
    page->Add<Column>();
    inner->Add<Row>();
    const Ref<Paragraph> text = Text(inner)->Get<Paragraph>();
    Loop::Step();
    const auto before = std::pair(text->measurements, Loop::ChangeCount());
    Wait(0.1f);
    EXPECT_EQ(std::pair(text->measurements, Loop::ChangeCount()), before);

    page->Get<Column>()->SetEnabled(false);
    const Vec2 size = inner->Size();
    inner->SetAnchoredPosition({5, 5});
    Loop::Step();
    EXPECT_EQ(inner->AnchoredPosition(), (Vec2{5, 5}));
    EXPECT_EQ(inner->Size(), size);
}

/// A long list as a log keeps it: rows that are columns themselves, each a text and a bar, in a column of its own.
class LongColumn : public CanvasLayout {
protected:
    LongColumn() {
        list->Add<Column>()->SetSpacing(6);
        for (int i = 0; i < 200; ++i) AddRow();
        Loop::Step();
    }

    Ref<Node> AddRow() {
        const Ref<Node> row = Box(list);
        row->Add<Column>()->SetPadding({4, 8, 4, 8});
        Text(row);
        Box(row, {0, 10});
        return row;
    }

    /// Every rectangle below the list, inner ones included.
    List<std::array<float, 4>> Places() const {
        List<std::array<float, 4>> places;
        for (const auto& row : list->OwnedChildren()) {
            places.push_back(PlaceOf(row.get()));
            for (const auto& part : row->OwnedChildren()) places.push_back(PlaceOf(part.get()));
        }
        return places;
    }

    /// Steps a frame, then lays the whole list out again by hand and checks that nothing moves.
    void ExpectLikeAWholeLayout(const char* step) {
        SCOPED_TRACE(step);
        Loop::Step();
        // Taken before the rebuild, which writes to the same nodes. The comparison has no
        // tolerance, so both layouts must arrive at the very same floats.
        const auto stepped = Places();
        Layout::RebuildNow(list);
        EXPECT_EQ(stepped, Places());
    }

    Ref<Node> list = Box(root, {500, 0});
};

TEST_F(LongColumn, ARowAddedArrangesOnlyItselfAndTheListAround) {
    const auto measured = [&] {
        int count = 0;
        // Stops at the first 200 rows, as those added later do have to be measured.
        for (int i = 0; i < 200; ++i) count += list->Child(i)->Child(0)->Get<Paragraph>()->measurements;
        return count;
    };
    // What was measured before its size was given is measured once more, the first time.
    AddRow();
    Loop::Step();
    const uint64_t before = LayoutPass::Arrangements();
    const int measuredBefore = measured();
    AddRow();
    Loop::Step();
    // The list and the new row, on each axis, and not the 200 rows above, whose texts are not measured again.
    EXPECT_LE(LayoutPass::Arrangements() - before, 6u);
    EXPECT_EQ(measured(), measuredBefore);
    EXPECT_EQ(PlaceOf(list->Child(201))[1], PlaceOf(list->Child(200))[1] + PlaceOf(list->Child(200))[3] + 6);
}

TEST_F(LongColumn, EveryChangeLeavesWhatAWholeLayoutGives) {
    AddRow();
    ExpectLikeAWholeLayout("added at the end");
    Box(list)->SetSiblingIndex(3);
    list->Child(3)->Add<Column>();
    Text(list->Child(3));
    ExpectLikeAWholeLayout("added near the top");
    list->Child(10)->DestroyNow();
    ExpectLikeAWholeLayout("removed");
    list->Child(20)->Child(1)->SetHeight(60);
    ExpectLikeAWholeLayout("a bar inside a row grew");
    list->Child(30)->SetActive(false);
    ExpectLikeAWholeLayout("hidden");
    list->Child(30)->Child(1)->SetHeight(33);
    list->Child(30)->SetActive(true);
    ExpectLikeAWholeLayout("shown again after a change while hidden");
    list->Child(50)->SetActive(false);
    Loop::Step();
    list->Child(50)->Child(0)->Get<Paragraph>()->SetLength(2000);
    // This frame passes while the row is still hidden, so the mark left by the new length may be
    // used up before the row shows. Once shown, 2000 in 484 must still give five lines.
    Loop::Step();
    list->Child(50)->SetActive(true);
    ExpectLikeAWholeLayout("a text that grew while its row was hidden");
    // 250 less 16 of padding leaves 234, where a text of 600 takes three lines instead of two.
    list->SetWidth(250);
    ExpectLikeAWholeLayout("narrower, so that every text wraps");
    list->Child(40)->Get<Column>()->SetPadding({20, 20, 20, 20});
    ExpectLikeAWholeLayout("padding of one row");
}

} // namespace
} // namespace Engine
