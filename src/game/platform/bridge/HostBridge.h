#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// What Sign in with Apple gives. A password credential has no token and no code.
struct AppleCredential {
    std::string user;
    std::string identityToken;
    std::string authorizationCode;
    std::string fullName;
};

enum AppleLoginOptions { IncludeFullName = 1, IncludeEmail = 2 };

/// The application that wraps the game. Any call may throw. Arguments are texts, integers, booleans and lists of them.
class IHost : public Object {
public:
    using Arguments = List<Json>;

    /// A method of the host's activity.
    virtual Json Call(const std::string& method, const Arguments& arguments) = 0;
    virtual Json CallStatic(const std::string& className, const std::string& method, const Arguments& arguments) = 0;
    /// Later, and in the order of posting.
    virtual void runOnUiThread(Action<> task) = 0;
    /// Exactly one of the two is called, later.
    virtual void SignInWithApple(int options, Action<const AppleCredential&> onSuccess,
                                 Action<const std::string&> onError) = 0;
    /// Takes over the delivery of an event to an outside service: "analytics" or "attribution".
    virtual void Deliver(const std::string& service, const Json& event) = 0;
};

/// A component on a root that the host addresses by its name.
class IHostReceiver {
public:
    /// False for a method that it does not have.
    virtual bool Receive(const std::string& method, const std::string& text) = 0;

protected:
    ~IHostReceiver() = default;
};

/// Where the game and its host meet. Main thread only.
namespace HostBridge {

void Install(Ref<IHost> host);
/// Empty while there is no host.
Ref<IHost> currentActivity();

/// For the host: runs a method of the root of that name. False, with a warning, when there is no such root or method.
bool SendMessage(const std::string& object, const std::string& method, const std::string& text = {});

/// Calls the method of the table that has this name; for `IHostReceiver::Receive`.
template <class T>
bool Dispatch(T* receiver, const Dict<std::string, void (T::*)(const std::string&)>& methods, const std::string& method,
              const std::string& text) {
    if (methods.Contains(method)) (receiver->*methods[method])(text);
    return methods.Contains(method);
}

} // namespace HostBridge

} // namespace Zandrel
