/*
 * Builds a column of option buttons from a template and keeps them, the pay counter and the pass
 * toggle in step. SetProperty clones one button per command and reveals the counter once a priced
 * option arrives; a flip of the toggle on any button comes back through PropChangeCallBack, which
 * updates the counter and then all the buttons. Hide clears the options, so each block has to add
 * its own again.
 */
#include "game/storywindows/choices/UIStoryModelWindow.h"

#include "engine/canvas/text/Label.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/reader/CurrentBook.h"
#include "game/storywindows/choices/UIBookOptionItem.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIStoryModelWindow)

void UIStoryModelWindow::OnCreated() {
    UIWindow::OnCreated();
    buttonTemplate->SetActive(false);
    payFrame->SetActive(false);
}

// A missing current book counts as not bought out, so the toggle then depends only on the passes
// and the cost.
bool UIStoryModelWindow::ShowsToggle(const UIBookOptionItem& item) const {
    const auto book = CurrentBook();
    return PropData().HasChoicePassTicket() && item.GetCost() >= 1 && !(book && book->IsUnlockChapterBuyOut(0));
}

void UIStoryModelWindow::SetProperty(const Shared<BookScriptCmd_SelectBranchOption>& cmd) {
    const Ref<Node> node = buttonTemplate->Clone(objBoard);
    const Ref<UIBookOptionItem> item = node ? node->Get<UIBookOptionItem>() : Ref<UIBookOptionItem>();
    if (!item) return;
    node->SetActive(true);
    item->SetProperty(cmd, -1, cmd->GetHighCost(), false, false);
    mOptionItems.push_back(item);
    const auto book = CurrentBook();
    // A block with only free options, or a chapter already bought out, never gets here, and the
    // counter stays hidden as OnCreated and Hide leave it.
    if (!(book && book->IsUnlockChapterBuyOut(0)) && item->GetCost() >= 1) {
        payFrame->RefreshDiamondLabel(false);
        payFrame->SetActive(true);
        item->SetPropChangeIcon(PropData().HasChoicePassTicket(), false,
                                {this, &UIStoryModelWindow::PropChangeCallBack});
    }
    // Each addition changes the group, so the earlier buttons need the list again: when the third
    // option arrives, the first two still hold what they were given for two.
    for (const auto& each : mOptionItems) each->SetAllOptionItem(mOptionItems);
}

void UIStoryModelWindow::RefreshBtn() {
    for (const auto& item : mOptionItems) item->Refresh();
}

void UIStoryModelWindow::PropChangeCallBack() {
    payFrame->RefreshDiamondLabel(false);
    for (const auto& item : mOptionItems) {
        item->SetItemPremium();
        item->PlayPropChangeAnim();
        // Whether the toggle shows is worked out anew for each button, as its cost and the passes
        // owned may differ by now.
        item->SetPropChangeIcon(ShowsToggle(*item), false, {this, &UIStoryModelWindow::PropChangeCallBack});
    }
}

void UIStoryModelWindow::Show() {
    UIWindow::Show();
    std::string line;
    if (const auto cmds = BookScriptCmdMgr::Current())
        if (const auto talk = cmds->GetLastTalkCmd()) line = talk->msg;
    desc->SetText(line);
    // Without a last talk command, or with an empty message, the whole panel goes, not just its
    // text.
    descPanel->SetActive(!line.empty());
    OnShowWindow();
}

void UIStoryModelWindow::Hide() {
    UIWindow::Hide();
    UIWindow::Clear(mOptionItems);
    payFrame->SetActive(false);
    OnHideWindow();
}

} // namespace Zandrel
