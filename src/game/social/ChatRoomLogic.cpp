/*
 * Provides the chat room's activity entry and loads wardrobe pictures through a disk cache.
 * LoadWardrobeImage first decodes the cached file on a worker; if that yields nothing, Download
 * fetches the picture, decodes it and stores it for next time. Decoding and file access stay on
 * workers, while textures are made after control returns from them. The callback receives a null
 * texture when loading fails.
 */
#include "game/social/ChatRoomLogic.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Workers.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/net/push/SocketMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/resources/ResourceHelpers.h"

namespace Zandrel {
namespace {

// Qualities outside 1 to 99, such as 0 or 100, mean the unscaled picture, both in the cache name
// and in the request.
bool IsScaled(int quality) {
    return quality >= 1 && quality <= 99;
}

/// A decoded picture handed from a worker to the main thread.
struct Decoded {
    Shared<Bitmap> bitmap;
};

Decoded DecodeFile(const std::string& path) {
    const std::optional<std::string> bytes = Files::TryRead(path);
    if (!bytes) return {};
    Bitmap bitmap = Bitmap::Decode(*bytes);
    // An undecodable file is treated like a missing one, so the caller downloads the picture again
    // and the damaged copy can be overwritten.
    if (bitmap.IsEmpty()) return {};
    return {MakeShared<Bitmap>(std::move(bitmap))};
}

/// As the content server's other pictures: five attempts, then none.
constexpr int MaxAttempts = 5;

/// Decodes on a worker and keeps the picture as JPEG there too, since it can be fetched again a failure to keep it
/// is only logged.
Decoded DecodeAndKeep(std::string bytes, const std::string& path) {
    Bitmap bitmap = Bitmap::Decode(bytes);
    if (bitmap.IsEmpty()) return {};
    if (!path.empty()) {
        try {
            // FF D8 is the marker that starts a JPEG. Such bytes are kept unchanged, which avoids
            // a second lossy encoding; other formats are encoded, so the .jpg file really holds
            // JPEG.
            const bool isJpeg = std::string_view(bytes).starts_with("\xff\xd8");
            Files::Write(path, isJpeg ? bytes : bitmap.EncodeJpeg(), {.sync = false});
        } catch (const std::exception& error) {
            Log::Warning(error.what());
        }
    }
    return {MakeShared<Bitmap>(std::move(bitmap))};
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first co_await.
Routine Download(std::string address, std::string path, ChatRoomLogic::OnImageLoaded callback) {
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        std::optional<std::string> body;
        Routine fetch = ResourceHelpers::Fetch(address, body);
        co_await fetch;
        if (!body) continue;
        // Shared between the routine and the worker's job, so the result has a valid place to land
        // whichever of them ends first.
        auto decoded = MakeShared<Decoded>();
        Routine decoding = ResourceHelpers::OnWorker([decoded, bytes = MakeShared<std::string>(std::move(*body)),
                                                      path] { *decoded = DecodeAndKeep(std::move(*bytes), path); });
        co_await decoding;
        // A body that cannot be decoded uses up an attempt just as a failed fetch does.
        if (!decoded->bitmap) continue;
        callback(Texture::FromBitmap(*decoded->bitmap, address), address);
        co_return;
    }
    callback(nullptr, address);
    Log::Warning("LoadFromNet failed:" + address);
}

} // namespace

void ChatRoomLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    if (!activityItem->txtBtn || !activityItem->imgBtn) return;
    activityItem->txtBtn->SetText("^text_join");
    activityItem->imgBtn->SetActive(true);
}

void ChatRoomLogic::OnClickItem(const Ref<UIActivityItem>&) {
    SocketMsgReq::SendChatJoinReq();
}

std::string ChatRoomLogic::CacheFolder() {
    // The folder includes m_wardrobeOssFolder, so pictures cached under one value are not found
    // under another.
    return Files::Join(Paths::Data(), "chatroom/" + UserData().m_wardrobeOssFolder);
}

std::string ChatRoomLogic::CacheName(std::string_view url, int quality) {
    const std::size_t slash = url.rfind('/');
    std::string_view segment = slash == std::string_view::npos ? url : url.substr(slash + 1);
    // Cuts at the first dot: "a/hat.png" at quality 50 gives "hat_50%.jpg", and at quality 100
    // "hat.jpg".
    segment = segment.substr(0, segment.find('.'));
    // An empty result means that the picture has no cache file: it is neither looked up nor
    // stored, only downloaded.
    if (segment.empty() || segment.find('\\') != std::string_view::npos || !Files::StaysInside(segment)) return {};
    return Concat(segment, IsScaled(quality) ? Format("_{0}%", quality) : std::string(), ".jpg");
}

std::string ChatRoomLogic::RequestAddress(const std::string& url, int quality) {
    return IsScaled(quality) ? Format("{0}?x-oss-process=image/resize,p_{1}", url, quality) : url;
}

void ChatRoomLogic::LoadWardrobeImage(const std::string& url, int quality, OnImageLoaded callback) {
    const std::string name = CacheName(url, quality);
    const std::string path = name.empty() ? std::string() : Files::Join(CacheFolder(), name);
    // Captures by value, since it may run from the worker's completion after LoadWardrobeImage has
    // returned.
    const auto download = [url, quality, path, callback] {
        if (const Ref<ResDownloadMgr> loader = ResDownloadMgr::Get())
            loader->StartRoutine(Download(RequestAddress(url, quality), path, callback));
        else
            callback(nullptr, url);
    };
    if (path.empty()) {
        download();
        return;
    }
    Workers::Compute<Decoded>([path] { return DecodeFile(path); },
                              {Owner::None(), [url, callback, download](Decoded decoded) {
                                   if (!decoded.bitmap) {
                                       download();
                                       return;
                                   }
                                   callback(Texture::FromBitmap(*decoded.bitmap, url), url);
                               }});
}

} // namespace Zandrel
