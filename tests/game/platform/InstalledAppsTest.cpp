/*
 * Checks that the sender's package list is read from the host phone's "packages" fact, split at
 * commas, and is empty when the host's answer is not a list.
 */
#include <gtest/gtest.h>

#include "game/platform/NativeSender.h"
#include "game/support/GameTest.h"
#include "standin/host/Host.h"
#include "standin/host/Phone.h"

namespace Zandrel {
namespace {

class InstalledApps : public GameTest {
protected:
    void BeforeStart() override { StandIn::Host::Install(false); }
    void TearDown() override {
        GameTest::TearDown();
        HostBridge::Install(nullptr);
    }
};

TEST_F(InstalledApps, TheHostNamesTheAppsOfItsPhoneByTheirWholePackageNames) {
    StandIn::Host& host = StandIn::Host::Get();
    NativeSender& sender = *NativeSender::Get();
    sender.Init();
    EXPECT_TRUE(sender.GetInstalledPackages().empty());
    // The doubled comma leaves an empty entry between the two names; it must be dropped, so two
    // names come back and not three.
    host.GetPhone().SetFact("packages", "com.example.mail,,com.facebook.katana");
    EXPECT_EQ(sender.GetInstalledPackages(), (List<std::string>{"com.example.mail", "com.facebook.katana"}));
    host.BehaviourOf("getInstalledPackages").kind = StandIn::Behaviour::EKind::Text;
    host.BehaviourOf("getInstalledPackages").text = "not a list";
    EXPECT_TRUE(sender.GetInstalledPackages().empty());
}

} // namespace
} // namespace Zandrel
