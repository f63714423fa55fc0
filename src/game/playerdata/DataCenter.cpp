#include "game/playerdata/DataCenter.h"

#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

DataCenter::DataCenter()
    : m_dataCenterUser(MakeShared<DataCenterUser>()), m_dataCenterPhone(MakeShared<DataCenterPhone>()) {}

void DataCenter::SetSystemVersion(const std::string& version) {
    m_sSystemVersion = version;
    std::string digits = version.substr(0, version.rfind('.'));
    std::erase_if(digits, [](char character) { return character == 'V' || character == '.'; });
    m_intMainVersion = Numbers::ParseInt(digits).value_or(0);
}

std::string DataCenter::GetLanguage2LastName(ELanguageType languageId, bool bENSuffix) {
    using enum ELanguageType;
    static const Dict<ELanguageType, std::string> endings{
        {SP, "_sp"}, {FR, "_fr"}, {GE, "_de"}, {PO, "_po"}, {RU, "_ru"}};
    return endings.Get(languageId, bENSuffix && (languageId == EN || languageId == ID) ? "_en" : "");
}

std::string DataCenter::GetLanguageFolderName(ELanguageType languageId, bool bENSuffix) {
    const std::string ending = GetLanguage2LastName(languageId, bENSuffix);
    return ending.empty() ? ending : ending.substr(1) + "/";
}

std::string DataCenter::GetLanguageCode(ELanguageType language) {
    using enum ELanguageType;
    static const Dict<ELanguageType, std::string> codes{{SP, "spa"}, {FR, "fra"}, {GE, "deu"}, {PO, "por"},
                                                        {IT, "ita"}, {RU, "rus"}, {ID, "ind"}};
    return codes.Get(language, "eng");
}

std::string DataCenter::GetUuid() const {
    return m_dataCenterPhone->m_phoneInfoData.uuid;
}

} // namespace Zandrel
