/*
 * Shows one book of the first-book choice and logs when it is shown and clicked. SetBook looks the
 * book up, starts loading its cover and creates the exposure data, which a click logs again and
 * hands to the window with the book. The item starts hidden and transparent, and the window brings
 * it in.
 */
#include "game/platform/guide/UINewChoiceItem.h"

#include "engine/canvas/images/RawImage.h"
#include "engine/motion/Tweens.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/platform/guide/UINewChoiceWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(UINewChoiceItem)

void UINewChoiceItem::OnCreated() {
    btnChoice->onClick.Add(this, &UINewChoiceItem::OnClickChoice);
}

void UINewChoiceItem::SetBook(const Ref<UINewChoiceWindow>& window, int bigBookId, int position) {
    m_window = window;
    m_bookInfo = bigBookId != 0 ? BookData().GetBookDataByBigId(bigBookId) : nullptr;
    m_exposureData = nullptr;
    // Clears what an earlier book left, so that a reused item never shows the old cover while the
    // new one loads.
    imgBanner->SetTexture(nullptr);
    imgBanner->SetColor(Color(1, 1, 1, 0));
    GetNode()->SetActive(false);
    if (!m_bookInfo) return;

    // The book's horizontal cover in the player's language, or the English where it has none.
    const std::string path = UIBookIcon::ShownImagePath(m_bookInfo->m_sGlobalName, EBookResUrlType::banner,
                                                        UserData().m_curLanguage.value());
    const Ref<RawImage> image = imgBanner;
    if (const Ref<FileSystemMgr> files = FileSystemMgr::Get(); files && !path.empty())
        files->LoadFileFromDiskAB(path, {image, [image, path] {
                                             image->SetTexture(ResLoader::LoadTexture(path));
                                             // Keeps the alpha of the moment, because the load may
                                             // end before, during or after the window's fade. A
                                             // fixed value would make the cover jump.
                                             image->SetColor(Color(1, 1, 1, image->GetColor().a));
                                         }});
    // The edition shown, as its reading's log names it.
    const int bookId = m_bookInfo->m_iId;
    m_exposureData = MakeShared<BookExposureData>(EnumName(EBookLinkPage::NewbieChoice), "", position, bookId);
    if (const Ref<BookLogCollection> log = BookLogCollection::Get())
        log->AddBookLog(MakeReadLinkLog(EBookLinkAction::show, bookId, m_exposureData));
}

void UINewChoiceItem::OnClickChoice() {
    const Ref<BookLogCollection> log = BookLogCollection::Get();
    if (m_bookInfo && log) log->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, m_bookInfo->m_iId, m_exposureData));
    // Without a book nothing is logged, but the window is still told, with two empty pointers, and
    // closes.
    if (m_window) m_window->Choose(m_bookInfo, m_bookInfo ? m_exposureData : nullptr);
}

} // namespace Zandrel
