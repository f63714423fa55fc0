#pragma once

#include "game/kernel/util/UtilTime.h"
#include "game/net/support/ScriptedService.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/support/GameTest.h"

namespace Zandrel {

/// A signed-in player facing a scripted service, in chapter 1 of a complete story with an unfinished Spanish edition.
class PlayerDataTest : public GameTest {
protected:
    static constexpr int Story = 12;
    static constexpr int English = 1201;
    static constexpr int Spanish = 1202;

    void SetUp() override;
    void BeforeStart() override;
    /// With `cached`, the service leaves the base records out.
    void SignIn(int userId = 100, bool cached = false);

    static Shared<DataOfficialBook> Book(int id = English) { return BookData().GetBookDataById(id); }
    static DataOfficialBookRead& Record() { return *Book()->GetReadRecord(); }
    static int Now() { return UtilTime::GetServerTime(); }
    /// Sends, and runs until the reply with that result code has been handled.
    void Exchange(int code, const std::function<void()>& send);

    ScriptedService m_service;
};

} // namespace Zandrel
