#include "game/playerdata/books/EgretMap.h"

namespace Zandrel {

std::string EgretMap::Write(const Progress& progress) {
    // Written by hand, since the service expects a whole chapter as 1.0, not 1.
    List<std::string> pairs;
    for (const auto& [bookId, fraction] : progress)
        pairs.push_back(Concat("[", Json(bookId).Dump(), ",", fraction, fraction == 1 ? ".0]" : "]"));
    return Concat(R"({"map":[)", Strings::Join(pairs, ","), "]}");
}

EgretMap::Progress EgretMap::Read(std::string_view text) {
    Progress progress;
    const auto record = Json::Read<EgretMap>(text);
    for (const List<Json>& pair : record.map)
        progress.Set(pair[0].ToText(), Numbers::ParseFloat(pair[1].ToText()).value_or(0));
    return progress;
}

} // namespace Zandrel
