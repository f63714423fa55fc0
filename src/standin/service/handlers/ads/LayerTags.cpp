/*
 * Adds the player's layer to a reply when it differs from the one last told, which a table keeps
 * for each user. A player without a row counts as not told.
 */
#include "standin/service/handlers/ads/LayerTags.h"

namespace Zandrel::Service::LayerTags {

namespace {

const bool s_tables =
    Store::AddTables({"CREATE TABLE IF NOT EXISTS ad_layers (userId INTEGER PRIMARY KEY, told TEXT NOT NULL)"});

} // namespace

std::string Tell(Call& call, int msgType, const std::string& reply) {
    Database& sql = call.world.store.Sql();
    const int64_t user = call.account.userId;
    const auto told = sql.Run("SELECT told FROM ad_layers WHERE userId = ?", {user});
    const std::string& layer = call.account.layerTag;
    if (told && told->front() == layer) return reply;
    // Recorded before the check below, because the user information tells the layer too and the
    // next reply need not repeat it.
    sql.Run("INSERT INTO ad_layers (userId, told) VALUES (?, ?) ON CONFLICT (userId) DO UPDATE SET told = ?",
            {user, layer, layer});
    call.changed = true;
    // The user information holds the layer itself.
    if (msgType == HttpMsgId::HANDLE_USER_INFO || layer.empty()) return reply;
    Json tagged = Json::Parse(reply);
    tagged.Set("_layerTag", layer);
    return tagged.Dump();
}

} // namespace Zandrel::Service::LayerTags
