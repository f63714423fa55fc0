#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Scenes.h"
#include "game/reader/opening/ETicketType.h"
#include "game/resources/lists/FileSystemInfo.h"
#include "game/ui/transitions/BaseLoadingWindow.h"

namespace Zandrel {

enum class EDomain;
class DataOfficialBook;
class ResDownloadList;
class UIBigCoverPanel;

/// Shows a book's cover while it opens, and drives the opening:
///
///     chapter list (10 %) -> script (20 %) -> the book's tables -> the chapter's first files (100 %) -> reading scene
///
/// A step that fails quietly leaves the back button, which appears after a while, as the way out.
class UIBookCoverWindow : public BaseLoadingWindow {
public:
    /// The window, if it is still opening that edition.
    static Ref<UIBookCoverWindow> Opening(int bookId);

    void Show() override;
    /// Starts opening. `testChapter` counts from 1, and only for a tester.
    void SetProperty(const Shared<DataOfficialBook>& book, const std::string& openSource, ETicketType ticketType,
                     bool isTester, int testChapter, const std::string& notice, int buyoutType, int buyoutPrice);
    void GetChapterListFinished();
    void OpenBookReqFinished(const std::string& script);
    /// Gives up, and returns to the lobby.
    void CloseBook();
    /// The back button.
    void OnClickPause();
    void OnFeedback();

private:
    static constexpr float BACK_BTN_DELAY = 15;

    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;

    void ShowCover();
    void FitCoverAboveTips();
    void ShowTip();
    void ShowProgress();
    void SyncProgress();

    Routine CoOpenBook();
    int ChapterToOpen() const;
    void LoadConfig();
    Routine LoadConfigLater();
    void OnConfigLoadFinished(const FileInfoList& files);
    /// Deletes the files that are damaged.
    static bool CheckBookConfig(const FileInfoList& files);
    void LoadAsset();
    void CheckFirstEndRecommend();
    void OnFirstChapterLoadFinished();
    Routine CoOnLoadFinished();
    void ReportLoading(int stage) const;

    /// Under this window, which goes once the scene is there.
    Shared<SceneLoad> LoadScene(EDomain scene);
    void ReturnToLobby();

    Ref<UIBigCoverPanel> bigCoverPanel;
    Ref<Slider> imgProgress;
    Ref<Label> textPercent;
    Ref<Label> textTip;
    Ref<Node> noticePanel;
    Ref<Label> labNoticeContent;
    Ref<Button> btnBack;
    Ref<Button> btnFeedback;
    FIELDS(UIBookCoverWindow, bigCoverPanel, imgProgress, textPercent, textTip, noticePanel, labNoticeContent, btnBack,
           btnFeedback)

    // What is being opened, and how it is paid for
    Shared<DataOfficialBook> m_curBookInfo;
    std::string m_openSrouce;
    ETicketType m_ticketType = ETicketType::Normal;
    int m_iBuyoutType = 0;
    int m_iBuyoutPrice = 0;
    bool m_bIsTester = false;
    int m_iTestChapterOrderNum = 0;

    // How far it has got
    std::string m_sScriptContent;
    Shared<ResDownloadList> resDownloadList;
    int RetryCount = 0;
    /// The reading scene, held back until the bar is full.
    Shared<SceneLoad> operation;
    bool isReturningHome = false;

    // The bar, in per cent
    bool m_bStartSyncProgress = false;
    bool m_bStartSyncResDownProgress = false;
    bool m_bLoadFinish = false;
    int m_iProgress = 0;
    int m_iReqProgress = 0;
    float m_fBeginTime = 0;

    float m_tipChangeTime = 0;
    int m_tipCount = 1;
    float m_tipTime = 0;
    int m_tipIndex = 0;
    float m_delayBackBtn = 0;
};

} // namespace Zandrel
