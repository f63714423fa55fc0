#include "engine/gfx/Screen.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/kernel/LevelStartor.h"
#include "game/ui/UI.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive {

namespace {

/// Frames between two looks at a line that is still being shown.
constexpr int FramesBetweenTaps = 6;

BookScriptCmdMgr& Interpreter() {
    const Ref<BookScriptCmdMgr> interpreter = BookScriptCmdMgr::Current();
    if (!interpreter) throw Failure("no book is open");
    return *interpreter;
}

bool IsReading() {
    return Scenes::Current() == EnumName(EDomain::BookReader) && BookScriptCmdMgr::Current();
}

/// At the chapter's end, or stopped by an end that a jump reached.
bool IsAtTheEnd(const BookScriptCmdMgr& interpreter) {
    const Shared<BookScriptCmd> current = interpreter.GetCurCmd();
    return !interpreter.CanRead() || (current && current->GetCmdType() == ECmdType::End);
}

std::string Describe(const Shared<BookScriptCmd>& cmd) {
    return cmd ? Format("line {} \"{}\"", cmd->lineNumber + 1, cmd->lineContent) : std::string("no line");
}

/// The options to pick, in turn; then the first.
class Picks {
public:
    explicit Picks(const Line& line, int first = 0) {
        for (int i = first; i < line.Count(); ++i) m_letters.push_back(Strings::ToUpper(line.Word(i)));
    }
    std::string Next() { return m_next < m_letters.Count() ? m_letters[m_next++] : "A"; }

private:
    List<std::string> m_letters;
    int m_next = 0;
};

/// What a reader taps to go on from a window that the story opened: a role takes the name offered, a find is put
/// away, and a book of the story's collections is closed. Empty while none of them can be reached.
Ref<Node> ButtonToGoOn() {
    constexpr std::pair<std::string_view, std::string_view> buttons[] = {
        {"UIBookRoleNameWindow", "btnOK"},      {"UIStoryJournalWindow", "btnClose"},
        {"UIStoryMagicBookWindow", "btnClose"}, {"UIStoryVademecumWindow", "btnPhotoClose"},
        {"UIStoryVademecumWindow", "btnClose"},
    };
    for (const auto& [window, button] : buttons)
        for (const Ref<Node>& node : Sight::NodesAt(Concat(window, "/", button)))
            if (Sight::IsReachable(node)) return node;
    // The collection's close button is part of the book's picture.
    if (const Ref<Node> collection = Sight::Window("UIBookCollectionWindow"))
        for (const Ref<Button>& button : collection->GetAllInChildren<Button>())
            if (Sight::IsReachable(button->GetNode())) return button->GetNode();
    return {};
}

bool IsOpen(std::string_view window) {
    return UI::Get() && UI::IsWindowVisible(UI::Get()->FindWindow(window));
}

void TapTheStory(Driver& driver) {
    const bool hasButton = IsOpen("UIBookRoleNameWindow") || IsOpen("UIStoryJournalWindow") ||
                           IsOpen("UIStoryMagicBookWindow") || IsOpen("UIStoryVademecumWindow") ||
                           IsOpen("UIBookCollectionWindow");
    if (const Ref<Node> button = ButtonToGoOn())
        driver.TapAt(Sight::PointOf(*button));
    else if (!hasButton)
        driver.TapAt({Screen::Width() / 2.f, Screen::Height() / 2.f});
    for (int frame = 0; frame < FramesBetweenTaps; ++frame) driver.Step();
}

void Pick(Driver& driver, const Shared<BookScriptCmd>& block, const std::string& letter) {
    // TODO(choices): tap the option of that letter in UIBookOptionWindow once blocks offer their options.
    throw Failure(Format("option {} cannot be picked at {}: the block offers nothing to tap", letter, Describe(block)));
}

/// Reads by taps until `stop` holds, or to the chapter's end.
void ReadOn(Driver& driver, Picks picks, const std::function<bool()>& stop) {
    if (!IsReading()) throw Failure("no chapter is being read");
    Shared<BookScriptCmd> last;
    double since = Time::Real();
    while (!IsAtTheEnd(Interpreter()) && !stop()) {
        BookScriptCmdMgr& interpreter = Interpreter();
        const Shared<BookScriptCmd> current = interpreter.GetCurCmd();
        if (current != last) {
            last = current;
            since = Time::Real();
        } else if (Time::Real() - since > Driver::Patience) {
            throw Failure(Format("the story stopped at {}", Describe(current)));
        }
        if (!interpreter.IsWaiting())
            driver.Step();
        else if (current->IsSwitchModule())
            Pick(driver, current, picks.Next());
        else
            TapTheStory(driver);
        if (!IsReading()) throw Failure("the reading scene closed before the chapter's end");
    }
}

void Read(Driver& driver, const Line& line) {
    ReadOn(driver, Picks(line), [] { return false; });
}

void ReadTo(Driver& driver, const Line& line) {
    const std::string window = line.Word(0);
    ReadOn(driver, Picks(line, 1), [&] { return IsOpen(window); });
    if (!IsOpen(window)) throw Failure(Format("the chapter ended without showing {}", window));
}

const bool s_registered = Command::Register({
    {"read", "[LETTERS]", "reads to the chapter's end by taps, picking these options in turn, then the first", Read},
    {"read-to", "WINDOW [LETTERS]", "reads the same way until that window shows", ReadTo},
});

} // namespace

} // namespace Zandrel::Drive
