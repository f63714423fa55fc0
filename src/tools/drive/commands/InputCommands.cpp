/*
 * Turns script lines into touches, keys and text for the client. Taps and drags go through the
 * Driver, while typing, erasing and going back fill the InputQueue and then call Step so that a
 * frame takes the input up. Targets are told apart by their form: quoted text, a node's path, or a
 * point counted from the top left.
 */
#include "engine/gfx/InputQueue.h"
#include "engine/gfx/Screen.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive {
namespace {

/// Scripts count from the top left corner, as pictures do.
Vec2 PointAt(const Line& line, int index) {
    // On a screen 1000 high, "100 200" becomes (100, 800), since the engine's y grows upwards.
    return {line.Number(index), Screen::Height() - line.Number(index + 1)};
}

// The order of the tests decides: what is neither quoted, a single word nor a "by" form must be
// two numbers.
void Tap(Driver& driver, const Line& line) {
    if (line.IsQuoted(0)) return driver.TapText(line.Word(0));
    if (line.Count() == 1) return driver.TapPath(line.Word(0));
    if (line.Word(1) == "by" && line.IsQuoted(2)) return driver.TapPathBy(line.Word(0), line.Word(2));
    driver.TapAt(PointAt(line, 0));
}

/// "taps 3 [apart] TARGET": a hasty player's taps, all in one frame or each a frame after the last.
void Taps(Driver& driver, const Line& line) {
    const int times = static_cast<int>(line.Number(0));
    if (times < 1) throw Failure("taps needs a count of one or more");
    // Only the bare word is the option; a quoted "apart" is a text to tap. The target then starts
    // one word later.
    const bool apart = line.Count() > 1 && !line.IsQuoted(1) && line.Word(1) == "apart";
    const int at = apart ? 2 : 1;
    if (line.IsQuoted(at)) return driver.TapText(line.Word(at), times, apart);
    if (line.Count() == at + 1) return driver.TapPath(line.Word(at), times, apart);
    const Vec2 point = PointAt(line, at);
    driver.TapAt(point, times, apart);
}

void Drag(Driver& driver, const Line& line) {
    // A first word that is no number means a node's path, which takes one word where a point takes
    // two, so the seconds move from index 4 to 3.
    const bool fromNode = !Numbers::ParseFloat(line.Word(0));
    const int timeIndex = fromNode ? 3 : 4;
    const float seconds = line.Count() > timeIndex ? line.Number(timeIndex) : 0.3f;
    if (!fromNode) return driver.Drag(PointAt(line, 0), PointAt(line, 2), seconds);
    // The wait must come first, as front() needs at least one node.
    driver.WaitFor(line.Word(0));
    const Vec2 from = Sight::PointOf(*Sight::NodesAt(line.Word(0)).front());
    // DY counts downwards like the script's points, hence the minus.
    driver.Drag(from, from + Vec2{line.Number(1), -line.Number(2)}, seconds);
}

// "a\nb" becomes the text a, Enter, the text b. Empty rows push no text, so a trailing line break
// gives just Enter.
void Type(Driver& driver, const Line& line) {
    if (!InputQueue::IsTextInputActive()) throw Failure("no field has the focus");
    const List<std::string> rows = Strings::Split(line.Word(0), '\n');
    for (int i = 0; i < rows.Count(); ++i) {
        if (i > 0) InputQueue::PushKey(EKey::Enter);
        if (!rows[i].empty()) InputQueue::PushText(rows[i]);
    }
    driver.Step();
}

void Erase(Driver& driver, const Line&) {
    // Selecting everything first makes the single Backspace clear the whole field.
    InputQueue::PushKey(EKey::SelectAll);
    InputQueue::PushKey(EKey::Backspace);
    driver.Step();
}

void Back(Driver& driver, const Line&) {
    InputQueue::PushBack();
    driver.Step();
}

const bool s_registeredInputCommands = Command::Register({
    {"tap", "\"text\" | WINDOW/id [by \"text\"] | X Y",
     "taps it once it can be reached, with by the one that goes with that text; X and Y count from the top left", Tap},
    {"taps", "N [apart] \"text\" | WINDOW/id | X Y", "taps it N times in one frame, or a frame apart", Taps},
    {"drag", "X1 Y1 X2 Y2 [SECONDS] | WINDOW/id DX DY [SECONDS]", "presses, moves and lets go", Drag},
    {"type", "\"text\"", "types into the field that has the focus; \\n is Enter", Type},
    {"erase", "", "empties the field that has the focus", Erase},
    {"back", "", "presses the back key", Back},
});

} // namespace
} // namespace Zandrel::Drive
