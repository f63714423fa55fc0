#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class UILanguageBookItem;
enum class ELanguageType;

/// The languages that a book can be read in, with their chapter counts. Choosing another one changes the game's
/// language, and the game reloads in it.
class UILanguageBookInnerSetWindow : public UIPopupWindow {
public:
    void ShowWindow(Shared<DataOfficialBook> officialBook, Action<> callback);
    void OnConfirmBtnClick();
    void OnCancelBtnClick();
    void OnLanguageChange(ELanguageType _type);

protected:
    void OnCreated() override;

private:
    Ref<Button> btnConfirm, btnCancel;
    List<Ref<UILanguageBookItem>> m_arrToggles;
    FIELDS(UILanguageBookInnerSetWindow, btnConfirm, btnCancel, m_arrToggles)

    List<ELanguageType> m_arrToggleLans;
    Action<> callback;
};

/// One language of the book: flag, name, chapters, and whether that edition is finished.
class UILanguageBookItem : public Component {
public:
    void Init(const Shared<DataOfficialBook>& officialBook);
    void SetCountryImg(int lanId, bool show);
    bool IsOn() const;

    ELanguageType languageType{};

private:
    Ref<Toggle> toggle;
    Ref<Image> imgLan, imgTicket;
    Ref<Label> txtLan, txtChapter, txtFIN;
    FIELDS(UILanguageBookItem, languageType, toggle, imgLan, imgTicket, txtLan, txtChapter, txtFIN)
};

} // namespace Zandrel
