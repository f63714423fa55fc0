/*
 * Finds a price row by id or store id, filling at most one of the two pointers, and lets the
 * getters read whichever is set, or give zero or an empty string when neither is.
 */
#include "game/shop/pay/PayItem.h"

#include "game/config/Config.h"

namespace Zandrel {

PayItem PayItem::ById(int id) {
    const Config& config = *Config::Get();
    if (const auto infull = config.infull_config->GetInfullConfigById(id)) return {infull, {}};
    return {{}, config.gift_config->GetGiftConfigById(id)};
}

PayItem PayItem::ByStoreId(std::string_view sku) {
    // An empty sku gives an empty item without a search, so it cannot match a row whose store id
    // is blank.
    if (sku.empty()) return {};
    const Config& config = *Config::Get();
    if (const auto infull = config.infull_config->GetInfullConfigByGoogleId(sku)) return {infull, {}};
    return {{}, config.gift_config->GetGiftConfigByGoogleId(sku)};
}

int PayItem::Id() const {
    return infull ? infull->payId : gift ? gift->giftId : 0;
}

std::string PayItem::StoreId() const {
    return infull ? infull->googlePlayItemId : gift ? gift->googlePlayId : "";
}

int PayItem::PayUsd() const {
    return infull ? infull->payUsd : gift ? gift->payUsd : 0;
}

std::string PayItem::Name() const {
    return infull ? infull->desc : gift ? gift->name : "";
}

} // namespace Zandrel
