#include "standin/host/HostMethods.h"

#include "engine/assets/Assets.h"
#include "engine/gfx/Bitmap.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Delay.h"
#include "standin/SocialProof.h"
#include "standin/host/Host.h"
#include "standin/host/Phone.h"
#include "standin/host/ads/AdNetwork.h"
#include "standin/host/ads/OfferWall.h"
#include "standin/host/store/PhoneStore.h"

namespace Zandrel::StandIn {

namespace {

using Arguments = IHost::Arguments;

constexpr int64_t BytesPerMegabyte = 1 << 20;

Json SignIn(const std::string& identity) {
    return Concat("0#", identity, '#', SocialProof(identity));
}

Json NotchHeights(Phone& phone, const Arguments&) {
    const auto height = [&](std::string_view fact) { return Numbers::ParseInt(phone.Fact(fact)).value_or(0); };
    return Json::Array({height("notchTop"), height("notchBottom")});
}

Json FreeSpace(Phone& phone, const Arguments&) {
    return Numbers::ParseInt64(phone.Fact("freeSpace")).value_or(Files::FreeSpace(Paths::Home()) / BytesPerMegabyte);
}

Json InstalledPackages(Phone& phone, const Arguments&) {
    Json names = Json::Array();
    for (const std::string& name : Strings::SplitNonEmpty(phone.Fact("packages"), ',')) names.AsArray().push_back(name);
    return names;
}

Json SaveData(Phone& phone, const Arguments& arguments) {
    phone.SaveToMirror(arguments[0].AsString(), arguments[1].AsString());
    return {};
}

Json AllowNotifications(Phone& phone, const Arguments&) {
    phone.SetFact("notifications", "0");
    return "0";
}

/// The album's one picture is the start screen's.
/// A camera's photo of 4000 by 3000 pixels, for an album that holds none.
std::string CameraPhoto() {
    constexpr int Width = 4000, Height = 3000, Quality = 85;
    Bitmap photo(Width, Height);
    for (int y = 0; y < Height; ++y) {
        uint8_t* row = photo.Row(y);
        for (int x = 0; x < Width; ++x, row += 4) {
            row[0] = uint8_t(40 + x * 150 / Width);
            row[1] = uint8_t(20 + y * 80 / Height);
            row[2] = uint8_t(90 + (x + y) * 100 / (Width + Height));
            row[3] = 255;
        }
    }
    return photo.EncodeJpeg(Quality);
}

Json ChoosePhoto(Phone&, const Arguments&) {
    const std::string folder = Files::Join(Assets::ContentFolder(), "builtin/Start");
    const std::string chosen = Files::Join(Paths::Data(), "ClipPhoto/photo0.jpg");
    const std::string picture =
        Files::Exists(folder) ? Files::ListFiles(folder).Find([](const auto& name) { return name.ends_with(".jpg"); })
                              : std::string();
    if (!picture.empty())
        Files::Copy(Files::Join(folder, picture), chosen);
    else
        Files::Write(chosen, CameraPhoto());
    return "true";
}

Json SaveToAlbum(Phone& phone, const Arguments& arguments) {
    const std::string name = Format("Pictures/{}.png", Time::UnixMilliseconds());
    Files::WriteLater(Files::Join(phone.StorageRoot(), name), Base64::Decode(arguments[0].AsString()));
    return {};
}

Json Succeed(Phone&, const Arguments&) {
    return "0";
}

Json NoText(Phone&, const Arguments&) {
    return "";
}

Json Store(Phone& phone, const Arguments& arguments, void (PhoneStore::*call)(Phone&, const Arguments&)) {
    (PhoneStore::Get().*call)(phone, arguments);
    return {};
}

/// Put to the person when one is asked, or when the driver says so; the store's answer comes after the behaviour's
/// delay, as a slow store sheet's does.
Json Purchase(Phone& phone, const Arguments& arguments) {
    Host& host = Host::Get();
    const Behaviour behaviour = host.BehaviourOf("AN_Purchase");
    const auto answer = [&host, &phone, arguments, behaviour] {
        if (behaviour.kind == Behaviour::EKind::Cancel) {
            HostBridge::SendMessage("PurchaseAndroidClient", "GoogleBillingFailed", "1");
            return;
        }
        const bool ask = behaviour.kind == Behaviour::EKind::Ask ||
                         (host.IsAttended() && behaviour.kind == Behaviour::EKind::Normal);
        PhoneStore::Get().Purchase(phone, arguments, ask);
    };
    if (behaviour.delay > 0)
        Delay::AfterRealSeconds(behaviour.delay, {&host, answer});
    else
        answer();
    return {};
}

const Dict<std::string, HostMethod> s_methods{
    // The device
    {"getSDPath", {[](Phone& phone, const Arguments&) { return Json(phone.StorageRoot()); }}},
    {"loadSaveData", {[](Phone& phone, const Arguments&) { return Json(phone.ReadMirror()); }}},
    {"saveData", {.run = SaveData, .publicArguments = 1}},
    {"getNotchHeight", {NotchHeights}},
    {"getFreeSpace", {FreeSpace}},
    {"getInstalledPackages", {InstalledPackages}},
    {"getDeviceInfo", {[](Phone& phone, const Arguments&) { return Json(phone.DeviceInfo()); }, "DeviceInfo"}},
    {"getFireBaseToken",
     {[](Phone& phone, const Arguments&) { return Json(phone.Fact("pushToken")); }, "UpdateFireBaseToken"}},
    {"parseCDNIP", {[](Phone&, const Arguments&) { return Json("127.0.0.1"); }, "GetCdnIP"}},
    {"choosePhoto", {ChoosePhoto, "UploadPhoto", "Hand the picture in the album to the game?", "false"}},

    // Signing in
    {"googleLogin",
     {[](Phone& phone, const Arguments&) { return SignIn(phone.Fact("googleId")); }, "GoogleLoginResult",
      "Sign in with this phone's Google account?", "1#cancelled"}},
    {"facebookLogin",
     {[](Phone& phone, const Arguments&) { return SignIn(phone.Fact("facebookId")); }, "FacebookLoginResult",
      "Sign in with this phone's Facebook account?", "1#cancelled"}},
    {"appleLogin", {.question = "Sign in with this phone's Apple account?"}},
    {"googleLogout", {}},
    {"facebookLogout", {}},

    // Sharing and rating
    {"facebookShare", {NoText, "FacebookShareResult", "Share this link on Facebook?"}},
    {"shareUrl", {.question = "Share this link?"}},
    {"requestComment", {.question = "Open the game's page in the store?"}},
    {"launchInAppGrade", {NoText, "LaunchInAppGradeSuccess", "Rate the game?"}},
    {"AN_SetSavePhotoTips", {}},
    {"AN_SystemShare", {Succeed, "SystemShareReturn", "Share this picture?", "1", "NativeShareController", 0}},
    {"AN_SharePhotoToFacebook",
     {Succeed, "FacebookShareResult", "Share this picture on Facebook?", "3", "NativeShareController", 0}},
    {"AN_SavePhotoToPhotoAlbum", {.run = SaveToAlbum, .publicArguments = 0}},

    // Notifications
    {"checkNotifySetting",
     {[](Phone& phone, const Arguments&) { return Json(phone.Fact("notifications")); },
      "NotificationsPermissionResponse"}},
    {"requestNotificationsPermission",
     {AllowNotifications, "NotificationsPermissionResponse", "Allow the game to send notifications?", "1"}},
    {"goNotificationSetting",
     {AllowNotifications, "NotificationsPermissionResponse", "Turn the game's notifications on?", "1"}},
    {"notificationRegister", {}},
    {"notificationUnregister", {}},
    {"notificationInit", {}},
    {"notificationUnregisterAll", {}},

    // The store of BillingManager. Its answers go to the game's "PurchaseAndroidClient", and the purchase asks a person
    // by itself. Receipts, signatures and tokens never reach the journal.
    {"AN_Connect",
     {.run = [](Phone& phone, const Arguments& arguments) { return Store(phone, arguments, &PhoneStore::Connect); },
      .publicArguments = 0}},
    {"AN_QueryPurchases",
     {.run = [](Phone& phone,
                const Arguments& arguments) { return Store(phone, arguments, &PhoneStore::QueryPurchases); }}},
    {"AN_Purchase", {.run = Purchase}},
    {"AN_Consume",
     {.run =
          [](Phone&, const Arguments& arguments) {
              PhoneStore::Get().Consume(arguments);
              return Json();
          }}},
    {"AN_RecheckSubs",
     {.run =
          [](Phone&, const Arguments& arguments) {
              PhoneStore::Get().RecheckSubs(arguments);
              return Json();
          }}},
    {"AN_RestoreSubs",
     {.run =
          [](Phone&, const Arguments& arguments) {
              PhoneStore::Get().RestoreSubs(arguments);
              return Json();
          }}},
    // The ad network
    {"AN_Init", {AdNetwork::Init}},
    {"AN_IsRewardedAdReady", {AdNetwork::IsRewardedAdReady}},
    {"AN_IsInterstitialAdReady", {AdNetwork::IsInterstitialAdReady}},
    {"AN_ShowRewardedAd", {AdNetwork::ShowRewardedAd}},
    {"AN_ShowInterstitialAd", {AdNetwork::ShowInterstitialAd}},
    {"AN_ShowBannerAd", {AdNetwork::ShowBannerAd}},
    {"AN_HideBannerAd", {AdNetwork::HideBannerAd}},
    {"AN_ShowMediationTestSuite", {AdNetwork::ShowMediationTestSuite}},
    {"AN_ShowPrivacyContent", {AdNetwork::ShowPrivacyContent}},

    // The offer wall
    {"OW_SetPrivacyPolicy", {OfferWall::SetPrivacyPolicy}},
    {"OW_Connect", {.run = OfferWall::Connect, .publicArguments = 0}},
    {"OW_IsConnected", {OfferWall::IsConnected}},
    {"OW_SetUserID", {OfferWall::SetUserID}},
    {"OW_SetDebugEnabled", {OfferWall::SetDebugEnabled}},
    {"OW_CreatePlacement", {OfferWall::CreatePlacement}},
    {"OW_RequestContent", {OfferWall::RequestContent}},
    {"OW_IsContentReady", {OfferWall::IsContentReady}},
    {"OW_IsContentAvailable", {OfferWall::IsContentReady}},
    {"OW_ShowContent", {OfferWall::ShowContent}},
    {"OW_ActionComplete", {OfferWall::ActionComplete}},

    {"queryOrder", {[](Phone&, const Arguments&) { return Json(false); }}},
    {"consumeInventory", {}},
    {"recheckSubs", {}},
};

} // namespace

const HostMethod& HostMethod::Named(const std::string& name) {
    if (!s_methods.Contains(name)) throw Error(Format("the host has no method \"{}\"", name));
    return s_methods[name];
}

} // namespace Zandrel::StandIn
