/*
 * Turns messages into the service's wire form and back. Outgoing JSON gets its head from FillHead,
 * then Encode and RequestForm pack it; a reply goes through Decrypt and then Decompress, which
 * undo Encode in reverse order. Nothing is kept between calls.
 */
#include "game/net/transport/MessageBody.h"

#include "game/kernel/util/UtilAesEncrypt.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/MessageHeads.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel::MessageBody {

// Both the data centre and its user part are dereferenced without a check, so they must exist
// before a request is built.
void FillHead(ReqHeadDef& head, int msgType) {
    const auto center = DataCenter::Get();
    const DataCenterUser& user = *center->m_dataCenterUser;
    head.userId = user.m_iUserID;
    head.token = user.m_sUserToken;
    head.msgType = msgType;
    head.timestamp = UtilTime::GetServerMSTime();
    head.language = static_cast<int>(user.m_curLanguage.value());
    head.uuid2 = center->GetUuid();
}

std::string Encode(std::string_view json) {
    // Compression comes first because encrypted bytes hardly compress.
    return UtilAesEncrypt::AesEncrypt(UtilString::GZipCompress(json));
}

std::string RequestForm(std::string_view json, int times, int64_t serverMilliseconds) {
    // The service expects only the plus sign to be escaped.
    return Concat("v=", Strings::Replace(Encode(json), "+", "%2b"), "&times=", times, "&ts=", serverMilliseconds);
}

std::optional<std::string> Decrypt(std::string_view body) {
    // The explicit length 5 keeps the final NUL in the set; taken from the literal alone, the view
    // would stop before it.
    constexpr std::string_view padding{" \t\r\n\0", 5};
    std::string text = UtilAesEncrypt::AesDecrypt(Strings::Trim(body, padding));
    // An empty plain text counts as a failure too.
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<std::string> Decompress(std::string_view decrypted) {
    try {
        // Damaged gzip data throws an Error, which becomes an empty result here so that callers
        // need no handler.
        return UtilString::GZipUncompress(decrypted);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace Zandrel::MessageBody
