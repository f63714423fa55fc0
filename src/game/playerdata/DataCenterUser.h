#pragma once

#include "game/kernel/ValueDelegate.h"
#include "game/playerdata/ELanguageType.h"

namespace Zandrel {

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
};

} // namespace Zandrel
