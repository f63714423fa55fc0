/*
 * Creates a private root certificate and a server certificate signed by it, and stores them with
 * the server's key as PEM files. Reuse comes first: the files in the folder are loaded and checked
 * together, and a new set is made unless they all pass. Making a set builds two key pairs, signs
 * the root with itself and then the server with the root, in that order, because the server's
 * extensions draw on the finished root. An OpenSSL failure while making a set becomes an
 * exception, while one during loading just counts as a failed check.
 */
#include "engine/net/LocalCertificates.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

constexpr long Day = 24 * 60 * 60;
// With the default 365 days, a set is thus replaced from about day 335 on.
constexpr long RenewalMargin = 30 * Day;

// The free function is a template argument, so the owning pointers below need no stored function
// pointer.
template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509_free>>;
using Buffer = std::unique_ptr<BIO, Freer<BIO_free>>;

// Reports the oldest entry of OpenSSL's error queue, so leftovers of earlier calls must be cleared
// before, as `AreSound` does.
void Require(bool worked) {
    if (!worked) throw Error(Concat("Cannot make a certificate: ", ERR_error_string(ERR_get_error(), nullptr)));
}

LocalCertificates FilesIn(const std::string& folder) {
    return {Files::Join(folder, "ca.pem"), Files::Join(folder, "server.pem"), Files::Join(folder, "server-key.pem")};
}

struct Identity {
    // The key and the certificate come from the member initialisers below, which run before this
    // body; a null from either is caught first.
    Identity(const std::string& name, int validDays) {
        Require(key && certificate);
        X509* made = certificate.get();
        uint64_t serial = 0;
        Crypto::RandomBytes(sizeof serial).copy(reinterpret_cast<char*>(&serial), sizeof serial);
        // Two roots of one name would be taken for each other.
        const std::string uniqueName = Concat(name, ' ', Hex::Lower(Crypto::RandomBytes(4)));
        // The start lies a day back, so that a clock slightly behind still accepts the
        // certificate. For negative days it moves along: -5 gives a start 6 days ago and an end 5
        // days ago, an expired certificate whose dates are still in order.
        Require(X509_set_version(made, X509_VERSION_3) &&
                ASN1_INTEGER_set_uint64(X509_get_serialNumber(made), serial) &&
                X509_gmtime_adj(X509_getm_notBefore(made), (std::min(validDays, 0) - 1) * Day) &&
                X509_gmtime_adj(X509_getm_notAfter(made), validDays * Day) && X509_set_pubkey(made, key.get()) &&
                X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_UTF8,
                                           reinterpret_cast<const unsigned char*>(uniqueName.c_str()), -1, -1, 0));
    }

    // Passing the object itself as issuer makes a self-signed certificate.
    void SignBy(const Identity& issuer, std::initializer_list<std::pair<int, std::string>> extensions) {
        X509* made = certificate.get();
        Require(X509_set_issuer_name(made, X509_get_subject_name(issuer.certificate.get())));
        X509V3_CTX context{};
        // Gives "hash" and "keyid" the subject and issuer certificates that they are computed
        // from.
        X509V3_set_ctx(&context, issuer.certificate.get(), made, nullptr, nullptr, 0);
        for (const auto& [id, value] : extensions) {
            const std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION_free>> extension(
                X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()));
            // `X509_add_ext` stores a copy, so the holder still frees its own extension.
            Require(extension && X509_add_ext(made, extension.get(), -1));
        }
        // Must stay last: the signature covers the issuer and the extensions set above.
        Require(X509_sign(made, issuer.key.get(), EVP_sha256()));
    }

    Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")};
    Certificate certificate{X509_new()};
};

std::string AlternativeNames(const List<std::string>& hosts) {
    List<std::string> names;
    for (const std::string& host : hosts) {
        in6_addr address;
        const bool isAddress =
            inet_pton(AF_INET, host.c_str(), &address) || inet_pton(AF_INET6, host.c_str(), &address);
        names.push_back((isAddress ? "IP:" : "DNS:") + host);
    }
    return Strings::Join(names, ",");
}

template <class Writer, class... Args>
void SavePem(const std::string& path, WriteOptions options, Writer write, Args... args) {
    // Encodes in memory first, so a failed encoding leaves the file untouched. `bytes` points into
    // the buffer, which has to outlive the write.
    const Buffer buffer(BIO_new(BIO_s_mem()));
    Require(write(buffer.get(), args...));
    char* bytes = nullptr;
    const std::size_t size = BIO_get_mem_data(buffer.get(), &bytes);
    Files::Write(path, {bytes, size}, options);
}

// A file that is missing or cannot be parsed gives an empty holder instead of an exception.
template <class Holder, class Reader>
Holder LoadPem(const std::string& path, Reader read) {
    const Buffer file(BIO_new_file(path.c_str(), "r"));
    return Holder(file ? read(file.get(), nullptr, nullptr, nullptr) : nullptr);
}

bool AreSound(const LocalCertificates& files) {
    const auto root = LoadPem<Certificate>(files.caFile, PEM_read_bio_X509);
    const auto server = LoadPem<Certificate>(files.certificateFile, PEM_read_bio_X509);
    const auto key = LoadPem<Key>(files.keyFile, PEM_read_bio_PrivateKey);
    time_t soon = time(nullptr) + RenewalMargin;
    // Verifying the server's signature with the root's key also rejects files from two different
    // sets. `X509_cmp_time` answers 0 for a date it cannot read, which fails both date tests.
    const bool sound = root && server && key && X509_check_private_key(server.get(), key.get()) == 1 &&
                       X509_verify(server.get(), X509_get0_pubkey(root.get())) == 1 &&
                       X509_cmp_current_time(X509_get0_notBefore(server.get())) < 0 &&
                       X509_cmp_time(X509_get0_notAfter(server.get()), &soon) > 0;
    // Failed loads leave entries in the error queue, and `Require` would blame them for a later
    // failure.
    ERR_clear_error();
    return sound;
}

} // namespace

LocalCertificates LocalCertificates::Generate(const std::string& folder, const List<std::string>& hosts,
                                              int validDays) {
    Identity root("Zandrel local root", validDays);
    // A path length of 0 lets the root sign server certificates but no further authorities.
    root.SignBy(root, {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                       {NID_key_usage, "critical,keyCertSign"},
                       {NID_subject_key_identifier, "hash"}});
    Identity server("Zandrel local service", validDays);
    server.SignBy(root, {{NID_basic_constraints, "critical,CA:FALSE"},
                         {NID_key_usage, "critical,digitalSignature"},
                         {NID_ext_key_usage, "serverAuth"},
                         {NID_authority_key_identifier, "keyid"},
                         {NID_subject_alt_name, AlternativeNames(hosts)}});

    const LocalCertificates files = FilesIn(folder);
    // No sync: `Ensure` replaces whatever a power cut leaves of them.
    SavePem(files.caFile, {.sync = false}, PEM_write_bio_X509, root.certificate.get());
    SavePem(files.certificateFile, {.sync = false}, PEM_write_bio_X509, server.certificate.get());
    // No cipher is given, so the key is stored unencrypted, readable by its owner alone.
    SavePem(files.keyFile, {.ownerOnly = true, .sync = false}, PEM_write_bio_PrivateKey, server.key.get(), nullptr,
            nullptr, 0, nullptr, nullptr);
    return files;
}

// A replacement brings a new root too, so clients that have loaded the former `caFile` must load
// it again.
LocalCertificates LocalCertificates::Ensure(const std::string& folder) {
    const LocalCertificates files = FilesIn(folder);
    return AreSound(files) ? files : Generate(folder);
}

} // namespace Engine
