#pragma once

#include "game/storywindows/collections/UIStoryCollectionWindow.h"

namespace Engine {
class Label;
class ScrollView;
class TextAnimation;
} // namespace Engine

namespace Zandrel {

struct ConfigStoryItemJournal;
class UIStoryJournalWindow;

/// One day of the journal: its title, and a mark once the story has unlocked it.
class UIStoryJournalItem : public Component {
public:
    void InitInfo(const Shared<ConfigStoryItemJournal>& row);
    void OnItemClicked();
    bool IsUnlocked() const { return m_bUnlocked; }

protected:
    void OnCreated() override;

private:
    Ref<Node> tag1, tag2, lockMark;
    Ref<Label> txt;
    FIELDS(UIStoryJournalItem, tag1, tag2, lockMark, txt)

    Shared<ConfigStoryItemJournal> m_curJournalData;
    bool m_bUnlocked = false;
};

/// The heroine's diary: days six to a page, and a reading panel in which an unlocked day's lines appear one a tap,
/// each typed out.
///
/// The journal command stores the day, calls `SetProperty` (day) and `SetPropertyFromCmd`, and shows the window; the
/// close button ends its wait. Opened from the reading HUD it starts on the last day that a command named, and
/// closing does not move the story on.
class UIStoryJournalWindow : public UIStoryCollectionWindow {
public:
    static constexpr float ScrollTime = 0.1f;

    void SetProperty(const std::string& day);
    void InitPageBtn();
    int RefreshPage(bool left);
    void SpawnItem(int startIndex);
    void StartReadJournal(List<std::string> lines);
    void OnLetterClick();
    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnCloseBtnClick();
    /// As its close button: the story waits for it.
    void HandleEscape() override;

    bool IsReading() const;
    bool IsTyping() const { return m_bTextAnimation; }
    int ShownLines() const;

protected:
    void OnCreated() override;
    void OnShowFinished() override;
    void OnHideFinished() override;

private:
    void KeepRoomForAPage();
    void PlayTextAnimation(const Ref<Node>& line);
    void OnAnimationFinished(const std::string& slot);

    Ref<Node> textBlueprint, letterNode, letterContent;
    Ref<ScrollView> letterScroll;
    Ref<Button> btnClose, btnLetter;
    FIELDS(UIStoryJournalWindow, textBlueprint, letterNode, letterContent, letterScroll, btnClose, btnLetter)

    List<Shared<ConfigStoryItemJournal>> m_dataList;
    Shared<ConfigStoryItemJournal> curJournalItem;
    List<std::string> journalData;
    bool m_bTextAnimation = false;
    std::string mCurDay;
    Ref<TextAnimation> m_typing;
};

} // namespace Zandrel
