/*
 * Lays tappable hotspots over the scene of a search and starts the matching branch on a tap.
 * AddItem clones a hotspot for each command whose item is not yet completed, and the hotspot
 * places itself once, when it is bound, by projecting a marker node of the scene onto the canvas.
 * The window keeps two lists with different lifetimes: the hotspots go with each hide, while the
 * completed names stay.
 */
#include "game/storywindows/choices/UIStorySearchWindow.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/gfx/Camera.h"
#include "engine/motion/Tweens.h"
#include "game/config/story/ConfigStoryItems.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/LogicMgr.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/script/BookContext.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIStorySearchItem)
REGISTER_COMPONENT(UIStorySearchWindow)

void UIStorySearchItem::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIStorySearchItem::OnClick);
}

void UIStorySearchItem::SetProperty(const Shared<BookScriptCmd_SelectBranchOption_Searching>& cmd) {
    // Place reads the item name from mCmd, so the command has to be stored first.
    mCmd = cmd;
    Place();
    const Ref<Node> pulse = GetNode()->FindDescendant("ring");
    // The ring is optional. It grows to 1.2 and returns to 1 in 0.7 seconds each, a cycle of 1.4
    // seconds.
    if (pulse)
        Sequence::Start(pulse)
            .Append(Tweens::Scale(pulse, 1.2f, 0.7f))
            .Append(Tweens::Scale(pulse, 1, 0.7f))
            .Loops(Tween::Forever);
}

void UIStorySearchItem::Place() {
    const auto reader = BookReaderMgr::Get();
    const auto camera = BookCamera::Get();
    // Every early return in this method leaves the hotspot where the template put it; it is still
    // shown and can still be tapped.
    if (!reader || !reader->sceneMgr || !camera || !camera->cameraScene || !BookContext::IsOpen()) return;
    const Ref<Node> scene = reader->sceneMgr->GetSceneObj();
    if (!scene || scene->ChildCount() == 0) return;
    const Ref<Node> root = scene->Child(0);
    std::optional<Vec3> marker;
    // The loop does not stop at a match, so if several rows carry the item's name, the last one
    // whose slot node exists in the scene wins.
    for (const auto& row : BookContext::Current().configItemSearchingList.values())
        if (Strings::EqualsIgnoreCase(row->name, mCmd->itemName))
            if (const Ref<Node> found = root->FindDescendant(row->searchingSlotName)) marker = found->Position();
    if (!marker) return;
    const float scale = UI::Get()->GetNormalCanvas()->ScaleFactor();
    // The camera answers in screen pixels, while the canvas works in scaled units: pixel 900 at a
    // scale factor of 1.5 becomes 600.
    const Vec2 screen = camera->cameraScene->WorldToScreen({marker->x, marker->y}) / scale;
    const Vec2 half = GetNode()->Size() / 2;
    // Half the hotspot's size is kept free at each edge, so a spot 100 wide whose marker lies at x
    // 20 moves to 50 and stays fully visible. The hotspot must not be larger than the screen, as
    // std::clamp needs its lower bound not to exceed the upper.
    const Vec2 clamped{std::clamp(screen.x, half.x, UI::SCREEN_WIDTH - half.x),
                       std::clamp(screen.y, half.y, UI::SCREEN_HEIGHT - half.y)};
    // The clamped point counts from the screen's corner and the anchored position from its centre,
    // hence the subtraction of half the screen.
    GetNode()->SetAnchoredPosition(
        {std::round(clamped.x - UI::SCREEN_WIDTH / 2), std::round(clamped.y - UI::SCREEN_HEIGHT / 2)});
}

void UIStorySearchItem::OnClick() {
    // A second tap on a hotspot, or one on another after it, would stack a second branch.
    if (!mCmd || !mCmd->CanBePicked()) return;
    // The position and the close flag are set before GoToNextCmd, so they are in place when the
    // story moves on.
    if (const auto tasks = LogicMgr::Get()->m_HideOptionTaskLogic) tasks->pos = GetNode()->Position();
    if (const auto interpreter = BookScriptCmdMgr::Current()) interpreter->pushCloseAllWindow = true;
    mCmd->GoToNextCmd();
}

void UIStorySearchWindow::OnCreated() {
    UIWindow::OnCreated();
    hotspotTemplate->SetActive(false);
}

void UIStorySearchWindow::AddItem(const Shared<BookScriptCmd_SelectBranchOption_Searching>& cmd) {
    if (IsCompleted(cmd->itemName)) return;
    const Ref<Node> node = hotspotTemplate->Clone(GetNode());
    const auto item = node ? node->Get<UIStorySearchItem>() : Ref<UIStorySearchItem>();
    if (!item) return;
    node->SetActive(true);
    item->SetProperty(cmd);
    mItemList.push_back(item);
}

void UIStorySearchWindow::SetCompleted(const std::string& itemName) {
    // Names are stored and compared in lower case, so "Key" and "key" are one item, and reporting
    // it twice adds one entry.
    const std::string name = Strings::ToLower(itemName);
    if (!mCompletedList.Contains(name)) mCompletedList.push_back(name);
}

bool UIStorySearchWindow::IsCompleted(const std::string& itemName) const {
    return mCompletedList.Contains(Strings::ToLower(itemName));
}

void UIStorySearchWindow::OnHideFinished() {
    UIWindow::OnHideFinished();
    UIWindow::Clear(mItemList);
    // The sweep of hidden windows would forget what was found, and offer it again.
    hideCountTime = std::numeric_limits<float>::infinity();
}

} // namespace Zandrel
