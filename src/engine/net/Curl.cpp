/*
 * Sets up libcurl handles with the options that requests share, and turns libcurl's result codes
 * into `ENetFault`. `Start` runs before a handle is made, whichever kind comes first. `Easy` owns
 * its handle, its list and its error buffer together, since libcurl keeps pointers to the last
 * two.
 */
#include "engine/net/Curl.h"

#include <openssl/x509_vfy.h>

#include "engine/core/Numbers.h"
#include "engine/io/Settings.h"

namespace Engine::Curl {
namespace {

void Start() {
    // A function's static is initialised once, even when several threads arrive together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

ENetFault CertificateFault(long verifyResult) {
    switch (verifyResult) {
        // The name is checked first, and a mismatch leaves the result at "unspecified".
        case X509_V_OK:
        case X509_V_ERR_UNSPECIFIED:
        case X509_V_ERR_HOSTNAME_MISMATCH:
        case X509_V_ERR_IP_ADDRESS_MISMATCH: return ENetFault::WrongHostName;
        case X509_V_ERR_CERT_HAS_EXPIRED:
        case X509_V_ERR_CERT_NOT_YET_VALID: return ENetFault::ExpiredCertificate;
        default: return ENetFault::UntrustedCertificate;
    }
}

} // namespace

Multi NewMulti() {
    Start();
    return {curl_multi_init(), curl_multi_cleanup};
}

Easy::Easy(const std::string& url, float connectTimeout) {
    const std::string caFile = Settings::Text("caFile");
    Start();
    m_handle = curl_easy_init();
    // libcurl copies string options, so these texts need not outlive the call.
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_ERRORBUFFER, m_error);
    // Time-outs by signal do not mix with threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connectTimeout));
    // This replaces only the system's bundle; its folder of roots is still searched.
    if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
}

Easy::~Easy() {
    // The handle goes first, as it still points to the list.
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_lines);
}

void Easy::AddTo(CURLoption option, const std::string& line) {
    // The first line turns the list's head from null into a real one, so the option is set anew.
    m_lines = curl_slist_append(m_lines, line.c_str());
    Set(option, m_lines);
}

ENetFault Easy::FaultOf(CURLcode code) const {
    switch (code) {
        case CURLE_OK: return ENetFault::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_FILE_COULDNT_READ_FILE: return ENetFault::BadAddress;
        case CURLE_COULDNT_RESOLVE_HOST: return ENetFault::UnknownHost;
        case CURLE_COULDNT_CONNECT: return ENetFault::Refused;
        // The verify result tells a wrong name from a bad date or an unknown issuer.
        case CURLE_PEER_FAILED_VERIFICATION: return CertificateFault(Info<long>(CURLINFO_SSL_VERIFYRESULT));
        case CURLE_OPERATION_TIMEDOUT: return ENetFault::ConnectTimedOut;
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR: return ENetFault::ConnectionLost;
        // Our own refusal of a reply that is too long shows as a failed write.
        case CURLE_WRITE_ERROR: return ENetFault::TooLarge;
        default: return ENetFault::Other;
    }
}

std::string Easy::Describe(CURLcode code) const {
    // The buffer stays empty when libcurl has nothing more exact to say.
    return *m_error ? m_error : curl_easy_strerror(code);
}

long Milliseconds(double seconds) {
    // Rounds up: 0.0004 s gives 1 and 2.5 s gives 2500.
    return std::max(1, Numbers::Ceil(seconds * 1000));
}

} // namespace Engine::Curl
