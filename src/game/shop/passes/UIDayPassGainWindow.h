#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class UIBookIcon;
struct BookExposureData;

/// A new player's free day pass for one story: the story's cover, and a way to its page.
class UIDayPassGainWindow : public UIPopupWindow {
public:
    static constexpr int PopupId = 1007;

    /// `closeCallBack` runs when the player closes the window, not when the story's page opens.
    void ShowWindow(Shared<DataOfficialBook> book, Action<> closeCallBack);
    void OnClickConfirmButton();
    void OnClickCloseButton();

protected:
    void OnCreated() override;

private:
    void OpenDetails();

    Ref<UIBookIcon> dayPassCover;
    Ref<Button> btnConfirm, btnClose;
    FIELDS(UIDayPassGainWindow, dayPassCover, btnConfirm, btnClose)

    Action<> closeCallBack;
    Shared<DataOfficialBook> m_bookInfo;
    Shared<BookExposureData> m_ExposureData;
};

} // namespace Zandrel
