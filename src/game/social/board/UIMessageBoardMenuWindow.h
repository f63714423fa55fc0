#pragma once

#include "game/social/board/UIMessageBoardComment.h"
#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

/// The menu of a board entry: its owner and its author may delete it, others report it once the board opens at
/// their level; to anyone else it does not open.
class UIMessageBoardMenuWindow : public UIPopupWindow {
public:
    void ShowWindow(int boardUserId, int entryId, int authorId, Action<MenuType> callback);
    void OnClickReport();
    void OnClickDelete();
    void OnClickCancel();
    void HandleEscape() override;

private:
    void OnCreated() override;
    void Done(MenuType type, std::string_view message);

    Ref<Button> btnReport, btnDelete, btnCancel;
    FIELDS(UIMessageBoardMenuWindow, btnReport, btnDelete, btnCancel)

    int m_fromUserId = 0;
    int m_commentId = 0;
    Action<MenuType> m_callback;
};

} // namespace Zandrel
