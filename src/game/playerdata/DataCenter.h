#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

enum class ELanguageType;
class DataCenterPhone;
class DataCenterUser;

/// The player model.
// TODO(playerdata): only what the kernel and the tables need.
class DataCenter : public SingletonObject<DataCenter> {
public:
    DataCenter();

    /// Keeps the version and its main number: "V3.1.2.0" gives 312.
    void SetSystemVersion(const std::string& version);

    Shared<DataCenterUser> m_dataCenterUser;
    std::string m_sSystemVersion;
    int m_intMainVersion = 0;
    /// The versions that the resource roots follow; empty until the init reply.
    std::string m_sResVersion;
    std::string m_sLobbyVersion;
    std::string m_sWardrobeVersion;
    /// The global name of the book that the reading scene opens.
    std::string m_openingBookName;

    static std::string GetLanguageCode(ELanguageType language);
    /// A language's ending for file names, "_fr", and its folder, "fr/". English, which Indonesian shares, has them
    /// only with `bENSuffix`; Chinese and Italian never.
    static std::string GetLanguage2LastName(ELanguageType languageId, bool bENSuffix);
    static std::string GetLanguageFolderName(ELanguageType languageId, bool bENSuffix);
    std::string GetUuid() const;

    Shared<DataCenterPhone> m_dataCenterPhone;
    bool m_bSendHeartBeat = false;
};

} // namespace Zandrel
