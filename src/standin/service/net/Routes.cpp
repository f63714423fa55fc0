/*
 * Maps exact paths to handler functions in one process-wide table, which Add fills and Find reads.
 */
#include "standin/service/net/Routes.h"

namespace Zandrel::Service {

namespace {

// Built on first use, so Add can run from any file's static initialisers.
Dict<std::string, Routes::Serve>& Table() {
    static Dict<std::string, Routes::Serve> table;
    return table;
}

} // namespace

bool Routes::Add(std::string_view path, Serve serve) {
    if (!Table().TryAdd(std::string(path), serve)) throw Error(Format("the path {} is served already", path));
    return true;
}

Routes::Serve Routes::Find(std::string_view path) {
    return Table().Get(std::string(path));
}

} // namespace Zandrel::Service
