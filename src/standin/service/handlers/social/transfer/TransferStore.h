#pragma once

#include "game/net/records/account/AccountRemovalRecords.h"
#include "standin/service/handlers/Handler.h"

/// Requests to move another account onto the player's. The service reviews each; nothing is moved until a reviewer
/// approves, and then all of it at once.
namespace Zandrel::Service::TransferStore {

enum EState { Open = 0, Moved = 1, Refused = 2, Withdrawn = 3 };

/// Why a review refused a request, as the client's texts number them.
enum EReason { NoSource = 2, SourceMoved = 3, TooFewLoginDays = 4, SourceDueForDeletion = 5, TooSoon = 6 };

/// The player's records, newest first.
List<DataTransferAccountRecord> RecordsOf(Database& sql, int toUserId);
/// Approves an open request, moving `fromUserId` when the request names its source by sign-in method; or refuses
/// it with the reason that applies. Gives the state it ends in.
int Approve(World& world, int utrId, int fromUserId = 0);
void Refuse(World& world, int utrId, int reason);

} // namespace Zandrel::Service::TransferStore
