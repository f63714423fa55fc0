/*
 * Shows one toggle for each offered language and turns the confirmed choice into a request to
 * change the game's language. ShowWindow has each item read its edition's state from the book, and
 * confirming looks for the toggle that is on. Toggles and languages are matched by index, so the
 * order of m_arrToggles must follow OfferedLanguages and agree with each item's own languageType.
 */
#include "game/lobby/details/UILanguageBookInnerSetWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/UIAtlasMgr.h"

namespace Zandrel {
namespace {

// Chinese and Italian books are not offered.
const List<ELanguageType> OfferedLanguages = {ELanguageType::EN, ELanguageType::SP, ELanguageType::FR,
                                              ELanguageType::GE, ELanguageType::PO, ELanguageType::RU,
                                              ELanguageType::ID};

// The lists per language may be shorter than the list of open languages; a missing entry reads as
// 0, meaning not finished or no chapters.
int ValueAt(const List<int>& list, int index) {
    return index < list.Count() ? list[index] : 0;
}

} // namespace

REGISTER_COMPONENT(UILanguageBookInnerSetWindow)
REGISTER_COMPONENT(UILanguageBookItem)

void UILanguageBookInnerSetWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    m_arrToggleLans = OfferedLanguages;
    btnConfirm->onClick.Add(this, &UILanguageBookInnerSetWindow::OnConfirmBtnClick);
    btnCancel->onClick.Add(this, &UILanguageBookInnerSetWindow::OnCancelBtnClick);
}

void UILanguageBookInnerSetWindow::ShowWindow(Shared<DataOfficialBook> officialBook, Action<> callback) {
    Show();
    this->callback = std::move(callback);
    // The shorter list sets the limit, so a toggle without a language, or a language without a
    // toggle, is passed over.
    const int count = std::min(m_arrToggles.Count(), m_arrToggleLans.Count());
    for (int i = 0; i < count; ++i) m_arrToggles[i]->Init(officialBook);
}

void UILanguageBookInnerSetWindow::OnConfirmBtnClick() {
    const int count = std::min(m_arrToggles.Count(), m_arrToggleLans.Count());
    for (int i = 0; i < count; ++i) {
        if (!m_arrToggles[i]->IsOn()) continue;
        // Compared with the user's language, not the book's. Confirming the current one, or having
        // no toggle on, just closes the window.
        if (m_arrToggleLans[i] != UserData().m_curLanguage.value()) OnLanguageChange(m_arrToggleLans[i]);
        break;
    }
    Hide();
}

void UILanguageBookInnerSetWindow::OnCancelBtnClick() {
    Hide();
}

void UILanguageBookInnerSetWindow::OnLanguageChange(ELanguageType _type) {
    DataCenter::Get()->m_bIsChangeLanguage = true;
    // The reply stores the language and reloads the game; a refusal changes nothing.
    HttpMsgReq::SendSetLanguageReq(int(_type));
    // Runs as soon as the request has been sent, without waiting for the reply.
    callback();
}

void UILanguageBookItem::Init(const Shared<DataOfficialBook>& officialBook) {
    txtFIN->SetActive(false);
    imgTicket->SetActive(false);
    // Every showing starts with the toggle off and disabled, without raising its change event.
    // Only an open edition with chapters enables it again.
    toggle->SetOnWithoutNotify(false);
    toggle->SetInteractable(false);
    const int language = int(languageType);
    txtLan->SetText(Concat("^text_language_", language));
    SetCountryImg(language, true);

    // The position in the open languages is also the index into the finish states and chapter
    // counts.
    const int index = officialBook->m_listOpenLanguages.IndexOf(language);
    if (index < 0) {
        SetCountryImg(language, false);
        txtChapter->SetLiteralText("CH.0");
    } else {
        if (ValueAt(officialBook->m_listOLFinishState, index) == 1) {
            txtFIN->SetActive(true);
            // The ticket needs both a finished edition and isFinishEn.
            imgTicket->SetActive(officialBook->isFinishEn());
        }
        const int chapters = ValueAt(officialBook->m_listOLChapterCount, index);
        // An edition that is open but has no chapters looks like one that is not open.
        if (chapters < 1) {
            SetCountryImg(language, false);
            txtChapter->SetLiteralText("CH.0");
        } else {
            SetCountryImg(language, true);
            toggle->SetInteractable(true);
            txtChapter->SetLiteralText(Concat("CH.", chapters));
        }
    }
    // Done last, after the reset above, so the book's own language is ticked even when its toggle
    // stays disabled.
    if (languageType == officialBook->m_language) toggle->SetOnWithoutNotify(true);
}

void UILanguageBookItem::SetCountryImg(int lanId, bool show) {
    // Language 4 gives cover_btn_country4 when available and cover_btn_country4_1 when not.
    const std::string name = Concat("cover_btn_country", lanId, show ? "" : "_1");
    imgLan->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(name, EAtlasType::Lobby));
}

bool UILanguageBookItem::IsOn() const {
    return toggle->IsOn();
}

} // namespace Zandrel
