#pragma once

#include "standin/service/net/Gateway.h"
#include "standin/service/net/PushServer.h"

namespace Zandrel::Service {

struct Options {
    /// Its files go into the subfolder "service".
    std::string home;
    /// An output of the packer.
    std::string contentFolder;
    /// 0 picks a free one.
    int port = 0;
    /// See `Clock`.
    std::string deviceClockFile;
};

/// The whole service, in whatever process makes one. It listens from when it is made, on threads of its own.
class LocalService {
public:
    explicit LocalService(Options options);

    /// What a client lays over its settings to reach this service.
    Json ClientSettings() const;
    /// In the service's folder "patch": the private key that patch scripts are signed with, in Base64.
    static constexpr std::string_view PatchKeyFile = "patch.key";
    /// Runs a control (docs/service.md), from any thread, and gives what it prints. Throws `NotSo` for what does not
    /// hold yet, and `Error` for what is mistaken.
    std::string Control(const List<std::string>& words);

    // For the controls. The ports stay the same throughout.
    World& GetWorld() { return *m_world; }
    Faults& GetFaults() { return m_faults; }
    Journals& GetJournals() { return m_journals; }
    /// Null while it is stopped.
    PushServer* GetPushServer() { return m_push.get(); }
    void SetGatewayRunning(bool running);
    void SetPushRunning(bool running);
    /// Forgets all but the database and the logs, as a new process would.
    void Restart();

private:
    std::string Address() const;

    Options m_options;
    std::string m_folder;
    LocalCertificates m_certificates;
    /// Base64 of the key that patch scripts must be signed with; its private half lies beside it, for the packer.
    std::string m_patchPublicKey;
    int m_pushPort = 0;
    std::mutex m_controlMutex;
    Faults m_faults;
    Journals m_journals;
    std::unique_ptr<World> m_world;
    std::unique_ptr<PushServer> m_push;
    std::unique_ptr<Gateway> m_gateway;
};

} // namespace Zandrel::Service
