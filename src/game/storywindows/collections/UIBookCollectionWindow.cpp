/*
 * Lays a book's finds out on its collection picture and pops a new one in, and runs a small
 * confirm-or-cancel pop-up. OnCreated reads the config rows once and loads the picture, from the
 * device or after a fetch; ShowCollect then shows the parts already found and starts the delayed
 * pop of the one named in m_collectName. Hide stops a pop that is still waiting and releases the
 * command's mark. The pop-up keeps its two callbacks until it has hidden, then runs one of them.
 */
#include "game/storywindows/collections/UIBookCollectionWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/Tweens.h"
#include "game/reader/stage/ScreenShape.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/script/BookContext.h"

namespace Zandrel {
namespace {

constexpr float DesignWidth = 1080, DesignHeight = 1920;

Ref<Group> FadeOf(const Ref<Node>& part) {
    return part->GetOrAdd<Group>();
}

} // namespace

REGISTER_COMPONENT(UIBookCollectionWindow)
REGISTER_COMPONENT(UIBookCollectedTipsWindow)

void UIBookCollectionWindow::OnCreated() {
    UIWindow::OnCreated();
    domain = EDomain::BookReader;
    btnEmptyClose->onClick.Add(this, &UIBookCollectionWindow::Hide);
    for (const auto& row : BookContext::Current().configItemCollectList.values()) {
        if (row->type == "Collect") m_itemCollectList.push_back(row);
        // With several Blueprint rows the last one wins, while every Collect row is kept.
        if (row->type == "Blueprint") m_collectBlueprintName = row->resName;
    }
    if (m_collectBlueprintName.empty()) return;
    if (LoadPicture()) return;
    // Not on the device yet: fetch it, and fill the veil if it is showing by then.
    FileSystemMgr::Get()->LoadFileFromAsset(PicturePath(), {this, [this](const std::string&) {
                                                                if (LoadPicture() && IsVisible()) ShowCollect();
                                                            }});
}

std::string UIBookCollectionWindow::PicturePath() const {
    return Concat("Books/", BookContext::Current().mBookName, "/collect/", m_collectBlueprintName);
}

// Can be called again at no cost: once the picture is there it returns at once, so the close
// listener is added a single time. On failure the veil's own close button stays active.
bool UIBookCollectionWindow::LoadPicture() {
    if (m_collectGo) return true;
    m_collectGo = ResLoader::LoadFromAll(PicturePath(), GetNode());
    if (!m_collectGo) return false;
    btnEmptyClose->GetNode()->SetActive(false);
    if (const Ref<Button> close = m_collectGo->GetInChildren<Button>(true))
        close->onClick.Add(this, [this] { Hide(); });
    return true;
}

Shared<ConfigStoryItemCollect> UIBookCollectionWindow::GetCollectedItem(std::string_view showName) const {
    return m_itemCollectList.Find([&](const Shared<ConfigStoryItemCollect>& row) { return row->name == showName; });
}

// Finds the part by its resName among the picture's descendants and asks for its loose sprite on
// the way. Empty without the picture or without such a node.
Ref<Node> UIBookCollectionWindow::PartOf(const ConfigStoryItemCollect& row) const {
    const Ref<Node> part = m_collectGo ? m_collectGo->FindDescendant(row.resName) : Ref<Node>();
    if (part) FetchPicture(part, row.resName);
    return part;
}

void UIBookCollectionWindow::FetchPicture(const Ref<Node>& part, const std::string& resName) const {
    const Ref<Image> picture = part->Get<Image>();
    if (!picture) return;
    // The book's loose pictures may still be on the content server.
    const std::string path = Concat("Books/", BookContext::Current().mBookName, "/collect/", resName);
    // The part keeps the sprite it has until the callback runs, and beyond that if the file cannot
    // be loaded.
    FileSystemMgr::Get()->LoadFileFromDisk(path, {picture, [picture, path](const std::string&) {
                                                      if (const auto sprite = ResLoader::LoadSprite(path))
                                                          picture->SetSprite(sprite);
                                                  }});
}

void UIBookCollectionWindow::SetProperty(const std::string& collectName) {
    m_collectName = collectName;
    ShowCollect();
}

void UIBookCollectionWindow::SetPropertyFromCmd() {
    m_mark.Set();
}

void UIBookCollectionWindow::ShowCollect() {
    // Without the picture, an empty veil that a tap closes, so that the story never waits for a button that is not
    // there.
    Show();
    // m_collectName is not cleared on this path, so the find still pops in when the fetched
    // picture arrives and ShowCollect runs again.
    if (!m_collectGo) return;
    AutoFitScreen();
    m_itemCollectedList.clear();
    const auto story = BookContext::Current().storyData;
    for (const std::string& name : story ? story->GetCollectList(ECollectType::Collect) : List<std::string>())
        if (const auto row = GetCollectedItem(name)) m_itemCollectedList.push_back(row);
    for (const auto& row : m_itemCollectedList) {
        // The new find is left to the pop below; shown here it would be visible before its
        // animation.
        if (row->name == m_collectName) continue;
        const Ref<Node> part = PartOf(*row);
        if (!part) continue;
        part->SetActive(true);
        Tweens::Fade(FadeOf(part), 1, ShownFade);
        part->SetLocalScale(1);
    }
    // Looked up among the config rows and not in m_itemCollectedList, so the pop does not depend
    // on the story's list.
    const auto fresh = GetCollectedItem(m_collectName);
    const Ref<Node> part = fresh ? PartOf(*fresh) : Ref<Node>();
    if (!part) return;
    m_bShowFinished = false;
    part->SetLocalScale(PopStartScale);
    FadeOf(part)->SetAlpha(0);
    // An earlier pop still in its delay must not start beside the new one.
    m_pop.Stop();
    m_pop = StartRoutine(ShowAnimator(part));
    // Cleared so that the next ShowCollect treats this find like the older ones.
    m_collectName.clear();
}

// Takes the Ref by value, because the routine resumes after ShowCollect's local has gone.
Routine UIBookCollectionWindow::ShowAnimator(Ref<Node> part) {
    co_await Seconds(PopDelay);
    ScalePop(part);
}

// Expects the start scale and zero alpha that ShowCollect has set. With a delay of 1 s and a tween
// of 0.5 s, m_bShowFinished turns true about 1.5 s after ShowCollect.
void UIBookCollectionWindow::ScalePop(const Ref<Node>& part) {
    part->SetActive(true);
    Tweens::Fade(FadeOf(part), 1, PopTime);
    Tweens::Scale(part, 1, PopTime).Ease(EEase::InOutBack).OnComplete({this, [this] { m_bShowFinished = true; }});
}

void UIBookCollectionWindow::AutoFitScreen() {
    const Ref<Node> node = GetNode();
    // Only a window stretched over its whole parent is scaled; other anchors keep their size.
    if (node->AnchorMin() != Vec2{0, 0} || node->AnchorMax() != Vec2{1, 1}) return;
    // The design ratio is 1920 / 1080, about 1.78, which gives scale 1. A ratio of 2 gives 2 /
    // 1.78 = 1.125.
    const float scale = ScreenShape::Ratio() / (DesignHeight / DesignWidth);
    node->SetLocalScale({scale, scale, 1});
}

void UIBookCollectionWindow::Hide() {
    UIWindow::Hide();
    m_pop.Stop();
    m_mark.Release();
}

// The tips

void UIBookCollectedTipsWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIBookCollectedTipsWindow::OnClickConfirmBtn);
    btnCancel->onClick.Add(this, &UIBookCollectedTipsWindow::OnClickCancelBtn);
}

void UIBookCollectedTipsWindow::ShowWindow(Action<> confirm, Action<> cancel) {
    m_confirmAction = std::move(confirm);
    m_cancelAction = std::move(cancel);
    m_iCloseType = 0;
    Show();
}

// The close type has to be set before Hide, since HidePopup picks the callback by it.
void UIBookCollectedTipsWindow::OnClickConfirmBtn() {
    m_iCloseType = 0;
    Hide();
}

void UIBookCollectedTipsWindow::OnClickCancelBtn() {
    m_iCloseType = 1;
    Hide();
}

void UIBookCollectedTipsWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    // The chosen action is moved out and both fields are emptied before it runs, so a callback
    // that calls ShowWindow again does not lose its new actions.
    const Action<> callback = std::exchange(m_iCloseType == 1 ? m_cancelAction : m_confirmAction, {});
    m_confirmAction = {};
    m_cancelAction = {};
    if (callback) callback();
}

} // namespace Zandrel
