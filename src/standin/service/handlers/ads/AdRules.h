#pragma once

#include "standin/service/handlers/Handler.h"

/// The client's ad tables as the service applies them: a rule is the row for the player's country and layer.
namespace Zandrel::Service::AdRules {

/// The rule of that table for the player, if any. A country that some row lists never falls back to the default
/// rows, and an empty layer has no rule.
std::optional<Row> Find(const Call& call, std::string_view table);
/// A whole number of the rule, 0 without one.
int Number(const std::optional<Row>& rule, const char* column);
/// The second number of a "prop,count" text; 0 when it has none.
int SecondNumber(const std::string& pair);
/// A world parameter of the client's.
int WorldParam(const Call& call, std::string_view key, int fallback);
std::string WorldParamText(const Call& call, std::string_view key, const std::string& fallback);

} // namespace Zandrel::Service::AdRules
