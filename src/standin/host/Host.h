#pragma once

#include "game/platform/bridge/HostBridge.h"
#include "standin/host/Phone.h"

namespace Zandrel::StandIn {

/// How the host treats one method, where a script wants something unusual.
struct Behaviour {
    enum class EKind { Normal, Cancel, Ask, Never, Throw, Text };

    EKind kind = EKind::Normal;
    /// The answer, for `Text`.
    std::string text;
    float delay = 0;
};
ENUM_NAMES(Behaviour::EKind, Normal, Cancel, Ask, Never, Throw, Text)

/// Stands behind the native bridge and poses as an Android phone; see docs/host.md.
class Host : public IHost {
public:
    /// Makes the one host, on the current home, and hands it to the game. With a person in front of it, it asks them
    /// and opens addresses; without, it accepts everything.
    static Host& Install(bool attended);
    /// Throws without one.
    static Host& Get();

    Json Call(const std::string& method, const Arguments& arguments) override;
    Json CallStatic(const std::string& className, const std::string& method, const Arguments& arguments) override;
    void runOnUiThread(Action<> task) override;
    void SignInWithApple(int options, Action<const AppleCredential&> onSuccess,
                         Action<const std::string&> onError) override;
    void Deliver(const std::string& service, const Json& event) override;

    Phone& GetPhone() { return m_phone; }
    /// A person answers what the phone asks.
    bool IsAttended() const { return m_attended; }
    /// Throws for a method that the host does not have.
    Behaviour& BehaviourOf(const std::string& method);
    /// The latest calls, opened addresses and events, a line each, without any credential.
    List<std::string>& Journal() { return m_journal; }
    /// Adds a line to the journal.
    void Record(const std::string& line);

private:
    explicit Host(bool attended);

    Json Invoke(const std::string& method, const Arguments& arguments);
    /// Later: asks the person, if there is a question and anyone to ask.
    void Decide(const Behaviour& behaviour, const char* question, Action<bool> then);
    void OpenAddress(const std::string& address);

    const bool m_attended;
    Phone m_phone;
    Dict<std::string, Behaviour> m_behaviours;
    List<std::string> m_journal;
};

} // namespace Zandrel::StandIn
