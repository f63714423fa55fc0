/*
 * Leads the player through numbered guide pages, each with a picture loaded on demand and a text
 * bubble placed by config. ShowWindow resets the page number, which counts from 1, and the next
 * button advances it until it passes the count. Then the guide is reported finished, the window
 * hides and the callback runs.
 */
#include "game/wardrobe/windows/guide/UIWardrobeGuideWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/wardrobe/ConfigWardrobeMenu.h"
#include "game/kernel/LogicMgr.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/wardrobe/WardrobeGuideLogic.h"
#include "game/wardrobe/WardrobeUtil.h"

namespace Zandrel {
namespace {

constexpr int PicturePriority = 255;
constexpr float BubblePadding = 92;
constexpr float ButtonMinWidth = 276;
constexpr float ButtonPadding = 154;

/// "x,y" as two whole numbers; an unreadable part counts 0. None unless there are exactly two parts.
std::optional<Vec2> ParsePivot(std::string_view text) {
    const List<std::string> parts = Strings::Split(text, ',');
    if (parts.Count() != 2) return std::nullopt;
    const auto number = [](const std::string& part) {
        return float(Numbers::ParseInt(Strings::Trim(part)).value_or(0));
    };
    return Vec2{number(parts[0]), number(parts[1])};
}

} // namespace

REGISTER_COMPONENT(UIWardrobeGuideWindow)

void UIWardrobeGuideWindow::OnCreated() {
    UIWindow::OnCreated();
    btnNext->onClick.Add(this, &UIWardrobeGuideWindow::OnNextBtnClick);
}

void UIWardrobeGuideWindow::ShowWindow(Action<> callback) {
    mCallBack = std::move(callback);
    mIndex = 1;
    mCount = WardrobeUtil::Param("wardrobe_guide_count", 1);
    Show();
    // The first page keeps the button's usual label, even when it is the only page.
    SetNextBtn(false);
    ShowPage(mIndex);
}

void UIWardrobeGuideWindow::ShowPage(int index) {
    if (index > mCount) return;
    mImgName = Concat("wardrobe_img_guide", index);
    // The picture stays disabled until its texture is there, so the previous page's picture is not
    // seen beside the new text.
    imgPicture->SetEnabled(false);
    const std::string file = "lobby/misc/wardrobe/" + mImgName;
    const Ref<RawImage> picture = imgPicture;
    if (const Ref<FileSystemMgr> files = FileSystemMgr::Get())
        files->LoadFileFromLobby(file,
                                 {this,
                                  [picture, file](const std::string&) {
                                      const Shared<Texture> texture = ResLoader::LoadTexture(file);
                                      // The load may end after the picture is gone, hence the
                                      // check on the captured reference.
                                      if (!picture || !texture) return;
                                      picture->SetTexture(texture);
                                      picture->SetEnabled(true);
                                  }},
                                 PicturePriority);
    txtUsage->SetText(Concat("^text_wardrobe_guide_", index));
    const auto& rows = Config::Get()->wardrobe_guide;
    // Without a row or a readable pivot the bubble keeps its present place; its height is still
    // fitted below.
    if (const Shared<ConfigWardrobeGuide> row = rows ? rows->Find(mImgName) : nullptr)
        if (const std::optional<Vec2> pivot = ParsePivot(row->pivot)) {
            dialogBg->SetPivot(*pivot);
            dialogBg->SetAnchoredPosition({float(row->posX), float(row->posY)});
        }
    // The height is measured after the text is set: a text 100 high gives a bubble of 192.
    dialogBg->SetSize({dialogBg->Size().x, txtUsage->PreferredHeight() + BubblePadding});
}

void UIWardrobeGuideWindow::OnNextBtnClick() {
    // With 3 pages, the clicks lead to page 2, to page 3 with the closing label, and then to 4,
    // which is past the count and ends the guide.
    ++mIndex;
    if (mIndex <= mCount) {
        SetNextBtn(mIndex == mCount);
        return ShowPage(mIndex);
    }
    LogicMgr::Get()->m_WardrobeGuideLogic->FinishedGuide();
    Hide();
    // The member is emptied before the call, so the callback runs once and may open the window
    // again with a new callback that is not lost.
    if (Action<> callback = std::exchange(mCallBack, {})) callback();
}

void UIWardrobeGuideWindow::SetNextBtn(bool last) {
    txtNextBtn->SetText(last ? "^text_ok" : "^text_usage_next");
    // A label 100 wide needs 254 and gets the minimum of 276; one 150 wide gets 304.
    const float width = txtNextBtn->PreferredWidth() + ButtonPadding;
    btnNext->GetNode()->SetSize({std::max(ButtonMinWidth, width), btnNext->GetNode()->Size().y});
}

} // namespace Zandrel
