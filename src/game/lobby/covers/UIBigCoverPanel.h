#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/covers/EBookResUrlType.h"

namespace Engine {
class Image;
class RawImage;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class UIBookIcon;
class UIBookSpine;

/// A book's cover at full size: the animated cover over its background, or the still cover, each with the title on
/// top. It scales the pieces to the screen, lays blurred side fills beside an animated cover on screens wider than 3:4,
/// and shows everything at once when all pieces have arrived. The done callback runs once, before the pieces show.
class UIBigCoverPanel : public Component {
public:
    static constexpr Vec2 CoverSize{970, 1328};
    static constexpr Vec2 DesignScreen{1080, 1920};
    static constexpr float DesignAspect = 1.7777778f;
    static constexpr float CoverToDesignWidth = 1.113402f;

    /// Without a book it logs and does nothing.
    void SetProperty(const Shared<DataOfficialBook>& book, bool isBanner, float titleScale, int priority,
                     Action<> doneCallback = {});
    void SetProperty(int bookId, const std::string& bookGlobalName, int titlePos, bool isBanner, float titleScale,
                     int priority, Action<> doneCallback = {});
    void SetStaticCoverType(EBookResUrlType type) { staticBookCoverType = type; }

    void ResetCover();
    void DownLoadCover();
    void ShowSpineCover(bool isInternal);
    void ShowStaticCover();
    void PlayCoverAnim(const std::string& animName);
    void SetSpineProperty(const std::string& animName);
    void PlayStaticFadeAnimation();
    float GetCoverToScreenRatio();
    float GetDesignToScreenRatio();

    /// The pieces asked for and arrived; the animated cover is shown.
    int NeededPieces() const { return m_iCoverNeedLoadCount; }
    int ArrivedPieces() const { return m_iCoverCurLoadCount; }
    bool IsShowingSpine() const { return m_IsShowSpineCover; }
    float PadShieldWidth() const { return m_padShieldWidth; }
    int BookId() const { return bookId; }
    /// The flat picture the cover shows: the still cover, or the animated cover's background, or the placeholder.
    Ref<RawImage> ShownPicture() const;

    bool enableSpine = true;
    bool enableTitle = true;
    bool FixScale = true;
    bool enableDefaultCover = true;
    bool isFullScreen = true;
    bool bDownLoad = false;
    bool hideImmediatelyDestory = false;
    bool enableStaticFadeAnim = false;
    EBookResUrlType staticBookCoverType = EBookResUrlType::bigCover;

private:
    void OnDeactivated() override;
    void OnDestroyed() override;
    /// Each piece's callback adds its show step; the last to arrive runs them all.
    void Arrive(Action<> show);
    Vec2 ReferenceSize() const;
    void BuildSideFills(float padWidth);
    void PlaceSideFills();

    OptionalRef<RawImage> imgDefaultCover;
    Ref<UIBookIcon> staticCoverBg;
    Ref<UIBookIcon> coverBg;
    Ref<UIBookSpine> spineCover;
    Ref<UIBookIcon> coverTitle;
    FIELDS(UIBigCoverPanel, imgDefaultCover, staticCoverBg, coverBg, spineCover, coverTitle, enableSpine, enableTitle,
           FixScale, enableDefaultCover, isFullScreen, bDownLoad, hideImmediatelyDestory, enableStaticFadeAnim,
           staticBookCoverType)

    int bookId = 0;
    std::string bookGlobalName;
    int titlePos = 8;
    float titleScale = 1;
    bool isBanner = false;
    int mPriority = 255;
    Action<> m_userCallback;
    List<Action<>> m_doneCallback;
    int m_iCoverNeedLoadCount = 0;
    int m_iCoverCurLoadCount = 0;
    bool m_IsShowSpineCover = false;
    /// Counts the loads, so that pieces of an earlier book are ignored.
    int m_generation = 0;
    float m_fCoverToScreenRadio = 0;
    float m_fDesignToScreenRadio = 0;
    bool m_padInit = false;
    Ref<Node> m_padPanelTransform;
    Ref<RawImage> m_padLeftImage, m_padRightImage;
    float m_padShieldWidth = 0;
};

} // namespace Zandrel
