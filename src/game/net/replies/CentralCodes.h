#pragma once

#include "game/net/records/MessageHeads.h"

/// The result codes that concern the whole game rather than one message: maintenance, an expired token, general and
/// system errors, a forced update and a security error.
namespace Zandrel::CentralCodes {

/// Whether a reply is dealt with here instead of by its handler.
bool Covers(int msgType, int code);
/// True for a book that was asked for and is not to be had: its handler tells the player instead.
bool IsMissingBook(int msgType, int code);
/// True for the replies dealt with here that their handler must still see: a missing book, and a refused make-up,
/// whose reply may name the price that holds now.
bool StillReachesHandler(int msgType, int code);

/// Logs the error, fails the purchase that it belongs to, and tells the player.
void Handle(int msgType, const ResHeadDef& head);
/// Hears the message id of each reply that `Handle` takes from its handler.
Signal<int>& OnRefused();
/// The plain alert of a general error, for a handler that finds itself refused.
void ShowGeneralError(const ResHeadDef& head);

} // namespace Zandrel::CentralCodes
