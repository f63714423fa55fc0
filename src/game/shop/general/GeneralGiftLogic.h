#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigGeneralGiftCommon;
struct GeneralGift;
struct DataGeneralGift;

/// The general gifts on offer: those the service lists (fixed), and those the four general gift tables give the
/// player's layer, country and account day (layer gifts). Rebuilt at every login; nothing of it is kept on disk.
class GeneralGiftLogic : public Object {
public:
    /// From the user information: both sets anew.
    void ParseGift(const List<GeneralGift>& gifts);
    /// From an update of the service's list: merged into the fixed gifts.
    void HandleUpdateGift(const List<GeneralGift>& gifts);
    /// The player's layer has just changed: layer gifts are matched again, and new rows activated.
    void HandleUserLayerChange();
    /// A gift pack of these ids was granted.
    void BuyGeneralGiftCallBack(int giftId, int subId);
    /// Starts the store purchase of the gift; `callBack` gets 1 once granted. False when its top-up is unknown.
    bool PayShopGift(const Shared<DataGeneralGift>& gift, Action<int> callBack);

    /// The valid gifts: fixed ones first, then layer gifts.
    List<Shared<DataGeneralGift>> GetAvalaibleGeneralGifts() const;
    /// The layer gift of this id, else the fixed one, valid or not; empty when there is none.
    Shared<DataGeneralGift> GetDataGeneralGift(int giftId) const;
    /// The same, but only a valid one.
    Shared<DataGeneralGift> GetValidGeneralGift(int giftId) const;

private:
    void AddUnchangeGift(const GeneralGift& record);
    void CheckChangeift();
    void CheckGiftChange(int giftId);
    bool IsChangedGift(int giftId) const;

    static Shared<ConfigGeneralGiftCommon> GetConfigGeneralGift(int giftId, int subId);
    static List<Shared<ConfigGeneralGiftCommon>> GetConfigs(int giftId);
    static Shared<ConfigGeneralGiftCommon> GetMatchableConfig(int giftId);
    static List<Shared<ConfigGeneralGiftCommon>> GetChangedGifts();

    Dict<int, Shared<DataGeneralGift>> dicUnchangeGifts;
    Dict<int, Shared<DataGeneralGift>> dicChangeGifts;
};

} // namespace Zandrel
