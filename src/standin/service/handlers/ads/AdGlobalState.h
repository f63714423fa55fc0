#pragma once

#include "standin/service/handlers/Handler.h"

/// The player's global ad state, which the account keeps as the JSON text that the client reads:
/// `{"ut": day stamp, "ts": 1 once triggered, "dp": {"bo": option videos bought today, "fa", "fat"}}`.
namespace Zandrel::Service::AdGlobalState {

void Trigger(Call& call);
bool IsTriggered(const Call& call);
/// Option videos bought on the current UTC day.
int BoughtToday(Call& call);
void CountBought(Call& call);

} // namespace Zandrel::Service::AdGlobalState
