/*
 * Gives the request builders one place that fixes the lock flag of HttpMsgReq::HttpSendMsg, and
 * short ways to read client data from the DataCenter singleton.
 */
#include "game/net/requests/Sending.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel::Sending {

SentRequest SendLocked(int msgType, RequestRecord record, std::any extra) {
    return HttpMsgReq::HttpSendMsg(msgType, std::move(record), true, std::move(extra));
}

SentRequest SendUnlocked(int msgType, RequestRecord record, std::any extra) {
    return HttpMsgReq::HttpSendMsg(msgType, std::move(record), false, std::move(extra));
}

// DataCenter and its user part must exist before the first call, since the result is a reference.
DataCenterUser& User() {
    return *DataCenter::Get()->m_dataCenterUser;
}

const DataPhone& Phone() {
    return DataCenter::Get()->m_dataCenterPhone->m_phoneInfoData;
}

const std::string& ClientVersion() {
    return DataCenter::Get()->m_sSystemVersion;
}

Dict<std::string, std::string> WholeCacheIndex() {
    return User().GetCacheIndex();
}

// An empty text gives nullopt, while "a" gives an optional holding "a".
std::optional<std::string> NullIfEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace Zandrel::Sending
