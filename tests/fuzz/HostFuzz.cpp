// The texts that the host hands the game through its bridge: sign-in results, device facts, links, answers to
// prompts, the store's products, purchases and receipts. None of them may make a callback throw.

#include "fuzz/Fuzz.h"
#include "game/config/Config.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LevelStartor.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/playerdata/DataCenter.h"
#include "game/shop/bridge/PurchaseAndroidClient.h"
#include "game/support/PackedTables.h"
#include "support/UnansweredHost.h"

namespace Zandrel {
namespace {

constexpr float FrameSeconds = 1.f / 60;
constexpr int FramesAfterAnAnswer = 3;

/// The game once for the whole run, with its tables, as far as the bridge's receivers need it.
void StartOnce() {
    static const bool started = [] {
        Time::SetStepped(true);
        OfferPackedTables();
        AddressTheUnansweredHost();
        LevelStartor::SetupGlobal();
        DataCenter::Get()->SetSystemVersion(DataGameParam::BUNDLE_VERSION_NUMBER);
        Config::Get()->LoadResourcesConfig();
        Config::Get()->Load();
        // The store's answers: products, owned purchases, results and receipts.
        if (!PurchaseAndroidClient::Get()) Node::Create("PurchaseAndroidClient")->Add<PurchaseAndroidClient>();
        return true;
    }();
    (void)started;
}

} // namespace

/// The first line names the receiver and its method, apart by a space; the rest is the host's text.
FUZZ_TARGET(HostText, "NativeReceiver GoogleLoginResult\n0#1093#secret-key", "NativeReceiver FacebookLoginResult\n1#",
            "NativeReceiver DeviceInfo\n{\"uuid\":\"a-b\",\"languageCode\":\"fr\",\"cdnIP\":\"1.2.3.4\",\"notch\":7}",
            "NativeReceiver SetDeepLink\nBookId=7&type=1&OldBack=1", "NativeReceiver PushDeepLink\nbookInfo&7",
            "NativeReceiver OnLocalNotificationAction\nbook=7", "NativeReceiver UploadPhoto\ntrue_###_x",
            "NativeReceiver UploadPhoto_iOS\n/Shots/face.jpg", "NativeReceiver NotificationsPermissionResponse\n0",
            "NativeReceiver AppTrackPermissionResponse\n3", "NativeReceiver CheckStorageManagerBack\n1",
            "NativeReceiver UpdateFireBaseToken\nf00d", "NativeReceiver LogInfo\n{0}%s",
            "NativeShareController FacebookShareResult\n0", "NativeShareController SystemShareReturn\n3",
            "IOSReceiver handleMsg\n{\"type\":1}",
            "PurchaseAndroidClient OnProductDetailsReceive\nzandrel.gems_60#$0.99#USD#990000\nbroken",
            "PurchaseAndroidClient OnQueryPurchasedFinished\nzandrel.gems_60|pkg|payload|GPA.1|1|token|c2ln|17|{}|x",
            "PurchaseAndroidClient GoogleBillingResult\nzandrel.gems_60_###_GPA.1_###_eyJ9_###_c2ln_###_renewal_###_x",
            "PurchaseAndroidClient GoogleBillingResult\nnot-a-product", "PurchaseAndroidClient GoogleBillingFailed\n7",
            "PurchaseAndroidClient RecheckSubsResult\n", "PurchaseAndroidClient OnRestoreTransaction\n{\"a\":",
            "PurchaseAndroidClient OnConsumeFinishedCallBack\nzandrel.gems_60") {
    StartOnce();
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string_view head = input.substr(0, lineEnd);
    const std::size_t space = std::min(head.find(' '), head.size());
    const std::string object(head.substr(0, space)), method(head.substr(std::min(space + 1, head.size())));

    const Object watch;
    bool thrown = false;
    Log::OnEntry().Add(&watch, [&thrown](const LogEntry& entry) { thrown |= entry.level == ELogLevel::Exception; });
    const bool received = Guarded([&] {
        HostBridge::SendMessage(object, method, std::string(input.substr(std::min(lineEnd + 1, input.size()))));
    });
    for (int frame = 0; frame < FramesAfterAnAnswer; ++frame) Loop::Step(FrameSeconds);
    Log::OnEntry().RemoveAllOf(&watch);
    Fuzz::Require(received && !thrown, "a text from the host makes the game throw");
}

} // namespace Zandrel
