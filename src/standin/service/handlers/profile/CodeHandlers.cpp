#include "game/net/records/shop/CurrencyRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service {
namespace {

constexpr int LongestCode = 32;

/// One redeem code of service/codes.json: what it pays, how many players may take it, and until when.
struct RedeemCode {
    std::string code;
    std::string reward;
    int uses = 0;
    int expires = 0;
    FIELDS(RedeemCode, code, reward, uses, expires)
};

const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS redeemed_codes (code TEXT NOT NULL, user INTEGER NOT NULL, time INTEGER NOT NULL,"
    " PRIMARY KEY (code, user))",
});

/// A code's use outlives the player who took it, or removing an account would give the code one more player than it
/// allows: the row stays under the negated id, which no account has.
void KeepUsesOf(Database& sql, int userId) {
    sql.Run("UPDATE redeemed_codes SET user = -user WHERE user = ?", {userId});
}

/// The target's codes are the source's too; a code that both took stays taken twice.
void MoveCodes(Database& sql, int from, int to) {
    sql.Run("UPDATE OR IGNORE redeemed_codes SET user = ? WHERE user = ?", {to, from});
    KeepUsesOf(sql, from);
}

const bool s_codeRows = PlayerRows::Register({.name = "redeemed codes", .remove = KeepUsesOf, .move = MoveCodes});

List<RedeemCode> CodesOf(const World& world) {
    const std::string file = Files::Join(Files::FolderOf(world.downloadFolder), "service/codes.json");
    return Files::Exists(file) ? ReadRecord<List<RedeemCode>>(file) : List<RedeemCode>();
}

/// Trimmed and without case; only letters and digits, so that nothing else reaches the store.
std::string Canonical(const std::string& typed) {
    const std::string code = Strings::ToUpper(Strings::Trim(typed));
    if (code.empty() || code.size() > LongestCode)
        throw Refusal(Format("A code has 1 to {} letters and digits.", LongestCode));
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c))) throw Refusal("A code has only letters and digits.");
    return code;
}

ExchangeCodeResDef Redeem(Call& call, const ExchangeCodeReqDef& request) {
    const std::string code = Canonical(request.exchangeCode);
    const List<RedeemCode> codes = CodesOf(call.world);
    const int index = codes.FindIndex([&](const RedeemCode& entry) { return Strings::ToUpper(entry.code) == code; });
    if (index < 0) throw Refusal("This code is not known.");
    const RedeemCode& entry = codes[index];
    if (entry.expires > 0 && call.now >= entry.expires) throw Refusal("This code has expired.");
    Database& sql = call.world.store.Sql();
    if (sql.Run("SELECT 1 FROM redeemed_codes WHERE code = ? AND user = ?", {code, call.account.userId}))
        throw Refusal("This code is already used.");
    const std::optional<Database::Row> taken = sql.Run("SELECT COUNT(*) FROM redeemed_codes WHERE code = ?", {code});
    if (taken && Numbers::ParseInt(taken->front()).value_or(0) >= entry.uses) throw Refusal("This code is used up.");
    sql.Run("INSERT INTO redeemed_codes (code, user, time) VALUES (?, ?, ?)", {code, call.account.userId, call.now});
    call.changed = true;
    return {.awardStr = Wallet::Grant(call, entry.reward)};
}

const bool s_registeredCodeHandlers = Handler::Register({{HttpMsgId::EXCHANGE_CODE, Redeem}});

} // namespace
} // namespace Zandrel::Service
