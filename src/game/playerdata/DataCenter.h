#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

enum class ELanguageType;
class DataCenterActivity;
class DataCenterBook;
class DataCenterComment;
class DataCenterPhone;
class DataCenterProp;
class DataCenterUser;
class DataLocalRecord;

/// The player model: what the service has said about the player, and the saves on this device. Reply handlers write
/// it and every feature reads it. Include the header of the part that you use:
///
///     DataCenter::Get()->m_dataCenterUser->GetDiamond();      // or, for short, UserData().GetDiamond()
class DataCenter : public SingletonObject<DataCenter> {
public:
    DataCenter();

    /// For a login: starts again with an empty catalogue and no comments.
    void RenewForLogin();
    /// Keeps the version and its main number: "V3.1.2.0" gives 312.
    void SetSystemVersion(const std::string& version);

    /// "EN", "SP", ...
    static std::string GetLanguage(ELanguageType languageId);
    /// "ENG", "SPA", ..., for analytics.
    static std::string GetLanguageShortName(ELanguageType languageId);
    /// As the settings show it.
    static std::string GetLanguageName(ELanguageType languageId);
    /// The ending ("_sp") and the folder ("sp/") of a language's resources. English has them only with `bENSuffix`.
    static std::string GetLanguage2LastName(ELanguageType languageId, bool bENSuffix);
    static std::string GetLanguageFolderName(ELanguageType languageId, bool bENSuffix);
    /// "eng", "spa", ..., for the service.
    static std::string GetLanguageCode(ELanguageType language);

    // As the host reported them
    std::string GetUuid() const;
    std::string GetCountryCode() const;
    std::string GetLanguageCode() const;
    int GetVersionCode() const;

    /// Replaced at every login, as are the comments: do not keep either.
    Shared<DataCenterBook> m_dataCenterBook;
    Shared<DataCenterUser> m_dataCenterUser;
    Shared<DataCenterPhone> m_dataCenterPhone;
    Shared<DataCenterActivity> m_dataCenterActivity;
    Shared<DataCenterComment> m_dataCenterComment;
    Shared<DataCenterProp> m_dataCenterProp;
    Shared<DataLocalRecord> m_dataLocalRecord;

    bool m_bSendHeartBeat = false;
    bool m_bIsChangeLanguage = false;
    /// The global name of the book that the reading scene opens.
    std::string m_openingBookName;
    /// The versions that the resource roots follow; empty until the init reply.
    std::string m_sResVersion;
    std::string m_sLobbyVersion;
    std::string m_sWardrobeVersion;
    std::string m_sSystemVersion;
    int m_intMainVersion = 0;
    /// From leaving the reader until the lobby has no pop-up left to show.
    bool m_bIsFromStoryReturn = false;
    /// The service has acknowledged the device's current push token.
    bool m_haveSendFireBaseToken = false;

private:
    void OnPause(bool pause) override;
    void EnterBackground();
    void LeaveBackground();

    /// Real time at the last pause outside the login scene.
    double m_pauseTime = 0;
};

// The short ways to the parts of `DataCenter::Get()`.
DataCenterUser& UserData();
DataCenterBook& BookData();
DataCenterProp& PropData();
DataLocalRecord& LocalRecord();

} // namespace Zandrel
