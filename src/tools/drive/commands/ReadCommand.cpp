#include "engine/gfx/Screen.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/LevelStartor.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/state/DataStoryStorageInfo.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/storywindows/choices/UIBookOptionItem.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIStoryModelWindow.h"
#include "game/storywindows/choices/UIStorySearchWindow.h"
#include "game/storywindows/choices/UIStorySelectItemWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"
#include "tools/drive/WardrobeGuideWay.h"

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
    if (const auto block = cmd.As<BookScriptCmd_SwitchModule>())
        return Format("the choice \"{}\" (line {})", block->optionName(),
                      (block->optionCmd ? block->optionCmd->lineNumber : block->lineNumber) + 1);
    return cmd ? Format("line {} \"{}\"", cmd->lineNumber + 1, cmd->lineContent) : std::string("no line");
}

/// A choice met more often than this loops, as a first option that leads back to its question does.
constexpr int MostVisits = 12;

/// Leaves a choice to its countdown.
constexpr std::string_view LeaveAlone = "-";
/// Stops reading where the next choice waits.
constexpr std::string_view StopThere = "STOP";

/// The options to pick, in turn; then the first.
class Picks {
public:
    explicit Picks(const Line& line, int first = 0) {
        for (int i = first; i < line.Count(); ++i) m_letters.push_back(Strings::ToUpper(line.Word(i)));
    }
    /// Empty once they have run out: then the first option that can be tapped.
    std::string Next() { return m_next < m_letters.Count() ? m_letters[m_next++] : std::string(); }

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
    if (const Ref<Node> node = WardrobeGuideWay::ButtonToGoOn()) return node;
    // The collection's close button is part of the book's picture.
    if (const Ref<Node> collection = Sight::Window("UIBookCollectionWindow"))
        for (const Ref<Button>& button : collection->GetAllInChildren<Button>())
            if (Sight::IsReachable(button->GetNode())) return button->GetNode();
    return {};
}

/// What comes up over a priced choice, and how a reader gets past it: a new player's diamonds stay until they are
/// claimed, and the offer of a membership before the first full price is turned down. The wardrobe guide's reward
/// comes as a choice begins.
bool ClearTheChoice(Driver& driver) {
    if (WardrobeGuideWay::IsShown()) {
        // Its button comes in after the reward.
        if (const Ref<Node> node = WardrobeGuideWay::ButtonToGoOn()) driver.TapAt(Sight::PointOf(*node));
        for (int frame = 0; frame < FramesBetweenTaps; ++frame) driver.Step();
        return true;
    }
    for (const char* path : {"UINewUserGuildDiamondWindow/m_got", "UINewUserGuildDiamondWindow/m_claim",
                             "UIPaymentOptionAlertWindow/btnCancel"})
        if (const Ref<Node> node = Sight::NodesAt(path).Find(Sight::IsReachable)) {
            driver.TapAt(Sight::PointOf(*node));
            for (int frame = 0; frame < FramesBetweenTaps; ++frame) driver.Step();
            return true;
        }
    return false;
}

bool IsOpen(std::string_view window) {
    return UI::Get() && UI::IsWindowVisible(UI::Get()->FindWindow(window));
}

/// The controls inside the node, or the node itself when it has none.
List<Ref<Node>> ControlsIn(const Ref<Node>& node) {
    List<Ref<Node>> inside = Sight::Controls().Filter([&](const Ref<Node>& control) {
        for (Ref<Node> at = control; at; at = at->Parent())
            if (at == node) return true;
        return false;
    });
    if (inside.empty()) inside.push_back(node);
    return inside;
}

Ref<UIBookSelectAvatarWindow> LooksWindow() {
    return UI::Get() ? UI::Get()->FindVisibleWindow<UIBookSelectAvatarWindow>() : nullptr;
}

/// The place of the letter's look in the window; -1 when it is not offered.
int LookIndex(const UIBookSelectAvatarWindow& window, const std::string& letter) {
    return window.GetItems().FindIndex(
        [&](const auto& option) { return option && Strings::EqualsIgnoreCase(option->option, letter); });
}

/// The looks window shows one option at a time: the player confirms the one shown, and pages to any other the shorter
/// way round, or, when naming the role, taps its face.
List<Ref<Node>> LookControls(const UIBookSelectAvatarWindow& window, const std::string& letter) {
    const int target = LookIndex(window, letter), shown = window.GetCurIndex(), count = window.GetItems().Count();
    if (target < 0) return {};
    if (window.IsNamingMode()) {
        if (target == shown) return Sight::NodesAt("UIBookSelectAvatarWindow/chooseNewFaceBtn");
        if (const Ref<Node> face = window.FaceButton(target)) return {face};
        return {};
    }
    if (target == shown) return Sight::NodesAt("UIBookSelectAvatarWindow/btnSelect");
    const int forward = (target - shown + count) % count;
    return Sight::NodesAt(forward <= count - forward ? "UIBookSelectAvatarWindow/rightBtnGo"
                                                     : "UIBookSelectAvatarWindow/leftBtnGo");
}

/// What the player would tap to pick that letter, in the window that shows the block.
List<Ref<Node>> OptionNodes(const BookScriptCmd_SwitchModule& block, const std::string& letter) {
    const auto ui = UI::Get();
    if (!ui) return {};
    if (const auto window = LooksWindow()) return LookControls(*window, letter);
    if (const auto window = ui->FindVisibleWindow<UIBookOptionWindow>())
        if (const auto item = window->FindOption(letter)) return {item->GetNode()};
    if (const auto window = ui->FindVisibleWindow<UIStoryModelWindow>())
        for (const auto& item : window->GetOptions())
            if (item && Strings::EqualsIgnoreCase(item->GetOption(), letter)) return {item->GetNode()};
    if (const auto window = ui->FindVisibleWindow<UIStorySearchWindow>())
        for (const auto& item : window->Items())
            if (item && item->Cmd() && Strings::EqualsIgnoreCase(item->Cmd()->option, letter)) return {item->GetNode()};
    if (const auto window = ui->FindVisibleWindow<UIStorySelectItemWindow>()) {
        for (const auto& item : window->Items()) {
            if (!item || !item->Cmd() || !Strings::EqualsIgnoreCase(item->Cmd()->option, letter)) continue;
            // A card is chosen first, and then confirmed.
            if (!item->IsSelected()) return {item->GetNode()};
            if (const auto button = window->OptionButton()) return {button->GetNode()};
        }
    }
    return {};
}

/// In a chat or a call the replies are the options' texts.
std::string OptionText(const BookScriptCmd_SwitchModule& block, const std::string& letter) {
    for (const auto& button : block.GetButtonCmdList())
        if (const auto option = button.As<BookScriptCmd_SelectBranchOption>();
            option && Strings::EqualsIgnoreCase(option->option, letter))
            return option->headMsg;
    return {};
}

/// A window of the story that the player closes, or answers, to go on.
bool IsAnyToGoOnOpen() {
    return IsOpen("UIBookRoleNameWindow") || IsOpen("UIStoryJournalWindow") || IsOpen("UIStoryMagicBookWindow") ||
           IsOpen("UIStoryVademecumWindow") || IsOpen("UIBookCollectionWindow") || WardrobeGuideWay::IsShown();
}

void TapTheStory(Driver& driver) {
    if (const Ref<Node> button = ButtonToGoOn())
        driver.TapAt(Sight::PointOf(*button));
    else if (!IsAnyToGoOnOpen())
        driver.TapAt({Screen::Width() / 2.f, Screen::Height() / 2.f});
    for (int frame = 0; frame < FramesBetweenTaps; ++frame) driver.Step();
}

List<Ref<Node>> ControlsFor(const BookScriptCmd_SwitchModule& block, const std::string& letter) {
    List<Ref<Node>> controls;
    for (const Ref<Node>& node : OptionNodes(block, letter)) controls.Append(ControlsIn(node));
    return controls;
}

/// The first option, in the script's order, that the player could tap now; empty while there is none.
std::string FirstOffered(const BookScriptCmd_SwitchModule& block) {
    for (const auto& button : block.GetButtonCmdList()) {
        const auto option = button.As<BookScriptCmd_SelectBranchOption>();
        if (!option) continue;
        if (ControlsFor(block, option->option).Any(Sight::IsReachable)) return option->option;
        if (!option->headMsg.empty() && !Sight::LabelsWith(option->headMsg).empty() &&
            OptionNodes(block, option->option).empty())
            return option->option;
    }
    return {};
}

bool IsStillThere(const Shared<BookScriptCmd>& block) {
    const Ref<BookScriptCmdMgr> interpreter = BookScriptCmdMgr::Current();
    return interpreter && interpreter->GetCurCmd() == block && interpreter->IsWaiting();
}

/// Taps the option, and again while the block waits with nothing at the service: a refused choice stays to be picked.
void Pick(Driver& driver, const Shared<BookScriptCmd>& cmd, std::string letter) {
    const auto block = cmd.As<BookScriptCmd_SwitchModule>();
    if (!block) throw Failure(Format("{} is no choice", Describe(cmd)));
    if (letter.empty()) {
        driver.RunUntil(
            [&] { return !IsStillThere(cmd) || (!ClearTheChoice(driver) && !(letter = FirstOffered(*block)).empty()); },
            Format("an option to tap at {}", Describe(cmd)));
        if (letter.empty()) return;
    }
    const std::string what = Format("option {} at {}", letter, Describe(cmd));
    if (letter == LeaveAlone) return driver.RunUntil([&] { return !IsStillThere(cmd); }, what + " going by itself");
    const double until = Time::Real() + Driver::Patience;
    while (IsStillThere(cmd)) {
        if (Time::Real() > until) throw Failure(what + " was not taken");
        if (!block->AcceptsPick()) {
            driver.Step();
            continue;
        }
        if (ClearTheChoice(driver)) continue;
        if (const auto looks = LooksWindow()) {
            if (const int target = LookIndex(*looks, letter); target >= 0 && target != looks->GetCurIndex()) {
                // A page turn, or a face; the look is confirmed once it shows.
                // A tap while the last look is still making way would be lost.
                if (looks->IsTurning()) {
                    driver.Step();
                    continue;
                }
                const int shown = looks->GetCurIndex();
                driver.Tap([&] { return LookControls(*looks, letter); }, what);
                driver.RunUntil(
                    [&] { return !IsStillThere(cmd) || (looks->GetCurIndex() != shown && !looks->IsTurning()); },
                    what + " coming into view");
                continue;
            }
        }
        const List<Ref<Node>> nodes = OptionNodes(*block, letter);
        if (!nodes.empty()) {
            driver.Tap([&] { return ControlsFor(*block, letter); }, what);
        } else if (const std::string text = OptionText(*block, letter);
                   !text.empty() && !Sight::LabelsWith(text, true).empty()) {
            driver.TapText(text);
        } else {
            driver.Step();
            continue;
        }
        // The tap's animation, and the answer of the service.
        driver.TryUntil([&] { return !IsStillThere(cmd) || !block->AcceptsPick(); }, 1);
        driver.TryUntil([&] { return !IsStillThere(cmd) || block->AcceptsPick(); });
    }
}

/// What a player who leaves a chapter must find again on coming back.
struct Place {
    int index = -1;
    std::string where, scene, storage;
    int diamonds = 0;
};

Place Here() {
    const Shared<BookScriptCmd> current = Interpreter().GetCurCmd();
    const StoryDataMgr& state = Reading::State();
    return {current ? current->index : -1, Describe(current), state.sceneName, state.storageInfo->ToJson().Dump(),
            UserData().GetDiamond()};
}

/// The last line of the block's branches.
int LastIndexIn(const BookScriptCmd_SwitchModule& block) {
    int last = block.index;
    for (const auto& branch : block.GetBranchList())
        if (branch->frame && !branch->frame->cmdList.empty())
            last = std::max(last, branch->frame->cmdList.back()->index);
    return last;
}

/// Whether the player could leave now: not while a window of the story asks for an answer or to be closed.
bool CanLeave() {
    if (IsAnyToGoOnOpen()) return false;
    for (const char* path : {"UIBookFloatingWindow/btnPause", "UIBookShowTopWindow/ShowButton"})
        if (Sight::NodesAt(path).Any(Sight::IsReachable)) return true;
    return false;
}

/// Leaves by the pause button, opens the chapter again from the lobby, and checks that it waits where it was left,
/// with the same background, names, outfits, things, properties and collections, and the same wallet.
void LeaveAndReturn(Driver& driver) {
    const Place before = Here();
    const auto book = BookData().GetBookDataById(UserData().m_iCurBookId);
    if (!book) throw Failure("the book being read is not in the catalogue");
    const int chapter = Reading::Reader().GetCurChapterIndex();
    driver.Do("lobby");
    driver.Do(Format("open {} {}", book->m_sGlobalName, chapter));
    driver.RunUntil([] { return IsReading() && Interpreter().IsWaiting(); },
                    Format("the chapter to wait again at {}", before.where));
    const Place after = Here();
    const auto differs = [&](std::string_view what, const auto& left, const auto& right) {
        if (left != right)
            throw Failure(Format("left at {} and came back to {}: the {} was {} and is {}", before.where, after.where,
                                 what, left, right));
    };
    differs("line", before.index, after.index);
    differs("background", before.scene, after.scene);
    differs("story's state", before.storage, after.storage);
    differs("diamond count", before.diamonds, after.diamonds);
}

/// Reads by taps until `stop` holds, or to the chapter's end. With `returnEvery` above 0 the reader leaves and comes
/// back at every so many waiting points.
void ReadOn(Driver& driver, Picks picks, const std::function<bool()>& stop, int returnEvery = 0) {
    if (!IsReading()) throw Failure("no chapter is being read");
    Dict<BookScriptCmd*, int> visits;
    Shared<BookScriptCmd> last;
    // A reopened chapter has a tree of its own: a waiting point is known by its line.
    int waitingAt = -1, waits = 0;
    // What a search has found does not come back, so a return inside one would look again for ever.
    int searchEnd = -1;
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
        if (!interpreter.IsWaiting()) {
            driver.Step();
            continue;
        }
        const bool isNewWait = std::exchange(waitingAt, current->index) != current->index;
        if (current.As<BookScriptCmd_SwitchModule_Searching>())
            searchEnd = std::max(searchEnd, LastIndexIn(*current.As<BookScriptCmd_SwitchModule>()));
        if (returnEvery > 0 && isNewWait && current->index > searchEnd && CanLeave() && ++waits % returnEvery == 0) {
            LeaveAndReturn(driver);
            last = Interpreter().GetCurCmd();
            since = Time::Real();
            continue;
        }
        if (current->IsSwitchModule()) {
            const std::string letter = picks.Next();
            if (letter == StopThere) return;
            if (++visits.GetOrAdd(current.Get()) > MostVisits)
                throw Failure(Format("{} keeps coming back; name the options to pick", Describe(current)));
            Pick(driver, current, letter);
        } else
            TapTheStory(driver);
        if (!IsReading()) throw Failure("the reading scene closed before the chapter's end");
    }
}

void Read(Driver& driver, const Line& line) {
    ReadOn(driver, Picks(line), [] { return false; });
}

void ReadReturning(Driver& driver, const Line& line) {
    const int every = line.Integer(0);
    if (every < 1) throw Failure("leave every how many waiting points? Give 1 or more");
    ReadOn(
        driver, Picks(line, 1), [] { return false; }, every);
}

void ReadTo(Driver& driver, const Line& line) {
    const std::string window = line.Word(0);
    ReadOn(driver, Picks(line, 1), [&] { return IsOpen(window); });
    if (!IsOpen(window)) throw Failure(Format("the chapter ended without showing {}", window));
}

const bool s_registeredReadCommand = Command::Register({
    {"read", "[LETTERS] [stop]",
     "reads to the chapter's end by taps, picking these options in turn, then the first; - leaves a choice to its "
     "countdown, stop stops where the next choice waits",
     Read},
    {"read-to", "WINDOW [LETTERS]", "reads the same way until that window shows", ReadTo},
    {"read-returning", "EVERY [LETTERS]",
     "reads the same way to the end, and at every so many waiting points leaves by the pause button and opens the "
     "chapter again: it must wait there, with the same background, story state and diamonds",
     ReadReturning},
});

} // namespace

} // namespace Zandrel::Drive
