#pragma once

#include "engine/motion/Tween.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Group;
class Image;
class Label;
struct Sprite;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// A prop and its amount, in a chest's list of contents and in the chest that opens.
class GradientItemGrid : public Component {
public:
    static constexpr int LongTextLength = 7;
    static constexpr float LongTextScale = 0.6f;

    /// A reward entry: prop id, amount.
    void SetInfo(const List<int>& entry, int size);
    /// A text longer than `LongTextLength` characters shrinks.
    void SetInfo(int propId, const std::string& text, int size);
    /// Grows in from nothing.
    void BoxShowTween();
    /// Bobs up and down until the cell goes.
    void IdleTween();

    Ref<Group> canvas;
    Ref<Node> root;
    Ref<UIPropIcon> icon;
    Ref<Label> txtCount;
    FIELDS(GradientItemGrid, canvas, root, icon, txtCount)

private:
    Tween m_idle;
};

/// The rewards of a package drawn as a chest with its possible contents and up to two props beside it; also the
/// form of a package without a chest that lists exactly three rewards.
class ChestFrame : public Component {
public:
    static constexpr int SlotIconSize = 295, InfoIconSize = 226;
    static constexpr float ChestScale = 0.56f;

    void OnRefresh(int packageId);
    /// Shows or hides the list of what the chest may hold.
    void OnClickInfo();
    void HideInfo();

    Ref<Image> imgChest;
    Ref<Node> chestProp;
    Ref<UIPropIcon> chestIcon;
    Ref<Label> chestCount;
    Ref<Node> imgBottom, imageAdd, imageAdd2, chestSlot1, chestSlot2;
    Ref<UIPropIcon> chestIcon1, chestIcon2;
    Ref<Label> chestCount1, chestCount2;
    Ref<Button> btnInfo;
    Ref<Node> infoFrame, infoGrid;
    Ref<GradientItemGrid> infoItem;
    FIELDS(ChestFrame, imgChest, chestProp, chestIcon, chestCount, imgBottom, imageAdd, imageAdd2, chestSlot1,
           chestSlot2, chestIcon1, chestIcon2, chestCount1, chestCount2, btnInfo, infoFrame, infoGrid, infoItem)

private:
    void OnCreated() override;
    void InitInfo();

    int m_packageId = 0;
    List<Ref<GradientItemGrid>> m_infoCells;
};

/// One or two props of a package without a chest.
class ItemFrame : public Component {
public:
    void OnRefresh(int packageId);

    Ref<Node> itemSlot1, itemAdd, itemSlot2;
    Ref<UIPropIcon> itemIcon1, itemIcon2;
    Ref<Label> itemCount1, itemCount2;
    FIELDS(ItemFrame, itemSlot1, itemAdd, itemSlot2, itemIcon1, itemIcon2, itemCount1, itemCount2)
};

/// The chest pictures: a box's `icon` under "System/Texture/Picture/", or the common chest when that picture is
/// missing or its name would leave the folder.
namespace GradientPictures {
constexpr auto Folder = "System/Texture/Picture/";
constexpr auto FallbackClosed = "System/Texture/Picture/treasure_in_limit_time_img_box_toll_advanced01";
constexpr auto FallbackOpen = "System/Texture/Picture/treasure_in_limit_time_img_box_toll_advanced02";
/// The sprite of a table's picture name, or null.
Shared<Sprite> Find(const std::string& icon);
/// A reward string's entries, each with a prop id and an amount; "0" is none.
List<List<int>> Entries(const std::string& rewards);
} // namespace GradientPictures

} // namespace Zandrel
