#pragma once

#include "game/shop/EGiftSourceType.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
struct DataPuzzleGift;

/// The puzzle gift's pack: up to three rewards, the time left and the store price. Bought, the window closes and
/// the next pack takes its place.
class UIActivityAnniversaryPuzzleWindow : public UIPopupWindow {
public:
    void ShowWindow(EGiftSourceType source);
    /// A null `data` keeps the pack, an `endTime` of 0 the end.
    void OnRefesh(const Shared<DataPuzzleGift>& data = {}, int endTime = 0);
    void OnClickClaim();
    void PayResultCallBack(int result);
    void Hide() override;

    Shared<DataPuzzleGift> m_Data;
    int m_iEndTime = 0;
    /// What the last purchase of a pack gave.
    static inline std::string Award;

protected:
    void OnCreated() override;
    void OnFirstUpdate() override;

private:
    Routine CountDown();

    Ref<Label> textTime, cost;
    List<Ref<UIPropIcon>> icons;
    List<Ref<Label>> textNums;
    List<Ref<Node>> slots;
    Ref<Button> buttonClaim;
    FIELDS(UIActivityAnniversaryPuzzleWindow, textTime, cost, icons, textNums, slots, buttonClaim)

    RoutineHandle m_countDown;
};

} // namespace Zandrel
