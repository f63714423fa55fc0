#pragma once

#include "game/net/records/MessageHeads.h"

/// The formats in which messages travel; docs/protocol.md describes them. Readers throw for what is malformed.
namespace Zandrel::Service::Wire {

struct Request {
    ReqHeadDef head;
    std::string json;
    /// The send count: above 1 for a resend.
    int times = 0;
    /// Longer than any request is kept, so that `json` and `head` are empty.
    bool isTooLong = false;
};

/// Reads "v=...&times=...&ts=...".
Request ReadRequest(std::string_view form);
/// The outer two layers of a body, around a text that ought to be gzip in Base64.
std::string Encrypt(std::string_view packed);
std::string WriteBody(std::string_view json);

/// Takes the first whole push frame off the bytes, and gives its record.
std::optional<Json> TakeFrame(std::string& received);
std::string WriteFrame(const Json& record);

} // namespace Zandrel::Service::Wire
