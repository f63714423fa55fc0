#pragma once

#include "game/net/records/social/MailRecords.h"
#include "standin/service/handlers/Handler.h"

/// The player's mails and notifications, a row each. A mail lives until it is claimed or expires; a notification
/// until it expires. Counts are queried, never kept.
namespace Zandrel::Service::MailStore {

constexpr int MailType = 1;
constexpr int NotificationType = 2;
constexpr int LongestList = 100;

/// Gives the new id.
int Add(Database& sql, int owner, const MailInfo& mail);
/// The owner's live mails and notifications, newest first.
List<MailInfo> LiveOf(Database& sql, int owner, int now);
/// The owner's mail that can be claimed now; refuses any other id.
MailInfo Claimable(Database& sql, int owner, int id, int now);
void Close(Call& call, int id);
/// Notifications are counted from the last list the player was given.
void MarkListed(Call& call, const List<MailInfo>& listed);
int LiveMails(Database& sql, int owner, int now);
int NewNotifications(Database& sql, int owner, int now);

/// `pMail` and `pInfo` of the user information and the heart beat.
template <class Reply>
void Describe(Call& call, Reply& reply) {
    Database& sql = call.world.store.Sql();
    reply.pMail = LiveMails(sql, call.account.userId, call.now);
    reply.pInfo = NewNotifications(sql, call.account.userId, call.now);
}

} // namespace Zandrel::Service::MailStore
