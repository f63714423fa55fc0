// Buying clothes and saving the outfit with its pictures.

#include "engine/core/Workers.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "game/config/Config.h"
#include "game/config/wardrobe/ConfigWardrobeItemDiscount.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/social/WardrobeRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/dialogs/UIConfirmWindow.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobePurchase.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/camera/WardrobeCamera.h"
#include "game/wardrobe/model/Character.h"
#include "game/wardrobe/windows/UIWardrobeNotEnoughWindow.h"

namespace Zandrel {
namespace {

using SaveFinished = WardrobeMgr::SaveFinished;

// Looked up at each call instead of being kept, so the plan uses the row that holds at the moment
// of the buy. Factor 1 charges the full price.
float DiscountFactor() {
    const auto& discounts = Config::Get()->wardrobe_item_discount;
    const Shared<ConfigWardrobeItemDiscount> row = discounts ? discounts->GetDiscountConfig() : nullptr;
    return row ? row->discount : 1.f;
}

// Compares the whole content, the order of the ids and the way of paying included. The same pieces
// at another price, or paid with passes instead of diamonds, are a new buy.
bool SameBuy(const BuyUserWardrobeReq& a, const BuyUserWardrobeReq& b) {
    return a.wardrobeList == b.wardrobeList && a.diamond == b.diamond && a.rMoney == b.rMoney &&
           a.useProp == b.useProp && a.propNum == b.propNum;
}

/// A buy goes out as the record whose answer was lost when it is the same one, so the service answers it once. An
/// answer lost on the way back, as when the player gives up waiting for it, goes once more at once, so that the wallet
/// and the pieces show what the service charged and granted; only when that fails too is the buy kept for later.
void SendBuy(const BuyUserWardrobeReq& buy) {
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    const RequestRecord lost = manager->GetLostBuy();
    SentRequest sent;
    if (lost && SameBuy(lost.As<BuyUserWardrobeReq>(), buy)) {
        sent = HttpMsgReq::HttpSendAgain(HttpMsgId::BUY_USER_WARDROBE, lost, true);
    } else {
        // A different buy takes the place of the lost one, which is dropped before sending so that
        // it cannot be matched later.
        manager->ForgetLostBuy();
        sent = HttpMsgReq::SendBuyUserWardrobe(buy.wardrobeList, buy.diamond, buy.rMoney, buy.useProp, buy.propNum);
    }
    if (!sent) return;
    // Taken out now because the callback runs after this function has returned and may have to
    // keep this very record.
    const RequestRecord record = sent.Record();
    // A code of any value settles the buy and drops the record. No code leaves the outcome
    // unknown, so the record stays for SameBuy to find on the next try.
    SendAgainWhenLost(sent, HttpMsgId::BUY_USER_WARDROBE, {}, {manager, [manager, record](std::optional<int> code) {
                                                                   if (code)
                                                                       manager->ForgetLostBuy();
                                                                   else
                                                                       manager->KeepLostBuy(record);
                                                               }});
}

// A caller may pass no callback. Without ids the callback learns only the code, as on the paths
// that send nothing.
void Finish(const SaveFinished& finished, int code, const std::optional<List<int>>& ids = std::nullopt) {
    if (finished) finished(code, ids);
}

} // namespace

// The same factor BuyClothItem plans with, so a price shown from it agrees with the charge.
float WardrobeUtil::ItemDiscount() {
    return DiscountFactor();
}

// The plan decides before anything is sent: a request goes out directly only when the wallet
// covers both currencies, otherwise a window opens.
void WardrobeUtil::BuyClothItem(const List<Item*>& items) {
    if (items.empty()) return;
    const DataCenterUser& user = UserData();
    const WardrobePurchase plan =
        WardrobePurchase::Plan(items, DiscountFactor(), user.GetDiamond(), user.GetRMoney(), mTicketDeductionDiamond);
    switch (plan.outcome) {
        case WardrobePurchase::EOutcome::TooFewRCoins:
            UIWardrobeNotEnoughWindow::Open(WardrobeNotEnough::RCoins, plan.rCoins, plan.shortfall, 0, {});
            return;
        case WardrobePurchase::EOutcome::Send:
            SendBuy({.wardrobeList = plan.ids, .diamond = plan.diamonds, .rMoney = plan.rCoins});
            return;
        case WardrobePurchase::EOutcome::TooFewDiamonds: {
            // The passes stand in for all the diamonds, so those become 0, but the R coins are
            // still charged. Plan tested them first, so the wallet is known to cover them here.
            const BuyUserWardrobeReq withPasses{
                .wardrobeList = plan.ids, .diamond = 0, .rMoney = plan.rCoins, .useProp = true, .propNum = plan.passes};
            // With 0 passes the window gets an empty action, as there is nothing to pay with.
            // Otherwise the request is captured by value, because the plan is gone by the time the
            // player agrees.
            Action<> pay = plan.passes > 0 ? Action<>(WardrobeMgr::Get().Get(), [withPasses] { SendBuy(withPasses); })
                                           : Action<>();
            UIWardrobeNotEnoughWindow::Open(WardrobeNotEnough::Diamonds, plan.diamonds, plan.shortfall, plan.passes,
                                            std::move(pay));
            return;
        }
    }
}

List<int> WardrobeUtil::CurrentItemIds() {
    List<int> ids;
    for (const WardrobeComponent* component : WardrobeMgr::Get()->GetAllCharacterComponents())
        ids.push_back(component->GetId());
    // Sorted so that one outfit gives one list, whatever order its pieces were put on in.
    ids.Sort();
    return ids;
}

// Only a changed outfit is saved. The callback gets -1 without a character or a change, so -1 does
// not by itself mean that a request failed.
void WardrobeUtil::SaveCurWardrobeList(SaveFinished finished, const std::string& photo, bool lock) {
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    const List<int> ids = manager->HasCharacter() ? CurrentItemIds() : List<int>();
    if (manager->HasCharacter() && manager->GetItemIsChanged(ids))
        return manager->SaveWardrobeImage(ids, std::move(finished), photo, lock);
    Finish(finished, -1);
}

// Each way out that saves nothing still answers -1, so the caller is not left waiting. The
// question is asked only for a changed outfit whose pieces all have an item the player has
// acquired.
void WardrobeUtil::HandleExitWardrobe(SaveFinished finished) {
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    if (!manager->HasCharacter()) return Finish(finished, -1);
    for (const WardrobeComponent* component : manager->GetAllCharacterComponents())
        if (!component->GetItem() || !component->GetItem()->IsAcquired()) return Finish(finished, -1);
    const List<int> ids = CurrentItemIds();
    if (!manager->GetItemIsChanged(ids)) return Finish(finished, -1);
    const auto window = UI::Get() ? UI::Get()->ShowWindow<UIConfirmWindow>() : Ref<UIConfirmWindow>();
    if (!window) return Finish(finished, -1);
    // The ids are captured by value: what gets saved is the outfit worn when the window opened.
    // Ignoring it answers -1, like the early returns.
    window->ShowWindow("^text_wardrobe_notice", "^text_wardrobe_save_tips",
                       {manager, [manager, ids, finished] { manager->SaveWardrobeImage(ids, finished, "", true); }},
                       {manager, [finished] { Finish(finished, -1); }}, "^text_wardrobe_save", "^text_ignore");
}

// The pictures are rendered and read back here; encoding and writing them, the longest part, runs on a worker, and the
// save is sent when they are ready. A locked save keeps the screen blocked meanwhile.
void WardrobeMgr::SaveWardrobeImage(const List<int>& ids, SaveFinished finished, const std::string& photo, bool lock) {
    // Handed from step to step, so it needs no lock: the bitmaps are filled before the worker
    // starts, the worker fills the strings, and the completion step reads them only after the
    // worker is done.
    struct Pictures {
        Bitmap head, photo;
        std::string headBytes, photoText;
    };
    if (!WardrobeUtil::GetWardrobeImageIsExist()) DisplayImage();
    auto pictures = MakeShared<Pictures>();
    if (mWardrobeCamera) {
        pictures->head = mWardrobeCamera->RenderHead();
        // A photo passed in by the caller is sent as it stands; the whole photo is then neither
        // rendered nor written to its file.
        if (photo.empty()) pictures->photo = mWardrobeCamera->RenderWholePhoto();
    }
    // Built before the worker starts, from the user id of this moment, so the worker does not read
    // the user data and a later change of user cannot redirect the files.
    const std::string headPath = WardrobeUtil::HeadPath(), photoPath = WardrobeUtil::PhotoPath();
    if (lock) Dialogs::ShowWaiting();
    const Ref<WardrobeMgr> manager = this;
    Workers::Run(
        [pictures, headPath, photoPath] {
            // Without a camera both bitmaps stay empty: no file is written, and the save goes out
            // with empty head bytes.
            if (!pictures->head.IsEmpty()) {
                pictures->headBytes = WardrobeCamera::EncodeJpeg(pictures->head);
                Files::WriteLater(headPath, pictures->headBytes);
            }
            if (!pictures->photo.IsEmpty()) {
                std::string bytes = WardrobeCamera::EncodeJpeg(pictures->photo);
                Files::WriteLater(photoPath, bytes);
                // The photo becomes text here, while the head stays as raw bytes because SendSave
                // needs it in both forms.
                pictures->photoText = Base64::Encode(bytes);
            }
        },
        {Owner::None(), [manager, pictures, ids, finished, photo, lock] {
             // This step has no owner, so it runs even if the manager has gone. The waiting screen
             // is therefore taken down first, to match the ShowWaiting of a locked save, and only
             // then is the manager tested.
             if (lock) Dialogs::HideWaiting();
             if (!manager) return Finish(finished, -1);
             manager->SendSave(ids, finished, pictures->headBytes, photo.empty() ? pictures->photoText : photo, lock);
         }});
}

void WardrobeMgr::SendSave(const List<int>& ids, SaveFinished finished, const std::string& head,
                           const std::string& photo, bool lock) {
    const std::string headIcon = Base64::Encode(head);
    // Gets the raw JPEG bytes, not the Base64 text, and gets them before the request is sent,
    // whatever the service answers later.
    LogicMgr::Get()->m_headFrameLogic->UpdateHeadSculpture(head);
    const SentRequest sent =
        HttpMsgReq::SendChangeUserWardrobe(ids, headIcon, photo, SexName(GetCharacterSexType()), finished, lock);
    // A save for a share request answers its callers even when no reply reaches the handler.
    if (!IsShareWaiting()) return;
    // A request that was not sent has no failure to report later, so the waiting callers are
    // answered at once.
    if (!sent) return AnswerShare(-1);
    // A failure without a code reaches the callers as -1, the same value as a save that was never
    // sent.
    sent.OnFailure({this, [this](std::optional<int> code) { AnswerShare(code.value_or(-1)); }});
}

// Filed under the sex the save was sent for: a save from outside the wardrobe (the tester's test window) comes before
// any character is made.
void WardrobeMgr::OnSaveAccepted(const List<int>& ids, const std::string& sexName) {
    mCurItemDic.Set(sexName, ids);
    SetCurWardrobeName(sexName);
}

// Only the first caller starts the work; later ones join the queue and get the same answer. Each
// path from here must therefore end in AnswerShare, or the queue stays filled and later requests
// just wait in it.
void WardrobeMgr::ReqWardrobeShare(Action<int> callback) {
    mShareCallback.push_back(std::move(callback));
    if (mShareCallback.Count() > 1) return;
    if (WardrobeUtil::GetWardrobeImageIsExist()) return SaveWardrobeFinishedCallback(0, std::nullopt);
    if (!mInit) DisplayImage();
    // A known item list is enough to answer with 0. The service is asked only when there is
    // neither a photo file nor a list.
    if (!GetCurItemList().empty()) return SaveWardrobeFinishedCallback(0, std::nullopt);
    SendShareInfoRequest();
}

// One already on its way, for the loading window, serves the share request as well.
void WardrobeMgr::SendShareInfoRequest() {
    const SentRequest sent = HttpMsgReq::SendGetUserWardrobeInfo();
    if (sent) return sent.OnFailure({this, [this](std::optional<int> code) { AnswerShare(code.value_or(-1)); }});
    // Nothing was sent and none is under way, so no reply can come to empty the queue.
    if (!HttpMsgReq::GetMsgReq(HttpMsgId::GET_USER_WARDROBE_INFO)) AnswerShare(-1);
}

void WardrobeMgr::RunShareSteps() {
    mCharacter->Clear();
    mIsSelf = false;
    // A reference to the stored list, not a copy: filling it below changes what GetCurItemList
    // returns, so the save that follows takes the default ids.
    List<int>& saved = GetCurItemList();
    if (saved.empty()) {
        saved = WardrobeUtil::GetDefaultItemIds(GetCharacterSexType());
        WearCurItem();
        mIsSelf = true;
        // The default outfit has to be saved before the share can be answered, so the answer comes
        // through this callback. With a list already stored, the other branch answers straight
        // away.
        SaveWardrobeImage(GetCurItemList(), {this, &WardrobeMgr::SaveWardrobeFinishedCallback}, "", true);
    } else {
        SaveWardrobeFinishedCallback(0, std::nullopt);
    }
    mCurSegmentStage = int(EWardrobeSegment::DownLoadZip);
}

// The list is taken over only with code 0, so a failed save leaves the current one as it was. The
// share callers are answered in both cases.
void WardrobeMgr::SaveWardrobeFinishedCallback(int code, const std::optional<List<int>>& ids) {
    if (ids && code == 0) SetCurItemList(*ids);
    AnswerShare(code);
}

void WardrobeMgr::AnswerShare(int code) {
    // The queue is emptied before the calls. A callback that asks for a share again then starts a
    // new round instead of growing the list being walked, and a second answer to the same request
    // finds nobody left to call.
    const List<Action<int>> waiting = std::exchange(mShareCallback, {});
    for (const Action<int>& callback : waiting)
        if (callback) callback(code);
}

std::string WardrobeMgr::GetWardrobeHeadBytes() {
    if (!WardrobeUtil::GetWardrobeImageIsExist()) DisplayImage();
    // An empty string means that there is no camera.
    return mWardrobeCamera ? mWardrobeCamera->GetHeadPNG() : std::string();
}

namespace {

/// A picture file decoded, or nothing when it is missing or damaged.
Shared<Texture> ReadPicture(const std::string& path) {
    const std::optional<std::string> bytes = Files::TryRead(path);
    return bytes ? Texture::FromEncodedChecked(*bytes, path) : nullptr;
}

} // namespace

Shared<Texture> WardrobeMgr::GetWardrobeHead() {
    if (!WardrobeUtil::GetWardrobeHeadIsExist()) DisplayImage();
    return GetHeadTexture();
}

// An unreadable file is drawn again, as a missing one is.
Shared<Texture> WardrobeMgr::GetHeadTexture() {
    // The test also sets mWardrobeHomeHeadPath for the current user, so it has to run before the
    // path is read.
    if (WardrobeUtil::GetWardrobeHeadIsExist())
        if (Shared<Texture> head = ReadPicture(WardrobeUtil::mWardrobeHomeHeadPath)) return head;
    if (!mInit) DisplayImage();
    // A copy: the camera's own target is drawn over by the next head and emptied when the wardrobe is released.
    const Shared<RenderTexture> head = mWardrobeCamera ? mWardrobeCamera->GetRenderHead() : nullptr;
    return head ? Texture::FromBitmap(head->ReadPixels(), WardrobeUtil::HeadPath()) : nullptr;
}

Shared<Texture> WardrobeMgr::GetHomePagePhoto() {
    // GetPhotoTexture looks for the file again afterwards and turns to the camera when it is still
    // not there.
    if (!WardrobeUtil::GetWardrobeImageIsExist()) DisplayImage();
    return GetPhotoTexture();
}

Shared<Texture> WardrobeMgr::GetPhotoTexture() {
    // As with the head, the test fills in the path that the next line reads. A photo that cannot
    // be decoded falls through to the camera's picture.
    if (WardrobeUtil::GetWardrobeImageIsExist())
        if (Shared<Texture> photo = ReadPicture(WardrobeUtil::mWardrobeHomeImagePath)) return photo;
    return GetWholePhotoTexture();
}

Shared<Texture> WardrobeMgr::GetWholePhotoTexture() {
    if (!mInit) DisplayImage();
    return mWardrobeCamera ? mWardrobeCamera->GetWholePhotoTexture() : nullptr;
}

std::string WardrobeMgr::GetHomePageImageBytes() {
    if (!WardrobeUtil::GetWardrobeImageIsExist()) DisplayImage();
    return mWardrobeCamera ? mWardrobeCamera->GetWholePhotoPNG() : std::string();
}

Shared<ShareTexture> WardrobeMgr::GetShareTexture() {
    // Called each time, unlike in the getters above, which skip it when a file exists or mInit is
    // set.
    DisplayImage();
    return mWardrobeCamera ? mWardrobeCamera->GetShareTexture() : nullptr;
}

} // namespace Zandrel
