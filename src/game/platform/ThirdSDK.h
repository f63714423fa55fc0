#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// One face for Facebook's sign-in and sharing, and the one sender of attribution events. A sign-in or a share replaces
/// the callback of the one before without calling it.
class ThirdSDK : public SingletonObject<ThirdSDK> {
public:
    /// Is given 0 with the user id and the token, or 1 with empty texts.
    using LoginCallback = Action<int, const std::string&, const std::string&>;

    void FBLogin(LoginCallback callback);
    /// Reloads the game as a guest.
    void FBLoginout();
    void FBShare(const std::string& link, const std::string& title, const std::string& text, Action<> callback);
    /// The host's answers.
    void OnLogin(int result, const std::string& userId, const std::string& token);
    void OnShare();

    /// The event's name decides what becomes of the values. A failure is logged, and the event is lost.
    void AFSendEvent(const std::string& name, const List<std::string>& values = {});
    /// "4.99" gives "342E3939".
    static std::string GetAmountStr(const std::string& amount);

    /// Only keeps the callback.
    void PlayRewardedVideo(Action<int> callback, const std::string& placementName);

private:
    LoginCallback loginCallback;
    Action<> shareCallback;
    Action<int> m_rewardVideoCallBack;
};

} // namespace Zandrel
