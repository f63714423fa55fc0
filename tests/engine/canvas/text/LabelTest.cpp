/*
 * Checks labels by what they give out: resolved text, measured heights, quads in the mesh and
 * pixels of a screenshot. The fixture puts one label of 600 by 200 on a canvas, and the animation
 * tests add their component to the same node, so that revealing letters changes the label's own
 * mesh. The translator is shared by all labels, which is why a test can change the language under
 * one that already has its text.
 */
#include "engine/canvas/text/Label.h"

#include "engine/canvas/text/Icon.h"
#include "engine/canvas/text/TextAnimation.h"
#include "engine/gfx/Display.h"
#include "engine/text/TextRenderer.h"
#include "support/CanvasScene.h"

using namespace Engine;

namespace {

class LabelTest : public testing::Test, public Object, public CanvasScene {
protected:
    LabelTest() { m_node->SetSize({600, 200}); }

    // A letter is a quad of four vertices, so 60 letters fully shown give 60.
    int ShownQuads() { return m_label->GetMesh().vertices.Count() / 4; }

    Ref<Node> m_node = Node::Create("Label", root);
    Ref<Label> m_label = m_node->Add<Label>();
};

TEST_F(LabelTest, KeysFollowTheLanguageAndLiteralsDoNot) {
    Translation::SetTranslator([](std::string_view) { return "<b>{0}</b> has {1:02}"; });
    // The string is a temporary, too long to be stored inside a std::string, so a label that kept
    // a mere view of it would read freed memory later.
    m_label->SetText("^owns", std::string("a name too long for a small string"), 7);
    EXPECT_EQ(m_node->Clone(root)->Get<Label>()->Text(), m_label->Text());
    const Ref<Label> typed = Node::Create("Typed", root)->Add<Label>();
    typed->SetLiteralText("^owns <b>");

    const float before = m_label->GetLayout().Size().y;
    // A label that is switched off while the language changes must still give the new text and
    // layout when asked.
    m_node->SetActive(false);
    Translation::SetTranslator([](std::string_view) { return "{1:02} !"; });
    EXPECT_EQ(m_label->VisibleText(), "07 !");
    EXPECT_LT(m_label->GetLayout().Size().y, before);
    EXPECT_EQ(typed->VisibleText(), "^owns <b>");
}

TEST_F(LabelTest, ItsHeightFollowsItsTextAndWidth) {
    m_label->SetText("one two three");
    EXPECT_EQ(m_label->Measure(1).preferred, 48);
    // At 110 wide the three words take a line each: 3 × 48 = 144.
    m_node->SetWidth(110);
    EXPECT_EQ(m_label->Measure(1).preferred, 144);
    m_label->SetText("one");
    EXPECT_EQ(m_label->Measure(1).preferred, 48);
}

TEST_F(LabelTest, OnlyATapOnALinkIsReported) {
    m_label->SetText("Read our <a href=terms>terms</a>");
    std::string tapped;
    m_label->AddLinkListener({this, [&](const std::string& id) { tapped += id; }});
    Loop::Step();
    // The plain word is tapped first; had it been reported, the joined string would hold more than
    // the link's id.
    for (const char* word : {"Read", "terms"}) Tap(Canvas::LocalToScreen(*m_node, m_label->BoxesOf(word)[0].Center()));
    EXPECT_EQ(tapped, "terms");
}

TEST_F(LabelTest, TheTypeWriterRevealsWithoutShapingAndFinishesOnce) {
    m_label->SetText("<color=red>" + std::string(60, 'x'));
    const Ref<TextAnimation> animation = m_node->Add<TextAnimation>();
    int finished = 0, frames = 0;
    animation->onFinished.Add(this, [&] { ++finished; });
    ASSERT_TRUE(animation->Play("TypeWriter", 2));
    EXPECT_EQ(ShownQuads(), 0);
    // Counted once the text is shaped, so that any shaping during the reveal shows as a
    // difference.
    const int64_t shaped = ShapedText::ShapeCount();
    for (int shown = 0; animation->IsPlaying() && frames < 100; ++frames) {
        Loop::Step();
        // The exchange gives the count of the frame before and stores the new one, so the letters
        // shown may never become fewer.
        EXPECT_GE(ShownQuads(), std::exchange(shown, ShownQuads()));
    }
    EXPECT_NEAR(frames, 32, 2);
    EXPECT_EQ(ShapedText::ShapeCount(), shaped);
    EXPECT_EQ(finished, 1);

    // The range starts at 50, so 50 letters show at once, and its end lies past the 60 there are.
    animation->SetRange("TypeWriter", 50, 999);
    for (const bool callbacks : {false, true}) {
        animation->PlayAt(0);
        EXPECT_EQ(ShownQuads(), 50);
        animation->StopAll(callbacks);
        EXPECT_EQ(ShownQuads(), 60);
        // The flag adds 0 or 1: stopping without callbacks leaves the count at 1, stopping with
        // them makes it 2.
        EXPECT_EQ(finished, 1 + callbacks);
    }
}

TEST_F(LabelTest, AnAnimationMayRestartItselfOnAnEmptyText) {
    const Ref<TextAnimation> animation = m_node->Add<TextAnimation>();
    int finished = 0;
    // Play returns whether it started, so this counts restarts made from inside the animation's
    // own callback. The lower-case name finds the same animation.
    animation->onFinished.Add(this, [&] { finished += animation->Play("typewriter"); });
    animation->PlayAt(0);
    for (int i = 0; i < 30; ++i) Loop::Step();
    EXPECT_GT(finished, 1);
    EXPECT_FALSE(animation->Play("Unknown"));
}

TEST_F(LabelTest, IconsAreKnownByName) {
    for (const char* name : {"arrow_back", "close", "3d_rotation"}) EXPECT_TRUE(Icon::Exists(name)) << name;
    for (const char* name : {"arrow_bak", "closex", "x", ""}) EXPECT_FALSE(Icon::Exists(name)) << name;
    EXPECT_THROW(m_node->Add<Icon>()->SetIcon("nope"), Error);
}

TEST_F(LabelTest, DrawsALetterInsideItsOutline) {
    m_label->SetText("I");
    m_label->SetStyle({.font = "sans-bold", .fontSize = 160, .align = EAlignment::Center});
    m_label->SetOutlineColor({1, 0, 0, 1});
    m_label->SetOutlineWidth(10);
    Loop::Step();
    const Bitmap shot = Display::Screenshot();
    EXPECT_EQ(shot.GetPixel(540, 960), Color::White());
    // 17 pixels from the centre lies in the red outline, 25 beyond it, where the pixel must equal
    // the background in the corner.
    EXPECT_EQ(shot.GetPixel(540 + 17, 960), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shot.GetPixel(540 + 25, 960), shot.GetPixel(0, 0));
}

TEST_F(LabelTest, WorldTextIsAHundredPixelsToTheUnit) {
    const Ref<TextRenderer> text = Node::Create("World")->Add<TextRenderer>();
    text->SetText("Hello");
    DrawList list;
    text->Draw(list);
    ASSERT_EQ(list.Vertices().size(), 20);
    // Half a unit is 50 pixels at a hundred to the unit.
    EXPECT_NEAR(list.Vertices().back().position.x, 0.5f, 0.1f);
}

} // namespace
