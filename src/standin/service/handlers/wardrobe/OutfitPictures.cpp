#include "standin/service/handlers/wardrobe/OutfitPictures.h"

#include "standin/service/handlers/social/PlayerRows.h"
#include "standin/service/state/Store.h"

namespace Zandrel::Service::OutfitPictures {
namespace {

const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS outfit_pictures (path TEXT PRIMARY KEY, owner INTEGER NOT NULL, folder TEXT NOT NULL,"
    " suffix TEXT NOT NULL, bytes BLOB NOT NULL)",
});

// A player moved onto another brings their outfit, so the pictures of it come along under the other's number.
const bool s_rows = PlayerRows::Register({
    .name = "outfit pictures",
    .remove = [](Database& sql, int userId) { sql.Run("DELETE FROM outfit_pictures WHERE owner = ?", {userId}); },
    .move =
        [](Database& sql, int from, int to) {
            sql.Run("DELETE FROM outfit_pictures WHERE owner = ?", {to});
            sql.Run(
                "UPDATE outfit_pictures SET owner = ?, path = 'cover/' || folder || '/' || ? || suffix"
                " WHERE owner = ?",
                {to, to, from});
        },
});

} // namespace

std::string PathOf(const std::string& folder, int userId, const std::string& suffix) {
    return Concat("cover/", folder, "/", userId, suffix);
}

void Put(Database& sql, const std::string& folder, int userId, const std::string& suffix, const std::string& bytes) {
    sql.Run("DELETE FROM outfit_pictures WHERE owner = ? AND suffix = ?", {userId, suffix});
    sql.Run("INSERT INTO outfit_pictures (path, owner, folder, suffix, bytes) VALUES (?, ?, ?, ?, ?)",
            {PathOf(folder, userId, suffix), userId, folder, suffix, bytes});
}

std::optional<std::string> Find(Database& sql, const std::string& path) {
    if (std::optional<Database::Row> row = sql.Run("SELECT bytes FROM outfit_pictures WHERE path = ?", {path}))
        return std::move(row->front());
    return std::nullopt;
}

} // namespace Zandrel::Service::OutfitPictures
