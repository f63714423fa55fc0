#pragma once

#include <string>

#include "engine/core/List.h"

namespace Engine {

/// PEM files for a TLS server on this machine: its certificate and key, and the root that clients are to trust.
/// The root's own key is thrown away, so it can never vouch for anything else.
struct LocalCertificates {
    std::string caFile;
    std::string certificateFile;
    std::string keyFile;

    /// Makes new ones in the folder, for these host names and IP addresses.
    static LocalCertificates Generate(const std::string& folder,
                                      const List<std::string>& hosts = {"localhost", "127.0.0.1"}, int validDays = 365);
    /// Those in the folder while they are sound and have a month left; else new ones for the loopback names.
    static LocalCertificates Ensure(const std::string& folder);
};

} // namespace Engine
