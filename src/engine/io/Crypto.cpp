/*
 * Wraps OpenSSL's digests, ciphers, random bytes and Ed25519 signatures in functions from bytes to
 * bytes. The ciphers share one class that checks the key and vector, runs a single message and
 * frees the context; sealing adds a nonce and a tag around it. Most failures go through one helper
 * that clears OpenSSL's error queue and throws, while signature checking answers with false
 * instead. No state is kept between calls.
 */
#include "engine/io/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

#include "engine/core/Format.h"

namespace Engine::Crypto {
namespace {

constexpr std::size_t DesKeySize = 8;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

// The values are those that EVP_CipherInit_ex takes for its direction.
enum EDirection { Decrypt = 0, Encrypt = 1 };

// An empty view may hold a null pointer, which OpenSSL takes in places as "not given", as for the
// key in EVP_CipherInit_ex. This always passes a real address.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool worked, const char* otherwise) {
    if (worked) return;
    // What stays in the thread's error queue would be blamed on its next TLS call.
    ERR_clear_error();
    throw DataError(otherwise);
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr), "The digest is unavailable");
    return digest;
}

// Holds one context for one message. `LeaveUnpadded` must come before `Run`. A tag is set before
// `Run` when decrypting and fetched after it when encrypting.
class Cipher {
public:
    Cipher(const EVP_CIPHER* algorithm, EDirection direction, std::string_view key, std::string_view iv) {
        // OpenSSL gets only pointers to the key and vector and reads as many bytes as the
        // algorithm needs, so a shorter one would be read past its end.
        Require(key.size() == EVP_CIPHER_get_key_length(algorithm), "The key has a wrong length");
        // ECB has a vector length of 0, which is why the ECB functions pass an empty one.
        Require(iv.size() == EVP_CIPHER_get_iv_length(algorithm), "The initialisation vector has a wrong length");
        Require(EVP_CipherInit_ex(m_context.get(), algorithm, nullptr, In(key), In(iv), direction),
                "The cipher is unavailable");
    }
    void LeaveUnpadded() { EVP_CIPHER_CTX_set_padding(m_context.get(), 0); }

    std::string Run(std::string_view input) {
        // OpenSSL counts in int, and the output with its spare block must fit that as well.
        Require(input.size() < INT_MAX - EVP_MAX_BLOCK_LENGTH, "The data is too long");
        // Padding makes the output longer than the input. For 20 bytes under AES-CBC, the update
        // writes 16, the final call 16 more, and the 52 bytes reserved here shrink to 32.
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0, tail = 0;
        // The final call writes behind the `body` bytes that the update reported, so the order
        // matters. It is also where bad padding or a wrong GCM tag shows; the bytes decrypted
        // until then are dropped with the exception.
        Require(EVP_CipherUpdate(m_context.get(), Out(output), &body, In(input), input.size()) &&
                    EVP_CipherFinal_ex(m_context.get(), Out(output) + body, &tail),
                "The key is wrong or the data is damaged");
        output.resize(body + tail);
        return output;
    }
    void ExchangeTag(int operation, std::string& tag) {
        Require(EVP_CIPHER_CTX_ctrl(m_context.get(), operation, tag.size(), tag.data()), "The cipher takes no tag");
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_context{EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free};
};

const EVP_CIPHER* AesCbcFor(std::string_view key) {
    // A key of any other length, say 20 bytes, falls through to AES-128 and is then refused by the
    // length check in `Cipher`.
    return key.size() == 32 ? EVP_aes_256_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_128_cbc();
}

/// OpenSSL offers only triple DES by default. With one key three times, that is single DES.
std::string Tripled(std::string_view key) {
    // Triple DES encrypts, decrypts and encrypts again. With equal keys the first two steps cancel
    // out and one encryption remains.
    Require(key.size() == DesKeySize, "The key has a wrong length");
    return Concat(key, key, key);
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    Require(HMAC(EVP_sha256(), In(key), key.size(), In(bytes), bytes.size(), Out(digest), nullptr),
            "The digest is unavailable");
    return digest;
}

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Cipher(AesCbcFor(key), Encrypt, key, iv).Run(plain);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Cipher(AesCbcFor(key), Decrypt, key, iv).Run(cipher);
}

// CBC needs only the preceding cipher block to decrypt the next. To read cipher bytes 48 to 79,
// pass those 32 bytes and bytes 32 to 47 as `iv`.
std::string AesCbcDecryptBlocks(std::string_view cipher, std::string_view key, std::string_view iv) {
    Require(cipher.size() % AesBlockSize == 0, "The data is not whole blocks");
    Cipher decrypting(AesCbcFor(key), Decrypt, key, iv);
    decrypting.LeaveUnpadded();
    return decrypting.Run(cipher);
}

std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Cipher(EVP_des_ede3_cbc(), Encrypt, Tripled(key), iv).Run(plain);
}

std::string DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Cipher(EVP_des_ede3_cbc(), Decrypt, Tripled(key), iv).Run(cipher);
}

std::string DesEcbEncrypt(std::string_view plain, std::string_view key) {
    return Cipher(EVP_des_ede3_ecb(), Encrypt, Tripled(key), {}).Run(plain);
}

std::string DesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return Cipher(EVP_des_ede3_ecb(), Decrypt, Tripled(key), {}).Run(cipher);
}

// The result is the nonce, the tag and the body, in that order. GCM does not pad, so 100 plain
// bytes become 12 + 16 + 100 = 128. Hashing the secret gives the 32 bytes that AES-256 needs,
// whatever the secret's length.
std::string Seal(std::string_view plain, std::string_view secret) {
    // Two messages under one secret must not share a nonce, or GCM loses its protection.
    const std::string nonce = RandomBytes(NonceSize);
    Cipher cipher(EVP_aes_256_gcm(), Encrypt, Sha256(secret), nonce);
    const std::string body = cipher.Run(plain);
    std::string tag(TagSize, '\0');
    // The tag exists only once `Run` has finished the message.
    cipher.ExchangeTag(EVP_CTRL_AEAD_GET_TAG, tag);
    return nonce + tag + body;
}

std::string Unseal(std::string_view sealed, std::string_view secret) {
    // Exactly 28 bytes are valid: they are a sealed empty text.
    Require(sealed.size() >= NonceSize + TagSize, "The sealed data is cut short");
    Cipher cipher(EVP_aes_256_gcm(), Decrypt, Sha256(secret), sealed.substr(0, NonceSize));
    std::string tag(sealed.substr(NonceSize, TagSize));
    // The final step in `Run` compares this tag with its own, so it has to be set first.
    cipher.ExchangeTag(EVP_CTRL_AEAD_SET_TAG, tag);
    return cipher.Run(sealed.substr(NonceSize + TagSize));
}

namespace {

constexpr std::size_t SigningKeySize = 32;
constexpr std::size_t SignatureSize = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using SigningContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Serves both halves of a key pair, depending on the getter passed in. `size` goes in as the room
// available and comes back as the length written, so it is checked again.
std::string RawKey(EVP_PKEY* key, int (*get)(const EVP_PKEY*, unsigned char*, size_t*)) {
    std::string raw(SigningKeySize, '\0');
    std::size_t size = raw.size();
    if (get(key, reinterpret_cast<unsigned char*>(raw.data()), &size) != 1 || size != SigningKeySize)
        throw Error("a signing key cannot be read");
    return raw;
}

} // namespace

SigningKeys NewSigningKeys() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
    if (!key) throw Error("no signing key could be made");
    return {RawKey(key.get(), EVP_PKEY_get_raw_private_key), RawKey(key.get(), EVP_PKEY_get_raw_public_key)};
}

std::string Sign(std::string_view bytes, std::string_view privateKey) {
    if (privateKey.size() != SigningKeySize) throw DataError("a private signing key has 32 bytes");
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(privateKey.data()), privateKey.size()),
            &EVP_PKEY_free);
    SigningContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::string signature(SignatureSize, '\0');
    std::size_t size = signature.size();
    // The chain stops at the first failure, so no null key or context gets further. No digest is
    // named because Ed25519 does its own hashing, and for the same reason the message must be
    // passed in one call.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != 1)
        throw Error("the bytes could not be signed");
    return signature;
}

bool Verify(std::string_view bytes, std::string_view signature, std::string_view publicKey) {
    if (publicKey.size() != SigningKeySize || signature.size() != SignatureSize) return false;
    Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                        reinterpret_cast<const unsigned char*>(publicKey.data()), publicKey.size()),
            &EVP_PKEY_free);
    SigningContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // EVP_DigestVerify can also return a negative number for an error. Comparing with 1 keeps that
    // from counting as a valid signature.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 1;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Only 1 means success, so the result is compared and not just converted to bool.
    Require(RAND_bytes_ex(nullptr, Out(bytes), count, 0) == 1, "The system gives no random bytes");
    return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads `a.size()` bytes from both sides, so the lengths must be found equal
    // first.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

} // namespace Engine::Crypto
