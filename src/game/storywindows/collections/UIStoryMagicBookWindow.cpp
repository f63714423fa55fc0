/*
 * Fills a fixed set of spell slots page by page and shows the info of the chosen spell. Show
 * collects the learnt spells and starts at the first page, RefreshPage hands each slot its spell
 * or none, and a tapped slot reports its index to OnChooseItem. Pages count from 1, slots from 0,
 * and -1 stands for no choice.
 */
#include "game/storywindows/collections/UIStoryMagicBookWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/reader/state/ECollectType.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"
#include "game/storywindows/things/UIBookItemIcon.h"

namespace Zandrel {
namespace {

// The slots take their pictures from the book named here, a world parameter, and not from the open
// book.
std::string MagicBookName() {
    return WorldParam("magic_book_name", std::string_view("en_midnight_court"));
}

} // namespace

REGISTER_COMPONENT(UIStoryMagicBookWindow)
REGISTER_COMPONENT(UIStoryMagicBookItem)

// A slot

void UIStoryMagicBookItem::OnCreated() {
    m_icon = imgIcon->GetNode()->GetOrAdd<UIBookItemIcon>();
    if (const Ref<Button> button = GetNode()->Get<Button>())
        button->onClick.Add(this, &UIStoryMagicBookItem::OnClickItem);
}

// A null row makes the slot a placeholder. Slots are reused from page to page, so everything a
// former spell left on them has to be reset here.
void UIStoryMagicBookItem::Init(const Shared<ConfigStoryMagicBook>& row) {
    m_data = row;
    if (row) {
        m_icon->SetProperty(MagicBookName(), m_sSecondPath, row->imageName);
        // Only a title that starts with the prefix is looked up as a text; others are shown as
        // they are.
        labName->SetText(row->titleShow.starts_with(m_sPrefix) ? TryText(row->titleShow) : row->titleShow);
    } else {
        m_icon->SetProperty(MagicBookName(), m_sSecondPath, m_sDefaultImgName);
    }
    labName->GetNode()->SetActive(bool(row));
    imgCircleOn->SetActive(false);
    // A choice tween still running would go on scaling the slot under its new spell.
    Tweens::Kill(GetNode());
    GetNode()->SetLocalScale(1);
}

void UIStoryMagicBookItem::OnClickItem() {
    if (const auto window = GetNode()->GetInParents<UIStoryMagicBookWindow>())
        window->OnChooseItem(m_data ? m_iIndex : -1);
}

void UIStoryMagicBookItem::OnChoose(bool isChoose) {
    // Stops the opposite tween when choices change quickly; two at once would both set the scale.
    Tweens::Kill(GetNode());
    Tweens::Scale(GetNode(), isChoose ? ChosenScale : 1, ChooseTime).Ease(EEase::OutBack);
    imgCircleOn->SetActive(isChoose);
}

bool UIStoryMagicBookItem::IsChosen() const {
    return imgCircleOn->IsActiveSelf();
}

// The book

void UIStoryMagicBookWindow::OnCreated() {
    UIWindow::OnCreated();
    // The index is the place in m_listItem, which is how OnChooseItem finds the slot again.
    for (int i = 0; i < m_listItem.Count(); ++i) m_listItem[i]->m_iIndex = i;
    btnClose->onClick.Add(this, &UIStoryMagicBookWindow::OnClickBtnClose);
    btnPrePage->onClick.Add(this, &UIStoryMagicBookWindow::OnClickBtnPrePage);
    btnNextPage->onClick.Add(this, &UIStoryMagicBookWindow::OnClickBtnNextPage);
}

void UIStoryMagicBookWindow::SetPropertyFromCmd() {
    m_mark.Set();
}

void UIStoryMagicBookWindow::Show() {
    UIWindow::Show();
    const BookContext& book = BookContext::Current();
    // The config rows are taken once per window, while the learnt spells are gathered on every
    // show, since the story may have added some.
    if (!m_loaded) {
        m_loaded = true;
        m_listTotalData = book.configMagicBookList.values();
    }
    m_listHave.clear();
    if (book.storyData)
        for (const std::string& name : book.storyData->GetCollectList(ECollectType::MagicBook))
            if (const auto row = book.configMagicBookList.FindByName(name)) m_listHave.push_back(row);
    m_iCurPageIndex = 1;
    // The page count comes from all spells of the book, not from the learnt ones, so it does not
    // grow as the reader learns.
    m_iPageNum = (m_listTotalData.Count() + m_iPageItemNum - 1) / m_iPageItemNum;
    RefreshPage(m_iCurPageIndex);
}

void UIStoryMagicBookWindow::RefreshPage(int pageIndex) {
    // One page or none needs no arrows. Beyond that only the first and the last page have an arrow
    // setting; a page between them logs an error and leaves the arrows as they were.
    if (m_iPageNum <= 1) {
        btnPrePage->GetNode()->SetActive(false);
        btnNextPage->GetNode()->SetActive(false);
    } else if (m_iCurPageIndex == m_iPageNum) {
        btnPrePage->GetNode()->SetActive(true);
        btnNextPage->GetNode()->SetActive(false);
    } else if (m_iCurPageIndex == 1) {
        btnPrePage->GetNode()->SetActive(false);
        btnNextPage->GetNode()->SetActive(true);
    } else {
        Log::Error("两页以上需要修改ui设计");
    }
    const int first = m_iPageItemNum * (m_iCurPageIndex - 1);
    // With 10 spells, 7 of them learnt, page 2 has first = 6 and used = min(4, 6) = 4: slot 0 gets
    // the seventh learnt spell, slots 1 to 3 become placeholders and later slots are hidden.
    const int used = std::min(m_listTotalData.Count() - first, m_iPageItemNum);
    for (int i = 0; i < m_listItem.Count(); ++i) {
        const bool inUse = i < used;
        if (inUse) m_listItem[i]->Init(first + i < m_listHave.Count() ? m_listHave[first + i] : nullptr);
        m_listItem[i]->GetNode()->SetActive(inUse);
    }
    // A choice belongs to a slot and not to a spell, so it cannot outlive the page.
    OnChooseItem(-1);
}

void UIStoryMagicBookWindow::OnChooseItem(int index) {
    // Covers -1 and also an old choice whose slot has become a placeholder on the new page.
    const auto valid = [&](int i) { return i >= 0 && i < m_listItem.Count() && m_listItem[i]->Data(); };
    if (valid(m_iCurChoose)) m_listItem[m_iCurChoose]->OnChoose(false);
    m_iCurChoose = index;
    const bool chosen = valid(index);
    if (chosen) {
        m_listItem[index]->OnChoose(true);
        labInfo->SetText(TryText(m_listItem[index]->Data()->info));
    }
    labInfo->GetNode()->SetActive(chosen);
    infoBox->SetAlpha(chosen ? 1 : 0);
}

bool UIStoryMagicBookWindow::InfoBoxShown() const {
    return infoBox->Alpha() > 0;
}

std::string UIStoryMagicBookWindow::Info() const {
    // The label keeps the last spell's text while hidden, so its active state decides and not the
    // text.
    return labInfo->GetNode()->IsActiveSelf() ? labInfo->Text() : std::string();
}

void UIStoryMagicBookWindow::OnClickBtnPrePage() {
    // Stays at page 1 at the lowest; the next-page handler stops at m_iPageNum in the same way.
    m_iCurPageIndex = std::max(m_iCurPageIndex - 1, 1);
    RefreshPage(m_iCurPageIndex);
}

void UIStoryMagicBookWindow::OnClickBtnNextPage() {
    m_iCurPageIndex = std::min(m_iCurPageIndex + 1, m_iPageNum);
    RefreshPage(m_iCurPageIndex);
}

void UIStoryMagicBookWindow::HandleEscape() {
    OnClickBtnClose();
}

void UIStoryMagicBookWindow::OnClickBtnClose() {
    Hide();
    // Ends the wait before the HUD button is dealt with; the book is therefore asked for its rows
    // only if it is still open.
    m_mark.Release();
    RevealCollectionButton(ECollectType::MagicBook,
                           BookContext::IsOpen() && !BookContext::Current().configMagicBookList.values().empty());
}

} // namespace Zandrel
