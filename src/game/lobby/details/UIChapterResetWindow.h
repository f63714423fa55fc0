#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class UIChapterResetItem;

/// The chapters of a book, from which the player starts the whole book again or replays the chapter being read.
class UIChapterResetWindow : public UIPopupWindow {
public:
    /// Opens at the chapter being read. `resetCall` runs after either kind of reset.
    void ShowWindow(int bookId, Action<> resetCall);
    void OnClickBookRestart();

    /// Runs after any reset.
    Action<> m_resetCall;

protected:
    void OnCreated() override;

private:
    void FillRows();
    /// The list takes the height of its rows, up to the height past which it scrolls.
    void FitList();
    void BookRestartConfirm();
    void BookRestartFinished();

    Ref<Node> ChapterResetItem, Content, objNoInfo;
    Ref<Label> txtChapterNum;
    Ref<ScrollView> chapterSroll;
    Ref<Button> btnBookRestart;
    FIELDS(UIChapterResetWindow, ChapterResetItem, Content, objNoInfo, txtChapterNum, chapterSroll, btnBookRestart)

    Shared<DataOfficialBook> mBook;
    List<Ref<UIChapterResetItem>> mChapterItemList;
};

/// One chapter of the list: its number, and a replay button on the chapter being read.
class UIChapterResetItem : public Component {
public:
    static constexpr auto lockColor = "#b76481";
    static constexpr auto unlockColor = "#FFFFFF";

    void Init(Shared<DataOfficialBook> book, int chapterId, Ref<UIChapterResetWindow> window);
    void Hide();
    void OnChapterResetClick();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtChapter;
    Ref<Button> btnResetChapter;
    Ref<Node> imgResetLock;
    FIELDS(UIChapterResetItem, txtChapter, btnResetChapter, imgResetLock)

    Shared<DataOfficialBook> mBook;
    Ref<UIChapterResetWindow> mWindow;
};

} // namespace Zandrel
