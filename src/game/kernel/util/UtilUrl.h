#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class UtilUrl {
public:
    /// The path keeps its query. Throws for a port that is no number.
    static void ParseUrl(std::string_view url, std::string& host, int& port, std::string& path);
};

} // namespace Zandrel
