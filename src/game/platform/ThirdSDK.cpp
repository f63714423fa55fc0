#include "game/platform/ThirdSDK.h"

#include "game/kernel/util/UtilString.h"
#include "game/platform/AppsFlyerObject.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/NativeSender.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

namespace {

constexpr int MaxEventNameLength = 45;
constexpr double CentsPerDollar = 100;

/// What an event carries after "mac" and "user_id". In the texts "{0}" and so on stand for the sender's values.
struct EventShape {
    List<std::pair<std::string, std::string>> keys;
    /// Added to the event's name.
    std::string suffix;
};

const Dict<std::string, EventShape>& EventShapes() {
    static const List<std::pair<std::string, std::string>> purchase{
        {"recharge_id", "{0}"}, {"amount", "{1}"}, {"currency", "USD"}, {"description", "{2}"}};
    static const Dict<std::string, EventShape> shapes{
        {"register_account", {}},
        {"login_game", {}},
        {"login_game_next", {}},
        {"login_game_seventh", {}},
        {"login_game_fifteenth", {}},
        {"effective_account", {}},
        {"user_score", {}},
        {"af_enter_book", {.suffix = "_{0}"}},
        {"af_chapter_count", {.suffix = "_{0}"}},
        {"af_book_count", {.suffix = "_{0}"}},
        {"enter_chapter", {{{"book_name", "{0}"}, {"chapter_order_num", "{1}"}, {"language", "{2}"}}}},
        {"like_book", {.keys = {{"book_name", "{0}"}}}},
        {"af_share", {.keys = {{"af_description", "Good game"}, {"platform", "Facebook"}}}},
        {"af_ads", {.keys = {{"description", "{0}"}}}},
        {"game_recharge",
         {{{"recharge_id", "{0}"},
           {"af_revenue", "{3}"},
           {"amount", "{4}"},
           {"currency", "USD"},
           {"description", "{2}"}}}},
        {"af_firstpurchase", {purchase}},
        {"af_lowerpurchase", {purchase, "_{1}"}},
    };
    return shapes;
}

/// Throws when the value that it names is missing.
std::string Fill(const std::string& pattern, const List<std::string>& values) {
    const std::size_t open = pattern.find('{');
    return open == std::string::npos ? pattern : pattern.substr(0, open) + values[pattern[open + 1] - '0'];
}

/// A purchase's product, cents and description, followed by its price in dollars as text and in hexadecimal.
List<std::string> WithRevenue(const List<std::string>& values) {
    const std::string dollars = Numbers::ToString(Numbers::ParseInt(values[1]).value() / CentsPerDollar);
    return {values[0], values[1], values[2], dollars, ThirdSDK::GetAmountStr(dollars)};
}

} // namespace

void ThirdSDK::FBLogin(LoginCallback callback) {
    loginCallback = std::move(callback);
    NativeSender::Get()->NativeFacebookLogout();
    NativeSender::Get()->NativeFacebookLogin();
}

void ThirdSDK::FBLoginout() {
    NativeSender::Get()->NativeFacebookLogout();
    LoginLogic::Get()->ReloadAsGuest();
}

void ThirdSDK::FBShare(const std::string& link, const std::string& title, const std::string& text, Action<> callback) {
    shareCallback = std::move(callback);
    NativeSender::Get()->NativeFacebookShare(link, title, text);
}

void ThirdSDK::OnLogin(int result, const std::string& userId, const std::string& token) {
    std::exchange(loginCallback, nullptr)(result, userId, token);
}

void ThirdSDK::OnShare() {
    std::exchange(shareCallback, nullptr)();
}

void ThirdSDK::AFSendEvent(const std::string& name, const List<std::string>& values) {
    try {
        std::string fullName = name;
        Dict<std::string, std::string> map{{"mac", DataCenter::Get()->GetUuid()}};
        if (const EventShape* shape = EventShapes().Find(name)) {
            const List<std::string> filling = name == "game_recharge" ? WithRevenue(values) : values;
            fullName += Fill(shape->suffix, filling);
            map.Set("user_id", Concat(UserData().m_iUserID));
            for (const auto& [key, pattern] : shape->keys) map.Set(key, Fill(pattern, filling));
        }
        AppsFlyerObject::Get()->SendEvent(Strings::Substring16(fullName, 0, MaxEventNameLength), map);
    } catch (const std::exception& failure) {
        Log::Error("AppsFlyerObject could not send {}: {}", name, failure.what());
    }
}

std::string ThirdSDK::GetAmountStr(const std::string& amount) {
    const std::string hex = UtilString::str2HexStr(amount);
    Log::Info("Str2HexStr: " + hex);
    return hex;
}

void ThirdSDK::PlayRewardedVideo(Action<int> callback, const std::string& placementName) {
    m_rewardVideoCallBack = std::move(callback);
}

} // namespace Zandrel
