/*
 * Draws a player's head: a frame, a picture and the plate behind it. The avatar id chooses the
 * picture: none, a sculpture from the config table, or the head of the dressed character. That
 * last one is looked for in a cache shared by the panels, then in the wardrobe if the player is
 * the own one, then on the network. Pictures may arrive late, so m_drawnUser records whose head is
 * awaited, and the callbacks compare it before they draw.
 */
#include "game/profile/UIHeadPanel.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigHeadSculpture.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

// The special values depend on the field: -1 means the own frame for a frame id, but no head for
// an avatar id.
constexpr int OwnFrame = -1, OwnAvatar = -2, NoHead = -1, WardrobeHead = 0;

Shared<Sprite> LobbySprite(const std::string& name) {
    return UIAtlasMgr::Get()->GetSpriteByName(name, EAtlasType::Lobby);
}

/// A plate or the plain frame, as large as its part.
void ShowSprite(UIPropIcon& icon, const Shared<Sprite>& sprite) {
    const Ref<Image> image = icon.GetImage();
    // Without a sprite the part keeps what it showed before.
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    image->SetEnabled(true);
    // When the image sits on the icon's own node it already has the right size, and only an image
    // on another node is fitted to the icon.
    if (image->GetNode() == icon.GetNode()) return;
    image->OwnNode().SetLocalScale(1);
    image->OwnNode().SetSize(icon.OwnNode().Size());
}

// The textures are filed by user id in the shared logic object, so a head loaded for one panel is
// at hand for the others.
Dict<int, Shared<Texture>>& Cache() {
    return LogicMgr::Get()->m_headFrameLogic->dicUserHead;
}

} // namespace

REGISTER_COMPONENT(UIHeadPanel)

void UIHeadPanel::RefreshShow(int headFrame, int headIcon, int userId) {
    RefreshHeadFrame(headFrame);
    RefreshHeadIcon(headIcon, userId);
}

void UIHeadPanel::RefreshHeadFrame(int headFrameId) {
    SetHeadFrame(headFrameId);
}

void UIHeadPanel::RefreshHeadIcon(int avatarId, int userId) {
    SetHeadImage(avatarId, userId);
}

void UIHeadPanel::SetHeadFrame(int headFrameId) {
    // The own id is put in before the test for 0, since the player may wear no frame and then gets
    // the plain one.
    if (headFrameId == OwnFrame) headFrameId = UserData().m_iHeadFrameId;
    if (headFrameId != 0)
        imgHeadFrame->RefreshShow(headFrameId, {}, FrameSize);
    else
        ShowSprite(*imgHeadFrame, LobbySprite(DefaultFrame));
}

void UIHeadPanel::SetBottom(const char* sprite) {
    ShowSprite(*imgBottom, LobbySprite(sprite));
}

void UIHeadPanel::SetHeadImage(int avatarId, int userId) {
    if (avatarId == OwnAvatar) avatarId = UserData().m_iAvatarId;
    // Forgets the awaited user, so a picture still on its way for an earlier call is not drawn
    // over this one.
    m_drawnUser = 0;
    rawHead->OwnNode().SetActive(false);
    if (avatarId == NoHead) {
        imgHead->OwnNode().SetActive(false);
        return SetBottom(HeadFrameLogic::DEFAULT_HEAD_BOTTOM1);
    }
    if (avatarId > 0) {
        imgHead->OwnNode().SetActive(true);
        imgHead->RefreshShow(avatarId, {}, HeadSize);
        const Shared<ConfigHeadSculpture> row = Config::Get()->head_sculpture->GetConfigHeadSculpture(avatarId);
        // Without a config row the plate stays as it was, though the sculpture itself was already
        // requested.
        if (!row) return;
        // The plate is taken from the lobby atlas if it is there, otherwise loaded by its path
        // under SculptureFolder.
        if (const Shared<Sprite> bottom = LobbySprite(row->bottom))
            ShowSprite(*imgBottom, bottom);
        else
            imgBottom->RefreshShowFromLobby(SculptureFolder + row->bottom, HeadSize);
        return;
    }
    imgHead->OwnNode().SetActive(false);
    SetBottom(HeadFrameLogic::DEFAULT_HEAD_BOTTOM1);
    // A user id of 0 stands for the player, so it is replaced before it serves as a cache key and
    // as the awaited user.
    if (userId == 0) userId = UserData().m_iUserID;
    m_drawnUser = userId;
    // A cached head wins over the wardrobe and the network, for the own player too.
    if (const Shared<Texture>* cached = Cache().Find(userId)) return ShowWardrobeHead(*cached);
    if (userId != UserData().m_iUserID) return LoadNetHeadSculpture(userId);
    // The own head comes from the wardrobe once its pictures are on the device; the code is not looked at.
    const Ref<WardrobeMgr> wardrobe = WardrobeMgr::Get();
    if (!wardrobe) return LoadNetHeadSculpture(userId);
    wardrobe->ReqWardrobeShare({this, [this, userId] { ShowOwnHead(userId); }});
}

void UIHeadPanel::ShowOwnHead(int userId) {
    // The wardrobe answers later; by then the panel may show another user or a sculpture.
    if (m_drawnUser != userId) return;
    const Ref<WardrobeMgr> wardrobe = WardrobeMgr::Get();
    const Shared<Texture> head =
        wardrobe && WardrobeUtil::GetWardrobeImageIsExist() ? wardrobe->GetWardrobeHead() : nullptr;
    // If the wardrobe's pictures are missing or give no head, the uploaded picture is tried
    // instead.
    if (!head) return LoadNetHeadSculpture(userId);
    Cache().TryAdd(userId, head);
    ShowWardrobeHead(head);
}

// Hiding the sculpture in imgHead is left to the callers, which do it before they come here.
void UIHeadPanel::ShowWardrobeHead(const Shared<Texture>& texture) {
    rawHead->SetTexture(texture);
    rawHead->OwnNode().SetActive(true);
    SetBottom(HeadFrameLogic::DEFAULT_HEAD_BOTTOM2);
}

// For user 7 and folder "a" the path ends in "cover/a/7_head_icon.png". No slash is added after
// m_sOssUrl, so it must bring its own. The folder comes from the own user data, whoever the head
// belongs to.
std::string UIHeadPanel::NetHeadUrl(int userId) {
    const DataCenterUser& user = UserData();
    return user.m_sOssUrl + Format("cover/{}/{}_head_icon.png", user.m_wardrobeOssFolder, userId);
}

// Shows a given texture without caching it. Clearing m_drawnUser keeps a pending download from
// replacing it, and a null texture leaves just the plate.
void UIHeadPanel::ShowHeadTexture(const Shared<Texture>& texture) {
    m_drawnUser = 0;
    imgHead->OwnNode().SetActive(false);
    if (texture) return ShowWardrobeHead(texture);
    rawHead->OwnNode().SetActive(false);
    SetBottom(HeadFrameLogic::DEFAULT_HEAD_BOTTOM1);
}

void UIHeadPanel::LoadNetHeadSculpture(int userId) {
    const std::string url = NetHeadUrl(userId);
    // The picture is placed here, not by the loader: by the time it comes the panel may draw someone else.
    ResDownloadMgr::Get()->LoadImageFromNet(
        url, {},
        {this, [this, userId](Shared<Texture> texture, const std::string&) { OnHeadLoaded(userId, texture); }});
}

void UIHeadPanel::OnHeadLoaded(int userId, const Shared<Texture>& texture) {
    // A failed download caches nothing, so a later call for the same user tries again.
    if (!texture) return;
    // The first picture of a user stays the cache's.
    Cache().TryAdd(userId, texture);
    // The test comes after the caching, so a picture that arrives too late for this panel still
    // serves the next one.
    if (m_drawnUser != userId) return;
    rawHead->SetTexture(texture);
    rawHead->OwnNode().SetActive(true);
}

} // namespace Zandrel
