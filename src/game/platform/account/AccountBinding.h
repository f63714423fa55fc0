#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct AccountPair;
struct AppleCredential;

/// Binds the guest to a social account. It goes on when the window that began it closes.
///
/// The new login type is stored before the request, since the service may bind even if its reply is lost. A refusal
/// puts the type before it back.
class AccountBinding {
public:
    /// These ask the host for a sign-in.
    static void WithFacebook();
    static void WithGoogle();
    static void WithApple();

    /// The host's answers.
    static void OnGoogleLoginSuccess(const AccountPair& pair);
    static void OnGoogleLoginFailed();

private:
    static void OnFacebookResult(int result, const std::string& userId, const std::string& token);
    static void OnAppleLoginSuccess(const AppleCredential& credential);
    static void OnAppleLoginFailed();
};

} // namespace Zandrel
