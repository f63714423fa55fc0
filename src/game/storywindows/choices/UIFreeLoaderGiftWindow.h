#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

enum class EVideoResultType;
class FreeLoaderGiftItem;

/// Offered to a player who has never paid, before a free option that asks for a video: watch one, or buy one of three
/// gift packs, and the option is taken. Closing takes nothing.
class UIFreeLoaderGiftWindow : public UIPopupWindow {
public:
    static inline const List<int> GiftIds = {740, 742, 743};

    /// `callBack` takes the option, once.
    void ShowWindow(Action<> callBack, const std::string& optionName);
    void OnClickWatchVideo();
    /// A card's purchase; 1 is bought.
    void OnBuyGift(int result);
    /// The cards buy by themselves.
    void OnClickBuyGift() {}

    List<int> giftIds;
    std::string optionName;

protected:
    void OnCreated() override;

private:
    void OnWatched(EVideoResultType result);
    void Take();

    Ref<Button> btnWatch;
    List<Ref<FreeLoaderGiftItem>> giftList;
    FIELDS(UIFreeLoaderGiftWindow, btnWatch, giftList)

    Action<> callBack;
};

} // namespace Zandrel
