#pragma once

#include "game/ui/transitions/BaseLoadingWindow.h"

namespace Engine {
class Button;
class Label;
class SkeletonGraphic;
class Slider;
struct SceneLoad;
} // namespace Engine

namespace Zandrel {

class ResDownloadList;
class WardrobeDownloadZip;

/// The cover between the lobby and the wardrobe. It builds the wardrobe as a chain of steps, each of which starts at
/// its percentage on the bar, waits at 35 % for the wardrobe information, and lets the wardrobe scene in at the end.
/// After 15 seconds a back button leads to the profile page.
class UIWardrobeLoadingWindow : public BaseLoadingWindow {
public:
    /// The steps, by the percentage at which each starts.
    enum ESegment {
        Start = 0,
        ResetAsync = 1,
        LoadConfigAsync = 20,
        DownLoadMenuResourcesAsync = 25,
        GetInfoAsync = 30,
        DownLoadZip = 35,
        LoadSceneAsync = 65,
        LoadMainResourcesAsync = 70,
        LoadIconAsync = 80,
        LoadCharacterAsync = 90,
        LoadUIAsync = 99,
        End = 100
    };
    static int GetNextSegment(int segment);

    void Show() override;
    void OnShowAnimFinish() override;
    void SetProgress(float percent);
    /// Stops loading and goes, as when the session it loads for ends.
    void Abandon();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    /// Whether the bar may run into that step.
    static bool CheckEnterSegment(int segment);
    static bool CheckLoadZipAsync();
    static bool CheckLoadIconAsync();
    static bool CheckEnterUIAsync();
    Routine LoadDataAsync();
    void LoadSegmentAsync(int segment);
    void ResetData();
    void GetWardrobeInfoAsync();
    void LoadZipAsync();
    void DownloadAllRes();
    void DownLoadMenuResources();
    void LoadFiles(bool outfit);
    Routine LoadCharacter();
    void Finish();
    void StopLoading();
    void OnClickBackBtn();
    void OnClickFeedbackBtn();
    void Complete() { m_segmentDone = true; }
    /// Fits the cover's three animations to the screen's shape.
    void Adaptation();
    /// Each animation plays its entry once, then idles.
    void EntryAnimation();
    void OnBgAnimationComplete();
    void OnTableAnimationComplete();
    void OnLightAnimationComplete();
    void Idle(const Ref<SkeletonGraphic>& skeleton);

    Ref<Slider> imgProgress;
    Ref<Label> txtProgress;
    Ref<Button> btnBack, btnFeedBack;
    Ref<SkeletonGraphic> skeletonGraphicBg, skeletonGraphicTable, skeletonGraphicLight;
    FIELDS(UIWardrobeLoadingWindow, imgProgress, txtProgress, btnBack, btnFeedBack, skeletonGraphicBg,
           skeletonGraphicTable, skeletonGraphicLight)

    float targetProgress = 0;
    float currentProgress = 0;
    Shared<ResDownloadList> mResDownloadList;
    Ref<WardrobeDownloadZip> wardrobeDownloadZip;
    int needDownloadMenuIconCount = 0;
    bool mForcedStop = false;
    bool m_segmentDone = false;
    RoutineHandle mLoadingCoroutine;
    RoutineHandle m_character;
    float mLoadingTime = 0;
    Shared<SceneLoad> operation;
    static constexpr float mBackBtnShowTime = 15;
    /// Where the table stands on a screen of the design's shape.
    std::optional<float> m_tableY;
    static constexpr const char* mEntryAnimationName = "kaishi";
    static constexpr const char* mIdleAnimationName = "daiji";
};

} // namespace Zandrel
