#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/ads/AdRules.h"
#include "standin/service/handlers/social/TypedText.h"
#include "standin/service/handlers/social/transfer/TransferStore.h"

namespace Zandrel::Service {
namespace {

using TransferStore::EState;

constexpr int LongestNote = 300;
constexpr int MostPhotos = 3;
const List<std::string> Methods = {"FACEBOOK", "GOOGLE", "APPLE"};

/// As the client's description field counts: three for a unit past 127 and for "?", one for any other.
int StrLength(std::string_view text) {
    int length = 0;
    for (const char16_t unit : Strings::ToUtf16(text)) length += unit > 127 || unit == u'?' ? 3 : 1;
    return length;
}

bool InOpenRecord(Database& sql, int userId) {
    return bool(sql.Run("SELECT 1 FROM transfer_records WHERE state = ? AND (toUser = ? OR fromUser = ?)",
                        {int(EState::Open), userId, userId}));
}

/// The account that would be moved, if it can be now.
Account MovableSource(Call& call, int fromUserId) {
    std::optional<Account> source = fromUserId > 0 ? call.world.store.FindAccount(fromUserId) : std::nullopt;
    if (!source) throw Refusal("There is no account with this id.", HttpResultCode::TRANSFER_ACCOUNT_NOT_FOUND);
    Database& sql = call.world.store.Sql();
    const bool moved = bool(
        sql.Run("SELECT 1 FROM transfer_records WHERE fromUser = ? AND state = ?", {fromUserId, int(EState::Moved)}));
    if (fromUserId == call.account.userId || source->delUserExeDate > 0 || moved || InOpenRecord(sql, fromUserId))
        throw Refusal("This account cannot be moved now.", HttpResultCode::TRANSFER_ACCOUNT_NOT_MATCAH);
    return std::move(*source);
}

TransferAccountCheckRes CheckAccount(Call& call, const TransferAccountCheckReq& request) {
    return {.userName = MovableSource(call, request.fromUserId).nickName};
}

TransferAccountRecordRes TellRecords(Call& call, const TransferAccountRecordReq&) {
    return {.recordList = TransferStore::RecordsOf(call.world.store.Sql(), call.account.userId)};
}

/// A JPEG or a PNG, by its first bytes.
bool IsPicture(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with("\x89PNG\r\n\x1A\n");
}

TransferAccountApplyRes Apply(Call& call, const TransferAccountApplyReq& request) {
    Database& sql = call.world.store.Sql();
    if (InOpenRecord(sql, call.account.userId)) throw Refusal("You have a transfer in progress already.");
    const bool byId = request.fromId != 0, byMethod = !request.method.empty();
    if (byId == byMethod) throw Refusal("Name the account by its id or by its sign-in method.");
    if (byId) MovableSource(call, request.fromId);
    if (byMethod && !Methods.Contains(request.method)) throw Refusal("This sign-in method is not known.");
    const int length = StrLength(request.evidenceContent);
    if (length == 0 || length > LongestNote)
        throw Refusal(Format("Describe the account in 1 to {} characters.", LongestNote));
    // Kept as typed, but it must say something and hold nothing that cannot be shown.
    TypedText::Checked(request.evidenceContent, LongestNote);
    if (request.evidenceImage.Count() > MostPhotos) throw Refusal(Format("Add at most {} photos.", MostPhotos));
    if (request.evidenceImage.empty() && !call.account.tester) throw Refusal("Add a photo that shows the account.");
    List<std::string> photos;
    for (const std::string& text : request.evidenceImage) {
        std::string bytes;
        try {
            bytes = Base64::Decode(text);
        } catch (const std::exception&) {
        }
        if (!IsPicture(bytes)) throw Refusal("A photo is not a picture.");
        photos.push_back(std::move(bytes));
    }
    Wallet::SpendDiamonds(call, AdRules::WorldParam(call, "transfer_account_cost", 20));
    const auto id = sql.Run(
        "INSERT INTO transfer_records (toUser, fromUser, method, note, requestDate) VALUES (?, ?, ?, ?, ?)"
        " RETURNING utrId",
        {call.account.userId, request.fromId, request.method, request.evidenceContent, call.now});
    const int utrId = Numbers::ParseInt(id->front()).value_or(0);
    for (int i = 0; i < photos.Count(); ++i)
        sql.Run("INSERT INTO transfer_photos (utrId, position, digest, bytes) VALUES (?, ?, ?, ?)",
                {utrId, i, Hex::Lower(Crypto::Sha256(photos[i])), photos[i]});
    call.changed = true;
    return {.utrId = utrId};
}

/// Only the player's own open request; what it cost is not given back.
TransferAccountDeleteRes Withdraw(Call& call, const TransferAccountDeleteReq& request) {
    Database& sql = call.world.store.Sql();
    if (!sql.Run("SELECT 1 FROM transfer_records WHERE utrId = ? AND toUser = ? AND state = ?",
                 {request.utrId, call.account.userId, int(EState::Open)}))
        throw Refusal("There is no open transfer of yours to withdraw.");
    sql.Run("UPDATE transfer_records SET state = ?, processDate = ? WHERE utrId = ?",
            {int(EState::Withdrawn), call.now, request.utrId});
    call.changed = true;
    return {};
}

const bool s_registeredTransferHandlers = Handler::Register({
    {HttpMsgId::TRANSFER_ACCOUNT_CHECK, CheckAccount},
    {HttpMsgId::TRANSFER_ACCOUNT_RECORD, TellRecords},
    {HttpMsgId::TRANSFER_ACCOUNT_APPLY, Apply},
    {HttpMsgId::TRANSFER_ACCOUNT_DELETE, Withdraw},
});

} // namespace
} // namespace Zandrel::Service
