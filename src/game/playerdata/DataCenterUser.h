#pragma once

#include "game/kernel/ValueDelegate.h"
#include "game/playerdata/ELanguageType.h"

namespace Zandrel {

struct DataDiamondBank;
struct UserGuild;

/// What the client knows of the signed-in player.
// TODO(playerdata): only the fields that the kernel and the tables read.
class DataCenterUser : public Object {
public:
    /// 0 before the login.
    int m_iUserID = 0;
    int m_iIsTester = 0;
    /// The segment that the player's offers and rules are picked by.
    std::string m_RegCountry;
    std::string m_UserLayer;
    /// Whole hours east of UTC.
    int m_TimeZoneOffset = 0;
    ValueDelegate<ELanguageType> m_curLanguage;
    int m_iCurBookId = 0;
    int m_iCurChapterId = 0;

    std::string m_sUserToken;
    std::string m_sNickName;
    std::string m_sFireBaseToken;
    int m_iLoginType = 0; ///< an `ELoginType`
    int m_iAgentId = 100001;
    int m_idiscountModel = 0;
    int m_iRegDate = 0;
    int m_iInfullRewardIndex = 0;
    int m_iLimitGiftId = 0;      ///< 0 for none
    int m_iLimitGiftEndTime = 0; ///< 0 for no end
    /// How often each pay id was bought.
    Dict<std::string, int> m_dicInfullJson;
    Shared<UserGuild> m_userGuild;
    Shared<DataDiamondBank> m_DataDiamondBank;
    // Where the install came from
    std::string m_sMediaSource;
    std::string m_sCampaign;
    std::string m_sAFId;
    std::string m_sAFStatus;
    int m_iDeepLinkType = 0;

    /// The `bookKey` of each cached book, by book id.
    Dict<std::string, std::string> GetCacheIndex();
    void AddCacheIndexByBookId(Dict<std::string, std::string>& tempBookCacheIndex, const List<int>& bookIds);
    void AddCacheIndexByBigBookId(Dict<std::string, std::string>& tempBookCacheIndex, const List<int>& bigBookIds);
    int GetPayIdBuyCount(const List<int>& payId) const;
    bool IsValidLimitGiftTime() const;
    /// The day of registration is day 1.
    int GetLifeDay() const;
    /// Counts a failed request, and tells whether there have been so many that the game should reload.
    bool NeedRequestErrorReload();
    /// Signs out in memory, and stops the heart beat and the push channel.
    void ClearData();

private:
    int m_requestErrorCount = 0;
    int m_requestErrorFirstTime = 0;
};

} // namespace Zandrel
