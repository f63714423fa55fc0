#include "standin/service/handlers/activities/Banners.h"

#include "engine/io/Crypto.h"

namespace Zandrel::Service::Banners {
namespace {

struct Configured {
    std::string festivalName;
    List<ActivityBanner> banners;
    FIELDS(Configured, festivalName, banners)
};

} // namespace

Answer For(const Call& call, const std::string& heldKey) {
    const std::string file = Files::Join(Files::FolderOf(call.world.tablesFolder), "activities.json");
    const std::optional<std::string> text = Files::TryRead(file);
    if (!text) return {};
    const auto configured = Json::Read<Configured>(*text);
    const std::string key = Hex::Lower(Crypto::Md5(Json::Write(configured)));
    if (key == heldKey) return {};
    return {.key = key, .banners = configured.banners, .festivalName = configured.festivalName};
}

} // namespace Zandrel::Service::Banners
