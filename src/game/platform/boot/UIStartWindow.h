#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/platform/ELoginProcess.h"
#include "game/ui/transitions/BaseLoadingWindow.h"

namespace Zandrel {

class InternalResUpdate;
class UIBigCoverPanel;
class BootFiles;

/// The first screen. It runs the boot, from the version check to the lobby, as a row of steps: each starts some work,
/// and ends when the bar has reached its percentage and its condition holds. No step times out.
class UIStartWindow : public BaseLoadingWindow {
public:
    /// For a reload: nothing that this boot has begun may move the next one on.
    void AbandonBoot();
    virtual void HidePopup();

    /// From its start until it is destroyed.
    static inline Ref<UIStartWindow> Instance;
    Ref<InternalResUpdate> resUpdate;

private:
    struct Step;
    static List<Step> Steps();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void StartLogin();
    Routine GetLoadProgressTarget();
    void UpdateLoadProgress();
    void SetProgressUI(int progress);
    void Reach(ELoginProcess node);

    // The steps' work
    void InitDevice();
    void InitGame();
    void InitFileSystem();
    void DownloadBookSpineCover();
    void OnDownloadCoverFinished();
    void LoadConfig();
    void LoadProgressFinished();

    void SetTAData(ELoginProcess process);
    Routine StartTAAppLoading(ELoginProcess process);
    void LogStartLoadTime();
    void LogUpdateLoadTime();

    void UpdateVersionShow();
    void OnFeedbackClick();
    Routine ResizeBG();
    Routine FadeOut();

    /// The placeholder that gives way to the remembered cover, and the group of both.
    Ref<Group> loadingBook;
    Ref<Group> spineLoadingBook;
    /// The game's name and tagline on the placeholder.
    Ref<Group> m_logo;
    Ref<UIBigCoverPanel> bigCoverPanel;
    Ref<Label> textProgress;
    Ref<Label> textTips;
    Ref<Button> objFeedback;
    Ref<Label> textVersion;
    Ref<Label> m_tagline;
    Ref<Slider> imgProgress;
    Ref<RawImage> rawImageBg;
    /// Stops the boot just before the lobby.
    bool test_stayLoading = false;
    FIELDS(UIStartWindow, loadingBook, spineLoadingBook, m_logo, bigCoverPanel, textProgress, textTips, objFeedback,
           textVersion, m_tagline, imgProgress, rawImageBg, test_stayLoading)

    Shared<BootFiles> m_files;
    bool m_abandoned = false;
    /// Seconds until the feedback button shows count here.
    float m_fLoginTime = 0;
    /// Game time at the last analytics report.
    float m_lastLoginTime = 0;
    int m_iLoadTargetValue = 0;
    int m_iCurProgress = 0;
    /// The service's milliseconds at the start of the boot, and of the step.
    int64_t t_startLoadingTime = 0;
    int64_t t_loadingTime = 0;
};

} // namespace Zandrel
