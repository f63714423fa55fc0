#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Input;
class Label;
} // namespace Engine

namespace Zandrel {

class UIFeedBackUploadImageItem;

/// Watches the primary pointer anywhere on the screen and tells presses, releases, drags and clicks; a press that
/// moves by more than `JUDGE_DISTANCE` in a frame is no click.
class UIFeedBackScrollControl : public Component {
public:
    static constexpr float JUDGE_DISTANCE = 1.0f;

    Signal<Vec2> OnMouseDownEvent, OnMouseUpEvent, OnMouseDragEvent, OnMouseClickEvent;

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool tempPress = false, isPress = false, isClick = false;
    Vec2 oldMousePosition, tempMousePosition;
};

/// On the issue list: when a shown list closes, the form's arrow turns back.
class UIFeedBackDropdownControl : public Component {
private:
    void OnDeactivated() override;
};

/// The form that reports a problem: its kind, an e-mail address, a description of 15 to 300 characters and pictures
/// from the album. It keeps all of it until the service has taken the report.
class UIFeedbackSendPanel : public Component {
public:
    static constexpr int m_iDefaultProblemNum = 8;
    static constexpr int ShortestText = 15, LongestText = 300;

    void OnClickDropdownArea();
    void CloseDropdownList();
    void OnAddPhotoClick();
    void OnNativeUploadPhotoSucess(const std::string& base64Image);
    void OnCancelBtnClick();
    void OnSubmitBtnClick();
    void OnSubmitSuccess();
    void OnClickScrollArea(Vec2 pos);
    /// The issue type that the chosen option stands for: option 0 is type 8, option k type k.
    int IssueType() const;
    /// The first check that the form fails, as its message's key; empty when it passes.
    static std::string Refusal(const std::string& address, const std::string& text);
    List<std::string> Pictures() const;
    /// How many of the pictures show their thumbnail.
    int ShownPictures() const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnLateFrame() override;
    void ChooseOption(int index);
    void ShowCounter();
    /// The row of pictures takes room only while it holds one; `leaving` is a picture on its way out.
    void ShowPictureRow(const Ref<Node>& leaving = {});

    Ref<Button> dropdown;
    Ref<Label> dropdownLabel;
    Ref<Node> dropdownList, dropdownOption, dropdownArrow;
    Ref<Input> inputFieldAddress, inputFieldContent;
    Ref<Label> labLimit;
    Ref<Node> imageGroup, UIFeedBackUploadImageItemPref, contentArea;
    Ref<UIFeedBackScrollControl> scrollControl;
    Ref<Button> btnAddPhoto, btnCancel, btnSubmit;
    FIELDS(UIFeedbackSendPanel, dropdown, dropdownLabel, dropdownList, dropdownOption, dropdownArrow, inputFieldAddress,
           inputFieldContent, labLimit, imageGroup, UIFeedBackUploadImageItemPref, contentArea, scrollControl,
           btnAddPhoto, btnCancel, btnSubmit)

    int m_value = 0;
    int m_shownLength = -1;
};

} // namespace Zandrel
