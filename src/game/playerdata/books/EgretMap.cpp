#include "game/playerdata/books/EgretMap.h"

namespace Zandrel {

std::string EgretMap::Write(const Progress& progress) {
    EgretMap record;
    for (const auto& [bookId, fraction] : progress) record.map.push_back({Json(bookId), Json(fraction)});
    return Json::Write(record);
}

EgretMap::Progress EgretMap::Read(std::string_view text) {
    Progress progress;
    const auto record = Json::Read<EgretMap>(text);
    for (const List<Json>& pair : record.map)
        progress.Set(pair[0].ToText(), Numbers::ParseFloat(pair[1].ToText()).value_or(0));
    return progress;
}

} // namespace Zandrel
