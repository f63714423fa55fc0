/*
 * Puts the service together in one folder: certificates, patch keys, logs, the database-backed
 * world, and two servers that work on that world. The constructor prepares what lasts and then
 * calls `Restart`, which makes the world and starts both servers. The servers hold references to
 * the world, so they are stopped before it is replaced. Ports picked at the first start are
 * written back and asked for again later.
 */
#include "standin/service/LocalService.h"

#include <filesystem>

#include "engine/io/Crypto.h"
#include "engine/io/Settings.h"
#include "standin/service/control/Verb.h"
#include "standin/service/handlers/ads/AdWatches.h"

namespace Zandrel::Service {
namespace {

std::string MakePrivateFolder(const std::string& folder) {
    Files::CreateFolder(folder);
    // Replaces the folder's permissions, also when it already existed, so that group and others
    // lose their access.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
}

/// The pair that this machine signs patch scripts with, made on first use and never committed. Answers the public
/// half; `zandrel-pack --patch-key FOLDER/patch.key` signs with the private one.
std::string EnsurePatchKeys(const std::string& folder) {
    const std::string privatePath = folder + "/" + std::string(LocalService::PatchKeyFile);
    // If either half is missing both are made anew, since the two only work as a pair. Patch
    // scripts signed with the earlier key then no longer match.
    if (!Files::Exists(privatePath) || !Files::Exists(privatePath + ".pub")) {
        MakePrivateFolder(folder);
        const Crypto::SigningKeys keys = Crypto::NewSigningKeys();
        Files::Write(privatePath, Base64::Encode(keys.privateKey), {.ownerOnly = true});
        Files::Write(privatePath + ".pub", Base64::Encode(keys.publicKey));
    }
    return Strings::Trim(Files::Read(privatePath + ".pub"));
}

} // namespace

// The fields are initialized in the order in which the class declares them: the folder needs
// `m_options`, and the certificates, keys and journals need the folder. Moving the declarations
// would break this.
LocalService::LocalService(Options options)
    : m_options(std::move(options)),
      m_folder(MakePrivateFolder(Files::Join(m_options.home, "service"))),
      m_certificates(LocalCertificates::Ensure(m_folder + "/tls")),
      m_patchPublicKey(EnsurePatchKeys(m_folder + "/patch")),
      m_journals{Journal(m_folder + "/requests.log"), Journal(m_folder + "/downloads.log"),
                 Journal(m_folder + "/frames.log")} {
    Restart();
}

Json LocalService::ClientSettings() const {
    const std::string serviceUrl = Concat(Address(), Gateway::MessagePath, "?");
    const std::string contentUrl = Concat(Address(), Gateway::ContentPath);
    std::string adNetworkKey;
    // Read inside a transaction because the servers' threads use the same world.
    m_world->Transact([&] { adNetworkKey = AdWatches::NetworkKey(m_world->store); });
    return Json::Object({{"serviceUrl", serviceUrl},
                         {"contentUrl", contentUrl},
                         {"testServiceUrl", serviceUrl},
                         {"testContentUrl", contentUrl},
                         {"caFile", m_certificates.caFile},
                         {"serviceKey", Settings::Text("serviceKey")},
                         {"serviceIv", Settings::Text("serviceIv")},
                         {"patchPublicKey", m_patchPublicKey},
                         {"adNetworkKey", adNetworkKey}});
}

std::string LocalService::Control(const List<std::string>& words) {
    // Controls may come from several threads; the lock lets one finish before the next begins.
    const std::lock_guard lock(m_controlMutex);
    return Verb::Run(*this, words);
}

void LocalService::SetGatewayRunning(bool running) {
    if (!running) return m_gateway.reset();
    if (m_gateway) return;
    // No request is answered before the address is known.
    m_world->Transact([&] {
        m_gateway = std::make_unique<Gateway>(*m_world, m_faults, m_journals, m_options.port, m_certificates);
        // A port of 0 is replaced by the one picked, so a later start asks for the same one and
        // the addresses already given to clients still hold.
        m_options.port = m_gateway->Port();
        m_world->contentUrl = Concat(Address(), Gateway::ContentPath);
    });
}

void LocalService::SetPushRunning(bool running) {
    if (!running) return m_push.reset();
    if (m_push) return;
    m_push = std::make_unique<PushServer>(*m_world, m_journals.frames, m_pushPort);
    // The faults belong to the service and are emptied, not replaced, on a restart, so this
    // pointer stays good.
    m_push->SetFaults(&m_faults);
    m_pushPort = m_push->Port();
    m_world->Transact([&] { m_world->pushAddress = Concat("127.0.0.1:", m_pushPort); });
}

void LocalService::Restart() {
    // Both servers go first, as they refer to the world that is replaced below.
    SetGatewayRunning(false);
    SetPushRunning(false);
    m_faults.Clear();
    m_world = std::make_unique<World>(m_folder + "/service.db", m_options.contentFolder, m_options.deviceClockFile);
    // The push server comes first so that the world knows its address before the gateway answers a
    // request.
    SetPushRunning(true);
    SetGatewayRunning(true);
}

std::string LocalService::Address() const {
    return Concat("https://127.0.0.1:", m_options.port);
}

} // namespace Zandrel::Service
