#include "game/playerdata/DataCenterUser.h"

#include "game/config/WorldParam.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/net/push/SocketClient.h"

namespace Zandrel {

int DataCenterUser::GetPayIdBuyCount(const List<int>& payId) const {
    int count = 0;
    for (int id : payId) count += m_dicInfullJson.Get(Concat(id));
    return count;
}

bool DataCenterUser::IsValidLimitGiftTime() const {
    return m_iLimitGiftId != 0 && (m_iLimitGiftEndTime == 0 || UtilTime::GetServerTime() < m_iLimitGiftEndTime);
}

int DataCenterUser::GetLifeDay() const {
    return UtilTime::GetAbsDaysDifference(m_iRegDate, UtilTime::GetServerTime()) + 1;
}

// TODO(playerdata): the cache index; until then no book counts as cached.
Dict<std::string, std::string> DataCenterUser::GetCacheIndex() {
    return {};
}

void DataCenterUser::AddCacheIndexByBookId(Dict<std::string, std::string>& tempBookCacheIndex,
                                           const List<int>& bookIds) {}

void DataCenterUser::AddCacheIndexByBigBookId(Dict<std::string, std::string>& tempBookCacheIndex,
                                              const List<int>& bigBookIds) {}

bool DataCenterUser::NeedRequestErrorReload() {
    if (m_iUserID == 0) return false;
    const int64_t window = int64_t{WorldParam("REQUEST_ERROR_TIME", 5)} * 60;
    const int now = UtilTime::GetServerTime();
    if (window < int64_t{now} - m_requestErrorFirstTime) {
        m_requestErrorCount = 0;
        m_requestErrorFirstTime = now;
    }
    return ++m_requestErrorCount >= WorldParam("REQUEST_ERROR_COUNT", 5);
}

// TODO(playerdata): the read-link log, the lobby marks and the cache indexes.
void DataCenterUser::ClearData() {
    m_iUserID = m_iIsTester = m_requestErrorCount = m_requestErrorFirstTime = 0;
    m_sUserToken.clear();
    if (const auto hub = SimpleMsgDispatchCenter::Get()) hub->StopHeartBeat();
    if (const auto push = SocketClient::Get()) push->Quit("ClearData");
}

} // namespace Zandrel
