#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class ChestFrame;
class ItemFrame;

/// One package of the ladder in its window: its rewards, its price or "free", and whether it is locked or taken.
class GradientGrid : public Component {
public:
    static constexpr auto TakenBottom = "System/Texture/Picture/treasure_in_limit_time_img_bottom01",
                          OpenBottom = "System/Texture/Picture/treasure_in_limit_time_img_bottom02";
    static constexpr auto PaidButton = "beginner_guide_btn_anniu1", FreeButton = "beginner_guide_btn_anniu4";
    static constexpr auto PaidOutline = "4B15A8", FreeOutline = "9c0a53";
    static constexpr float TakenAlpha = 0.4f;

    void SetPackage(int packageId) { m_iId = packageId; }
    int PackageId() const { return m_iId; }
    /// Shows the package's state; with `init` also its link and the frame's entrance.
    void OnRefresh(bool init);
    /// Locked unless it is the top package or follows the last one taken.
    bool CheckLock() const;
    void OnClickClaim();
    void HideLink();
    void ShowLink();
    /// The cell fades out as the column leaves.
    void PlayHide(float seconds);

    Ref<Node> root, alphaFrame, linkFrame, lockFrame, lock1, lock3, imageReceived, idleEff;
    Ref<Image> bg1, bg2, imgClaim;
    Ref<Button> btnClaim;
    Ref<Label> txtPrice;
    Ref<ChestFrame> chestFrame;
    Ref<ItemFrame> itemFrame;
    FIELDS(GradientGrid, root, alphaFrame, linkFrame, lockFrame, lock1, lock3, imageReceived, idleEff, bg1, bg2,
           imgClaim, btnClaim, txtPrice, chestFrame, itemFrame)

    bool lockButton = false;
    bool bought = false;

private:
    void OnCreated() override;
    void OnStarted() override;
    void StampPop();
    Routine Unlock();

    int m_iId = 0;
};

} // namespace Zandrel
