#pragma once

#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/records/social/FriendRecords.h"
#include "standin/service/handlers/Handler.h"

/// Invitations: each player's own code, who invited whom, and what the inviter has claimed for it. Counts are
/// queried, never kept.
namespace Zandrel::Service::InviteStore {

enum class EReward { Milestone = 1, Task = 2 };

/// A task's claims stop here.
constexpr int MostTaskClaims = 100;
constexpr int CodeLength = 8;

/// The player's code, made the first time it is asked for.
std::string CodeOf(Call& call);
/// The player whose code this is, or 0. `code` is compared as it stands.
int OwnerOfCode(Database& sql, std::string_view code);
/// Makes `friendId` one of `inviterId`'s friends from `time` on.
void Link(Database& sql, int inviterId, int friendId, int time);
/// Who invited the player, or 0.
int InviterOf(Database& sql, int friendId);

struct Friend {
    int userId = 0;
    int time = 0;
};
/// The friends whose accounts remain, earliest first.
List<Friend> FriendsOf(Database& sql, int inviterId);
/// Friends since the last friend list.
int NewFriends(Database& sql, int inviterId);
void MarkFriendsSeen(Call& call, const List<Friend>& friends);

int Claimed(Database& sql, int userId, EReward kind, int rowId);
void SetClaimed(Database& sql, int userId, EReward kind, int rowId, int times);
/// How often a task of `invite_task` has been earned, at most `MostTaskClaims`.
int Earned(Call& call, const List<Friend>& friends, int type, int parma);
/// The milestones reached but not claimed, and the task claims earned but not made.
int Waiting(Call& call);

/// `isInvited`, `inviteCount`, `pInviteFriends` and `pInviteRewards` of the user information.
void Describe(Call& call, UserInfoResDef& reply);
/// `pInviteFriends` and `pInviteRewards` of the heart beat.
template <class Reply>
void DescribeCounters(Call& call, Reply& reply) {
    reply.pInviteFriends = NewFriends(call.world.store.Sql(), call.account.userId);
    reply.pInviteRewards = Waiting(call);
}

} // namespace Zandrel::Service::InviteStore
