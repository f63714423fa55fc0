#include "standin/service/handlers/social/transfer/TransferStore.h"

#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/ads/AdRules.h"
#include "standin/service/handlers/social/PlayerRows.h"
#include "standin/service/handlers/social/delete/AccountRemoval.h"

namespace Zandrel::Service::TransferStore {
namespace {

constexpr int DaySeconds = 86400;

const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS transfer_records (utrId INTEGER PRIMARY KEY AUTOINCREMENT, toUser INTEGER NOT NULL,"
    " fromUser INTEGER NOT NULL, method TEXT NOT NULL, note TEXT NOT NULL, refuse INTEGER NOT NULL DEFAULT 0,"
    " requestDate INTEGER NOT NULL, processDate INTEGER NOT NULL DEFAULT 0, state INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS transfer_photos (utrId INTEGER NOT NULL, position INTEGER NOT NULL,"
    " digest TEXT NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (utrId, position))",
});

// A player's own requests go with them; those that name them as the source stay, as the reviewer's history.
const bool s_rows = PlayerRows::Register({
    .name = "transfers",
    .remove =
        [](Database& sql, int userId) {
            sql.Run("DELETE FROM transfer_photos WHERE utrId IN (SELECT utrId FROM transfer_records WHERE toUser = ?)",
                    {userId});
            sql.Run("DELETE FROM transfer_records WHERE toUser = ?", {userId});
        },
    .move =
        [](Database& sql, int from, int to) {
            sql.Run("UPDATE transfer_records SET toUser = ? WHERE toUser = ?", {to, from});
        },
});

int Number(const std::string& text) {
    return Numbers::ParseInt(text).value_or(0);
}

struct Request {
    int utrId = 0, toUser = 0, fromUser = 0, requestDate = 0, state = 0;
};

Request RequestOf(Database& sql, int utrId) {
    const auto row =
        sql.Run("SELECT utrId, toUser, fromUser, requestDate, state FROM transfer_records WHERE utrId = ?", {utrId});
    if (!row) throw Error(Format("there is no transfer request {}", utrId));
    return {Number((*row)[0]), Number((*row)[1]), Number((*row)[2]), Number((*row)[3]), Number((*row)[4])};
}

void Close(World& world, int utrId, int state, int reason) {
    world.store.Sql().Run("UPDATE transfer_records SET state = ?, refuse = ?, processDate = ? WHERE utrId = ?",
                          {state, reason, world.clock.Seconds(), utrId});
}

int Parameter(World& world, Account& account, std::string_view key, int fallback) {
    Call call{world, account, Numbers::Narrow(world.clock.Seconds()), 1};
    return AdRules::WorldParam(call, key, fallback);
}

/// The source's game becomes the target's: its state, with both wallets and both bags, and the later end of the VIP.
Account Merged(const Account& source, const Account& target) {
    Account merged = source;
    merged.userId = target.userId;
    merged.tokenDigest = target.tokenDigest;
    merged.tester = target.tester;
    merged.delUserExeDate = 0;
    Wallet::Credit(merged.diamond, target.diamond);
    Wallet::Credit(merged.ticket, target.ticket);
    Wallet::Credit(merged.rMoney, target.rMoney);
    for (const DataProp& prop : target.propList) merged.propList.push_back(prop);
    merged.MonthCardOver = std::max(source.MonthCardOver, target.MonthCardOver);
    return merged;
}

} // namespace

List<DataTransferAccountRecord> RecordsOf(Database& sql, int toUserId) {
    List<DataTransferAccountRecord> records;
    for (const Database::Row& row :
         sql.All("SELECT utrId, fromUser, toUser, requestDate, processDate, method, note, refuse, state"
                 " FROM transfer_records WHERE toUser = ? ORDER BY requestDate DESC, utrId DESC",
                 {toUserId}))
        records.push_back({.utrId = Number(row[0]),
                           .fromUserId = Number(row[1]),
                           .toUserId = Number(row[2]),
                           .requestDate = Number(row[3]),
                           .processDate = Number(row[4]),
                           .evidenceContent =
                               Json::Write(EvidenceContent{.method = row[5], .note = row[6], .refuse = Number(row[7])}),
                           .processResult = Number(row[8])});
    return records;
}

void Refuse(World& world, int utrId, int reason) {
    const Request request = RequestOf(world.store.Sql(), utrId);
    if (request.state != Open) throw Error(Format("transfer request {} is not open", utrId));
    Close(world, utrId, Refused, reason);
}

int Approve(World& world, int utrId, int fromUserId) {
    Database& sql = world.store.Sql();
    const Request request = RequestOf(sql, utrId);
    if (request.state != Open) throw Error(Format("transfer request {} is not open", utrId));
    const int from = request.fromUser != 0 ? request.fromUser : fromUserId;
    std::optional<Account> source = from > 0 && from != request.toUser ? world.store.FindAccount(from) : std::nullopt;
    std::optional<Account> target = world.store.FindAccount(request.toUser);
    if (!target) throw Error(Format("the player of transfer request {} is gone", utrId));
    const auto refuse = [&](int reason) {
        Close(world, utrId, Refused, reason);
        return int(Refused);
    };
    if (!source) return refuse(NoSource);
    if (sql.Run("SELECT 1 FROM transfer_records WHERE fromUser = ? AND state = ?", {from, int(Moved)}))
        return refuse(SourceMoved);
    if (source->loginDays < Parameter(world, *target, "transfer_account_login_days", 5)) return refuse(TooFewLoginDays);
    if (source->delUserExeDate > 0) return refuse(SourceDueForDeletion);
    const int interval = Parameter(world, *target, "transfer_account_interval", 5) * DaySeconds;
    if (sql.Run("SELECT 1 FROM transfer_records WHERE toUser = ? AND utrId != ? AND requestDate < ?"
                " AND requestDate >= ?",
                {request.toUser, utrId, request.requestDate, request.requestDate - interval}))
        return refuse(TooSoon);

    world.store.Save(Merged(*source, *target));
    sql.Run("UPDATE credentials SET user = ? WHERE user = ? AND channel != 0", {request.toUser, from});
    PlayerRows::MoveAll(sql, from, request.toUser);
    Close(world, utrId, Moved, 0);
    sql.Run("UPDATE transfer_records SET fromUser = ? WHERE utrId = ?", {from, utrId});
    AccountRemoval::Remove(world, from);
    return Moved;
}

} // namespace Zandrel::Service::TransferStore
