/*
 * Builds node trees from template text and checks which fields of a component are bound to nodes
 * by id, where anchors and margins place a node, and what a faulty template reports. The fixture
 * listens to the log and gathers the text of its entries, so a test can demand silence or exactly
 * one message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Template.h"

// Outside the engine, whose own components need not have their fields bound.
namespace Sample {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct RenameForm : Component {
    // Bindings have to be in place before this hook runs; the flag keeps what it saw for the test
    // to read later.
    void OnCreated() override { wasBoundInTime = m_name && m_confirm; }

    bool wasBoundInTime = false;
    Ref<Input> m_name;
    Ref<Button> m_confirm;
    OptionalRef<Label> m_hint;
    List<Ref<Node>> m_stars;
    FIELDS(RenameForm, m_name, m_confirm, m_hint, m_stars)
};
REGISTER_COMPONENT(RenameForm)

struct TemplateTest : testing::Test, Object {
    void SetUp() override {
        Log::OnEntry().Add(this, [this](const LogEntry& entry) { errors.push_back(entry.text); });
    }
    void TearDown() override { Loop::Reset(); }

    List<std::string> errors;
};

TEST_F(TemplateTest, BindsByIdThroughPiecesButNotIntoIncludedTemplates) {
    Assets::Add(EAssetKind::Template, "Other", R"(<Node><Node id="m_stars"/><Label id="m_hint"/></Node>)");
    const Ref<RenameForm> form = Template("RenameForm", R"(
        <Dialog title="Rename">
          <Include from="Other"/>
          <Input id="m_name" limit="16"/>
          <Button id="m_confirm" style="primary" text="Confirm"/>
          <Node id="m_stars" name="star{number}" repeat="3"/>
        </Dialog>)")
                                     .Instantiate<RenameForm>();
    ASSERT_THAT(errors, ElementsAre());
    EXPECT_TRUE(form->wasBoundInTime);
    EXPECT_EQ(form->m_name->Limit(), 16);
    EXPECT_EQ(form->m_confirm->GetNode()->GetInChildren<Label>()->Text(), "Confirm");
    EXPECT_FALSE(form->m_hint);
    // The included template's own m_stars is not counted, or there would be four. Its m_hint is
    // passed over likewise, which an OptionalRef allows without an error.
    ASSERT_EQ(form->m_stars.Count(), 3);
    EXPECT_EQ(form->m_stars[2]->Name(), "star3");
}

TEST_F(TemplateTest, AnchorsAndMarginsPlaceANode) {
    // Margins go top, right, bottom, left. The outer box runs from -100 to 100, so "10 20 30 40"
    // gives left -100 + 40 = -60, bottom -100 + 30 = -70, right 80 and top 90.
    const std::pair<const char*, Rect> cases[] = {
        {R"(anchor="fill" margin="10 20 30 40")", {{-60, -70}, {80, 90}}},
        {R"(anchor="top-right" size="50" margin="10")", {{40, 40}, {90, 90}}},
        {R"(anchor="bottom-bar" height="20" pos="0 5")", {{-100, -95}, {100, -75}}},
    };
    for (const auto& [attributes, rect] : cases) {
        const Template source("Box", Concat("<Node size='200'><Node ", attributes, "/></Node>"));
        EXPECT_EQ(source.Instantiate()->Child(0)->WorldRect(), rect) << attributes;
    }
}

TEST_F(TemplateTest, AFaultNamesTheTemplateAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node with='RenameForm'><Input id='m_name'/></Node>", "RenameForm::m_confirm"},
        {"<Node with='RenameForm'><Input id='m_name'/><Node id='m_confirm'/></Node>", "has no Button"},
        {"<Lable/>", "\"Lable\""},
        {"<Label txet='a'/>", "\"txet\""},
        {"<Label color='$mud'/>", "$mud"},
        {"<Label style='loud'/>", "\"loud\""},
        {"<Node anchor='up'/>", "\"anchor\""},
        {"<Include from='Faulty'/>", "includes itself"},
        {"<Node>", "mismatch"},
    };
    for (const auto& [xml, message] : cases) {
        Assets::Add(EAssetKind::Template, "Faulty", Concat("<Node>\n", xml, "</Node>"));
        const Shared<Template> faulty = Assets::Find<Template>("Faulty");
        // A fault may leave no template to find, or a template that yields no node; either outcome
        // is accepted.
        EXPECT_FALSE(faulty && faulty->Instantiate()) << xml;
        // The exchange empties the list for the next case, and ElementsAre with one matcher allows
        // no second message.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(AllOf(HasSubstr("Faulty.xml:"), HasSubstr(message))));
        EXPECT_TRUE(Node::Roots().empty());
    }
}

} // namespace
} // namespace Sample
