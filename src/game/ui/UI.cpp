#include "game/ui/UI.h"
#include "game/platform/NativeSender.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/InputQueue.h"
#include "engine/gfx/Screen.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/device/SoundManager.h"
#include "game/resources/ResLoader.h"
#include "game/tester/DebugTools.h"
#include "game/ui/UIPopupWindow.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/ui/waiting/UIWaittingWindow.h"
#include "game/widgets/effects/ScreenBlurEffect.h"

namespace Zandrel {
namespace {

/// Above the cameras of the stage.
constexpr int CameraOrder = 100;
/// The layers sort at 1000, 2000 and so on, which leaves room for canvases inside windows.
constexpr int OrdersPerLayer = 1000;
/// What a window takes at most to go once the back key has gone to it, as a shop's bar and panel slide out.
constexpr float LongestWayOut = 1;

Ref<Node> CreateFilling(std::string name, const Ref<Node>& parent) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->FillParent();
    return node;
}

bool IsShown(const Ref<UIWindow>& window) {
    return window->IsVisible();
}

/// The node of the window, or one of its children or of theirs (a popup's page lies in the group that slides it),
/// that paints an opaque ground over the whole screen.
const Node* GroundIn(const Node& node, int depth) {
    if (Canvas::HidesView(node)) return &node;
    if (depth > 0)
        for (const auto& child : node.OwnedChildren())
            if (child->IsActiveSelf())
                if (const Node* ground = GroundIn(*child, depth - 1)) return ground;
    return nullptr;
}

const Node* GroundOf(const UIWindow& window) {
    return GroundIn(window.OwnNode(), 2);
}

/// Whether all that the window paints comes before the ground: the canvases inside it sort below it, and nothing in
/// it is drawn by another camera.
bool LiesWhollyBelow(const UIWindow& window, const Node& ground) {
    if (!Canvas::DrawnBefore(window.OwnNode(), ground)) return false;
    for (const Ref<Renderer>& renderer : window.OwnNode().GetAllInChildren<Renderer>(true))
        if (!renderer.As<Canvas>() || !Canvas::DrawnBefore(renderer->OwnNode(), ground)) return false;
    return !window.OwnNode().GetInChildren<Camera>(true);
}

/// A window that goes under an opaque ground shows none of its pictures until it comes out again, which may be long, as
/// the lobby's covers under the profile: they need not wait out the frames that an unseen picture is given. One that
/// something else still shows stays.
void LetGoOfPictures(const Node& window) {
    for (const Ref<Image>& image : window.GetAllInChildren<Image>(true))
        if (const Shared<Sprite>& sprite = image->GetSprite(); sprite && sprite->texture) sprite->texture->LetGo();
    for (const Ref<RawImage>& image : window.GetAllInChildren<RawImage>(true))
        if (image->GetTexture()) image->GetTexture()->LetGo();
    Display::ReleaseLetGoAfterDraw();
}

Ref<Camera> CreateCamera() {
    const Ref<Camera> camera = Node::Create("UICamera")->Add<Camera>();
    camera->SetOrder(CameraOrder);
    camera->SetClears(false);
    camera->SetCullingMask(Layers::Mask({WindowTemplates::LayerName}));
    return camera;
}

} // namespace

// Once laid out, just before drawing, so that the grounds are where the frame shows them.
const bool UI::s_coversHidden = Loop::Join(EPhase::Layout, [] {
    Layout::Flush();
    if (const Ref<UI> ui = Get()) ui->CoverHiddenWindows();
});

const bool UI::s_forgetsOnReset = Loop::Join(EPhase::Reset, [] {
    init = false;
    DESTROY_WIN_TIME = 60;
    DESTROY_WIN_CHECK_TIME = 20;
    EventCheckTopLayerLastWindow.Clear();
});

Ref<UI> UI::CreateForScene(EDomain domain) {
    const Ref<Node> root = Node::Create("UI", {}, false);
    root->SetLayer(Layers::Named(WindowTemplates::LayerName));
    const Ref<Canvas> canvas = root->Add<Canvas>();
    const Ref<UI> ui = root->Add<UI>();
    ui->canvas = canvas;
    ui->uiCamera = CreateCamera();
    ui->screenBlur = ui->uiCamera->GetNode()->Add<ScreenBlurEffect>();
    canvas->SetCamera(ui->uiCamera);
    for (EWindowLayer layer : EnumValues<EWindowLayer>()) {
        ui->layerList.push_back(CreateFilling(EnumName(layer), root)->Add<Canvas>());
        ui->layerList.back()->SetSortingOrder(ui->layerList.Count() * OrdersPerLayer);
    }
    if (domain == EDomain::BookReader) ui->uiSlot = CreateFilling("uiSlot", root);
    root->SetActive(true);
    if (const auto covers = LoadTransitonManager::Get()) covers->SetBehindWindows(domain == EDomain::Login);
    return ui;
}

void UI::OnCreated() {
    SingletonObject::OnCreated();
    if (const auto covers = LoadTransitonManager::Get()) covers->SetCanvasCamera(uiCamera);
    if (DebugTools::instance) DebugTools::instance->SetCanvasCamera(uiCamera);
    InitParams(false);
    Screen::OnResized().Add(this, [this] { InitParams(true); });
}

void UI::OnFrame() {
    if (const auto presses = std::ranges::count(InputQueue::Events(), InputEvent::EKind::Back, &InputEvent::kind))
        HandleBackKeys(int(presses));
    else if (!m_backsHeldFor.empty())
        HandleHeldBackKey();
    i_updateDestroyTime += Time::Delta();
    if (i_updateDestroyTime < DESTROY_WIN_CHECK_TIME) return;
    i_updateDestroyTime -= DESTROY_WIN_CHECK_TIME;
    CheckDestroyWindow();
}

Ref<UIWindow> UI::GetWindow(std::string_view windowName) {
    Ref<UIWindow> window = FindWindow(windowName);
    if (!window) window = LoadWindow(windowName);
    // The caller may fill it now and show it later; the sweep must not take it in between.
    if (window) window->hideCountTime = DESTROY_WIN_TIME;
    return window;
}

Ref<UIWindow> UI::FindWindow(std::string_view windowName) const {
    // Asked every frame by some, so it looks in place rather than gathering the windows first.
    for (int layer = 0; layer < static_cast<int>(EWindowLayer::Count); ++layer)
        if (const Windows* windows = mWindowDic.Find(static_cast<EWindowLayer>(layer)))
            for (const Ref<UIWindow>& window : *windows)
                if (window && window->windowName == windowName) return window;
    return {};
}

Ref<UIWindow> UI::ShowWindow(std::string_view windowName) {
    const Ref<UIWindow> window = GetWindow(windowName);
    if (window) window->Show();
    return window;
}

Ref<UIWindow> UI::HideWindow(std::string_view windowName) {
    const Ref<UIWindow> window = FindWindow(windowName);
    if (window) window->Hide();
    return window;
}

Ref<UIWindow> UI::GetNewWindow(std::string_view windowName) {
    return LoadWindow(windowName);
}

Ref<UIWindow> UI::LoadWindow(std::string_view windowName) {
    const Ref<UIWindow> window = WindowTemplates::Load<UIWindow>(windowName, uiSlot ? uiSlot : GetNode());
    if (!window) return {};
    WindowTemplates::Place(window->GetNode(), GetWindowLayer(window)->GetNode());
    window->windowName = windowName;
    window->resPath = WindowTemplates::DownloadedPath(windowName);
    if (window->isDefualtHiding) window->SetActive(false);
    if (!Admits(*window)) {
        window->SetActive(false);
        ResLoader::DestroyObject(window->GetNode());
        return {};
    }
    ListOf(window->windowLayer).push_back(window);
    return window;
}

bool UI::Admits(const UIWindow& window) const {
    const auto scene = LevelStartor::Get();
    return ignoreDomain || window.domain == EDomain::None || (scene && scene->domain == window.domain);
}

void UI::RemoveWindow(const Ref<UIWindow>& win) {
    if (!win) return;
    const Ref<Node> node = win->GetNode();
    for (auto& [layer, windows] : mWindowDic) windows.Remove(win);
    ResLoader::DestroyObject(node);
}

bool UI::IsWindowVisible(const Ref<UIWindow>& window) {
    return window && window->IsVisible();
}

bool UI::IsWindowTop(std::string_view windowName, const List<std::string>& CullingWindow) const {
    const Ref<UIWindow> wanted = FindWindow(windowName);
    if (!IsWindowVisible(wanted)) return false;
    return wanted == GetVisibleWindows().Find([&](const Ref<UIWindow>& window) {
        return window == wanted || !CullingWindow.Contains(window->windowName);
    });
}

Routine UI::CoWaitWindowHide(std::string windowName) {
    const Ref<UIWindow> window = FindWindow(windowName);
    while (IsWindowVisible(window)) co_await EndOfFrame();
}

Ref<UIWindow> UI::FindTopWindow() const {
    return GetVisibleWindows().Find([](const Ref<UIWindow>& window) { return !window->IsCulling; });
}

UI::Windows UI::GetVisibleWindows() const {
    Windows visible = AllWindows().Filter(IsShown);
    std::reverse(visible.begin(), visible.end());
    return visible;
}

void UI::CoverHiddenWindows() {
    const Windows visible = GetVisibleWindows();
    const Node* ground = nullptr;
    for (const Ref<UIWindow>& window : visible)
        if ((ground = GroundOf(*window))) break;
    // While the same ground lies over the same windows in the same order, each stays as it is.
    List<int> order;
    for (const Ref<UIWindow>& window : visible) order.push_back(window->OwnNode().SiblingIndex());
    if (m_coveringGround == ground && m_coveringOver == visible && m_coveringOrder == order) return;
    m_coveringGround = const_cast<Node*>(ground);
    m_coveringOver = visible;
    m_coveringOrder = std::move(order);
    for (const Ref<UIWindow>& window : AllWindows()) {
        Node& node = window->OwnNode();
        // What a window holds is looked through only as it goes under a ground.
        const bool covered = ground && !ground->IsInside(&node) && Canvas::DrawnBefore(node, *ground) &&
                             (node.IsCoveredSelf() || LiesWhollyBelow(*window, *ground));
        if (covered && !node.IsCoveredSelf()) LetGoOfPictures(node);
        node.SetCovered(covered);
    }
}

UI::Windows UI::GetWindowList(EWindowLayer layer) const {
    const Windows* windows = mWindowDic.Find(layer);
    return windows ? windows->Filter([](const Ref<UIWindow>& window) { return bool(window); }) : Windows();
}

UI::Windows UI::AllWindows() const {
    Windows all;
    for (int layer = 0; layer < static_cast<int>(EWindowLayer::Count); ++layer)
        all.Append(GetWindowList(static_cast<EWindowLayer>(layer)));
    return all;
}

UI::Windows& UI::ListOf(EWindowLayer layer) {
    Windows& windows = mWindowDic.GetOrAdd(layer);
    windows.RemoveIf([](const Ref<UIWindow>& window) { return !window; });
    return windows;
}

void UI::HideReaderAllWindow() {
    for (const Ref<UIWindow>& window : AllWindows())
        if (window && window->domain == EDomain::BookReader) window->Hide();
}

void UI::ClearUISlot() {
    if (!uiSlot) return;
    for (const Ref<UIWindow>& window : AllWindows()) RemoveWindow(window);
    for (const Ref<Node>& child : uiSlot->Children()) child->Destroy();
}

Ref<Canvas> UI::GetWindowLayer(const Ref<UIWindow>& win) const {
    return win ? GetWindowLayer(win->windowLayer) : nullptr;
}

Ref<Canvas> UI::GetWindowLayer(EWindowLayer layer) const {
    const int index = static_cast<int>(layer);
    return layerList.HasIndex(index) ? layerList[index] : nullptr;
}

Ref<Canvas> UI::GetNormalCanvas() const {
    return GetWindowLayer(EWindowLayer::Normal);
}

Ref<Canvas> UI::GetTopMostCanvas() const {
    return layerList.back();
}

void UI::MoveToTop(const Ref<UIWindow>& win) {
    // Each showing of a window comes through here.
    ++m_shownCount;
    Windows& windows = ListOf(win->windowLayer);
    if (windows.Remove(win)) windows.push_back(win);
}

void UI::SortDepth(const Ref<UIWindow>& win) {
    const Windows windows = GetWindowList(win->windowLayer);
    if (windows.empty()) return;
    for (const Ref<UIWindow>& window : windows) window->OwnNode().SetAsLastSibling();
    windows.back()->isTop = true;
    for (const Ref<UIWindow>& window : windows)
        if (window && window != windows.back() && std::exchange(window->isTop, false) && window->IsVisible())
            window->OnHideEffectObject();
}

void UI::HandleShowEffectObject(const Ref<UIWindow>& curWindow) {
    Windows& windows = ListOf(curWindow->windowLayer);
    windows.Sort(
        [](const auto& a, const auto& b) { return a->OwnNode().SiblingIndex() < b->OwnNode().SiblingIndex(); });
    if (windows.Count() < 2) return;
    Ref<UIWindow> top;
    for (const Ref<UIWindow>& window : windows) {
        window->isTop = false;
        if (window != curWindow && window->IsVisible()) top = window;
    }
    if (!top) return;
    top->isTop = true;
    top->OnShowEffectObject();
}

void UI::CheckTopLayerLastWindow() {
    const Windows visible = GetWindowList(EWindowLayer::Top).Filter(IsShown);
    if (!visible.empty()) EventCheckTopLayerLastWindow(visible.back());
}

void UI::NotifyHideWindow(const Ref<UIWindow>& window) {
    if (const auto logics = LogicMgr::Get(); logics && logics->m_LobbyPopupLogic)
        logics->m_LobbyPopupLogic->HideWindowCallBack(window);
}

void UI::HandleBackKeys(int presses) {
    // Taken before the first press acts, which may hide its window at once or only once it has played its way out.
    const Windows under = WindowsForBackKeys();
    Ref<UIWindow> last = HandleBackKey();
    // Each further press is meant for the window under the one that the press before was for, and waits for it to
    // be uncovered, as keys held under a wait overlay do.
    for (int press = 1; press < presses; ++press) {
        if (!m_backsHeldFor.empty()) last = m_backsHeldFor.back();
        const int next = last ? under.IndexOf(last) + 1 : 0;
        if (next <= 0 || next >= under.Count()) return;
        m_backsHeldFor.push_back(under[next]);
    }
}

Ref<UIWindow> UI::HandleBackKey() {
    const std::string& scene = Scenes::Current();
    if (scene == EnumName(EDomain::Login) || scene == EnumName(EDomain::Transition) || mWindowDic.empty()) return {};
    const Ref<UIWindow> top = FindTopWindow();
    // A page that has just sent for its data is covered for as long as the reply takes; the player's back keys are
    // meant for the page and those under it, so they wait for the overlay instead of being swallowed, and a key
    // pressed while the held ones are still being given out waits its turn behind them.
    if ((top && top->windowName == WindowNameOf<UIWaittingWindow>()) || !m_backsHeldFor.empty()) {
        HoldBackKey();
        return {};
    }
    if (top) {
        Log::Info(top->windowName);
        // Without `IsEscClose` it swallows the key, and the presses after it with it.
        if (!top->IsEscClose) return {};
        GiveBackKey(top);
        return top;
    }
    List<std::string> names;
    for (const Ref<UIWindow>& window : GetVisibleWindows()) names.push_back(window->windowName);
    Log::Error("当前场景为{},未找到最上层的窗口,当前显示的界面列表为:{}", scene, Strings::Join(names, "|"));
    return {};
}

UI::Windows UI::WindowsForBackKeys() const {
    return GetVisibleWindows().Filter([](const Ref<UIWindow>& window) {
        return !window->IsCulling && window->windowName != WindowNameOf<UIWaittingWindow>();
    });
}

void UI::HoldBackKey() {
    const Windows under = WindowsForBackKeys();
    // The window under the overlay, or the one under the window that the last held key is meant for.
    const int next = m_backsHeldFor.empty() ? 0 : under.IndexOf(m_backsHeldFor.back()) + 1;
    if ((next > 0 || m_backsHeldFor.empty()) && next < under.Count()) m_backsHeldFor.push_back(under[next]);
}

void UI::HandleHeldBackKey() {
    const Ref<UIWindow> top = FindTopWindow();
    // The overlay, the blocker that a popup raises while it moves, and the window that the key before went to, for as
    // long as a window takes to play its way out, are still going.
    if (top &&
        (top->windowName == WindowNameOf<UIWaittingWindow>() || top->windowName == WindowNameOf<UIPopupMaskWindow>() ||
         (top == m_backWentTo && Time::Now() - m_backWentAt < LongestWayOut)))
        return;
    // One a frame, so that each key finds the window that the one before uncovered. Whatever came up in the meantime
    // (an alert, another page) was not what the keys were meant for.
    const Ref<UIWindow> heldFor = m_backsHeldFor.front();
    m_backsHeldFor.RemoveAt(0);
    if (!top || top != heldFor || !top->IsEscClose) return m_backsHeldFor.clear();
    GiveBackKey(top);
}

void UI::GiveBackKey(const Ref<UIWindow>& window) {
    m_backWentTo = window;
    m_backWentAt = Time::Now();
    window->HandleEscape();
}

void UI::CheckDestroyWindow() {
    bool destroyedAny = false;
    for (const Ref<UIWindow>& window : AllWindows()) {
        if (!window || window->IsVisible()) continue;
        window->hideCountTime -= DESTROY_WIN_CHECK_TIME;
        if (window->hideCountTime > 0) continue;
        ListOf(window->windowLayer).Remove(window);
        window->OwnNode().Destroy();
        destroyedAny = true;
    }
    // The windows hold their assets until the frame ends.
    if (destroyedAny) Delay::After(0, {this, [] { Assets::ReleaseUnused(); }});
}

void UI::InitParams(bool isForceUpdate) {
    if (!isForceUpdate && std::exchange(init, true)) return;
    constexpr float DesignAspect = DesignSize.x / DesignSize.y;
    const Vec2 size = Screen::Size() / canvas->ScaleFactor();
    SCREEN_WIDTH = size.x;
    SCREEN_HEIGHT = size.y;
    mSizeDiffX = (size.x - size.y * DesignSize.x / DesignSize.y) * DesignSize.y / size.y;
    mSizeDiffY = (size.y - size.x * DesignSize.y / DesignSize.x) * DesignSize.x / size.x;
    mScreenRatio = size.y / size.x;
    mOffRatioX = size.x / size.y / DesignAspect;
    mOffRatioY = DesignAspect / (size.x / size.y);
}

const List<int>& UI::GetNotchHeight() {
    if (mNotchHeightArr.empty())
        mNotchHeightArr = NativeSender::Get() ? NativeSender::Get()->GetNotchHeight() : List<int>{0, 0};
    return mNotchHeightArr;
}

void UI::PlayAudio(const std::string& path) {
    PlayAudio(ResLoader::LoadAudioClip(path));
}

void UI::PlayAudio(const Shared<AudioClip>& clip) {
    if (!clip || !SoundManager::Get()) return;
    if (const Ref<AudioSource> source = SoundManager::Get()->m_music->GetAudioSource()) source->PlayOneShot(clip);
}

} // namespace Zandrel
