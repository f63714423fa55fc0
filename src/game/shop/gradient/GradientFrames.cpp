/*
 * Draws the rewards of a gradient package, either as a chest with props beside it or as one or two
 * plain props. Both frames look up the package's row by id, turn its reward string into entries
 * with GradientPictures::Entries and put them into fixed slots. ChestFrame also keeps the package
 * id, from which it builds the list of the chest's contents each time that list is opened.
 * GradientItemGrid is the cell of that list and brings its own entrance and idle motions.
 */
#include "game/shop/gradient/GradientFrames.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/offers/ConfigGradient.h"
#include "game/kernel/util/UtilString.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourceHelpers.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr float ShowSeconds = 0.2f;
constexpr float CountScale = 0.75f;
/// The bob of a prop in an opened chest: heights and the seconds to each.
constexpr float BobHeight = 20;
// One round of the bob takes 0.8 + 0.7 + 0.81 + 0.61 = 2.92 seconds.
constexpr float BobUp = 0.8f, BobDown = 0.7f, BobUpAgain = 0.81f, BobDownAgain = 0.61f;

// Reads entry[0] and entry[1] without a check, so the entry must come from
// GradientPictures::Entries, which drops shorter ones.
void Fill(const Ref<UIPropIcon>& icon, const Ref<Label>& count, const List<int>& entry, int size) {
    icon->RefreshShow(entry[0], {}, size);
    count->SetLiteralText(Format("{0}", entry[1]));
}

} // namespace

REGISTER_COMPONENT(GradientItemGrid)
REGISTER_COMPONENT(ChestFrame)
REGISTER_COMPONENT(ItemFrame)

// The chest's pictures

Shared<Sprite> GradientPictures::Find(const std::string& icon) {
    // The name comes from a table and is joined to a path, so it is checked before loading. The
    // caller chooses what to show on null.
    if (icon.empty() || !ResourceHelpers::IsSafeName(icon)) return nullptr;
    return ResLoader::LoadSprite(Folder + icon);
}

List<List<int>> GradientPictures::Entries(const std::string& rewards) {
    if (rewards.empty() || rewards == "0") return {};
    // Callers count the entries after this filter, so a malformed entry takes up no slot.
    return UtilString::SplitStrToIntArr2(rewards).Filter([](const List<int>& entry) { return entry.Count() >= 2; });
}

// A prop in a list

void GradientItemGrid::SetInfo(const List<int>& entry, int size) {
    icon->RefreshShow(entry[0], {}, size);
    txtCount->SetLiteralText(Format("{0}", entry[1]));
}

void GradientItemGrid::SetInfo(int propId, const std::string& text, int size) {
    icon->RefreshShow(propId, {}, size);
    txtCount->SetLiteralText(text);
    // Length is counted in UTF-16 units, not bytes, so accented or Asian text is not taken for
    // longer than it looks. "100-200" has 7 and stays at full size; "100-2000" has 8 and shrinks
    // to 0.6. Setting 1 explicitly restores a cell that held a long text before.
    const bool isLong = int(Strings::ToUtf16(text).size()) > LongTextLength;
    txtCount->OwnNode().SetLocalScale(isLong ? LongTextScale : 1);
}

void GradientItemGrid::BoxShowTween() {
    // This replaces the scale chosen by the text form of SetInfo, so calling that one afterwards
    // would undo it.
    txtCount->OwnNode().SetLocalScale(Vec3{CountScale, CountScale, 1});
    GetNode()->SetLocalScale(0);
    Tweens::Fade(canvas, 1, ShowSeconds);
    Tweens::Scale(GetNode(), 1, ShowSeconds).Ease(EEase::OutBounce);
}

void GradientItemGrid::IdleTween() {
    // A second call must end the first loop, or two sequences would move the same node. Each round
    // ends at height 0, where the next begins, so the loop has no jump.
    m_idle.Kill();
    m_idle = Sequence::Start(this)
                 .Append(Tweens::SlideY(root, BobHeight, BobUp))
                 .Append(Tweens::SlideY(root, 0, BobDown))
                 .Append(Tweens::SlideY(root, BobHeight, BobUpAgain))
                 .Append(Tweens::SlideY(root, 0, BobDownAgain))
                 .Loops(Tween::Forever);
}

// The chest

void ChestFrame::OnCreated() {
    Component::OnCreated();
    btnInfo->onClick.Add(this, &ChestFrame::OnClickInfo);
}

void ChestFrame::OnRefresh(int packageId) {
    // Kept even when the row is missing, because InitInfo looks the package up again by this id.
    m_packageId = packageId;
    const auto row = Config::Get()->gradient->GetConfigGradient(packageId);
    if (!row) return;
    const List<List<int>> rewards = GradientPictures::Entries(row->GetRewards());
    if (row->boxId != 0) {
        // Both forms set these switches, since the same frame can be refreshed from one form to
        // the other.
        btnInfo->OwnNode().SetActive(true);
        imgBottom->SetActive(true);
        chestProp->SetActive(false);
        const auto box = Config::Get()->gradient_box->Find(row->boxId);
        Shared<Sprite> chest = box ? GradientPictures::Find(box->icon) : nullptr;
        // Covers a missing box row as well as a picture that could not be found.
        if (!chest) chest = ResLoader::LoadSprite(GradientPictures::FallbackClosed);
        imgChest->SetSprite(chest);
        imgChest->OwnNode().SetLocalScale(ChestScale);
        // The native size is taken from the sprite, so it has to follow SetSprite.
        imgChest->SetNativeSize();
        // A plus sign and its slot go together: one reward shows the first pair, two show both,
        // and further rewards are not drawn beside a chest.
        const bool one = rewards.Count() >= 1, two = rewards.Count() >= 2;
        imageAdd->SetActive(one);
        chestSlot1->SetActive(one);
        imageAdd2->SetActive(two);
        chestSlot2->SetActive(two);
        if (one) Fill(chestIcon1, chestCount1, rewards[0], SlotIconSize);
        if (two) Fill(chestIcon2, chestCount2, rewards[1], SlotIconSize);
        return;
    }
    // Without a chest only exactly three rewards are drawn here: the middle one where the chest would be.
    if (rewards.Count() != 3) return;
    btnInfo->OwnNode().SetActive(false);
    imgBottom->SetActive(false);
    chestProp->SetActive(true);
    for (const Ref<Node>& node : {imageAdd, imageAdd2, chestSlot1, chestSlot2}) node->SetActive(true);
    // The order on screen is the order in the table: first reward in the left-hand slot fields,
    // second in chestProp, third in the second slot.
    Fill(chestIcon1, chestCount1, rewards[0], SlotIconSize);
    Fill(chestIcon, chestCount, rewards[1], SlotIconSize);
    Fill(chestIcon2, chestCount2, rewards[2], SlotIconSize);
    imgChest->SetSprite(nullptr);
    imgChest->OwnNode().SetLocalScale(1);
}

void ChestFrame::OnClickInfo() {
    if (infoFrame->IsActiveSelf()) return HideInfo();
    // The contents are rebuilt at each opening, so they match the package of the latest OnRefresh.
    InitInfo();
}

void ChestFrame::HideInfo() {
    infoFrame->SetActive(false);
}

void ChestFrame::InitInfo() {
    // The list is emptied before its cells are destroyed, so it never holds cells that are already
    // gone.
    for (const Ref<GradientItemGrid>& cell : std::exchange(m_infoCells, {}))
        if (cell) ResLoader::DestroyObject(cell->GetNode());
    const auto row = Config::Get()->gradient->GetConfigGradient(m_packageId);
    const auto box = row ? Config::Get()->gradient_box->Find(row->boxId) : nullptr;
    // Without a box the old cells are gone and the frame is not opened.
    if (!box) return;
    const auto add = [this] {
        const Ref<Node> node = infoItem->GetNode()->Clone(infoGrid);
        node->SetActive(true);
        m_infoCells.push_back(node->Get<GradientItemGrid>());
        return m_infoCells.back();
    };
    // The random item comes first, with its amount as text, and then the entries of the box's item
    // string.
    add()->SetInfo(box->randomItem, box->GetRandomNum(), InfoIconSize);
    for (const List<int>& entry : GradientPictures::Entries(box->item)) add()->SetInfo(entry, InfoIconSize);
    infoFrame->SetActive(true);
}

// Props without a chest

void ItemFrame::OnRefresh(int packageId) {
    const auto row = Config::Get()->gradient->GetConfigGradient(packageId);
    // A missing row counts as no rewards, which hides both slots and the plus sign.
    const List<List<int>> rewards = row ? GradientPictures::Entries(row->GetRewards()) : List<List<int>>{};
    const bool one = rewards.Count() >= 1, two = rewards.Count() >= 2;
    itemSlot1->SetActive(one);
    itemAdd->SetActive(two);
    itemSlot2->SetActive(two);
    if (one) Fill(itemIcon1, itemCount1, rewards[0], ChestFrame::SlotIconSize);
    if (two) Fill(itemIcon2, itemCount2, rewards[1], ChestFrame::SlotIconSize);
}

} // namespace Zandrel
