/*
 * Gives the call and chat windows their common parts: reply buttons, the picture of the thinking
 * role, faces, names and the typing pace. An option enters through `Add`, which clones and prices
 * a button; `Reprice` goes over the buttons again once the pass is toggled, and `Clear` ends the
 * choice. The free functions keep no state: they ask for the current reader on each call and do
 * without it when there is none. The thinking-role functions record their mask in a flag that the
 * calling window owns.
 */
#include "game/storywindows/phone/PhoneParts.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/storywindows/choices/UIBookOptionItem.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// Lines up to this long type faster the shorter they are.
constexpr int LongLine = 79;
// With these, a line of 79 characters gets 80 / 79, about 1.01, so the pace hardly jumps where
// longer lines switch to the plain factor 1.
constexpr float ShortLineBase = 80, SpeedBase = 1.35f;

} // namespace

namespace {

// The pass is offered only when the player holds a ticket, the option costs at least 1 and the
// book's buy-out check says no. Without a current book the buy-out check counts as no, so ticket
// and cost decide alone.
bool OffersPass(const UIBookOptionItem& item) {
    const auto book = CurrentBook();
    return PropData().HasChoicePassTicket() && item.GetCost() >= 1 && !(book && book->IsUnlockChapterBuyOut(0));
}

} // namespace

// `SetProperty` has to run before `OffersPass`, which asks the button itself for its cost.
void PhoneReplies::Add(const Ref<Node>& buttonTemplate, const Ref<Node>& parent, const Ref<UIPayFrameWindow>& payFrame,
                       const Shared<BookScriptCmd_SelectBranchOption>& cmd, Action<> onPassToggled) {
    const auto item = buttonTemplate->Clone(parent)->Get<UIBookOptionItem>();
    item->GetNode()->SetActive(true);
    item->SetProperty(cmd, 0, cmd->GetHighCost(), false, false);
    items.push_back(item);
    // The counter is only ever switched on here, so one paid option among free ones keeps it
    // visible for the whole block; `Clear` switches it off.
    if (cmd->GetCost() >= 1) {
        payFrame->GetNode()->SetActive(true);
        payFrame->RefreshDiamondLabel(false);
    }
    item->SetPropChangeIcon(OffersPass(*item), false, onPassToggled);
    // The list has just grown, so the earlier buttons need it again as well: after the third
    // option, three buttons are each handed the list of three.
    for (const auto& each : items) each->SetAllOptionItem(items);
}

void PhoneReplies::Reprice(const Ref<UIPayFrameWindow>& payFrame, Action<> onPassToggled) {
    payFrame->RefreshDiamondLabel(false);
    for (const auto& item : items) {
        // The new price comes first, because `OffersPass` below reads the button's cost again to
        // decide whether the toggle still belongs there.
        item->SetItemPremium();
        item->PlayPropChangeAnim();
        item->SetPropChangeIcon(OffersPass(*item), false, onPassToggled);
    }
}

void PhoneReplies::Clear(const Ref<UIPayFrameWindow>& payFrame) {
    if (const auto choices = UI::Get()->FindWindow<UIBookOptionWindow>()) choices->ClearItems();
    // The list is emptied before the first node is destroyed, so code that runs during the
    // destruction finds no dying buttons in it, and a second `Clear` has nothing left to destroy.
    for (const auto& item : std::exchange(items, {}))
        if (item) item->GetNode()->Destroy();
    payFrame->GetNode()->SetActive(false);
}

namespace {

/// All four channels while a role thinks over a phone; colour without alpha otherwise.
constexpr float ThinkMask = 15, PlainMask = 14;

// Comes back empty without a reader, a role manager or a current role, so callers must test the
// result.
Ref<ActorImage> StageRoleImage() {
    const auto reader = BookReaderMgr::Get();
    const Ref<Actor> actor = reader && reader->roleMgr ? reader->roleMgr->curRole() : Ref<Actor>();
    return actor ? actor->GetImage() : Ref<ActorImage>();
}

} // namespace

void ShowPhoneThinkRole(const Ref<Node>& role, bool& mine) {
    role->SetActive(true);
    if (const Ref<ActorImage> image = StageRoleImage()) {
        image->SetColorMask(ThinkMask);
        // Set only once an image has really taken the mask; with no role on stage the flag keeps
        // its value.
        mine = true;
    }
}

void HidePhoneThinkRole(const Ref<Node>& role, bool& mine, bool other) {
    role->SetActive(false);
    const Ref<ActorImage> image = StageRoleImage();
    if (!image || other) return;
    image->SetColorMask(PlainMask);
    mine = false;
}

void AttachPhoneRoleCamera(const Ref<Node>& role) {
    const auto reader = BookReaderMgr::Get();
    if (reader && reader->bookCamera) role->Get<RawImage>()->SetTexture(reader->bookCamera->rt2());
}

void SetPhoneRoleCamera(bool active) {
    const auto reader = BookReaderMgr::Get();
    if (reader && reader->bookCamera) reader->bookCamera->SetCameraRoleForPhoneState(active);
}

// Works in two steps: whatever picture can be had now is shown at once, and if that is only the
// default, the real file is requested and swapped in later. A null picture leaves the face as it
// was.
void ShowPhoneFace(const Ref<Image>& face, std::string_view roleName, std::string_view sex) {
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->storyResLoader) return;
    bool isDefault = false;
    const Shared<Sprite> shown = reader->storyResLoader->LoadIconFace(roleName, isDefault, sex);
    if (shown) face->SetSprite(shown);
    // A face that the chapter did not fetch, as the player's own in a look chosen since, shows once it has come.
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    if (!isDefault || !files) return;
    const std::string file = reader->storyResLoader->IconFaceResName(roleName, sex);
    files->LoadFileFromDisk(file, {face, [face, shown, file](const std::string&) {
                                       // The face may have been given another role's picture while
                                       // the file was on its way. Only a face that still shows the
                                       // picture set here is replaced, so a late file can't
                                       // overwrite a newer face.
                                       if (face->GetSprite() != shown) return;
                                       if (const Shared<Sprite> sprite = ResLoader::LoadSprite(file))
                                           face->SetSprite(sprite);
                                   }});
}

// Without a reader the name is compared with the main player of the current book context instead.
bool IsPhoneMainRole(const std::string& roleName) {
    const auto reader = BookReaderMgr::Get();
    return reader ? reader->IsMainPlayer(roleName) : BookContext::Current().GetMainPlayer() == roleName;
}

std::string PhoneRoleName(std::string_view roleName) {
    const auto story = BookContext::Current().storyData;
    const auto role = story ? story->FindRole(roleName) : nullptr;
    return role && !role->nickName.empty() ? role->nickName : std::string(roleName);
}

// A speed set on the line wins over its length: 2.7 gives 1.35 / 2.7 = 0.5, half the usual time
// per character. Otherwise a short line is stretched to about 80 character times in total: 20
// characters get a factor of 4, 40 get 2. An empty line returns 1, which also avoids dividing by
// zero.
float PhoneTypingFactor(float lineSpeed, int length) {
    if (lineSpeed != 0) return SpeedBase / lineSpeed;
    if (length > 0 && length <= LongLine) return ShortLineBase / float(length);
    return 1;
}

} // namespace Zandrel
