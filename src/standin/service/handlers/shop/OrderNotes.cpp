#include "standin/service/handlers/shop/OrderNotes.h"

namespace Zandrel::Service::OrderNotes {

void Write(Json& extend, std::string_view key, std::string_view value) {
    extend.Set(key, Json(value));
}

void Write(Json& extend, std::string_view key, int value) {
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

} // namespace Zandrel::Service::OrderNotes
