#pragma once

#include <functional>
#include <optional>

#include "engine/gfx/Bitmap.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Texture;
}

namespace Zandrel {

struct ConfigLobbyMoudle;
enum class EFuncType;
struct DataScrollNew;
struct Notice;
struct ShareTexture;
struct TcpChatJoinResDef;
struct TcpChatMessageResDef;
struct TcpChatSendReqDef;
struct TcpChatSendResDef;
struct TcpChatTranslateResDef;

/// What the kernel, the tables, the network and the resources ask of the features above them. They may not include a
/// feature's header, so the assembly (`src/game/assembly/FeatureCalls.cpp`) fills these in before the game starts.
/// Until then each is idle: it does nothing and answers "none", "no" or zero.
///
///     const int level = FeatureCalls::Get().playerLevel();
struct FeatureCalls {
    static FeatureCalls& Get();

    // ads
    std::function<void()> watchForcedAd = [] {};
    std::function<void(const std::string& layer)> setUserLayer = [](const std::string&) {};

    // activities
    std::function<std::string()> activityCoverPrefix = [] { return std::string(); };
    std::function<bool(const List<int>& taskTypes, int taskKey, const List<int>& parameters)> taskCounts =
        [](const List<int>&, int, const List<int>&) { return false; };

    // events
    std::function<int()> onlineTime = [] { return 0; };
    std::function<bool()> bookWheelRunning = [] { return false; };

    // lobby
    std::function<bool(const ConfigLobbyMoudle& module)> bookModuleEnabled = [](const ConfigLobbyMoudle&) {
        return false;
    };
    std::function<bool(EFuncType kind, int entryId)> lobbyHasBanner = [](EFuncType, int) { return false; };
    /// When the open book was opened, in server seconds.
    std::function<int()> bookReadTime = [] { return 0; };

    // profile
    std::function<int()> playerLevel = [] { return 0; };

    // the reader
    /// The open book's name and chapter index; empty and 0 outside the reader.
    std::function<std::pair<std::string, int>()> openChapter = [] { return std::pair<std::string, int>(); };
    std::function<Ref<Node>()> readerNode = [] { return Ref<Node>(); };
    std::function<void()> stopReading = [] {};
    std::function<void()> closeBookCover = [] {};
    /// When the chapter's cached script was written, 0 without one.
    std::function<int(int bookId, int chapterId)> scriptUpdateTime = [](int, int) { return 0; };

    // the shop
    /// Ends the purchase under way, if any, as failed.
    std::function<void()> failPurchase = [] {};
    /// The starting choice of the guide, if the player made one.
    std::function<std::optional<List<int>>()> guideSelection = [] { return std::optional<List<int>>(); };
    /// Whether a product of this award type and pay item takes its amount from the player's adjusted rewards.
    std::function<bool(int awardType, int payId)> rewardFollowsIndex = [](int, int) { return false; };
    std::function<bool(int payId)> isSubscription = [](int) { return false; };
    /// Whether the book buy-out activity runs now.
    std::function<bool()> buyOutValid = [] { return false; };

    // social
    /// The picture is shown from `texture` and shared as `picture`'s JPEG, encoded off the main thread.
    std::function<Shared<ShareTexture>(Shared<Texture> texture, Bitmap&& picture, int quality)> shareTexture =
        [](Shared<Texture>, Bitmap&&, int) { return Shared<ShareTexture>(); };
    std::function<void(const Notice& notice)> showNotice = [](const Notice&) {};
    std::function<bool()> marqueeScrolling = [] { return false; };
    std::function<void()> hideMarquee = [] {};
    std::function<void(const DataScrollNew& line)> showMarquee = [](const DataScrollNew&) {};
    std::function<void(const TcpChatJoinResDef& res)> chatJoined = [](const TcpChatJoinResDef&) {};
    std::function<void(const TcpChatSendResDef& res, const TcpChatSendReqDef& req)> chatSent =
        [](const TcpChatSendResDef&, const TcpChatSendReqDef&) {};
    /// `row` is the line that asked for the translation.
    std::function<void(const Ref<Object>& row, const TcpChatTranslateResDef& res)> chatTranslated =
        [](const Ref<Object>&, const TcpChatTranslateResDef&) {};
    /// A line pushed while the room is closed is lost.
    std::function<void(const TcpChatMessageResDef& res)> chatMessage = [](const TcpChatMessageResDef&) {};

    // the tester console
    std::function<bool()> testerOpensBooks = [] { return false; };
};

} // namespace Zandrel
