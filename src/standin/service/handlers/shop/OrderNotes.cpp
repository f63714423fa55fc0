/*
 * Keeps an order's notes as JSON strings and counts the player's paid orders by them, comparing
 * the text exactly as it was written.
 */
#include "standin/service/handlers/shop/OrderNotes.h"

namespace Zandrel::Service::OrderNotes {

void Write(Json& extend, std::string_view key, std::string_view value) {
    extend.Set(key, Json(value));
}

void Write(Json& extend, std::string_view key, int value) {
    // Kept as text, 5 as "5": Text gives none for a JSON number.
    Write(extend, key, Concat(value));
}

std::optional<std::string> Text(const Json& extend, std::string_view key) {
    const Json* noted = extend.IsObject() ? extend.Find(key) : nullptr;
    return noted && noted->IsString() ? std::optional(noted->AsString()) : std::nullopt;
}

std::optional<int> Number(const Json& extend, std::string_view key) {
    const std::optional<std::string> noted = Text(extend, key);
    return noted ? Numbers::ParseInt(*noted) : std::nullopt;
}

int PaidWith(Call& call, std::string_view key, std::string_view value, std::string_view otherKey,
             std::string_view otherValue) {
    // Must equal Granted of the order states in PurchaseHandlers.cpp. An order whose receipt is
    // being taken is still open, so it does not count itself.
    constexpr int64_t Granted = 1;
    // Without a second key the first condition is asked twice, so one statement serves both cases.
    const std::string path = Concat("$.", key), otherPath = otherKey.empty() ? path : Concat("$.", otherKey);
    const auto row = call.world.store.Sql().Run(
        "SELECT COUNT(*) FROM shop_orders WHERE userId = ? AND state = ? AND json_extract(extend, ?) = ? AND "
        "json_extract(extend, ?) = ?",
        {int64_t{call.account.userId}, Granted, path, value, otherPath, otherKey.empty() ? value : otherValue});
    return row ? Numbers::ParseInt(row->front()).value_or(0) : 0;
}

} // namespace Zandrel::Service::OrderNotes
