#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Zandrel {

struct BuyHeadSculptureReq;
struct ConfigHeadFrame;
struct HeadFrameBuyReqDef;
struct HeadFrameChangeReqDef;
struct SetHeadSculptureReq;

/// Frames around heads and avatar sculptures: what is owned and what it costs, the replies that buy and set them,
/// and the wardrobe head pictures of players, by user id.
class HeadFrameLogic : public Object {
public:
    static constexpr auto DEFAULT_HEAD_BOTTOM1 = "avatar_frame_new_img_default_avatar01";
    static constexpr auto DEFAULT_HEAD_BOTTOM2 = "avatar_frame_new_img_default_avatar02";
    enum ECurrency { Diamond = 1, RCoin = 3 };

    bool HasAvatarFrame(int headFrameId) const;
    /// Free, or held at all: a timed frame stays owned until the next login.
    bool HasAvatarFrame(const ConfigHeadFrame& headFrame) const;
    /// The wardrobe head, a free sculpture, or an unexpired one held.
    bool HasAvatar(int avatarId) const;
    bool IsAvatarEquip(int avatarId) const;
    /// The currency first, then the count.
    bool HaveEnoughCost(const List<int>& cost) const;
    void AddVipHeadFrame();
    void ShowAvatarWindow(Action<> backCallBack);

    void HandleBuyHeadSculpture(int propTime, const BuyHeadSculptureReq& req);
    void HandleSetHeadSculpture(const SetHeadSculptureReq& req);
    /// What the frame's detail window does, and what is done without it.
    void HandleBuyHeadFrame(int propTime, const HeadFrameBuyReqDef& req);
    void HandleChangeHeadFrame(const HeadFrameChangeReqDef& req);

    /// Makes these encoded picture bytes the player's own head picture.
    void UpdateHeadSculpture(const std::string& headIcon);

    Dict<int, Shared<Texture>> dicUserHead;
};

} // namespace Zandrel
