/*
 * Runs the invite programme: it reports progress and rewards, lists invited friends, pays rewards
 * and links a new player to the owner of a code. Friends, claims and links live in InviteStore,
 * while the rewards and their conditions are read from the invite and invite_task tables.
 * Milestones are paid once, when enough friends have joined; tasks can be paid repeatedly, up to
 * the number earned. Claims recheck the same conditions that TellInvites reports, and record the
 * claim before Wallet grants it.
 */
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/social/invite/InviteStore.h"

namespace Zandrel::Service {
namespace {

/// A code can be entered in the first week of a guest account.
constexpr int NewPlayerLoginDays = 6;
constexpr int WrongInviteCode = 208;

int Number(const std::string& text) {
    return Numbers::ParseInt(text).value_or(0);
}

bool IsGuest(Call& call) {
    // A guest is an account with no credential on any of these three channels.
    return !call.world.store.Sql().Run(
        "SELECT 1 FROM credentials WHERE user = ? AND channel IN (?, ?, ?)",
        {call.account.userId, int(EChannel::Facebook), int(EChannel::Google), int(EChannel::Apple)});
}

// Reads the table anew and gives the first row with this id, or nothing when there is none.
std::optional<Row> RowOf(Call& call, std::string_view table, int id) {
    for (const Row& row : ReadTable(call.world.tablesFolder, table))
        if (Number(row.Get("id")) == id) return row;
    return std::nullopt;
}

// The text starts as a bracket, so a size above 1 means that an id is already written and a comma
// is due. Ids 3 and 7 give [3,7], and no ids give [].
std::string JoinIds(const List<int>& ids) {
    std::string text = "[";
    for (const int id : ids) text += Concat(text.size() > 1 ? "," : "", id);
    return text + "]";
}

InviteGetRoleInfoRes TellInvites(Call& call, const InviteGetRoleInfoReq&) {
    using namespace InviteStore;
    Database& sql = call.world.store.Sql();
    const int userId = call.account.userId;
    const List<Friend> friends = FriendsOf(sql, userId);
    List<int> reached, claimed;
    for (const Row& row : ReadTable(call.world.tablesFolder, "invite")) {
        const int id = Number(row.Get("id"));
        // A milestone stays in the reached list after it is claimed; the claimed list tells the
        // two apart.
        if (friends.Count() >= Number(row.Get("parma"))) reached.push_back(id);
        if (Claimed(sql, userId, EReward::Milestone, id) > 0) claimed.push_back(id);
    }
    Dict<std::string, int> got, earned;
    for (const Row& row : ReadTable(call.world.tablesFolder, "invite_task")) {
        const int id = Number(row.Get("id"));
        // For a task the stored value is how many times it was paid, not a yes or no. With 2 here
        // and 4 in earned, two payments are still open.
        got.Set(Concat(id), Claimed(sql, userId, EReward::Task, id));
        earned.Set(Concat(id), Earned(call, friends, Number(row.Get("type")), Number(row.Get("parma"))));
    }
    return {.userId = userId,
            .inviteCode = CodeOf(call),
            .inviteId = userId,
            .targetArrived = JoinIds(reached),
            .gotReward = Json::Write(got),
            .rewardCount = Json::Write(earned),
            .inviteNum = friends.Count(),
            .inviteRewardIds = JoinIds(claimed)};
}

InviteGetFriendsRes TellFriends(Call& call, const InviteGetFriendsInfoReq& request) {
    using namespace InviteStore;
    // The request names a player itself, so it is held against the account that makes the call.
    if (request.invitedId != call.account.userId)
        throw Refusal("Only your own friends can be listed.", HttpResultCode::PARAM_ERROR);
    const List<Friend> friends = FriendsOf(call.world.store.Sql(), call.account.userId);
    InviteGetFriendsRes reply{.isInvited = call.account.isInvited};
    for (const Friend& one : friends) {
        const std::optional<Account> account = call.world.store.FindAccount(one.userId);
        // A friend whose account can no longer be found is left out of the reply, though the full
        // list still goes to MarkFriendsSeen.
        if (!account) continue;
        reply.friendsList.push_back({.userId = one.userId,
                                     .inviteId = one.userId,
                                     .nickName = account->nickName,
                                     .iconUrl = account->iconUrl,
                                     .inviteTime = one.time});
    }
    MarkFriendsSeen(call, friends);
    return reply;
}

InviteRewardRes ClaimInviteReward(Call& call, const InviteGetRewardReq& request) {
    using namespace InviteStore;
    Database& sql = call.world.store.Sql();
    const int userId = call.account.userId;
    const List<Friend> friends = FriendsOf(sql, userId);
    std::string reward;
    if (request.rewardType == int(EReward::Milestone)) {
        const std::optional<Row> row = RowOf(call, "invite", request.rewardId);
        // A milestone can be paid once, so 1 is the only number accepted for it.
        if (!row || request.gotNum != 1) throw Refusal("There is no such reward.", HttpResultCode::PARAM_ERROR);
        if (friends.Count() < Number(row->Get("parma"))) throw Refusal("Invite more friends for this reward.");
        if (Claimed(sql, userId, EReward::Milestone, request.rewardId) > 0)
            throw Refusal("This reward has been claimed.");
        SetClaimed(sql, userId, EReward::Milestone, request.rewardId, 1);
        reward = row->Get("rewardstr");
    } else if (request.rewardType == int(EReward::Task)) {
        const std::optional<Row> row = RowOf(call, "invite_task", request.rewardId);
        if (!row) throw Refusal("There is no such reward.", HttpResultCode::PARAM_ERROR);
        const int claimed = Claimed(sql, userId, EReward::Task, request.rewardId);
        const int earned = Earned(call, friends, Number(row->Get("type")), Number(row->Get("parma")));
        // The client names the payment it expects, and it must be the next one. With 2 paid and 4
        // earned, 3 is accepted and 2 is refused, so repeating a request that was paid does not
        // pay again.
        if (request.gotNum != claimed + 1) throw Refusal("This reward has been claimed.");
        if (request.gotNum > earned) throw Refusal("Invite more friends for this reward.");
        // Stores the new total, not an increment, which the next claim is compared with.
        SetClaimed(sql, userId, EReward::Task, request.rewardId, request.gotNum);
        reward = row->Get("rewardstr");
    } else {
        throw Refusal("There is no such reward.", HttpResultCode::PARAM_ERROR);
    }
    call.changed = true;
    return {.gotStr = Concat(request.gotNum), .rewardStr = Wallet::Grant(call, reward)};
}

InviteInputCodeRes EnterInviteCode(Call& call, const InviteInputCodeReq& request) {
    using namespace InviteStore;
    Database& sql = call.world.store.Sql();
    // Codes are matched without regard to case or surrounding spaces. One of the wrong length is
    // not looked up and gets the same refusal as an unknown code or the player's own.
    const std::string code = Strings::ToUpper(Strings::Trim(request.inviteCode));
    const int inviter = code.size() == CodeLength ? OwnerOfCode(sql, code) : 0;
    if (inviter == 0 || inviter == call.account.userId) throw Refusal("This invite code is wrong.", WrongInviteCode);
    // Either the flag on the account or a stored link is enough to refuse, so a player is linked
    // to one inviter at most.
    if (call.account.isInvited == 1 || InviterOf(sql, call.account.userId) != 0)
        throw Refusal("You have entered an invite code already.", HttpResultCode::PARAM_ERROR);
    // Six login days still pass and seven do not; a linked Facebook, Google or Apple sign-in
    // refuses at any count.
    if (!IsGuest(call) || call.account.loginDays > NewPlayerLoginDays)
        throw Refusal("Invite codes are for new players.", HttpResultCode::PARAM_ERROR);
    // The link and the flag are both set before the award is granted, matching the two things
    // tested above.
    Link(sql, inviter, call.account.userId, call.now);
    call.account.isInvited = 1;
    call.changed = true;
    return {.isInvited = 1, .rewardStr = Wallet::Grant(call, call.world.config.inviteCodeAward)};
}

const bool s_registeredInviteHandlers = Handler::Register({
    {HttpMsgId::INVITE_GET_ROLE_INFO, TellInvites},
    {HttpMsgId::INVITE_GET_FRIENDS_INFO, TellFriends},
    {HttpMsgId::INVITE_GET_REWARD, ClaimInviteReward},
    {HttpMsgId::INVITE_INPUT_CODE, EnterInviteCode},
});

} // namespace
} // namespace Zandrel::Service
