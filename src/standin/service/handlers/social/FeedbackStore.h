#pragma once

#include "standin/service/handlers/Handler.h"

/// The player's messages to support and the staff's replies.
namespace Zandrel::Service::FeedbackStore {

/// The replies written since the player last opened the first page.
int NewReplies(Database& sql, int owner);
void MarkSeen(Call& call);
/// The staff's reply to the player's Nth message, counted from 1 by age; false when there is none such.
bool Reply(Database& sql, int owner, int number, const std::string& text, int now);
/// `count` messages written by the player, "Message 1" the oldest, a minute apart up to `now`.
void Write(Database& sql, int owner, int count, int now);
/// The player's messages, oldest first, as the controls show them.
List<Database::Row> MessagesOf(Database& sql, int owner);

template <class Reply>
void Describe(Call& call, Reply& reply) {
    reply.pFeedback = NewReplies(call.world.store.Sql(), call.account.userId);
}

} // namespace Zandrel::Service::FeedbackStore
