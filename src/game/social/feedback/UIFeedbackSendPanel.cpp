/*
 * Runs the form for reporting a problem, along with the pointer watcher and the list hook it
 * relies on. Activation rebuilds the issue options from a template, and late frames keep the
 * length counter current. Pictures arrive from the native album through a callback, and the nodes
 * in the picture row are the store that submitting reads back. Submitting passes the texts through
 * the checks, hands everything to the feedback logic, and leaves the clearing of the form to the
 * success callback.
 */
#include "game/social/feedback/UIFeedbackSendPanel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Pattern.h"
#include "engine/gfx/InputQueue.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/NativeSender.h"
#include "game/resources/ResLoader.h"
#include "game/social/feedback/FeedbackLogic.h"
#include "game/social/feedback/UIFeedBackUploadImageItem.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

REGISTER_COMPONENT(UIFeedBackScrollControl)
REGISTER_COMPONENT(UIFeedBackDropdownControl)
REGISTER_COMPONENT(UIFeedbackSendPanel)

namespace {

constexpr auto OptionKey = "^text_feedback_title{0}";
constexpr int ConversationState = 2;

// Counts UTF-16 units rather than UTF-8 bytes, so "é" counts as 1 although it takes two bytes, and
// an emoji beyond the basic plane counts as 2.
int LengthOf(const std::string& text) {
    return int(Strings::ToUtf16(text).size());
}

std::string OptionText(int type) {
    return Text(Strings::Replace(OptionKey, "{0}", Concat(type)));
}

} // namespace

// The pointer watcher

void UIFeedBackScrollControl::OnStarted() {
    isPress = isClick = false;
    oldMousePosition = InputQueue::PointerPosition();
}

// The press and release edges are tested first, so movement in those two frames cancels nothing.
// Movement is measured against the previous frame, not the point of the press: going from x = 100
// to 100.8 to 101.6 the click stands, while a jump from 100 to 103 ends it. That jump sends no
// drag event; drags start with the next frame in which the pointer is still down.
void UIFeedBackScrollControl::OnFrame() {
    tempPress = InputQueue::IsPointerDown();
    tempMousePosition = InputQueue::PointerPosition();
    if (tempPress && !isPress) {
        isClick = true;
        OnMouseDownEvent(tempMousePosition);
    } else if (!tempPress && isPress) {
        OnMouseUpEvent(tempMousePosition);
        if (isClick) OnMouseClickEvent(tempMousePosition);
        isClick = false;
    } else if (isClick && (std::abs(tempMousePosition.x - oldMousePosition.x) > JUDGE_DISTANCE ||
                           std::abs(tempMousePosition.y - oldMousePosition.y) > JUDGE_DISTANCE)) {
        isClick = false;
    } else if (tempPress && !isClick) {
        OnMouseDragEvent(tempMousePosition - oldMousePosition);
    }
}

// Stored after OnFrame has made its comparisons, so that the next frame sees this one as the
// previous state.
void UIFeedBackScrollControl::OnLateFrame() {
    isPress = tempPress;
    oldMousePosition = tempMousePosition;
}

// The issue list

void UIFeedBackDropdownControl::OnDeactivated() {
    if (OwnNode().Name() == "Template" || !UI::Get()) return;
    const auto window = UI::Get()->FindWindow<UIFeedbackWindow>();
    if (window && window->IsVisible()) window->Panel()->SendPanel()->CloseDropdownList();
}

// The form

void UIFeedbackSendPanel::OnCreated() {
    dropdown->onClick.Add(this, &UIFeedbackSendPanel::OnClickDropdownArea);
    btnAddPhoto->onClick.Add(this, &UIFeedbackSendPanel::OnAddPhotoClick);
    btnCancel->onClick.Add(this, &UIFeedbackSendPanel::OnCancelBtnClick);
    btnSubmit->onClick.Add(this, &UIFeedbackSendPanel::OnSubmitBtnClick);
    // Text past LongestText is dealt with by ShowCounter, which turns red, and by Refusal on
    // submitting.
    inputFieldContent->SetLimit(0);
    UIFeedBackUploadImageItemPref->SetActive(false);
    dropdownOption->SetActive(false);
    dropdownList->SetActive(false);
    ShowPictureRow();
}

// Options left from an earlier activation are removed first, sparing the template; otherwise they
// would pile up. The choice in m_value is kept and shown again at the end.
void UIFeedbackSendPanel::OnActivated() {
    for (const Ref<Node>& option : dropdownList->Children())
        if (option != dropdownOption) ResLoader::DestroyObjectImmediatly(option);
    // Option 0 stands for the last type, then the others in order.
    for (int index = 0; index < m_iDefaultProblemNum; ++index) {
        // With 8 types, indexes 0 to 7 give types 8, 1, 2 and so on to 7, in step with IssueType.
        const int type = index == 0 ? m_iDefaultProblemNum : index;
        const Ref<Node> option = dropdownOption->Clone(dropdownList);
        option->SetActive(true);
        option->Get<Label>()->SetLiteralText(OptionText(type));
        option->Get<Button>()->onClick.Add(this, [this, index] { ChooseOption(index); });
    }
    ChooseOption(m_value);
    scrollControl->OnMouseClickEvent.Set(this, &UIFeedbackSendPanel::OnClickScrollArea);
}

void UIFeedbackSendPanel::OnLateFrame() {
    ShowCounter();
}

void UIFeedbackSendPanel::ShowCounter() {
    const int length = LengthOf(inputFieldContent->Text());
    // Called every late frame, so an unchanged length leaves the label alone. m_shownLength starts
    // at -1, which lets an empty text still get its first 0/300.
    if (length == m_shownLength) return;
    m_shownLength = length;
    labLimit->SetMarkup(length <= LongestText ? Format("{}/{}", length, LongestText)
                                              : Format("<color=Red>{}</color>/{}", length, LongestText));
}

void UIFeedbackSendPanel::OnClickDropdownArea() {
    const bool open = !dropdownList->IsActiveSelf();
    dropdownList->SetActive(open);
    dropdownArrow->SetLocalScale({1, open ? -1.f : 1.f, 1});
}

void UIFeedbackSendPanel::CloseDropdownList() {
    dropdownList->SetActive(false);
    dropdownArrow->SetLocalScale({1, 1, 1});
}

void UIFeedbackSendPanel::ChooseOption(int index) {
    // Stored first, because IssueType derives the label's type from it.
    m_value = index;
    dropdownLabel->SetLiteralText(OptionText(IssueType()));
    CloseDropdownList();
}

int UIFeedbackSendPanel::IssueType() const {
    return m_value != 0 ? m_value : m_iDefaultProblemNum;
}

void UIFeedbackSendPanel::OnClickScrollArea(Vec2 pos) {
    if (Canvas::ScreenRect(*contentArea).Contains(pos)) inputFieldContent->Focus();
}

void UIFeedbackSendPanel::OnAddPhotoClick() {
    Log::Info("Choose a picture!");
    if (!NativeReceiver::Get() || !NativeSender::Get()) return;
    // The callback is in place before the album is asked for, so that an answer finds its
    // receiver.
    NativeReceiver::Get()->SetUploadPhotoCallback({this, &UIFeedbackSendPanel::OnNativeUploadPhotoSucess});
    NativeSender::Get()->CallNative("choosePhoto", {"Photo album"});
}

void UIFeedbackSendPanel::OnNativeUploadPhotoSucess(const std::string& base64Image) {
    // The album answers a page that has gone as well.
    if (!OwnNode().IsActive() || base64Image.empty()) return;
    const Ref<Node> item = UIFeedBackUploadImageItemPref->Clone(imageGroup);
    item->SetActive(true);
    item->SetAsLastSibling();
    // The clone has to be active by now, since ShowPictureRow looks for active children.
    ShowPictureRow();
    // A picture may still be an active child when it reports its removal, so it is passed on as
    // the one to leave out.
    item->Get<UIFeedBackUploadImageItem>()->ShowImg(
        base64Image, {this, [this](Ref<UIFeedBackUploadImageItem> gone) { ShowPictureRow(gone->GetNode()); }});
}

void UIFeedbackSendPanel::ShowPictureRow(const Ref<Node>& leaving) {
    const bool any =
        imageGroup->Children().Any([&](const Ref<Node>& child) { return child != leaving && child->IsActiveSelf(); });
    imageGroup->SetActive(any);
}

void UIFeedbackSendPanel::OnCancelBtnClick() {
    if (const auto window = UI::Get()->FindWindow<UIFeedbackWindow>())
        window->Panel()->SetFeedbackPanel(ConversationState);
}

// Checks the address, then too short, then too long, and stops at the first failure. Too short is
// measured without the outer spaces and too long with them: 10 letters followed by 10 spaces are
// refused as 10, and 295 letters followed by 10 spaces are refused as 305. Lengths of exactly 15
// and 300 pass.
std::string UIFeedbackSendPanel::Refusal(const std::string& address, const std::string& text) {
    static const Pattern pattern(R"(^[\w-]+@[\w-]+\.\w+([-.]\w+)*$)");
    if (!pattern.Matches(address)) return "^text_feedback_input_email";
    // Spaces around the text say nothing, so they do not make it long enough.
    if (LengthOf(Strings::Trim(text)) < ShortestText) return "^text_feedback_input_more";
    if (LengthOf(text) > LongestText) return "^text_feedback_input_less";
    return {};
}

// Follows the order of the row's children, which is the order of adding, because a new picture
// goes last.
List<std::string> UIFeedbackSendPanel::Pictures() const {
    List<std::string> pictures;
    for (const Ref<Node>& child : imageGroup->Children())
        if (const auto item = child->Get<UIFeedBackUploadImageItem>(); item && child->IsActiveSelf())
            pictures.push_back(item->Base64());
    return pictures;
}

int UIFeedbackSendPanel::ShownPictures() const {
    int shown = 0;
    for (const Ref<Node>& child : imageGroup->Children())
        if (const auto item = child->Get<UIFeedBackUploadImageItem>(); item && item->IsShown()) ++shown;
    return shown;
}

void UIFeedbackSendPanel::OnSubmitBtnClick() {
    const std::string address = inputFieldAddress->Text(), text = inputFieldContent->Text();
    if (const std::string refusal = Refusal(address, text); !refusal.empty()) {
        Dialogs::AlertTitled("^text_tips_title", refusal);
        return;
    }
    // The form empties only once the service has the report, so that a refused or lost send loses nothing.
    LogicMgr::Get()->m_FeedbackLogic->ReqSendFeedback(IssueType(), address, text, Pictures(),
                                                      {this, &UIFeedbackSendPanel::OnSubmitSuccess});
}

void UIFeedbackSendPanel::OnSubmitSuccess() {
    for (const Ref<Node>& child : imageGroup->Children()) ResLoader::DestroyObjectImmediatly(child);
    // Comes after the pictures are destroyed, so that it finds none and closes the row.
    ShowPictureRow();
    inputFieldAddress->SetText("");
    inputFieldContent->SetText("");
    if (const auto window = UI::Get()->FindWindow<UIFeedbackWindow>()) window->ShowWindow(false);
}

} // namespace Zandrel
