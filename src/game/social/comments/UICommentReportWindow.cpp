#include "game/social/comments/UICommentReportWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/kernel/Constant.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/NativeSender.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/feedback/UIFeedBackUploadImageItem.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UICommentReportWindow)

namespace {

constexpr int GuestLogin = 5;
constexpr int MinCharacters = Constant::COMMENT_REPORT_MIN_CHARACTERS;
constexpr int MaxCharacters = Constant::COMMENT_REPORT_MAX_CHARACTERS;

} // namespace

// The reasons are listed "something else" first, then 1 to 5, each a toggle under `dropdown`.
void UICommentReportWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    inputField->onChange.Add(this, &UICommentReportWindow::InputChange);
    btnSubmit->onClick.Add(this, &UICommentReportWindow::OnSubmitBtn);
    btnAdd->onClick.Add(this, &UICommentReportWindow::OnClickAdd);
    UIPlayerFeedBackUploadImageItem->SetActive(false);
    InputChange(inputField->Text());
}

void UICommentReportWindow::ShowWindow(Shared<DataComment> comment) {
    m_reportComment = std::move(comment);
    Show();
    const List<Ref<Toggle>> reasons = dropdown->GetAllInChildren<Toggle>(true);
    if (!reasonGroup->Selected() && !reasons.empty()) reasons[0]->SetOn(true);
}

int UICommentReportWindow::SelectedIssueType() const {
    const List<Ref<Toggle>> reasons = dropdown->GetAllInChildren<Toggle>(true);
    for (int index = 0; index < reasons.Count(); ++index)
        if (reasons[index]->IsOn()) return index;
    return 0;
}

// Past 300 by weight the note is cut back to what weighs 300.
void UICommentReportWindow::InputChange(const std::string& text) {
    int weight = UtilString::StrLength(text);
    if (weight >= MaxCharacters) {
        const std::string cut = UtilString::CutByteString(text, MaxCharacters);
        if (cut != text) inputField->SetTextWithoutNotify(cut);
        weight = MaxCharacters;
    }
    textLimit->SetLiteralText(Format("{0}/{1}", weight, MaxCharacters));
}

void UICommentReportWindow::OnClickAdd() {
    Log::Info("Choose a picture!");
    if (!NativeReceiver::Get() || !NativeSender::Get()) return;
    NativeReceiver::Get()->SetUploadPhotoCallback({this, &UICommentReportWindow::OnNativeUploadPhotoSucess});
    NativeSender::Get()->CallNative("choosePhoto", {"Photo album"});
}

// Each picture keeps its own delete button; there is no limit to how many are attached.
void UICommentReportWindow::OnNativeUploadPhotoSucess(const std::string& base64Image) {
    // The album answers a window that has closed as well.
    if (!GetNode()->IsActive() || base64Image.empty()) return;
    const Ref<Node> item = UIPlayerFeedBackUploadImageItem->Clone(imageGroup);
    item->SetActive(true);
    item->SetSiblingIndex(btnAdd->GetNode()->SiblingIndex());
    item->Get<UIFeedBackUploadImageItem>()->ShowImg(base64Image, {});
    // The strip shows its end, where the new picture and the add button are.
    imageButtonGroup->Get<ScrollView>()->SetHorizontalPosition(1);
}

void UICommentReportWindow::OnSubmitBtn() {
    const std::string note = inputField->Text();
    const int length = UtilString::GetByteLength(note);
    const DataCenterUser& user = UserData();
    if (length < MinCharacters) return Alert("^text_feedback_input_more");
    if (length > MaxCharacters) return Alert("^text_feedback_input_less");
    if (user.m_iLoginType == GuestLogin) return Alert("^text_comment_report_login");
    // The day's reports are used up: said as such, not as a note too short.
    if (user.m_iCommentReportCount >= user.m_iCommentReportMaxCount)
        return Alert(Text("^text_comment_report_limit", user.m_iCommentReportCount, user.m_iCommentReportMaxCount));
    if (!m_reportComment) return;
    List<std::string> pictures;
    for (const Ref<Node>& child : imageGroup->Children())
        if (const auto item = child->Get<UIFeedBackUploadImageItem>()) pictures.push_back(item->Base64());
    // A report whose answer was lost may have been recorded: it goes once more for the service's first answer, so it
    // counts toward the day's once, as the service counts it, and is not refused as a second report of the comment.
    SendAgainWhenLost(
        HttpMsgReq::SendCommentReportReq(int(ECommentModuleType::BookComment), m_reportComment->m_iAscriptionId,
                                         m_reportComment->m_iId, SelectedIssueType(), note, pictures),
        HttpMsgId::COMMENT_REPORT);
}

void UICommentReportWindow::OnCloseBtn() {
    for (int index = imageGroup->ChildCount() - 1; index >= 0; --index)
        if (imageGroup->Child(index) != btnAdd->GetNode()) imageGroup->Child(index)->Destroy();
    Hide();
}

void UICommentReportWindow::OnClickClose() {
    OnCloseBtn();
}

void UICommentReportWindow::AddGrid() {
    const Ref<Node> parent = GetNode()->Parent();
    if (parent && parent->ChildCount() > 1) parent->Child(1)->SetActive(true);
    GetNode()->SetActive(false);
}

void UICommentReportWindow::Alert(std::string_view message) {
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", message);
}

} // namespace Zandrel
