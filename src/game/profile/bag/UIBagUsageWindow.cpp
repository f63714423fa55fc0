/*
 * Leads through a prop's usage guide, one picture with its text bubbles per page. ShowWindow looks
 * up the prop's row and starts at page 1; each click on the button moves on by one, and the click
 * on the last page hides the window. ShowPropUsage sets mImgName before InitTextDes runs, because
 * that name finds both the picture and the bubbles' places.
 */
#include "game/profile/bag/UIBagUsageWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigProp.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/util/UtilString.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

constexpr const char* PictureRoot = "lobby/misc/292/";
constexpr const char* FinalLabel = "OK";
constexpr float BubbleScale = 0.5f, BubblePadding = 92;
constexpr int MostBubbles = 20;

} // namespace

REGISTER_COMPONENT(UIBagDialogueBg)
REGISTER_COMPONENT(UIBagUsageWindow)

void UIBagUsageWindow::OnCreated() {
    UIWindow::OnCreated();
    prefDialogBg->SetActive(false);
    btnNext->onClick.Add(this, &UIBagUsageWindow::OnNextBtnClick);
}

void UIBagUsageWindow::ShowWindow(int propId) {
    Show();
    mProp = Config::Get()->prop->GetPropByPropType(propId);
    // A prop without a row has 0 pages: the button then reads as on a last page, and the first
    // click hides the window.
    mCount = mProp ? mProp->usageCount : 0;
    mIndex = 1;
    SetNextBtn();
    ShowPropUsage();
}

std::string UIBagUsageWindow::PictureName(const std::string& stem, int page) {
    return Format(page < 10 ? "{0}0{1}" : "{0}{1}", stem, page);
}

// Counted from the table's keys rather than by asking for each text in turn, since a lookup of a missing text logs it
// as a fault.
int UIBagUsageWindow::GetCurrentDesCount(const ConfigProp& row, int page) {
    // The closing underscore keeps pages apart: the prefix for page 1 ends in "1_" and so does not
    // match the keys of page 10.
    const std::string prefix = Concat(row.textName, page, "_");
    int count = 0;
    for (const auto& [key, text] : Config::Get()->mul_language->values())
        if (key.starts_with(prefix)) ++count;
    // A page without numbered texts still gets one bubble, which reads the key without a number.
    return std::clamp(count, 1, MostBubbles);
}

void UIBagUsageWindow::ShowPropUsage() {
    if (!mProp || mIndex > mCount) return;
    mImgName = PictureName(mProp->usageImg, mIndex);
    ResLoader::LoadLobbyUIRawImage(GetUsePictureName(), imgUsage);
    InitTextDes();
}

std::string UIBagUsageWindow::GetUsePictureName() const {
    return Concat(PictureRoot, mImgName);
}

void UIBagUsageWindow::InitTextDes() {
    const int count = GetCurrentDesCount(*mProp, mIndex);
    for (int i = 0; i < count; ++i) {
        // Bubbles are cloned only when a page needs more than there are; the loop below hides the
        // surplus for later pages.
        if (i >= m_listTextUsages.Count()) {
            const Ref<UIBagDialogueBg> made =
                prefDialogBg->OwnNode().Clone(imgUsage->GetNode())->Get<UIBagDialogueBg>();
            made->GetNode()->SetLocalScale(BubbleScale);
            m_listTextUsages.push_back(made);
        }
        m_listTextUsages[i]->SetActive(true);
        m_listTextUsages[i]->RefreshShow(*mProp, mIndex, mImgName, count > 1, i);
    }
    for (int i = count; i < m_listTextUsages.Count(); ++i) m_listTextUsages[i]->SetActive(false);
}

void UIBagUsageWindow::OnNextBtnClick() {
    ++mIndex;
    if (mIndex > mCount) return Hide();
    SetNextBtn();
    ShowPropUsage();
}

void UIBagUsageWindow::SetNextBtn() {
    if (mIndex >= mCount)
        txtNextBtn->SetLiteralText(FinalLabel);
    else
        txtNextBtn->SetText("^text_usage_next");
    // A label 100 wide would need 254 and gets the minimum of 276; one 200 wide gets 354.
    btnNext->GetNode()->SetWidth(std::max(MinButtonWidth, txtNextBtn->PreferredWidth() + ButtonPadding));
}

void UIBagDialogueBg::RefreshShow(const ConfigProp& row, int page, const std::string& imgName, bool several,
                                  int index) {
    std::string key = Concat(row.textName, page);
    std::string layout = imgName;
    if (several) {
        // The index counts from 0 but the keys from 1, so the second bubble of page 2 adds "2_2"
        // to the row's text name.
        key += Concat("_", index + 1);
        layout += Concat("_", index + 1);
    }
    txtUsage->SetText(key);
    if (const auto place = Config::Get()->propUsage->GetPropUsageByName(layout)) {
        const List<int> pivot = UtilString::SplitToInt(place->pivot, ',');
        if (pivot.Count() == 2) {
            dialogBg->SetPivot({float(pivot[0]), float(pivot[1])});
            dialogBg->SetAnchoredPosition({float(place->posX), float(place->posY)});
        }
    }
    // Measured after the text is set, since the bubble's height follows it.
    dialogBg->SetHeight(txtUsage->PreferredHeight() + BubblePadding);
}

} // namespace Zandrel
