/*
 * Runs the handbook: a cover that opens and closes, pages of entries, and a detail panel for one
 * of them. Once shown, it sorts the config rows into lists, picks and fills a page and opens the
 * cover. A name in m_sAddBagItem marks a fresh entry: it decides the page, opens that entry's
 * detail by itself and skips the cover's opening, until the detail has closed. The close button
 * first plays the cover shut; the end of that routine releases the mark, hides the window and has
 * it removed.
 */
#include "game/storywindows/collections/UIStoryVademecumWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Texts.h"
#include "game/kernel/util/UtilString.h"
#include "game/reader/state/ECollectType.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"
#include "game/storywindows/lines/UIPopupMessageWindow.h"
#include "game/storywindows/things/UIBookItemIcon.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr std::string_view Placeholder = "xxx";
const std::string Collect = "Collect", PlaceHolder = "PlaceHolder", Folder = "collect";

// Turns a backslash followed by the letter n into a real line break. Two characters become one, so
// the search goes on right behind it.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

REGISTER_COMPONENT(UIStoryVademecumWindow)
REGISTER_COMPONENT(UIStoryVademecumItem)

// An entry

void UIStoryVademecumItem::OnCreated() {
    if (const Ref<Button> button = GetNode()->Get<Button>())
        button->onClick.Add(this, &UIStoryVademecumItem::OnItemClick);
}

void UIStoryVademecumItem::InitInfo(const Shared<ConfigStoryItemVademecum>& row) {
    curItemData = row;
    GetNode()->SetActive(true);
    labName->SetText(TryText(row->showName));
    const BookContext& book = BookContext::Current();
    m_bCollected = book.storyData && book.storyData->HasCollected(ECollectType::Vademecum, row->name);
    lockObj->SetActive(!m_bCollected);
    unlockObj->SetActive(m_bCollected);
    // The picture is asked for only when the entry is collected; a locked one shows lockObj
    // instead.
    if (m_bCollected) imgUnlock->SetProperty(book.mBookName, Folder, row->resName);
}

void UIStoryVademecumItem::OnItemClick() {
    if (!m_bCollected) {
        UI::Get()->GetWindow<UIPopupMessageWindow>()->ShowWindow("Locked");
        return;
    }
    if (const auto window = GetNode()->GetInParents<UIStoryVademecumWindow>())
        window->ShowItemClickWindow(curItemData, GetNode());
}

// The handbook

void UIStoryVademecumWindow::OnCreated() {
    UIStoryCollectionWindow::OnCreated();
    m_iPerPageMax = 6;
    photoNode->SetActive(false);
    leftBtn->Get<Button>()->onClick.Add(this, &UIStoryVademecumWindow::OnLeftBtnClick);
    rightBtn->Get<Button>()->onClick.Add(this, &UIStoryVademecumWindow::OnRightBtnClick);
    btnClose->onClick.Add(this, &UIStoryVademecumWindow::OnCloseBtnClick);
    btnPhotoClose->onClick.Add(this, &UIStoryVademecumWindow::OnItemCloseClick);
}

// Has to be called before the show finishes, because the page, the fresh entry and the cover are
// all decided then. The name is compared with the rows' name field, not with their showName.
void UIStoryVademecumWindow::SetPropertyFromCmd(const std::string& showName) {
    m_mark.Set();
    m_sAddBagItem = showName;
}

void UIStoryVademecumWindow::OnShowFinished() {
    UIStoryCollectionWindow::OnShowFinished();
    // The lists must be filled before InitPageBtn counts and spawns from them.
    InitData();
    InitPageBtn();
    OpenSpine();
}

// dataList and keyList run in parallel: the same index means the same entry in both, so a change
// to one needs the same change to the other.
void UIStoryVademecumWindow::InitData() {
    dataList.clear();
    keyList.clear();
    placeDataList.clear();
    placeKeyList.clear();
    for (const auto& row : BookContext::Current().configItemVademecumList.values()) {
        if (row->type == Collect) {
            dataList.push_back(row);
            keyList.push_back(row->name);
        } else if (row->type == PlaceHolder) {
            placeDataList.push_back(row);
            placeKeyList.push_back(row->name);
        }
        // A placeholder named "xxx" stands in for the entry before it and every later one. Before any entry it has
        // nothing to stand in for.
        if (dataList.empty()) continue;
        // Earlier placeholders stay in the list, so the test repeats after every row. Entries A
        // and B, then "xxx", then C end as A, xxx, xxx.
        for (int i = 0; i < placeDataList.Count(); ++i)
            if (placeKeyList[i] == Placeholder) {
                dataList.back() = placeDataList[i];
                keyList.back() = placeKeyList[i];
            }
    }
}

void UIStoryVademecumWindow::InitPageBtn() {
    m_iPageCount = (dataList.Count() + m_iPerPageMax - 1) / m_iPerPageMax;
    m_iNowPageIndex = 0;
    if (!m_sAddBagItem.empty()) {
        const int index = keyList.IndexOf(m_sAddBagItem);
        // A fresh entry at index 8 opens page 8 / 6 = 1, the second one. An unknown name leaves
        // the first page.
        if (index >= 0) m_iNowPageIndex = index / m_iPerPageMax;
    }
    SetPageItem(RefreshPageBtn(true, false));
}

// With firstOpen the page that InitPageBtn picked is kept and only the arrows are set; otherwise
// it moves one page. The result is the first index for SetPageItem.
int UIStoryVademecumWindow::RefreshPageBtn(bool firstOpen, bool leftClick) {
    const int first = TurnPage(firstOpen, leftClick);
    if (m_iPageCount < 2) {
        leftBtn->SetActive(false);
        rightBtn->SetActive(false);
    }
    return first;
}

void UIStoryVademecumWindow::SetPageItem(int startIndex) {
    for (const Ref<Node>& child : itemParent->Children()) child->Destroy();
    for (int i = startIndex; i < std::min(startIndex + m_iPerPageMax, dataList.Count()); ++i) {
        const auto entry = itemBlueprint->Clone(itemParent)->Get<UIStoryVademecumItem>();
        entry->InitInfo(dataList[i]);
        // Goes through the ordinary tap, which relies on what InitInfo has just set. The story
        // must already hold the entry by now, or the tap brings up the Locked message instead of
        // the detail.
        if (!m_sAddBagItem.empty() && keyList[i] == m_sAddBagItem) entry->OnItemClick();
    }
}

void UIStoryVademecumWindow::OpenSpine() {
    List<std::string> names;
    for (const std::string& name : Strings::Split(m_sSpineOpen, '|')) names.push_back(Strings::Trim(name));
    // An older routine or tween would otherwise go on moving or hiding the cover after the new
    // state is set.
    m_book.Stop();
    Tweens::Kill(bookCover);
    if (m_sAddBagItem.empty()) {
        m_book = StartRoutine(PlayTracks(names, false));
    } else {
        // Opened for a new entry: the book lies open at once.
        m_played.push_back(names.back());
        bookCover->SetLocalScale({0, 1, 1});
        bookCover->SetActive(false);
    }
}

// Narrows the cover from 1 to 0 to open and widens it from 0 to 1 to close. The names are just
// recorded in m_played; the motion is the tween. The list is taken by value, since the routine
// outlives the caller's temporary, and it must not be empty when closing.
Routine UIStoryVademecumWindow::PlayTracks(List<std::string> tracks, bool closing) {
    bookCover->SetActive(true);
    bookCover->SetLocalScale({closing ? 0.0f : 1.0f, 1, 1});
    for (const std::string& track : tracks) {
        m_played.push_back(track);
        Tweens::ScaleX(bookCover, closing ? 1 : 0, CoverTime).Ease(closing ? EEase::OutQuad : EEase::InQuad);
        co_await Seconds(CoverTime);
        // An opened cover is switched off, not just scaled to nothing.
        if (!closing) bookCover->SetActive(false);
    }
    if (closing) OnAnimationEnd(tracks.back());
}

bool UIStoryVademecumWindow::IsDetailShown() const {
    return photoNode->IsActiveSelf();
}

void UIStoryVademecumWindow::ShowItemClickWindow(const Shared<ConfigStoryItemVademecum>& row, const Ref<Node>& entry) {
    photoNode->SetActive(true);
    // Remembered now and captured below, as m_sAddBagItem may change before the panel closes.
    const bool fresh = !m_sAddBagItem.empty();
    const Ref<Group> entryFade = entry->GetOrAdd<Group>();
    // The fresh entry stays invisible under the panel and appears on the page only when the panel
    // has closed.
    if (fresh) entryFade->SetAlpha(0);
    m_played.push_back(m_sLetterOpenAnim);
    letterNode->SetLocalScale(0.85f);
    Tweens::Scale(letterNode, 1, PageTime).Ease(EEase::OutBack);
    img->SetProperty(BookContext::Current().mBookName, Folder, row->showPhoto);
    info->SetText(WithLineBreaks(TryText(row->showMessage)));
    // Kept until the reader closes the panel. While it is set, HandleEscape takes the detail to be
    // open.
    closeCall = {this, [this, entry, entryFade, fresh] {
                     m_played.push_back(m_sPhotoCloseAnim);
                     Tweens::Scale(letterNode, 0.85f, PageTime)
                         .OnComplete({this, [this, entry, entryFade, fresh] {
                                          // The entry is tested because a page rebuild destroys
                                          // its node, which can happen before this runs.
                                          if (fresh && entry) {
                                              m_played.push_back(m_sPhotoOpenAnim);
                                              entry->SetLocalScale(1.3f);
                                              Tweens::Fade(entryFade, 1, PageTime);
                                              Tweens::Scale(entry, 1, PageTime).Ease(EEase::OutBack);
                                              // From here on the entry is an ordinary one: paging
                                              // back to it no longer opens its detail.
                                              m_sAddBagItem.clear();
                                          }
                                          photoNode->SetActive(false);
                                      }});
                 }};
}

void UIStoryVademecumWindow::OnItemCloseClick() {
    // Emptied before it runs, so a second tap during the shrinking does not start the closing
    // again.
    if (closeCall) std::exchange(closeCall, {})();
}

void UIStoryVademecumWindow::OnLeftBtnClick() {
    SetPageItem(RefreshPageBtn(false, true));
}

void UIStoryVademecumWindow::OnRightBtnClick() {
    SetPageItem(RefreshPageBtn(false, false));
}

void UIStoryVademecumWindow::HandleEscape() {
    // The first press closes an open detail, the next one the book.
    if (closeCall)
        OnItemCloseClick();
    else
        OnCloseBtnClick();
}

void UIStoryVademecumWindow::OnCloseBtnClick() {
    // A second tap while the cover is closing would start the routine over.
    if (m_closing) return;
    m_closing = true;
    // An opening still under way would switch the cover off in the middle of the closing.
    m_book.Stop();
    m_book = StartRoutine(PlayTracks({m_sSpineClose}, true));
}

void UIStoryVademecumWindow::OnAnimationEnd(const std::string&) {
    // Must come before Hide, which clears the mark without ending the wait; the other way round
    // the story would go on waiting.
    m_mark.Release();
    Hide();
    RevealCollectionButton(ECollectType::Vademecum,
                           BookContext::IsOpen() && !BookContext::Current().configItemVademecumList.values().empty());
}

// Hiding by another way than the close button drops the mark and leaves the command's wait alone.
void UIStoryVademecumWindow::Hide() {
    UIStoryCollectionWindow::Hide();
    m_mark.Clear();
    // Destroyed after this call returns, as the caller may still be inside one of the window's own routines.
    Delay::After(0, {Owner::None(), [window = Ref<UIWindow>(this)] {
                         if (window && UI::Get()) UI::Get()->RemoveWindow(window);
                     }});
}

} // namespace Zandrel
