#pragma once

#include "game/storywindows/collections/StoryCommandMark.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigStoryMagicBook;
class UIBookItemIcon;

/// One spell slot of the magic book: a learnt spell's picture and name, or a placeholder.
class UIStoryMagicBookItem : public Component {
public:
    static constexpr float ChosenScale = 1.2f, ChooseTime = 0.3f;

    void Init(const Shared<ConfigStoryMagicBook>& row);
    void OnClickItem();
    void OnChoose(bool isChoose);
    const Shared<ConfigStoryMagicBook>& Data() const { return m_data; }
    bool IsChosen() const;

    int m_iIndex = 0;

protected:
    void OnCreated() override;

private:
    Ref<Node> imgCircleOn;
    Ref<Image> imgIcon;
    Ref<Label> labName;
    FIELDS(UIStoryMagicBookItem, imgCircleOn, imgIcon, labName)

    Ref<UIBookItemIcon> m_icon;
    Shared<ConfigStoryMagicBook> m_data;
    std::string m_sDefaultImgName = "magicbook_spell_placeholder";
    std::string m_sSecondPath = "collect";
    std::string m_sPrefix = "^text";
};

/// The spell book of the magic-book story: six slots a page, the learnt spells first in the order learnt, then
/// placeholders. Tapping a learnt spell enlarges it and shows what it does. The layout has room for two pages.
///
/// The magic-book command stores the spell, calls `SetPropertyFromCmd` and shows the window; the close button ends
/// its wait. Opened from the reading HUD, closing does not move the story on.
class UIStoryMagicBookWindow : public UIWindow {
public:
    static constexpr int m_iPageItemNum = 6;

    void Show() override;
    void SetPropertyFromCmd();
    void RefreshPage(int pageIndex);
    void OnChooseItem(int index);
    void OnClickBtnPrePage();
    void OnClickBtnNextPage();
    void OnClickBtnClose();
    /// As its close button: the story waits for it.
    void HandleEscape() override;

    int CurrentPage() const { return m_iCurPageIndex; }
    int PageCount() const { return m_iPageNum; }
    int Chosen() const { return m_iCurChoose; }
    /// What the box under the spells says of the chosen one; empty while none is chosen.
    std::string Info() const;
    /// The box that holds it shows with it, so that no empty box stands under the spells; its room stays.
    bool InfoBoxShown() const;
    const List<Ref<UIStoryMagicBookItem>>& Slots() const { return m_listItem; }
    bool IsFromCmd() const { return m_mark.IsSet(); }

protected:
    void OnCreated() override;

private:
    Ref<Label> labInfo;
    Ref<Group> infoBox;
    Ref<Button> btnClose, btnPrePage, btnNextPage;
    List<Ref<UIStoryMagicBookItem>> m_listItem;
    FIELDS(UIStoryMagicBookWindow, labInfo, infoBox, btnClose, btnPrePage, btnNextPage, m_listItem)

    int m_iCurChoose = -1;
    int m_iCurPageIndex = 1;
    int m_iPageNum = 0;
    bool m_loaded = false;
    List<Shared<ConfigStoryMagicBook>> m_listTotalData, m_listHave;
    StoryCommandMark m_mark;
};

} // namespace Zandrel
