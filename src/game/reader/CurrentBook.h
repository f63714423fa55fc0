#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class EBookLinkAction;
class DataOfficialBook;

/// `closeType` on the wire.
enum class ECloseReason { LeftWhileLoading = 1, LeftReader = 2, OpeningFailed = 3 };

/// The edition that was last handed to the loading window; empty before the first.
Shared<DataOfficialBook> CurrentBook();

/// Tells the service that the book is closed, and the lobby that the player is coming from one.
void ReportBookClosed(ECloseReason reason, int bookId);
/// Moves on the mark by which the lobby knows the first return from the reading scene since the login.
void CountReturnToLobby();
/// Adds an entry about the book's current chapter to the read-link log.
void LogReading(EBookLinkAction action, const DataOfficialBook& book, int readTime = 0);

} // namespace Zandrel
