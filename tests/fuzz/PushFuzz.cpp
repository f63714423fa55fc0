/*
 * Runs the push socket's frame cutting and message reading, and the legacy HTTP header parser, on
 * raw bytes.
 */
#include "fuzz/Fuzz.h"
#include "game/net/legacy/CSimpleHttp.h"
#include "game/net/push/SocketClient.h"
#include "game/net/push/SocketMsgRes.h"

namespace Zandrel {

// The explicit sizes keep the zero bytes, at which a plain literal would end; 0x2e is 46, the
// length of the JSON after it.
FUZZ_TARGET(PushFrames, std::string("\0\0\0\x2e", 4) + R"({"msgType":257,"code":1,"element":{"1":"Ada"}})",
            std::string("\0\0\0\x02{}\0\0", 8)) {
    std::string bytes(input);
    for (const std::string& text : SocketClient::CutFrames(bytes)) {
        const auto scroll = Json::Read<TcpGameScrollResDef>(text);
        SocketMsgRes::FillPlaces("{0}{1}{100}", scroll.element);
        Json::Read<TcpChatMessageResDef>(text);
    }
}

FUZZ_TARGET(LegacyReply, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n") {
    CSimpleHttp::ParseResponseHeader(input);
}

} // namespace Zandrel
