/*
 * Keeps a strip of prop counters in step with the main player's item counts and moves it when
 * certain windows open or close. `OnCreated` gathers the "Prop" rows, spawns a counter for each
 * and subscribes to the windows' notices. A notice goes through `OnWindowNotice`, which looks up
 * an offset in the table and hands it to `SetPos`. The resting position is read in `OnStarted`; an
 * offset that arrives earlier is remembered and applied there.
 */
#include "game/storywindows/things/UIStoryPropsWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/kernel/util/Util.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/storywindows/choices/UIBookGiftOptionWindow.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIStoryModelWindow.h"
#include "game/storywindows/ending/UIBookEndingCongratulationWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/storywindows/things/UIBookItemIcon.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// How far the strip moves for each window's notice; a window whose hiding is missing here leaves the strip.
struct NoticeOffset {
    std::string_view window;
    // An empty value means the notice is ignored, which differs from 0, the offset that puts the
    // strip back at its first place.
    std::optional<float> shown, hidden;
};

// Heard through the windows' class-wide notices, which forget the strip when it is destroyed.
// clang-format off
constexpr NoticeOffset NoticeOffsets[] = {
    {"UIBookSelectAvatarWindow", -90, 0},
    {"UIBookOptionWindow", -120, 0},
    {"UIBookGiftOptionWindow", -120, 0},
    {"UIStoryModelWindow", -100, 0},
    {"UIBookEndingWindow", -120, std::nullopt},
    {"UIBookEndingCongratulationWindow", -120, std::nullopt},
};
// clang-format on

/// The avatar choice moves the strip whether or not its counter shows.
constexpr std::string_view AlwaysMoves = "UIBookSelectAvatarWindow";

/// Whether the window's diamond counter, which the strip would cover, is up.
bool CounterShows(std::string_view windowName) {
    const Ref<UIWindow> window = UI::Get()->FindWindow(windowName);
    // A window that is not found, or that has no such node, counts as showing no counter.
    const Ref<Node> counter = window ? window->GetNode()->FindDescendant("payFrame") : Ref<Node>();
    return counter && counter->IsActiveSelf();
}

} // namespace

REGISTER_COMPONENT(UIStoryPropsWindow)
REGISTER_COMPONENT(UIStoryPropsItem)

void UIStoryPropsItem::InitProp(const ConfigStoryItemProp& row) {
    GetNode()->SetActive(true);
    m_globalBookName = BookContext::Current().mBookName;
    GetNode()->SetName(row.name);
    img->SetColor(Util::HexToColor(row.color));
    itemIcon->SetProperty(m_globalBookName, m_secondPath, row.icon);
}

void UIStoryPropsItem::SetLabel(const std::string& count) {
    label->SetText(count);
}

std::string UIStoryPropsItem::Text() const {
    return label->Text();
}

void UIStoryPropsWindow::OnCreated() {
    UIWindow::OnCreated();
    prop->SetActive(false);
    for (const auto& row : BookContext::Current().configItemPropList.values())
        if (row->propType == "Prop") m_propList.push_back(row);
    // Clears what already lies under the parent before the counters are spawned. The template must
    // therefore be kept outside `propParent`, or it would be destroyed here too.
    for (const Ref<Node>& child : propParent->Children()) child->Destroy();
    SpawnProp();
    UIBookSelectAvatarWindow::OnShowWindow.Add(this, [this] { OnWindowNotice(AlwaysMoves, true, true); });
    UIBookSelectAvatarWindow::OnHideWindow.Add(this, [this] { OnWindowNotice(AlwaysMoves, false, false); });
    const auto listen = [this](Signal<>& signal, std::string_view window, bool shown) {
        // The counter is looked up when the notice comes, not at subscription, and just for a
        // showing. The captured name is a view, so callers must pass text that outlives the
        // subscription, as the literals below do.
        signal.Add(this, [this, window, shown] { OnWindowNotice(window, shown, shown && CounterShows(window)); });
    };
    listen(UIBookOptionWindow::OnShowWindow, "UIBookOptionWindow", true);
    listen(UIBookOptionWindow::OnHideWindow, "UIBookOptionWindow", false);
    listen(UIBookGiftOptionWindow::OnShowWindow, "UIBookGiftOptionWindow", true);
    listen(UIBookGiftOptionWindow::OnHideWindow, "UIBookGiftOptionWindow", false);
    listen(UIStoryModelWindow::OnShowWindow, "UIStoryModelWindow", true);
    listen(UIStoryModelWindow::OnHideWindow, "UIStoryModelWindow", false);
    listen(UIBookEndingWindow::OnShowWindow, "UIBookEndingWindow", true);
    listen(UIBookEndingCongratulationWindow::OnShowWindow, "UIBookEndingCongratulationWindow", true);
}

void UIStoryPropsWindow::OnStarted() {
    UIWindow::OnStarted();
    if (m_placed) return;
    m_placed = true;
    parentPos = propParent->LocalPosition();
    templatePos = prop->LocalPosition();
    // Catches up with a `SetPos` call made before the resting position was known.
    if (m_offset != 0) SetPos(m_offset);
}

void UIStoryPropsWindow::SpawnProp() {
    for (const auto& row : m_propList) {
        const auto counter = prop->Clone(propParent)->Get<UIStoryPropsItem>();
        counter->InitProp(*row);
        m_propItemList.push_back(counter);
        // Adding 0 makes the new counter show the stored count. It has to follow `InitProp` and
        // the push, because the counter is found in the list by the node name that `InitProp`
        // gives it.
        SetPropLabel(row->name, 0);
    }
}

void UIStoryPropsWindow::SetPropLabel(const std::string& propName, int count) {
    BookContext& book = BookContext::Current();
    if (!book.storyData || !book.storyData->FindRole(book.GetMainPlayer())) return;
    // `count` is a change, not a total: with 5 held, -3 shows and stores 2.
    const int value = count + book.ItemCount(propName);
    for (const Ref<UIStoryPropsItem>& counter : m_propItemList)
        if (counter->GetNode()->Name() == propName) {
            counter->SetLabel(Concat(value));
            break;
        }
    // The sum is stored even when no counter bears the name. With a reader the write goes through
    // it; without one it goes straight to the role's record, which the check at the top has found
    // to exist.
    if (const auto reader = BookReaderMgr::Get())
        reader->SetItem("", propName, value);
    else
        book.storyData->FindRole(book.GetMainPlayer())->SetItem(propName, value);
}

void UIStoryPropsWindow::SetPos(float fixY) {
    m_offset = fixY;
    if (!m_placed) return;
    // Measured from the resting position, so offsets replace each other: -120 followed by -100
    // leaves the strip 100 below its first place, not 220.
    propParent->SetLocalPosition(parentPos + Vec3{0, fixY, 0});
    prop->SetLocalPosition(parentPos + Vec3{0, fixY, 0});
}

void UIStoryPropsWindow::OnWindowNotice(std::string_view windowName, bool shown, bool diamondFrameActive) {
    for (const NoticeOffset& notice : NoticeOffsets) {
        if (notice.window != windowName) continue;
        const std::optional<float> offset = shown ? notice.shown : notice.hidden;
        // The ending windows have no hidden offset, so once they have moved the strip their hiding
        // would not bring it back.
        if (!offset) return;
        // This test covers showings alone. A hiding sets the strip to 0 even if the matching
        // showing left it where it was.
        if (shown && !diamondFrameActive && windowName != AlwaysMoves) return;
        return SetPos(*offset);
    }
}

} // namespace Zandrel
