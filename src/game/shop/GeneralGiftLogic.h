#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct GeneralGift;
struct DataGeneralGift;

/// The gift packs that the general gift tables describe.
// TODO(shop): idle.
class GeneralGiftLogic : public Object {
public:
    void ParseGift(const List<GeneralGift>& gifts);
    /// The gift pack of this id, the layer's first, else the fixed one, valid or not; empty when there is none.
    Shared<DataGeneralGift> GetDataGeneralGift(int giftId) const;
    /// A gift pack of these ids was bought.
    // TODO(gift-offers): its next state.
    void BuyGeneralGiftCallBack(int giftId, int subId);
    /// The player moved into another user layer. TODO(shop): idle.
    void HandleUserLayerChange();
};

} // namespace Zandrel
