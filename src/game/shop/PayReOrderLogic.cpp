/*
 * Works through a list of the store's purchases one at a time. StartReOrder fills the list,
 * CheckReOrder submits the next entry or ends the run, and SubmitReOrder passes one entry to
 * PayManager. There is no loop here: the next step comes when CheckReOrder is called again, and
 * the waiting dialog stays up until the list is empty.
 */
#include "game/shop/PayReOrderLogic.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/BillingController.h"
#include "game/shop/PayManager.h"
#include "game/shop/pay/PayItem.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

void PayReOrderLogic::StartReOrder(Action<> done) {
    if (UserData().m_iIsTester == 1) {
        closeAutoReOrder = ISavedPrefs::GetBool(ISavedPrefs::NoAutoReOrderDebug, false, true);
        if (closeAutoReOrder) {
            if (done) done();
            return;
        }
    }
    const auto billing = BillingController::Get();
    isReOrdering = true;
    Dialogs::ShowWaiting();
    allFinishedCallback = std::move(done);
    reOrderList = billing ? billing->Client().Inventory().Purchases() : List<GoogleBillingTemplate>();
    CheckReOrder();
}

void PayReOrderLogic::CheckReOrder() {
    if (!reOrderList.empty()) return SubmitReOrder();
    isReOrdering = false;
    Dialogs::HideWaiting();
    // Taken out of the member before it runs, so a callback that starts another run keeps the one
    // it stores.
    const Action<> done = std::exchange(allFinishedCallback, nullptr);
    if (done) done();
}

void PayReOrderLogic::SubmitReOrder() {
    const GoogleBillingTemplate purchase = reOrderList.front();
    // Removed before the submission, so a CheckReOrder that follows finds just the purchases still
    // to do.
    reOrderList.erase(reOrderList.begin());
    const PayItem item = PayItem::ByStoreId(purchase.SKU);
    if (!item) Log::Error("未找到google计费点 " + purchase.SKU);
    Log::Info(Format("Submitting the store's purchase of {} again, order {}", purchase.SKU, purchase.DeveloperPayload));
    PayManager::SubmitReceipt(purchase.OriginalJson, purchase.Signature, purchase.DeveloperPayload,
                              item.IsSubscription(), false, item.Id(), true);
}

} // namespace Zandrel
