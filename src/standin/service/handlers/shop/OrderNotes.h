#pragma once

#include "standin/service/handlers/Handler.h"

/// What a store order notes in its extend when it is made (its amount, the bank's holding, the box's float, the
/// gift's package, the event's run and draw), so that its receipt pays that whatever changes before it comes. A note
/// is text, as the order's other entries are, and the service's alone: it is written over whatever the client sent
/// under its name.
namespace Zandrel::Service::OrderNotes {

void Write(Json& extend, std::string_view key, std::string_view value);
void Write(Json& extend, std::string_view key, int value);
/// The note; none on an order made before such notes were kept.
std::optional<std::string> Text(const Json& extend, std::string_view key);
/// The note as a number; none where the order lacks it or it does not read as one.
std::optional<int> Number(const Json& extend, std::string_view key);
/// How many of the player's store orders have paid with this note as written, and the other where one is given: what
/// is sold a number of times is taken by the receipts that pay it, so this counts how much of it is taken.
int PaidWith(Call& call, std::string_view key, std::string_view value, std::string_view otherKey = {},
             std::string_view otherValue = {});

} // namespace Zandrel::Service::OrderNotes
