/*
 * Shows story items as large pictures or as rows of a list, and works out the path they are loaded
 * from. The take-item window loads with a callback: `SetProperty` puts up the loading nodes and
 * notes the wanted path, and `OnItemLoaded` swaps the picture in if that path is still the wanted
 * one. The gift window makes the same swap within a single `SetProperty` call, through the
 * reader's loader. Both set the texture before `FitStoryItem`, which works from the picture's
 * native size.
 */
#include "game/storywindows/things/UIStoryItemWindows.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(UIStoryTakeItemWindow)
REGISTER_COMPONENT(UIStoryGiftShowWindow)
REGISTER_COMPONENT(UIStoryItemListWindow)
REGISTER_COMPONENT(UIStoryItemListItem)
REGISTER_COMPONENT(UIStorySpinner)

namespace {

constexpr float SpinDegreesPerSecond = 300, FullTurn = 360;

} // namespace

void UIStorySpinner::OnFrame() {
    const Ref<Node> node = GetNode();
    // The angle falls by 300 degrees a second, a full turn in 1.2 seconds whatever the frame rate.
    // The remainder keeps it between -360 and 360, so it does not grow and lose precision.
    node->SetAngle(std::fmod(node->Angle() - SpinDegreesPerSecond * Time::Delta(), FullTurn));
}

std::string StoryItemPath(std::string_view itemName) {
    const auto reader = BookReaderMgr::Get();
    if (reader && reader->storyResLoader) return reader->storyResLoader->ItemResName(itemName);
    return Concat("Books/common/item/", itemName);
}

void FitStoryItem(const Ref<RawImage>& picture, float designWidth) {
    const Vec2 native = picture->NativeSize();
    // Without a width there is nothing to scale by: the division below would fail, so the old size
    // stays.
    if (native.x <= 0) return;
    // At a design width of 870, a 435 by 200 picture gets the factor 2 and is shown at 870 by 400.
    const float factor = designWidth / native.x;
    picture->GetNode()->SetSizeDelta({designWidth, native.y * factor});
}

// Take item

void UIStoryTakeItemWindow::OnCreated() {
    UIWindow::OnCreated();
    btnContinue->onClick.Add(this, &UIStoryTakeItemWindow::OnClickBtn);
}

void UIStoryTakeItemWindow::SetProperty(const std::string& msg, const std::string& itemName) {
    imgItem->SetActive(false);
    txtLoading->SetActive(true);
    imgItemLoading->SetActive(true);
    m_asked = StoryItemPath(itemName);
    // The callback carries its own copy, because `m_asked` may name another item by the time it
    // runs.
    const std::string asked = m_asked;
    ResLoader::LoadUIRawImage(asked, {this, [this, asked](const std::string&) { OnItemLoaded(asked); }});

    const Vec3 at = storySelectItem->LocalPosition();
    // The height is set outright rather than added to, so repeated calls do not lift the picture
    // further.
    storySelectItem->SetLocalPosition({at.x, msg.empty() ? 0 : TextLift, at.z});
    optionItem->SetActive(!msg.empty());
    label->SetText(msg);
}

void UIStoryTakeItemWindow::OnItemLoaded(const std::string& path) {
    // A later item may have been asked for while this one was on its way.
    if (path != m_asked) return;
    const auto texture = ResLoader::LoadTexture(path);
    if (!texture) return;
    imgItem->SetTexture(texture);
    SetItemSize(imgItem);
    imgItem->SetActive(true);
    txtLoading->SetActive(false);
    imgItemLoading->SetActive(false);
}

bool UIStoryTakeItemWindow::IsLoading() const {
    // Read from the loading node itself, so it stays true after a load that gave no texture.
    return imgItemLoading->IsActiveSelf();
}

void UIStoryTakeItemWindow::SetItemSize(const Ref<RawImage>& rect) {
    FitStoryItem(rect, DESIGN_SIZE);
}

void UIStoryTakeItemWindow::OnClickBtn() {
    if (const auto cmds = BookScriptCmdMgr::Current()) cmds->Continue();
}

// Gift show

void UIStoryGiftShowWindow::SetProperty(const std::string& resName) {
    image->SetActive(false);
    txtLoading->SetActive(true);
    imgItemLoading->SetActive(true);
    const auto reader = BookReaderMgr::Get();
    const auto texture = reader && reader->storyResLoader ? reader->storyResLoader->LoadItem(resName) : nullptr;
    // Returning here leaves the picture hidden and the loading nodes up, as set at the top.
    if (!texture) return Log::Error("Load item failed:{0}", resName);
    image->SetTexture(texture);
    SetItemSize(image);
    image->SetActive(true);
    txtLoading->SetActive(false);
    imgItemLoading->SetActive(false);
}

void UIStoryGiftShowWindow::SetItemSize(const Ref<RawImage>& rect) {
    FitStoryItem(rect, DESIGN_SIZE);
}

// Item list

void UIStoryItemListItem::SetProperty(const std::string& resName) {
    ResLoader::LoadUIRawImage(StoryItemPath(resName), image);
}

void UIStoryItemListWindow::AddItem(const std::string& resName) {
    const auto row = itemTemplate->Clone(listSlot)->Get<UIStoryItemListItem>();
    row->GetNode()->SetActive(true);
    row->SetProperty(resName);
    mItemList.push_back(row);
}

void UIStoryItemListWindow::Clear() {
    // The base must be named: this class's own `Clear` hides the one that takes a list.
    UIWindow::Clear(mItemList);
}

} // namespace Zandrel
