#pragma once

#include "engine/gfx/Bitmap.h"
#include "game/kernel/Prelude.h"
#include "game/wardrobe/model/WardrobeEnums.h"

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Zandrel {

class CharacterEffect;
struct ShareTexture;

/// The rig that films the avatar off screen: a character camera and a background camera into square textures, a
/// photo camera and a head camera for the pictures that are saved. Textures are made on first use.
class WardrobeCamera : public Component {
public:
    /// The clear modes of a camera.
    static constexpr int ClearSkybox = 1;
    static constexpr int ClearColor = 2;
    static constexpr int ClearDepth = 3;
    static constexpr int ClearNothing = 4;

    /// Builds the rig under the parent.
    static Ref<WardrobeCamera> Create(const Ref<Node>& parent);

    void SetCharacterScaleBySex(ESexType sex);
    /// The extra height that a tall screen adds to a design height; sets the character's height.
    float AdaptationPosY(float designY, float heightOffset);
    void MoveToPreviewPos();
    void MoveToNormal();
    /// The stars around the avatar; loaded on first use, and never on a slow device.
    void LoadEffect();
    void SetEffectActive(bool active);
    void ChangeEffectLevel(int level);
    int GetEffectLevel() const { return m_effectLevel; }
    void ChangeCameraClearFlags(int flags);

    const Ref<Node>& CharacterParent() const { return mCharacterTrans; }
    const Ref<Node>& BackgroundParent() const { return mBackgroundTrans; }

    /// The whole square view, as a share of it from the lower left.
    static constexpr Rect WholeView{{0, 0}, {1, 1}};
    /// The avatar's and the background's pictures, of only that part of the square view, at the scale of the whole:
    /// a screen that draws only part of a picture holds no more of it. Asked for another part, the camera films that
    /// one into a new texture and lets the old one go.
    Shared<RenderTexture> GetRoleTexture(const Rect& part = WholeView);
    Shared<RenderTexture> GetBackgroundTexture(const Rect& part = WholeView);
    /// What of the avatar's square view the wardrobe's own screen ever shows in colour: the figure where it stands
    /// and where it slides for the preview, its stars, and the small mark at the lower right.
    static constexpr Rect FigureView{{0.1f, 0}, {0.92f, 0.9f}};
    /// Where the part last asked for lies in its picture, which is rounded out to whole pixels.
    Rect RoleUv() const { return mRoleTexture.Uv(); }
    Rect BackgroundUv() const { return mBackgroundTexture.Uv(); }
    /// Where the whole square view lies around the avatar's picture, for an image that shows the whole view: beyond
    /// the picture it reads the picture's clear edge.
    Rect RoleWholeUv() const { return mRoleTexture.UvOf(WholeView); }
    /// A fresh photo, written as the player's photo file; its JPEG bytes.
    std::string GetWholePhotoPNG();
    /// A fresh head picture, written as the player's head file; its JPEG bytes.
    std::string GetHeadPNG();
    /// The same two pictures as pixels, for a caller that encodes and writes them away from the main thread.
    Bitmap RenderWholePhoto();
    Bitmap RenderHead();
    /// The encoding both files have; any thread.
    static std::string EncodeJpeg(const Bitmap& pixels);
    /// The same two pictures as textures, each also written as its file. The photo's is the caller's alone.
    Shared<RenderTexture> GetWholePhotoTexture();
    Shared<RenderTexture> GetRenderHead();
    /// A fresh photo to share, which the caller owns; no file is written.
    Shared<ShareTexture> GetShareTexture();
    /// Gives back every texture.
    bool Release();

    static constexpr float femaleCharacterPosX = -1.28f;
    static constexpr float femaleCharacterPosY = -1.22f;
    static constexpr float femalePosOffsetY = -0.33f;
    static constexpr float maleCharacterPosX = -1.28f;
    static constexpr float maleCharacterPosY = -1.49f;
    static constexpr float malePosOffsetY = -0.3f;
    static constexpr float mCharacterScale = 0.73f;
    static constexpr float mMaleCharacterScale = 0.7f;
    static constexpr float logoOffsetX = -0.99f;
    static constexpr float logoOffsetY = 0.67f;
    /// Where the head camera looks beside the character: the face of this project's figures, a little above centre.
    static constexpr Vec2 mHeadCameraPos{-1.36f, 1.25f};
    static constexpr Vec2 mMaleHeadCameraPos{-1.3f, 1.9f};

protected:
    void OnCreated() override;
    /// Hidden, the rig gives back the memory of the avatar's and the background's pictures; the textures stay, and are
    /// drawn again once it is shown.
    void OnDeactivated() override;

private:
    /// Renders the photo with the avatar in the middle and the background moved along with it: always, or, for the
    /// photo file, only on a screen taller than 4:3.
    void RenderPhoto(bool backgroundOnlyWhenTall);
    void AdaptationBg();
    void PlaceMarks();
    /// Puts the logo in the lower right corner of a view of the character camera's height and that width over it.
    void PlaceLogo(float aspect);
    void ReleasePhoto();
    /// A camera's picture of a part of the square view.
    struct Film {
        Shared<RenderTexture> texture;
        /// The part asked for, and the pixels of the whole view's picture that the texture holds, from the lower left.
        Rect part = WholeView;
        int left = 0, bottom = 0;
        Rect Uv() const { return UvOf(part); }
        /// Where that part of the square view lies in the texture.
        Rect UvOf(const Rect& view) const;
    };
    void FilmPart(const Ref<Camera>& camera, Film& film, const Rect& part);
    Ref<Camera> MakeCamera(std::string_view name, std::initializer_list<std::string_view> layers);
    void Slide(float characterX, float backgroundX);
    /// Renders into the texture, made on first use, and writes it under that name in the pictures' folder.
    std::string RenderToJpeg(const Ref<Camera>& camera, Shared<RenderTexture>& texture, int width, int height,
                             const std::string& name);
    void RenderInto(const Ref<Camera>& camera, Shared<RenderTexture>& texture, int width, int height);
    Bitmap RenderToPixels(const Ref<Camera>& camera, Shared<RenderTexture>& texture, int width, int height);
    static Bitmap ReadBack(RenderTexture& texture);

    Ref<Node> mCharacterTrans;
    Ref<Node> mBackgroundTrans;
    Ref<Node> mHeadCameraNode;
    Ref<Camera> mCharacterCamera;
    Ref<Camera> mBackgroundCamera;
    Ref<Camera> mPhotoCamera;
    Ref<Camera> mHeadCamera;
    Film mRoleTexture;
    Film mBackgroundTexture;
    Shared<RenderTexture> mPhotoTexture;
    Shared<RenderTexture> mHeadTexture;
    bool mEffectActive = false;
    Ref<CharacterEffect> mCharacterEffect;
    /// Seen only by the photo camera.
    Ref<Node> mWatermark;
    Ref<Node> mLogoMark;
    int m_effectLevel = 0;
};

} // namespace Zandrel
