/*
 * Wires a test window's buttons to handlers that open other windows, send server requests with
 * test values or show a downloaded picture. OnCreated connects them from a single table, and each
 * handler then works without the others' results. Player ids and picture names that may differ
 * between testers come from Settings through SettingId and PictureText. HttpTest stands apart and
 * adds lines to a text file.
 */
#include "game/tester/UITestWindow.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/activities/TaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/level/UIPlayerLevelUpInfoWindow.h"
#include "game/profile/level/UIPlayerLevelUpWindow.h"
#include "game/profile/medals/UIMedalWindow.h"
#include "game/profile/others/UILikeDetailWindow.h"
#include "game/profile/others/UIRankWindow.h"
#include "game/profile/titles/UITitleWindow.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/shop/gifts/UINewBreakIceWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr auto HeadPicturePath = "cover/{0}/{1}_head_icon.png";
// The spelling is part of the picture's address, so changing it changes where the picture is
// looked for.
constexpr auto WardrobeFolder = "wardorbe";
/// The test pictures that go with the photo change: settings that name packaged JPEG pictures, so that every tester
/// sends the same files. Without one, or with a name that leaves the packaged folder, it goes out bare.
constexpr auto HeadPictureSetting = "testHeadPicture", PhotoSetting = "testPhotoPicture";

std::optional<int> SettingId(std::string_view key) {
    // A missing key and text that is no number both come out as no value, so callers choose their
    // own fallback.
    return Settings::Has(key) ? Numbers::ParseInt(Settings::Text(key)) : std::nullopt;
}

std::string PictureText(std::string_view setting) {
    const std::string name = Settings::Has(setting) ? Settings::Text(setting) : "";
    if (!Files::StaysInside(name)) return "";
    const std::string file = Files::Join(Assets::ContentFolder(), Assets::BuiltInFile(EAssetKind::Picture, name));
    // A picture that cannot be turned into text yields an empty one, so the request still goes
    // out.
    return UtilUI::ImgToBase64String(file).value_or("");
}

} // namespace

REGISTER_COMPONENT(UITestWindow)
REGISTER_COMPONENT(HttpTest)

void UITestWindow::OnCreated() {
    UIWindow::OnCreated();
    // The pairs hold references to the button members and serve only the loop below. A new button
    // needs its line here to react to taps. The loop uses each button without a null test, so the
    // template has to supply them all.
    const std::pair<Ref<Button>&, void (UITestWindow::*)()> buttons[] = {
        {btnLevelUpInfo, &UITestWindow::OnClickLevelUpInfoWindow},
        {btnLevelUp, &UITestWindow::OnClickLevelUpWindow},
        {btnMedal, &UITestWindow::OnClickMedalWindow},
        {btnTitle, &UITestWindow::OnClickTitleWindow},
        {btnWardrobeInfo, &UITestWindow::OnClickGetUserWardrobeInfo},
        {btnChangeWardrobe, &UITestWindow::OnClickChangeWardorbe},
        {btnChangeWardrobePhoto, &UITestWindow::OnClickChangeWardorbePhoto},
        {btnTestWardrobePhoto, &UITestWindow::OnClickTestWardorbePhoto},
        {btnBuyWardrobe, &UITestWindow::OnClickBuyUserWardrobe},
        {btnAddScore, &UITestWindow::OnClickAddOneUserScore},
        {btnTotalRank, &UITestWindow::OnClickTestWardrobeTotalRank},
        {btnRankWindow, &UITestWindow::OnClickRankWindow},
        {btnLikeWindow, &UITestWindow::OnClickUserLikeWindow},
        {btnUserLike, &UITestWindow::OnClickUserLike},
        {btnGiveLikeWindow, &UITestWindow::OnClickGivesALikeWindow},
        {btnHideGiveLike, &UITestWindow::OnClickHideGiveALike},
        {btnSendLike, &UITestWindow::SendGiveALike},
        {btnBreakIce, &UITestWindow::OnClickBreakIce},
    };
    for (const auto& [button, handler] : buttons) button->onClick.Add(this, handler);
    giveLikeGo->SetActive(false);
}

int UITestWindow::TestUserId() {
    // The setting wins; without a usable one the id from the current user data is taken.
    return SettingId("testUserId").value_or(UserData().m_iUserID);
}

void UITestWindow::OnClickLevelUpInfoWindow() {
    UI::Get()->ShowWindow<UIPlayerLevelUpInfoWindow>();
}

void UITestWindow::OnClickLevelUpWindow() {
    LogicMgr::Get()->m_PlayerLevelLogic->Test();
    if (const auto window = UI::Get()->GetWindow<UIPlayerLevelUpWindow>()) window->ShowWindow(LevelUpReward);
}

void UITestWindow::OnClickMedalWindow() {
    if (const auto window = UI::Get()->GetWindow<UIMedalWindow>()) window->ShowWindow(true);
}

void UITestWindow::OnClickTitleWindow() {
    if (const auto window = UI::Get()->GetWindow<UITitleWindow>()) window->ShowWindow();
}

void UITestWindow::OnClickGetUserWardrobeInfo() {
    HttpMsgReq::SendGetUserWardrobeInfo();
}

void UITestWindow::OnClickChangeWardorbe() {
    // The two empty texts stand where OnClickChangeWardorbePhoto sends its head picture and photo.
    HttpMsgReq::SendChangeUserWardrobe(List<int>{WardrobeItem}, "", "", WardrobeName, {}, true);
}

void UITestWindow::OnClickChangeWardorbePhoto() {
    HttpMsgReq::SendChangeUserWardrobe(List<int>{WardrobePhotoItem}, PictureText(HeadPictureSetting),
                                       PictureText(PhotoSetting), WardrobeName, {}, true);
}

void UITestWindow::OnClickTestWardorbePhoto() {
    // For id 42 the path is "cover/wardorbe/42_head_icon.png". Nothing is put between it and
    // m_sOssUrl, so that has to end with its own slash.
    const std::string url = UserData().m_sOssUrl + Format(HeadPicturePath, WardrobeFolder, TestUserId());
    Log::Error(url);
    headIconImg->SetActive(true);
    ResDownloadMgr::Get()->LoadImageFromNet(url, headIconImg);
}

void UITestWindow::OnClickBuyUserWardrobe() {
    HttpMsgReq::SendBuyUserWardrobe({WardrobeBoughtItem}, 0, WardrobePrice, false, 0);
}

void UITestWindow::OnClickAddOneUserScore() {
    // Shares the purchase request, so a change to the buy handler reaches this button too.
    OnClickBuyUserWardrobe();
}

void UITestWindow::OnClickTestWardrobeTotalRank() {
    HttpMsgReq::SendGetUserRankInfo(UserRankType::Wardrobe, 0, RankPageCount);
}

void UITestWindow::OnClickRankWindow() {
    if (const auto window = UI::Get()->ShowWindow<UIRankWindow>()) window->ShowWindow();
}

void UITestWindow::OnClickUserLikeWindow() {
    if (const auto window = UI::Get()->ShowWindow<UILikeDetailWindow>()) window->ShowWindow();
}

void UITestWindow::OnClickUserLike() {
    // Unlike TestUserId, this has no fallback to the player's own id: without a number in the
    // setting it logs an error and sends nothing.
    const std::optional<int> userId = SettingId("testLikeUserId");
    if (!userId) return Log::Error("No test player to like: the setting testLikeUserId is empty");
    HttpMsgReq::SendGivesALike(*userId, {});
}

void UITestWindow::OnClickGivesALikeWindow() {
    giveLikeGo->SetActive(true);
    // Each tap that opens the panel asks for 1 more on the share task, whether or not a like is
    // sent afterwards; hiding the panel takes nothing back.
    LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::ShareAppKey, 1, EFinishTaskType::add);
}

void UITestWindow::OnClickHideGiveALike() {
    giveLikeGo->SetActive(false);
}

void UITestWindow::SendGiveALike() {
    // Input that is no number ends the tap without a message. After a like is sent the panel stays
    // open until OnClickHideGiveALike.
    const std::optional<int> userId = Numbers::ParseInt(likeIdInput->Text());
    if (!userId) return;
    HttpMsgReq::SendGivesALike(*userId, {});
}

void UITestWindow::OnClickBreakIce() {
    if (const Ref<UI> ui = UI::Get())
        if (const Ref<UINewBreakIceWindow> window = ui->GetWindow<UINewBreakIceWindow>()) window->ShowWindow({});
}

void HttpTest::testc(const std::string& text) {
    // Each call adds one line at the end of the file, and earlier lines are kept.
    Files::Append(Files::Join(Paths::Data(), FileName), text + "\n");
}

} // namespace Zandrel
