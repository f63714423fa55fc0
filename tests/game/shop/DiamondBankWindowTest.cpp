/*
 * Opens the bank's windows on prepared data and reads their nodes: whether the pig's two animators
 * play, and which count the payout shows. Each show and hide is settled before the test goes on,
 * so that the nodes are read after the change has gone through.
 */
#include <gtest/gtest.h>

#include "engine/canvas/text/Label.h"
#include "engine/motion/Animator.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/bank/UIDiamondBankRewardWindow.h"
#include "game/shop/bank/UIDiamondBankWindow.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class DiamondBankWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        LogicMgr::Get()->InitSystemActivityLogicDic();
        SetTable("diamond_bank",
                 {"id\tbankId\tlastBank\tdiamondCount\tpayId\taddDiamondCount", "1\t1\t0\t100\t621\t150"});
    }
};

// Only a full pig hops; one that fills no further, or is empty, stands still.
TEST_F(DiamondBankWindow, OnlyAFullBankPlaysThePigAndItsShadow) {
    const int now = UtilTime::GetServerTime();
    // The table's first capacity is 100 and the bank's time is now, so a charge of 100 is full
    // with its three days just begun; 40 and 0 are below it.
    for (const auto& [charge, playing] : {std::pair{100, true}, std::pair{40, false}, std::pair{0, false}}) {
        User().m_DataDiamondBank = MakeShared<DataDiamondBank>(
            DataDiamondBank{.m_iBankId = 1, .m_iCharge = charge, .m_iBankTime = now, .m_iBankUpDay = 3});
        const auto window = UI::Get()->GetWindow<UIDiamondBankWindow>();
        window->ShowWindow(EDiamondBankOpenType::Activity, EGiftSourceType::Banner);
        Settle();
        for (const char* anim : {"animPig", "animShadow"})
            EXPECT_EQ(window->GetNode()->FindDescendant(anim)->Get<Animator>()->IsPlaying(), playing)
                << anim << " at " << charge;
        // Hidden before the next round, so that each charge is read from a new opening.
        window->Hide();
        Settle();
    }
}

// The payout counts the bank's diamonds, also when tickets came with them.
TEST_F(DiamondBankWindow, ThePayoutCountsTheDiamondsWithOrWithoutTickets) {
    const auto payout = UI::Get()->GetWindow<UIDiamondBankRewardWindow>();
    // A bar splits the entries, each a type and an amount: of 1,150|2,3 the count takes 150,
    // neither the 3 nor the sum 153.
    for (const char* award : {"1,150", "1,150|2,3"}) {
        payout->ShowWindow(award, UtilTime::GetServerTime());
        Settle();
        EXPECT_EQ(payout->GetNode()->FindDescendant("txtCount")->Get<Label>()->Text(), "150") << award;
    }
}

} // namespace
} // namespace Zandrel
