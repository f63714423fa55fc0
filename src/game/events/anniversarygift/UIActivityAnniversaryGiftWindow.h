#pragma once

#include "game/shop/EGiftSourceType.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class RollPanel;
struct DataAnniversaryGiftRandom;

/// The anniversary pack: its base diamonds and a covered extra. The spin asks the service to draw the extra, the
/// counter rolls to it, and then the button buys the pack at its store price. A draw whose answer never comes frees
/// the button after ten seconds.
class UIActivityAnniversaryGiftWindow : public UIPopupWindow {
public:
    void ShowWindow(EGiftSourceType source);
    void Show() override;
    void Hide() override;
    /// Rolls to the drawn extra.
    void StartTween();
    void RefreshCost();
    void OnClickClaim();
    void PayResultCallBack(int result);

    Shared<DataAnniversaryGiftRandom> m_Data;
    int m_iEndTime = 0;

protected:
    void OnCreated() override;
    void OnFirstUpdate() override;

private:
    Routine CountDown();
    Routine Guard();
    std::string Price() const;

    Ref<Label> textTime, textBaseNum, buttonText, textTips;
    Ref<RollPanel> listFrame;
    Ref<Node> listMask, imageMask;
    Ref<Button> buttonClaim;
    FIELDS(UIActivityAnniversaryGiftWindow, textTime, textBaseNum, buttonText, textTips, listFrame, listMask, imageMask,
           buttonClaim)

    EGiftSourceType m_giftSource = EGiftSourceType::normal;
    RoutineHandle m_countDown, m_guard;
};

} // namespace Zandrel
