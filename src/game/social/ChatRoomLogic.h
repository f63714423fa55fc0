#pragma once

#include "game/activities/ActivityLogic.h"

namespace Engine {
class Texture;
}

namespace Zandrel {

/// The chat room's entry among the activities: a tap asks the push channel to join, and the join's answer opens the
/// room. It also delivers the outfit pictures shared in the room, from a disk cache or the content server.
class ChatRoomLogic : public SystemActivityLogic {
public:
    /// The texture is empty when the picture could not be had; the text is the address it came from.
    using OnImageLoaded = Action<Shared<Texture>, const std::string&>;

    /// Quality 1 to 99 asks the content server for the picture scaled to that percentage; any other, the picture as
    /// it is. Each picture and quality is kept once on disk and never fetched again.
    static constexpr int ThumbQuality = 15;
    static constexpr int FullQuality = 100;

    /// The entry's button asks to join.
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void LoadWardrobeImage(const std::string& url, int quality, OnImageLoaded callback);

    /// The cache's file name of a picture at a quality: the address's last segment up to its first ".", the
    /// quality below 100, ".jpg". Empty when the address gives no name that stays in the folder.
    static std::string CacheName(std::string_view url, int quality);
    /// What is asked of the content server.
    static std::string RequestAddress(const std::string& url, int quality);
    static std::string CacheFolder();
};

} // namespace Zandrel
