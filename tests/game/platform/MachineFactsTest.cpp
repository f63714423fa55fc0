#include <gtest/gtest.h>

#include "game/kernel/device/Hardware.h"
#include "game/platform/NativeSender.h"
#include "game/resources/SpaceManager.h"
#include "game/support/GameTest.h"
#include "standin/host/Host.h"
#include "standin/host/Phone.h"

namespace Zandrel {
namespace {

class MachineFacts : public GameTest {
protected:
    void BeforeStart() override { StandIn::Host::Install(false); }
    void TearDown() override {
        GameTest::TearDown();
        HostBridge::Install(nullptr);
    }
};

// A test must not see this machine's disk or cores: a nearly full disk would warn of it over every window.
TEST_F(MachineFacts, AnUnattendedPhoneHasFiguresOfItsOwnUntilTheyAreSet) {
    StandIn::Phone& phone = StandIn::Host::Get().GetPhone();
    NativeSender::Get()->Init();
    EXPECT_EQ(NativeSender::Get()->GetFreeSpace(), 64000);
    EXPECT_TRUE(SpaceManager::CheckFreeSpace());
    EXPECT_EQ(Hardware::Current().processorCount, 8);
    EXPECT_EQ(Hardware::Current().memory, 16000);
    EXPECT_EQ(Hardware::Current().videoMemory, 8000);

    phone.SetFact("freeSpace", "150");
    phone.SetFact("processors", "4");
    EXPECT_EQ(NativeSender::Get()->GetFreeSpace(), 150);
    EXPECT_FALSE(SpaceManager::CheckFreeSpace());
    EXPECT_EQ(Hardware::Current().processorCount, 4);
}

} // namespace
} // namespace Zandrel
