#pragma once

#include "game/social/comments/DataComment.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Input;
class Label;
class Button;
class ToggleGroup;
} // namespace Engine

namespace Zandrel {

/// Where a player reports another's book comment: a reason, a note of 15 to 300 and, once the picture item lands,
/// pictures from the album. The service counts the reports a player may still send; guests may send none.
class UICommentReportWindow : public UIPopupWindow {
public:
    static constexpr int DEFAULT_PROBLEM_COUNT = 6;

    void ShowWindow(Shared<DataComment> comment);
    void InputChange(const std::string& text);
    void OnClickAdd();
    void OnNativeUploadPhotoSucess(const std::string& base64);
    void OnSubmitBtn();
    void OnCloseBtn();
    /// Shows the second child of the window's parent and hides the window's own node.
    void AddGrid();

    /// The reason's place in the list, which is what the service hears: 0 is "something else", then reasons 1-5.
    int SelectedIssueType() const;

private:
    void OnCreated() override;
    void OnClickClose() override;
    static void Alert(std::string_view message);

    Ref<Node> dropdown, imageButtonGroup, imageGroup, UIPlayerFeedBackUploadImageItem;
    Ref<ToggleGroup> reasonGroup;
    Ref<Input> inputField;
    Ref<Label> textLimit;
    Ref<Button> btnSubmit, btnAdd;
    FIELDS(UICommentReportWindow, dropdown, imageButtonGroup, imageGroup, reasonGroup, inputField, textLimit, btnSubmit,
           btnAdd, UIPlayerFeedBackUploadImageItem)

    Shared<DataComment> m_reportComment;
};

} // namespace Zandrel
