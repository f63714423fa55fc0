/*
 * Unpacks and packs the two kinds of message: form posts and length-prefixed push frames. A
 * request body is peeled in the order percent escapes, Base64, AES, Base64, gzip, and WriteBody
 * applies the last four in reverse. Frames read are decrypted with the push key, while frames
 * written carry their JSON as it is.
 */
#include "standin/service/net/Wire.h"

#include <arpa/inet.h>

#include <cstring>

#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "engine/io/Settings.h"

namespace Zandrel::Service::Wire {
namespace {

constexpr std::size_t LongestRequest = 8 << 20;
/// How far a request is unpacked to tell that it is too long, rather than unreadable.
constexpr std::size_t LongestUnpacked = 4 * LongestRequest;
constexpr uint32_t LongestFrame = 1 << 20;

std::string Decrypt(std::string_view text, const char* key, const char* iv) {
    return Crypto::AesCbcDecrypt(Base64::Decode(text), Settings::Text(key), Settings::Text(iv));
}

} // namespace

Request ReadRequest(std::string_view form) {
    Request request;
    for (std::string_view field : Strings::SplitViews(form, '&')) {
        if (field.starts_with("times="))
            request.times = Numbers::ParseInt(field.substr(std::strlen("times="))).value_or(0);
        if (!field.starts_with("v=")) continue;
        // As in any form, a bare plus sign is a blank.
        const std::string body = Percent::Decode(Strings::Replace(field.substr(std::strlen("v=")), "+", " "));
        request.json = Gzip::Decompress(Base64::Decode(Decrypt(body, "serviceKey", "serviceIv")), LongestUnpacked);
    }
    // Returning before the parse leaves `head` at its defaults, so callers look at `isTooLong`
    // first.
    if (request.json.size() > LongestRequest) {
        request.json.clear();
        request.isTooLong = true;
        return request;
    }
    if (!Json::Parse(request.json).IsObject()) throw DataError("a request is an object");
    request.head = Json::Read<ReqHeadDef>(request.json);
    return request;
}

std::string Encrypt(std::string_view packed) {
    return Base64::Encode(Crypto::AesCbcEncrypt(packed, Settings::Text("serviceKey"), Settings::Text("serviceIv")));
}

std::string WriteBody(std::string_view json) {
    return Encrypt(Base64::Encode(Gzip::Compress(json)));
}

std::optional<Json> TakeFrame(std::string& received) {
    uint32_t length = 0;
    // Until a frame is whole nothing is taken off, so the caller can append more bytes and call
    // again.
    if (received.size() < sizeof length) return std::nullopt;
    std::memcpy(&length, received.data(), sizeof length);
    // The length comes high byte first and leaves out its own four bytes: 00 00 01 02 announces
    // 258 bytes of payload.
    length = ntohl(length);
    if (length > LongestFrame) throw DataError("a frame is too long");
    if (received.size() < sizeof length + length) return std::nullopt;
    const std::string payload = received.substr(sizeof length, length);
    // Taken off before it is decrypted, so a frame that fails to parse is gone from the bytes all
    // the same.
    received.erase(0, sizeof length + length);
    return Json::Parse(Decrypt(payload, "pushKey", "pushIv"));
}

std::string WriteFrame(const Json& record) {
    const std::string payload = record.Dump();
    const uint32_t length = htonl(static_cast<uint32_t>(payload.size()));
    return std::string(reinterpret_cast<const char*>(&length), sizeof length) + payload;
}

} // namespace Zandrel::Service::Wire
