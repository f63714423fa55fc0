#pragma once

#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"

namespace Zandrel {

/// A row of either price table. Pay ids and gift ids share one space, and the top-up table is always asked first.
struct PayItem {
    /// Empty when neither table has it.
    static PayItem ById(int id);
    static PayItem ByStoreId(std::string_view sku);

    explicit operator bool() const { return infull || gift; }
    int Id() const;
    /// The store's product id; empty without a row.
    std::string StoreId() const;
    int PayUsd() const;
    bool IsSubscription() const { return infull && infull->IsSubscription(); }
    /// The top-up's `desc` or the gift's `name`.
    std::string Name() const;

    Shared<ConfigInfull> infull;
    Shared<ConfigGift> gift;
};

} // namespace Zandrel
