/*
 * Lists the journal's days in pages and types out the lines of an unlocked day. InitPageBtn picks
 * the page and SpawnItem rebuilds its entries; a tapped entry hands its lines to StartReadJournal,
 * and OnLetterClick takes them off journalData one by one. m_bTextAnimation locks the panel from
 * the moment a line is taken until its typing ends. Closing hides the window, releases the
 * command's mark and then sees to the button in the reading HUD.
 */
#include "game/storywindows/collections/UIStoryJournalWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "engine/motion/Tweens.h"
#include "game/config/Texts.h"
#include "game/reader/state/ECollectType.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"

namespace Zandrel {

REGISTER_COMPONENT(UIStoryJournalWindow)
REGISTER_COMPONENT(UIStoryJournalItem)

// A day

void UIStoryJournalItem::OnCreated() {
    if (const Ref<Button> button = GetNode()->Get<Button>())
        button->onClick.Add(this, &UIStoryJournalItem::OnItemClicked);
}

void UIStoryJournalItem::InitInfo(const Shared<ConfigStoryItemJournal>& row) {
    m_curJournalData = row;
    const auto story = BookContext::Current().storyData;
    // Read once and kept, so a day unlocked later shows as such only after its page is spawned
    // again.
    m_bUnlocked = story && story->HasCollected(ECollectType::Journal, row->key);
    tag1->SetActive(true);
    tag2->SetActive(m_bUnlocked);
    lockMark->SetActive(!m_bUnlocked);
    txt->SetText(row->title);
    GetNode()->SetName(row->key);
    // The entry is cloned from a template that is kept inactive.
    GetNode()->SetActive(true);
}

void UIStoryJournalItem::OnItemClicked() {
    if (!m_bUnlocked) return;
    // The lines are copied, because the panel erases each one as it shows it and the row must stay
    // whole for the next reading.
    List<std::string> lines;
    for (const StringVariable& line : m_curJournalData->logs.variables) lines.push_back(line.strValue());
    if (const auto window = GetNode()->GetInParents<UIStoryJournalWindow>()) window->StartReadJournal(lines);
}

// The journal

void UIStoryJournalWindow::OnCreated() {
    UIStoryCollectionWindow::OnCreated();
    m_iPerPageMax = 6;
    // Children of letterContent are destroyed when the reading ends and are counted by ShownLines,
    // so the template must not be one of them.
    textBlueprint->SetParent(GetNode());
    textBlueprint->SetActive(false);
    letterNode->SetActive(false);
    leftBtn->Get<Button>()->onClick.Add(this, &UIStoryJournalWindow::OnLeftBtnClick);
    rightBtn->Get<Button>()->onClick.Add(this, &UIStoryJournalWindow::OnRightBtnClick);
    btnClose->onClick.Add(this, &UIStoryJournalWindow::OnCloseBtnClick);
    btnLetter->onClick.Add(this, &UIStoryJournalWindow::OnLetterClick);
}

// Lists the rows again on each show. curJournalItem is kept, so the page of the last named day
// comes up even when SetProperty was not called.
void UIStoryJournalWindow::OnShowFinished() {
    UIStoryCollectionWindow::OnShowFinished();
    m_dataList = BookContext::Current().configItemJournalList.values();
    InitPageBtn();
}

void UIStoryJournalWindow::OnHideFinished() {
    UIStoryCollectionWindow::OnHideFinished();
    // A line that was typing when the journal hid would otherwise block every later tap on the panel.
    m_bTextAnimation = false;
    // With the listener gone, a late finish of the old line cannot lift the lock while a new one
    // types.
    if (m_typing) m_typing->onFinished.RemoveAllOf(this);
}

void UIStoryJournalWindow::SetProperty(const std::string& day) {
    mCurDay = day;
    m_dataList = BookContext::Current().configItemJournalList.values();
    // A day without a row leaves the earlier curJournalItem in place.
    if (const auto row = m_dataList.Find([&](const auto& candidate) { return candidate->key == day; }))
        curJournalItem = row;
    InitPageBtn();
}

void UIStoryJournalWindow::InitPageBtn() {
    // Rounds up: 14 days give (14 + 5) / 6 = 3 pages. The day at index 13 is on page 13 / 6 = 2,
    // counted from 0, whose first index is 12.
    m_iPageCount = (m_dataList.Count() + m_iPerPageMax - 1) / m_iPerPageMax;
    const int index = curJournalItem ? m_dataList.IndexOf(curJournalItem) : -1;
    m_iNowPageIndex = index >= 0 ? index / m_iPerPageMax : 0;
    SpawnItem(TurnPage(true, false));
}

// Only moves the index and the arrows; the caller passes the result to SpawnItem to fill the page.
int UIStoryJournalWindow::RefreshPage(bool left) {
    return TurnPage(false, left);
}

void UIStoryJournalWindow::SpawnItem(int startIndex) {
    for (const Ref<Node>& child : itemParent->Children()) child->Destroy();
    // The last page may be short: from 12 with 14 days it makes two entries.
    for (int i = startIndex; i < std::min(startIndex + m_iPerPageMax, m_dataList.Count()); ++i)
        itemBlueprint->Clone(itemParent)->Get<UIStoryJournalItem>()->InitInfo(m_dataList[i]);
    KeepRoomForAPage();
}

void UIStoryJournalWindow::KeepRoomForAPage() {
    // A journal of one page is as tall as its days. One of several keeps a whole page's room on each, so that the
    // sheet, and the arrows at its foot, stay where they were on a shorter last page.
    const float spacing = itemParent->Get<LinearGroup>()->Spacing();
    // One gap fewer than entries: six of height 100 with a spacing of 10 need 600 + 50 = 650.
    const float page = m_iPerPageMax * itemBlueprint->Size().y + (m_iPerPageMax - 1) * spacing;
    itemParent->GetOrAdd<LayoutItem>()->SetMinHeight(m_iPageCount > 1 ? page : -1);
}

// While a line is still typing, the new lines replace the waiting ones, but the first of them
// comes only with the next tap after the typing.
void UIStoryJournalWindow::StartReadJournal(List<std::string> lines) {
    journalData = std::move(lines);
    OnLetterClick();
}

bool UIStoryJournalWindow::IsReading() const {
    return letterNode->IsActiveSelf();
}

int UIStoryJournalWindow::ShownLines() const {
    int count = 0;
    for (const Ref<Node>& child : letterContent->Children()) count += !child->IsBeingDestroyed();
    return count;
}

void UIStoryJournalWindow::OnLetterClick() {
    if (m_bTextAnimation) return;
    // The tap after the last line closes the panel. A day of three lines shows the first at once,
    // the others on two taps, and closes on the third. A day without lines never opens it.
    if (journalData.empty()) {
        for (const Ref<Node>& child : letterContent->Children()) child->Destroy();
        letterNode->SetActive(false);
        return;
    }
    letterNode->SetActive(true);
    const std::string line = TryText(journalData.front());
    journalData.erase(journalData.begin());
    const Ref<Node> copy = textBlueprint->Clone(letterContent);
    copy->SetAsLastSibling();
    copy->Get<Label>()->SetText(line);
    Layout::RebuildNow(letterContent);
    copy->SetActive(true);
    const Ref<Group> fade = copy->GetOrAdd<Group>();
    // Invisible during the scroll, so that the whole line does not flash up before it is typed.
    fade->SetAlpha(0);
    // Locked before the scroll starts, as a tap during it would otherwise take the next line.
    m_bTextAnimation = true;
    Tweens::ScrollY(letterScroll, 0, ScrollTime).Ease(EEase::OutQuad).OnComplete({this, [this, copy, fade] {
                                                                                      fade->SetAlpha(1);
                                                                                      PlayTextAnimation(copy);
                                                                                  }});
}

void UIStoryJournalWindow::PlayTextAnimation(const Ref<Node>& line) {
    m_typing = line->Get<TextAnimation>();
    // Without an animation the line simply stands there in full, and the lock is lifted at once.
    if (!m_typing) {
        m_bTextAnimation = false;
        return;
    }
    m_typing->onFinished.Add(this, &UIStoryJournalWindow::OnAnimationFinished);
    // If Play refuses, no finish can be expected, so the handler is called directly to take off
    // the listener and lift the lock.
    if (!m_typing->Play("TypeWriter")) OnAnimationFinished({});
}

void UIStoryJournalWindow::OnAnimationFinished(const std::string&) {
    if (m_typing) m_typing->onFinished.RemoveAllOf(this);
    m_bTextAnimation = false;
}

void UIStoryJournalWindow::OnLeftBtnClick() {
    SpawnItem(RefreshPage(true));
}

void UIStoryJournalWindow::OnRightBtnClick() {
    SpawnItem(RefreshPage(false));
}

void UIStoryJournalWindow::HandleEscape() {
    OnCloseBtnClick();
}

void UIStoryJournalWindow::OnCloseBtnClick() {
    Hide();
    m_mark.Release();
    // IsOpen is tested first so that Current() is reached only while a book is open, which may no
    // longer hold once the wait has ended.
    RevealCollectionButton(ECollectType::Journal,
                           BookContext::IsOpen() && !BookContext::Current().configItemJournalList.values().empty());
}

} // namespace Zandrel
