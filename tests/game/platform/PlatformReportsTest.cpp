/*
 * Checks what the platform code sends out, and what it decides about sign-in answers, guest
 * accounts and returning to a chapter. PlatformReports puts a recording host behind the bridge: a
 * test calls the code, then takes what the host was given and compares it, and taking also empties
 * the record. ReportsToTheService lets messages go to the test's service and asks through Control
 * lines how many have arrived. Its delayed reports depend on time, so the order of the calls and
 * the seconds run between them are part of what is tested.
 */
#include <regex>

#include "engine/io/KeyValueStore.h"
#include "engine/scene/Shell.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/FootPrint.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/NativeSender.h"
#include "game/platform/NotificationManager.h"
#include "game/platform/ThirdSDK.h"
#include "game/platform/account/StoredAccounts.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/ServiceTest.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

/// Keeps what would go to the attribution and analytics services, and answers nothing.
class RecordingHost : public IHost {
public:
    // A call is kept as one line of JSON, so that a test can compare the method and its arguments,
    // with their types and order, as a single string. Only getInstalledPackages gets an answer
    // that a test can set; other methods get an empty Json.
    Json Call(const std::string& method, const Arguments& arguments) override {
        Json passed = Json::Array();
        for (const Json& argument : arguments) passed.Add(argument);
        calls.push_back(Json::Object({{"method", method}, {"arguments", passed}}).Dump());
        return method == "getInstalledPackages" ? installed : Json();
    }
    Json CallStatic(const std::string&, const std::string&, const Arguments&) override { return {}; }
    // The task runs at once, inside the call, so a test need not run frames to see its effect.
    void runOnUiThread(Action<> task) override { task(); }
    // The failure is reported before the call returns, and the success action is dropped, so
    // nothing is left waiting.
    void SignInWithApple(int, Action<const AppleCredential&>, Action<const std::string&> onError) override {
        onError("none here");
    }
    // Events for services other than attribution are let go.
    void Deliver(const std::string& service, const Json& event) override {
        if (service == "attribution") attributions.push_back(event);
    }

    List<Json> attributions;
    List<std::string> calls;
    Json installed;
};

class PlatformReports : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Installed after the base set-up, so what the game sends through the bridge while it
        // starts is not in the record.
        HostBridge::Install(&m_host);
        DataCenter::Get()->m_dataCenterPhone->m_phoneInfoData.uuid = "device-7";
        User().m_iUserID = 4242;
    }
    /// The events sent since the last call, by name, with their values.
    List<std::pair<std::string, Json>> TakeAttributions() {
        // The exchange leaves an empty list behind, so an event is returned by one call and not
        // seen by the next.
        List<std::pair<std::string, Json>> events;
        for (const Json& event : std::exchange(m_host.attributions, {}))
            events.emplace_back(event["event"].AsString(), event["values"]);
        return events;
    }

    void TearDown() override {
        // The bridge was given a pointer to a member of this fixture, so it must let go of it
        // before the fixture is destroyed.
        HostBridge::Install(nullptr);
        GameTest::TearDown();
    }

    RecordingHost m_host;
};

TEST_F(PlatformReports, AttributionEventsTakeTheirNamesAndValuesFromTheirKind) {
    ThirdSDK& sdk = *ThirdSDK::Get();
    sdk.AFSendEvent("game_recharge", {"gem_pack", "499", "A handful of gems"});
    sdk.AFSendEvent("af_lowerpurchase", {"gem_pack", "1999", "A pile of gems"});
    // The prefix af_enter_book_ takes 14 characters, which leaves 31 of the 45 for the name of the
    // book.
    sdk.AFSendEvent("af_enter_book", {"a_very_long_global_name_of_a_book_that_goes_on"});
    sdk.AFSendEvent("click_game");
    sdk.AFSendEvent("af_share", {"4242"});
    const auto events = TakeAttributions();
    ASSERT_EQ(events.Count(), 5);

    const auto& [recharge, values] = events[0];
    EXPECT_EQ(recharge, "game_recharge");
    EXPECT_EQ(values["mac"].AsString(), "device-7");
    EXPECT_EQ(values["user_id"].AsString(), "4242");
    // The price is given in cents, 499, and reported in dollars, 4.99.
    EXPECT_EQ(values["af_revenue"].AsString(), "4.99");
    EXPECT_EQ(values["amount"].AsString(), "342E3939");
    EXPECT_EQ(values["currency"].AsString(), "USD");
    EXPECT_EQ(values["description"].AsString(), "A handful of gems");

    // For this kind the price becomes part of the event's name, and its amount stays in cents,
    // 1999, as it was passed.
    EXPECT_EQ(events[1].first, "af_lowerpurchase_1999");
    EXPECT_EQ(events[1].second["amount"].AsString(), "1999");
    // Names are cut to 45 characters.
    EXPECT_EQ(events[2].first, "af_enter_book_a_very_long_global_name_of_a_bo");
    EXPECT_EQ(events[3].first, "click_game");
    EXPECT_EQ(events[3].second.Count(), 1);
    EXPECT_EQ(events[4].second["platform"].AsString(), "Facebook");
    EXPECT_EQ(events[4].second["af_description"].AsString(), "Good game");

    // Zeros at the end are dropped, and so is the point when nothing follows it: 450 cents give
    // 4.5, 500 give 5, and 1 gives 0.01.
    for (const auto& [cents, dollars] : {std::pair{"450", "4.5"}, {"500", "5"}, {"1", "0.01"}}) {
        sdk.AFSendEvent("game_recharge", {"gem_pack", cents, ""});
        EXPECT_EQ(TakeAttributions().at(0).second["af_revenue"].AsString(), dollars) << cents;
    }

    // A purchase without its values is lost, and says so.
    sdk.AFSendEvent("game_recharge", {"gem_pack"});
    // One value was passed where the purchases above have three. Nothing goes out, and the error
    // names the event so that the loss can be traced.
    EXPECT_TRUE(TakeAttributions().empty());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("game_recharge")));
}

TEST_F(PlatformReports, OnlyTheLastSignInRequestHearsTheAnswerAndOnlyOnce) {
    List<std::string> heard;
    ThirdSDK& sdk = *ThirdSDK::Get();
    // Both requests are made before an answer comes. The second takes the place of the first,
    // whose action is then never called.
    sdk.FBLogin({this, [&](int, const std::string&, const std::string&) { heard.push_back("first"); }});
    sdk.FBLogin({this, [&](int result, const std::string& id, const std::string&) {
                     heard.push_back(Concat("second ", result, ' ', id));
                 }});
    sdk.OnLogin(0, "fb-id", "fb-key");
    // The first answer has used up the waiting request, so this one finds nobody to tell.
    sdk.OnLogin(1, "", "");
    EXPECT_EQ(heard, List<std::string>{"second 0 fb-id"});
}

TEST_F(PlatformReports, ANotificationGoesToTheHostOnlyWithATitleAndAText) {
    if (!NativeReceiver::Get()) Node::Create("NativeReceiver")->Add<NativeReceiver>();
    NativeSender::Get()->Init();
    NotificationManager& notifications = NotificationManager::Instance();
    // Takes the whole record and keeps the calls with a string that begins with "notification";
    // the quote in the search text ties the match to the beginning. The other calls are thrown
    // away with it.
    const auto notificationCalls = [&] {
        return std::exchange(m_host.calls, {}).Filter([](const std::string& call) {
            return Strings::Contains(call, "\"notification");
        });
    };
    // Drops what Init may have sent, so that the next look holds the calls of Register alone.
    notificationCalls();
    // The host is given whole seconds from now, with the fraction dropped. The extra 0.9 lets up
    // to that much time pass before Register reads the clock, and the delay is still 60.
    const double inAMinute = Time::UnixMilliseconds() / 1000.0 + 60.9;
    notifications.Register(LocalNotificationType::DiamondCard, "Your card", "Diamonds wait", inAMinute, true, "book=7");
    EXPECT_THAT(notificationCalls(),
                testing::ElementsAre(R"({"method":"notificationRegister","arguments":[100000000,"Zandrel Vask",)"
                                     R"("Your card","Diamonds wait",60,true,"book=7"]})"));

    notifications.Register(5, "", "Diamonds wait", inAMinute, false, "");
    notifications.Register(5, "Your card", "", inAMinute, false, "");
    // This kind has neither title nor text, and like the two before it must not reach the host.
    notifications.Register(LocalNotificationType::Callback, "", "", inAMinute, false, "");
    EXPECT_TRUE(notificationCalls().empty());
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({"NotificationManager.type = 5 title is null",
                                                     "NotificationManager.type = 5 content is null"}));

    for (const auto& [enabled, flag] : {std::pair{1, "true"}, {0, "false"}}) {
        User().m_iEnableAndroidLocalPush = enabled;
        notifications.ClearAll();
        // ElementsAre also checks the order: the host is told the current setting first and clears
        // its notifications second, and both calls carry the same flag.
        EXPECT_THAT(notificationCalls(),
                    testing::ElementsAre(Concat(R"({"method":"notificationInit","arguments":[)", flag, "]}"),
                                         Concat(R"({"method":"notificationUnregisterAll","arguments":[)", flag, "]}")));
    }
    notifications.Unregister(LocalNotificationType::TicketRecover);
    EXPECT_THAT(notificationCalls(), testing::ElementsAre(R"({"method":"notificationUnregister","arguments":[3]})"));
}

TEST_F(PlatformReports, TheFacebookAppOpensOnlyWhenItsExactPackageIsInstalled) {
    NativeSender::Get()->Init();
    SetWorldParam("facebook_app_link", "fb://page/7");
    SetWorldParam("facebook_page", "social.example/page");
    Object owner;
    std::string opened;
    Shell::OnOpenAddress().Add(&owner, [&](const std::string& address) { opened = address; });
    // The page opens in the browser when the host gives no list, and also for
    // com.facebook.katana.lite, which merely begins with the wanted name. In the last case the
    // number 7 is passed over and the exact name behind it is still found.
    const struct {
        Json installed;
        const char* opened;
    } cases[] = {
        {Json(), "https://social.example/page"},
        {Json::Array({"com.facebook.katana.lite", "org.example.reader"}), "https://social.example/page"},
        {Json::Array({7, "com.facebook.katana"}), "fb://page/7"},
    };
    for (const auto& [installed, address] : cases) {
        m_host.installed = installed;
        UtilUI::JumpToFacebook();
        EXPECT_EQ(opened, address) << installed.Dump();
    }
}

TEST_F(PlatformReports, ANewGuestIsMadeOfTheClockAndChanceAndKeptOnlyOnceTheServiceHasIt) {
    const AccountPair first = StoredAccounts::Guest();
    const AccountPair second = StoredAccounts::Guest();
    // A letter, 13 digits and 8 more make 22 characters. The groups catch the 13 digits, so that
    // they can be compared between the name and the password.
    const std::regex name("g(\\d{13})\\d{8}"), password("p(\\d{13})\\d{8}");
    std::smatch nameParts, passwordParts;
    ASSERT_TRUE(std::regex_match(first.id, nameParts, name)) << first.id.size();
    ASSERT_TRUE(std::regex_match(first.key, passwordParts, password));
    EXPECT_EQ(nameParts[1], passwordParts[1]);
    // Position 14 is past the letter and the 13 shared digits, so this compares the last 8 digits,
    // which must differ or the name would give the password away.
    EXPECT_NE(first.id.substr(14), first.key.substr(14));
    EXPECT_NE(first.key, second.key);
    // Being asked for a guest, even twice, has saved nothing; that is left to Store.
    EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::GuestUserName, false), "");

    StoredAccounts::Store(ELoginType::Guest, first);
    EXPECT_EQ(StoredAccounts::Guest().key, first.key);
    // A way of signing in without a pair of its own has none to give.
    EXPECT_FALSE(StoredAccounts::Load(ELoginType::Wxmini).IsComplete());
    StoredAccounts::ForgetGuest();
    // With the stored pair forgotten, asking makes a new one again instead of returning the old.
    EXPECT_NE(StoredAccounts::Guest().key, first.key);
}

TEST_F(PlatformReports, AChapterIsReturnedToThreeTimesInARowAndNotAfterAWeekAway) {
    LoginLogic& login = *LoginLogic::Get();
    User().m_iCurBookId = 1001;
    User().m_iCurChapterId = 2;
    User().m_iLastLoginTime = UtilTime::GetServerTime();
    // Asking counts as a return by itself, so three calls use up the three turns and the fourth is
    // refused.
    EXPECT_TRUE(login.CanIntoBook());
    EXPECT_TRUE(login.CanIntoBook());
    EXPECT_TRUE(login.CanIntoBook());
    EXPECT_FALSE(login.CanIntoBook());
    // Another chapter counts from the beginning.
    User().m_iCurChapterId = 3;
    EXPECT_TRUE(login.CanIntoBook());

    // An entry that never reached reading is not tried again.
    ISavedPrefs::SetBool(ISavedPrefs::lastAutoIntoBookSuccess, false, true);
    // This chapter has been returned to just once, so the refusal comes from the flag and not from
    // the count.
    EXPECT_FALSE(login.CanIntoBook());
    ISavedPrefs::SetBool(ISavedPrefs::lastAutoIntoBookSuccess, true, true);

    User().m_iLastLoginTime = UtilTime::GetServerTime() - 8 * UtilTime::DAY_SECOND;
    EXPECT_FALSE(login.CanIntoBook());
    User().m_iLastLoginTime = UtilTime::GetServerTime() - 7 * UtilTime::DAY_SECOND;
    // Exactly seven days is still allowed. The two refusals since this chapter's first return must
    // not have used up turns, or this would be the fourth.
    EXPECT_TRUE(login.CanIntoBook());
}

/// Reports that go to the service, as it receives them.
class ReportsToTheService : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        DataCenter::Get()->SetSystemVersion("V3.1.2.0");
    }
};

TEST_F(ReportsToTheService, ABurstOfStepsGoesOutOnceAsItsHighestAndANewVersionStartsAgain) {
    FootPrint& funnel = *FootPrint::Get();
    funnel.Init();
    RunSeconds(1);
    Control("expect sent 177 recordId=1 count 1");
    // These steps and the two after them are reported before any time runs, so they fall into one
    // delay. Step 20 replaces 16, and the lower step at the end does not replace 20.
    for (int step = 10; step <= 16; ++step) funnel.ReportFootPrintDelay(step);
    funnel.ReportFootPrintDelay(EFootPrint::step_20);
    funnel.ReportFootPrintDelay(EFootPrint::step_10);
    RunSeconds(1);
    Control("expect sent 177 recordId=20 count 1");
    Control("expect no sent 177 recordId=16");

    // The same version goes on from its highest step; another begins at the start.
    funnel.Init();
    RunSeconds(1);
    // The count covers the whole test, so 1 means that the second Init sent no new first step.
    Control("expect sent 177 recordId=1 count 1");
    DataCenter::Get()->SetSystemVersion("V3.1.3.0");
    funnel.Init();
    RunSeconds(1);
    Control("expect sent 177 recordId=1 count 2");
    EXPECT_EQ(KeyValueStore::Main().GetString("app_ver"), "V3.1.3.0");
}

TEST_F(ReportsToTheService, AChapterStretchReportsItsHighestNodeFiveSecondsAfterTheLastRise) {
    FootPrint& funnel = *FootPrint::Get();
    // No stretch has been opened yet, so this node leads to no report.
    funnel.ReportChapterFootPrintDelay(104);
    funnel.InitReportChapterFootPrint(1001, 2, 40, 100);
    funnel.ReportChapterFootPrintDelay(105);
    RunSeconds(4);
    // 103 is below the 105 already waiting, so it is refused with a line in the log and does not
    // start the delay again.
    funnel.ReportChapterFootPrintDelay(103);
    // This rise at 4 seconds moves the report from second 5 to second 9. After 4.5 more seconds it
    // is 8.5 and nothing has been sent; one second later it has.
    funnel.ReportChapterFootPrintDelay(107);
    RunSeconds(4.5f);
    Control("expect no sent 178");
    RunSeconds(1);
    Control("expect sent 178 bookId=1001 chapterId=2 stepId=107 count 1");
    EXPECT_TRUE(
        Logged().Any([](const LogEntry& entry) { return Strings::Contains(entry.text, "章节节点103已上报过"); }));

    // A save closes the stretch, and a new one counts from nothing.
    funnel.EndReportChapterFootPrint();
    funnel.ReportChapterFootPrintDelay(120);
    funnel.InitReportChapterFootPrint(1001, 3, 0, 1);
    // 2 is far below the 107 of the last stretch and is still reported, because the highest node
    // is forgotten when a stretch ends.
    funnel.ReportChapterFootPrintDelay(2);
    RunSeconds(6);
    Control("expect sent 178 chapterId=3 stepId=2 count 1");
    Control("expect no sent 178 stepId=120");
}

TEST_F(ReportsToTheService, APushTokenIsReportedOnceForEachNewValueOnceSomeoneHasSignedIn) {
    const Ref<NativeReceiver> receiver =
        NativeReceiver::Get() ? NativeReceiver::Get() : Node::Create("NativeReceiver")->Add<NativeReceiver>();
    receiver->Receive("UpdateFireBaseToken", "token-before-login");
    RunSeconds(1);
    Control("expect no sent 12");

    LoginLogic::Get()->StartLogin();
    ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() == ELoginProcess::GetUserInfo; }));
    // Signing in does not make an old value new: the same token as before is still not sent.
    receiver->Receive("UpdateFireBaseToken", "token-before-login");
    RunSeconds(1);
    Control("expect no sent 12");
    receiver->Receive("UpdateFireBaseToken", "token-after-login");
    Control("expect sent 12 reply.code=0 count 1");
    // Wait until the report is noted as sent, so that the repeat below is held back by that and
    // not by a request still on its way.
    ASSERT_TRUE(RunUntil([] { return DataCenter::Get()->m_haveSendFireBaseToken; }));
    receiver->Receive("UpdateFireBaseToken", "token-after-login");
    RunSeconds(1);
    Control("expect sent 12 count 1");
}

} // namespace
} // namespace Zandrel
