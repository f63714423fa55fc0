/*
 * Drives a text field as a player would: text, keys, taps and drags go in, and a step of the loop
 * delivers what was queued before anything is checked. The fixture's constructor ends with a tap
 * on the field, which gives it the focus, so a test can type at once. Changes and ends of an edit
 * land in one shared list of events, which shows their order as well as their text.
 */
#include "engine/canvas/text/Input.h"

#include "engine/gfx/InputQueue.h"
#include "support/CanvasScene.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class InputTest : public testing::Test, public Object, public CanvasScene {
protected:
    InputTest() {
        m_node->SetSize({400, 100});
        m_input->onChange.Add(this, [this](const std::string& text) { m_events.push_back("change " + text); });
        m_input->onEndEdit.Add(this, [this](const std::string& text) { m_events.push_back("end " + text); });
        Loop::Step();
        Tap({540, 960});
    }

    static void Type(std::string text) {
        InputQueue::PushText(std::move(text));
        Loop::Step();
    }
    static void PressKeys(std::initializer_list<EKey> keys, bool shift = false) {
        // The keys are queued together and handled in order within one step, so a later key meets
        // whatever an earlier one did in the same frame.
        for (EKey key : keys) InputQueue::PushKey(key, shift);
        Loop::Step();
    }

    // Declared before the input, whose initializer adds it to this node; both exist before the
    // constructor's body runs.
    Ref<Node> m_node = Node::Create("Input", root);
    Ref<Input> m_input = m_node->Add<Input>();
    std::vector<std::string> m_events;
};

TEST_F(InputTest, TakesKeysFromATapOnItToATapElsewhere) {
    // A label would take the caret sign for a key and the tag for markup; typed text must show as
    // it is.
    Type("^é<b>");
    EXPECT_EQ(m_input->TextLabel()->VisibleText(), "^é<b>");
    EXPECT_FALSE(m_input->PlaceholderLabel()->IsActiveSelf());
    Tap({10, 10});
    Type("x");
    EXPECT_THAT(m_events, ElementsAre("change ^é<b>", "end ^é<b>"));
    EXPECT_FALSE(InputQueue::IsTextInputActive());
}

TEST_F(InputTest, ADragSelects) {
    Type("one two");
    // The drag runs leftwards across the whole text, so the x replaces all of it.
    Drag({700, 960}, {345, 960});
    Type("x");
    EXPECT_EQ(m_input->Text(), "x");
}

TEST_F(InputTest, NeverSplitsALetter) {
    m_input->SetLimit(4);
    // In UTF-16 units the accented e takes 2, the a 1 and the emoji 2: 5 pass the limit of 4, so
    // the emoji is left out whole, not halved.
    Type("e\u0301a😀");
    EXPECT_EQ(m_input->Text(), "e\u0301a");
    PressKeys({EKey::Left, EKey::Backspace});
    Type("😀");
    EXPECT_EQ(m_input->Text(), "😀a");
    PressKeys({EKey::Home, EKey::Delete});
    EXPECT_EQ(m_input->Text(), "a");
}

TEST_F(InputTest, TheValidatorSeesEachUnitOfAPaste) {
    m_input->SetValidator([](const std::u16string&, int, char16_t unit) -> char16_t {
        // Returning 0 drops the unit. Both halves of the emoji are 0xd800 or more, so it becomes
        // two boxes.
        return unit >= 0xd800 ? u'□' : unit == u'x' ? 0 : unit;
    });
    InputQueue::SetClipboard("ax😀\r\nb");
    PressKeys({EKey::Paste});
    EXPECT_EQ(m_input->Text(), "a□□ b");
    // Selects the space and the b from the end; cut and pasted at the start, they give " ba□□".
    PressKeys({EKey::Left, EKey::Left}, true);
    PressKeys({EKey::Cut, EKey::Home, EKey::Paste});
    EXPECT_EQ(m_input->Text(), " ba□□");
}

TEST_F(InputTest, EnterEndsTheEditUnlessItMakesLines) {
    m_input->SetLineMode(ELineMode::MultiLineNewline);
    // Up puts the caret before the new line, so the a typed next comes first.
    PressKeys({EKey::Enter, EKey::Up});
    Type("a");
    m_input->SetLineMode(ELineMode::MultiLineSubmit);
    PressKeys({EKey::Enter});
    EXPECT_THAT(m_events, ElementsAre("change \n", "change a\n", "end a\n"));
}

TEST_F(InputTest, KeepsTheCaretInSight) {
    const auto caretOnScreen = [&] {
        const Ref<Label> label = m_input->TextLabel();
        return Canvas::LocalToScreen(label->OwnNode(), label->GetLayout().CaretBox(m_input->Caret()).Center());
    };
    for (ELineMode mode : {ELineMode::SingleLine, ELineMode::MultiLineSubmit}) {
        m_input->SetLineMode(mode);
        // Far wider than the field's 400, so the text must shift, or wrap and shift, to keep the
        // caret inside.
        Type(std::string(80, 'm'));
        EXPECT_TRUE(Canvas::ScreenRect(*m_node).Contains(caretOnScreen()));
        PressKeys({EKey::SelectAll, EKey::Backspace});
        // Emptied, the label must be back at its origin.
        EXPECT_NEAR(m_input->TextLabel()->OwnNode().AnchoredPosition().Length(), 0, 0.01f);
    }
}

TEST_F(InputTest, ACloneHasItsOwnPartsAndAListenerMayDestroyTheField) {
    const Ref<Node> copy = m_node->Clone(root);
    EXPECT_EQ(copy->GetAllInChildren<Label>(true).Count(), 2);
    EXPECT_TRUE(copy->Get<Input>()->TextLabel()->OwnNode().IsInside(copy));

    m_input->onSubmit.Add(this, [this] { m_node->DestroyNow(); });
    Object listener;
    Log::OnEntry().Add(&listener, [](const LogEntry& entry) { ADD_FAILURE() << entry.text; });
    // The Left waits behind the Enter whose listener destroys the field, so it is handled with no
    // field left, and must log nothing.
    PressKeys({EKey::Enter, EKey::Left});
    EXPECT_FALSE(Input::Focused());
}

} // namespace
