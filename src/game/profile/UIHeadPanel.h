#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class RawImage;
class Texture;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// Any player's head: a bottom plate, the head picture and a frame. A frame of -1 and an avatar of -2 are the
/// player's own; a frame of 0 is the plain one, an avatar of -1 no head, of 0 the wardrobe head picture of the user
/// (0 the player), and above 0 a sculpture. Wardrobe heads are downloaded once a run and kept by `HeadFrameLogic`.
class UIHeadPanel : public Component {
public:
    static constexpr int FrameSize = 370, HeadSize = 246;
    static constexpr auto DefaultFrame = "avatar_frame_new_img_default01";
    static constexpr auto SculptureFolder = "lobby/common/icon/prop/";

    void RefreshShow(int headFrame, int headIcon, int userId);
    void RefreshHeadFrame(int headFrameId);
    void RefreshHeadIcon(int avatarId, int userId);
    void SetHeadFrame(int headFrameId);
    void SetHeadImage(int avatarId, int userId);
    void LoadNetHeadSculpture(int userId);
    /// Draws a head picture that the caller holds, on the plate that goes under pictures; none hides the picture.
    void ShowHeadTexture(const Shared<Texture>& texture);
    /// Where the content server keeps the wardrobe head of a user.
    static std::string NetHeadUrl(int userId);

    /// The user whose wardrobe head is drawn, or 0.
    int GetDrawnUser() const { return m_drawnUser; }

private:
    void ShowWardrobeHead(const Shared<Texture>& texture);
    void ShowOwnHead(int userId);
    void OnHeadLoaded(int userId, const Shared<Texture>& texture);
    void SetBottom(const char* sprite);

    Ref<UIPropIcon> imgHeadFrame, imgHead, imgBottom;
    Ref<RawImage> rawHead;
    FIELDS(UIHeadPanel, imgHeadFrame, imgHead, imgBottom, rawHead)

    int m_drawnUser = 0;
};

} // namespace Zandrel
