/*
 * Offers one top-up product in two places: an activity entry that finds the product's row and
 * shows its price, and a popup that shows its pictures and starts the payment. The entry hands its
 * row to the popup with a callback that refreshes the activity window. The popup keeps the row,
 * the callback and a result that goes from 0 to 1 when the payment reports 1. Hiding passes that
 * result to the callback and empties both.
 */
#include "game/shop/gifts/UIInfullPackageWindow.h"
#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/EActivityType.h"
#include "game/activities/UIActivityWindow.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Config.h"
#include "game/config/activities/ConfigActivity.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourceHelpers.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/gifts/InfullPackageLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr std::string_view PictureFolder = "system/texture/Picture/";
// The values double as positions in the comma-separated giftImgs, so their order must match the
// table; Pictures is the count that ends the loop.
enum EPicture { Package, Reward, Bonus, Pictures };

/// A picture named by the tables; none for a name that would leave its folder or that nothing holds.
void ShowPicture(const Ref<Image>& image, const std::string& name, EPicture kind) {
    Shared<Sprite> sprite;
    // The name is checked before it is used, since the package picture's name is joined to a
    // folder path.
    if (!name.empty() && ResourceHelpers::IsSafeName(name)) {
        switch (kind) {
            case Package: sprite = ResLoader::LoadSprite(Concat(PictureFolder, name)); break;
            case Reward: sprite = UIAtlasMgr::Get()->GetSpriteByName(name, EAtlasType::Lobby); break;
            default: sprite = UIAtlasMgr::Get()->GetSpriteByName(name, EAtlasType::MulLanguage); break;
        }
    }
    // Without a sprite the node is hidden, so the picture of a product shown earlier does not stay
    // up.
    image->OwnNode().SetActive(bool(sprite));
    if (sprite) image->SetSprite(sprite);
}

} // namespace

// The entry

bool InfullPackageLogic::IsShow() {
    return false;
}

void InfullPackageLogic::InitShow(const Ref<UIActivityItem>& item) {
    SystemActivityLogic::InitShow(item);
    // Null without an activity or a matching row; the price line and OnClickItem both test for
    // that.
    m_infullConfig = activity ? Config::Get()->infull_config->GetInfullConfigById(activity->payid) : nullptr;
    if (m_infullConfig && item->txtBtn) item->txtBtn->SetLiteralText(m_infullConfig->GetShowPrice(false));
    if (item->imgBtn) item->imgBtn->SetActive(true);
}

void InfullPackageLogic::OnClickItem(const Ref<UIActivityItem>& item) {
    if (!m_infullConfig) return;
    // Set before the window opens and cleared by the window's Hide.
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    const auto window = UI::Get()->GetWindow<UIInfullPackageWindow>();
    if (!window) return;
    // The result is ignored: the centre is refreshed after a purchase and after a cancel alike. It
    // is looked up only then, because it may not exist by that time.
    window->ShowWindow(m_infullConfig, {this, [item](int) {
                                            if (const auto centre = UI::Get()->FindWindow<UIActivityWindow>())
                                                centre->UpdateShow();
                                        }});
}

// The window

REGISTER_COMPONENT(UIInfullPackageWindow)

void UIInfullPackageWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIInfullPackageWindow::OnClickBuy);
}

void UIInfullPackageWindow::ShowWindow(int payId, Action<int> hideCallBack) {
    // With an unknown id the callback is not run either.
    if (const auto row = Config::Get()->infull_config->GetInfullConfigById(payId))
        ShowWindow(row, std::move(hideCallBack));
}

void UIInfullPackageWindow::ShowWindow(const Shared<ConfigInfull>& config, Action<int> hideCallBack) {
    // Comes before the new row and callback are stored, so that finishing an earlier hide cannot
    // use them up.
    CompletePendingHide();
    m_infullConfig = config;
    txtPrice->SetLiteralText(config->GetShowPrice(false));
    txtDesc->SetText(config->desc);
    const List<std::string> pictures = Strings::Split(config->giftImgs, ',');
    // Missing positions become empty names, which hide their image: "a,b" shows a as the package
    // and b as the reward, with no bonus picture.
    for (int i = 0; i < Pictures; ++i)
        ShowPicture(i == Package  ? imgPkg
                    : i == Reward ? imgReward
                                  : imgBonus,
                    pictures.HasIndex(i) ? pictures[i] : std::string(), EPicture(i));
    m_hideCallBack = std::move(hideCallBack);
    m_iInfullResult = 0;
    Show();
    TATools::NewGiftShowWindow(EActivityType::InfullPackage, config->payId);
}

void UIInfullPackageWindow::OnClickBuy() {
    if (!m_infullConfig) return;
    Log::Info("购买：{}", m_infullConfig->payId);
    LogicMgr::Get()->m_ShopLogic->StartPay(m_infullConfig,
                                           {this,
                                            [this](int result) {
                                                // Any other result leaves the window open with the
                                                // result still 0, so the player can try again.
                                                if (result != 1) return;
                                                // Must be set before Hide, which reads it for the
                                                // callback.
                                                m_iInfullResult = 1;
                                                TATools::NewGiftBuySucess(EActivityType::InfullPackage,
                                                                          m_infullConfig->payId);
                                                Hide();
                                            }},
                                           "", {}, imgPkg->OwnNode().Position());
    TATools::NewGiftClickBuyBtn(EActivityType::InfullPackage, m_infullConfig->payId);
}

void UIInfullPackageWindow::OnClickCancel() {
    Hide();
}

void UIInfullPackageWindow::OnClickClose() {
    OnClickCancel();
}

void UIInfullPackageWindow::Hide() {
    UIPopupWindow::Hide();
    // Taken out before the call, so a second Hide does not run it again.
    const Action<int> hidden = std::exchange(m_hideCallBack, nullptr);
    // Gives 1 after a purchase and 0 after a cancel, and puts the field back to 0.
    if (hidden) hidden(std::exchange(m_iInfullResult, 0));
    TATools::ClearPopupWindowSource();
}

} // namespace Zandrel
