#pragma once

#include "game/storywindows/collections/UIStoryCollectionWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigStoryItemVademecum;
class UIBookItemIcon;

/// One entry of the handbook: its picture and name once the story has given it, a lock before.
class UIStoryVademecumItem : public Component {
public:
    void InitInfo(const Shared<ConfigStoryItemVademecum>& row);
    void OnItemClick();
    bool IsCollected() const { return m_bCollected; }
    const Shared<ConfigStoryItemVademecum>& Data() const { return curItemData; }

protected:
    void OnCreated() override;

private:
    Ref<Node> unlockObj, lockObj;
    Ref<Label> labName;
    Ref<UIBookItemIcon> imgUnlock;
    FIELDS(UIStoryVademecumItem, unlockObj, lockObj, labName, imgUnlock)

    bool m_bCollected = false;
    Shared<ConfigStoryItemVademecum> curItemData;
};

/// The heroine's handbook: an animated book that opens on a grid of entries, six a page, and a detail page of photo and
/// description for each entry she has.
///
/// The vademecum command stores the entry, calls `SetPropertyFromCmd` (entry) and shows the window: the book is open
/// at once on that entry's page with its detail showing, and closing the detail lets the entry settle into its place.
/// Opened from the reading HUD the book plays its opening first. Closing plays the book's closing, then ends the
/// command's wait, if a command opened it, and destroys the window, so every showing starts afresh.
class UIStoryVademecumWindow : public UIStoryCollectionWindow {
public:
    static constexpr float CoverTime = 0.45f, PageTime = 0.35f;

    void SetPropertyFromCmd(const std::string& showName);
    void InitData();
    void InitPageBtn();
    int RefreshPageBtn(bool firstOpen, bool leftClick);
    void SetPageItem(int startIndex);
    void OpenSpine();
    void ShowItemClickWindow(const Shared<ConfigStoryItemVademecum>& row, const Ref<Node>& entry);
    void OnItemCloseClick();
    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnCloseBtnClick();
    /// Closes an entry's detail page first, else the book as its close button does: the story waits for it.
    void HandleEscape() override;
    void OnAnimationEnd(const std::string& track);
    void Hide() override;

    const List<std::string>& Grid() const { return keyList; }
    bool IsDetailShown() const;
    /// The book's animations in the order they were asked for.
    const List<std::string>& PlayedTracks() const { return m_played; }

protected:
    void OnCreated() override;
    void OnShowFinished() override;

private:
    Routine PlayTracks(List<std::string> tracks, bool closing);

    Ref<Node> photoNode, letterNode, bookCover;
    Ref<UIBookItemIcon> img;
    Ref<Label> info;
    Ref<Button> btnClose, btnPhotoClose;
    FIELDS(UIStoryVademecumWindow, photoNode, letterNode, bookCover, img, info, btnClose, btnPhotoClose)

    List<Shared<ConfigStoryItemVademecum>> dataList, placeDataList;
    List<std::string> keyList, placeKeyList;
    Action<> closeCall;
    std::string m_sAddBagItem;
    std::string m_sSpineOpen = "kaichang | fanshupi";
    std::string m_sSpineClose = "heshu";
    std::string m_sLetterOpenAnim = "vademecum_page_in";
    std::string m_sPhotoCloseAnim = "vademecum_photo_out";
    std::string m_sPhotoOpenAnim = "vademecum_photo_in";
    List<std::string> m_played;
    RoutineHandle m_book;
    bool m_closing = false;
};

} // namespace Zandrel
