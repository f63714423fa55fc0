/*
 * Splits a URL into host, port and path by dropping the scheme, cutting at the first slash and
 * then at the colon.
 */
#include "game/kernel/util/UtilUrl.h"

namespace Zandrel {

void UtilUrl::ParseUrl(std::string_view url, std::string& host, int& port, std::string& path) {
    constexpr int PlainPort = 80, SecurePort = 443;
    const bool secure = url.starts_with("https://");
    if (secure || url.starts_with("http://")) url.remove_prefix(url.find("//") + 2);

    const std::size_t slash = url.find('/');
    const List<std::string> hostAndPort = Strings::Split(url.substr(0, slash), ':');
    // A written port wins; otherwise https gives 443, and http or no scheme gives 80.
    const auto number = hostAndPort.Count() > 1 ? Numbers::ParseInt(hostAndPort[1]) : secure ? SecurePort : PlainPort;
    if (!number) throw Error(Format("\"{}\" is no port number", hostAndPort[1]));
    // The outputs are set only after the port check, so a throw for a bad port leaves them
    // untouched.
    path = slash == url.npos ? "/" : std::string(url.substr(slash));
    host = hostAndPort[0];
    port = *number;
}

} // namespace Zandrel
