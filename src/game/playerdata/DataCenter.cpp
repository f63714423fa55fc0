#include "game/playerdata/DataCenter.h"

#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

DataCenter::DataCenter() : m_dataCenterUser(MakeShared<DataCenterUser>()) {}

void DataCenter::SetSystemVersion(const std::string& version) {
    m_sSystemVersion = version;
    std::string digits = version.substr(0, version.rfind('.'));
    std::erase_if(digits, [](char character) { return character == 'V' || character == '.'; });
    m_intMainVersion = Numbers::ParseInt(digits).value_or(0);
}

} // namespace Zandrel
