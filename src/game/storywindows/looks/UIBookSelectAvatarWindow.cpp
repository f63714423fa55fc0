/*
 * Lets the player page through the looks of an avatar choice, tries each one on the role on stage,
 * and confirms one by payment or by video. AddItem fills `mItems`, and `mCurIndex` picks the
 * option that the preview, texts and price follow; SyncInfo redraws these after the index has
 * changed. Arrows and swipes meet in Page. OnOK and OnClickAd end in SelectOption, and Accept
 * saves the look once the option reports acceptance. In naming mode, face buttons and a name field
 * replace the board. Closing empties the list, so late callbacks have to check it.
 */
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Time.h"
#include "engine/gfx/Screen.h"
#include "engine/motion/Tweens.h"
#include "game/ads/AdLogic.h"
#include "game/ads/UserLogic.h"
#include "game/ads/VideoManager.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigProp.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/ShopLogic.h"
#include "game/storywindows/BookBeingRead.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"
#include "game/storywindows/choices/UIOptionPropChange.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/storywindows/choices/UIPaymentOptionAlertWindow.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"
#include "game/storywindows/hud/UISelectFaceList.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

constexpr char DotOn[] = "System/Texture/Picture/lobby_img_yuandian1",
               DotOff[] = "System/Texture/Picture/lobby_img_yuandian2";
/// Beyond this many pixels a swipe turns the page.
constexpr float SwipePixels = 100;
constexpr float NudgeTime = 0.1f;
constexpr float BoardDropTime = 0.2f, BoardRiseTime = 0.46f, BoardRiseDelay = 0.6f;
constexpr float WholeRoleTime = 0.166f, WholeRoleBreath = 0.08f, ArrowsAside = 300, PanelDown = 700;
constexpr float PulseScale = 1.1f, PulseTime = 0.5f;
/// More than this many UTC days since the last answer to the prompt.
constexpr int LastPartKind = static_cast<int>(EAvatar::tattoo);

Ref<BookRoleMgr> Roles() {
    const auto reader = BookReaderMgr::Get();
    return reader ? reader->roleMgr.Get() : Ref<BookRoleMgr>();
}

// Calls Show or Hide only when the state really changes, so repeated calls do not restart the HUD.
// Nothing happens when that window is not found.
void SetHud(bool visible) {
    const auto hud = UI::Get()->FindWindow<UIBookFloatingWindow>();
    if (!hud) return;
    if (visible && !hud->IsVisible()) hud->Show();
    if (!visible && hud->IsVisible()) hud->Hide();
}

} // namespace

REGISTER_COMPONENT(UIBookSelectAvatarWindow)

void UIBookSelectAvatarWindow::OnCreated() {
    UIWindow::OnCreated();
    OnShowWindow();
    showAllRoleBtnTran->SetActive(true);
    showAllRoleBtnTran2->SetActive(false);
    leftBtnGo->SetActive(false);
    rightBtnGo->SetActive(false);
    // This node is the template that InitNode clones for the page dots, so it stays hidden and
    // each clone is switched on by itself.
    objNodeItem->SetActive(false);
    nameInput->onChange.Add(this, &UIBookSelectAvatarWindow::OnNameChanged);
    btnSelect->onClick.Add(this, &UIBookSelectAvatarWindow::OnOK);
    leftBtnGo->onClick.Add(this, &UIBookSelectAvatarWindow::OnLeft);
    rightBtnGo->onClick.Add(this, &UIBookSelectAvatarWindow::OnRight);
    showAllRoleBtnTran->onClick.Add(this, &UIBookSelectAvatarWindow::OnClickShowTotalRole);
    showAllRoleBtnTran2->onClick.Add(this, &UIBookSelectAvatarWindow::OnClickShowTotalRole);
    adChoiceGo->onClick.Add(this, &UIBookSelectAvatarWindow::OnClickAd);
    if (const auto button = chooseNewFaceBtn->Get<Button>()) button->onClick.Add(this, &UIBookSelectAvatarWindow::OnOK);
    // Face buttons report numbers from 1: the first one passes 1, and OnClickFace subtracts 1 to
    // get the index.
    for (int i = 0; i < faceSelectList->faceBtnList.Count(); ++i)
        if (const auto button = faceSelectList->faceBtnList[i]->GetNode()->Get<Button>())
            button->onClick.Add(this, [this, i] { OnClickFace(i + 1); });
    leftArrowAnim = leftBtnGo->GetNode();
    rightArrowAnim = rightBtnGo->GetNode();
}

// Filling and showing

void UIBookSelectAvatarWindow::AddItem(const Shared<Option>& option) {
    // Each added option redraws the window at once, so the first one is already previewed while
    // the others are still being added.
    if (!option) return;
    mItems.push_back(option);
    SyncInfo();
    InitNode();
}

void UIBookSelectAvatarWindow::Show() {
    UIWindow::Show();
    SetBoardHeight();
    SetPropUse();
    // RefreshNameGo, further down, has to come after this line, because naming mode switches the
    // board off again.
    objBoard->SetActive(true);
    OnShowWindow();
    faceSelectList->Init(0);
    RefreshNameGo();
    VideoManager::Get()->HideBannerAd();
    StopArrowHint();
}

void UIBookSelectAvatarWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
    if (!IsVisible()) return;
    payFrame->RefreshDiamondLabel(true);
    mCurActor = PreviewActor();
    SyncInfo();
    InitNode();
    if (mCurActor && !mItems.empty()) mCurActor->PlayAnimation(mItems[0]->faceExpress, false, true);
    m_touchEvent->OnBeginDragCallBack = {this, &UIBookSelectAvatarWindow::OnBeginDrag};
    m_touchEvent->OnDragCallBack = {this, &UIBookSelectAvatarWindow::OnDrag};
    m_touchEvent->OnEndDragCallBack = {this, &UIBookSelectAvatarWindow::OnEndDrag};
}

void UIBookSelectAvatarWindow::OnFirstUpdate() {
    UIWindow::OnFirstUpdate();
}

void UIBookSelectAvatarWindow::Hide() {
    UIWindow::Hide();
    // Naming mode hides the HUD, so closing brings it back whatever mode the window was in.
    SetHud(true);
    LogicMgr::Get()->m_userLogic->SetChapterBannerAd(1);
}

void UIBookSelectAvatarWindow::OnHideFinished() {
    UIWindow::OnHideFinished();
    // A raise still waiting would slide the board after the window has closed.
    m_boardReshow.Cancel();
    Tweens::Kill(chooseNewFaceBtn);
    chooseNewFaceBtn->SetLocalScale(1);
    // The empty list is what tells a slide or an offer that ends late that there is nothing left
    // to redraw.
    mItems.clear();
    mCurIndex = 0;
    mRoleMoving = mBeginDrag = false;
    mNamingMode = false;
    mCurActor = {};
    m_touchEvent->OnDragMoveCallBack = {};
    OnHideWindow();
}

Ref<Node> UIBookSelectAvatarWindow::FaceButton(int index) const {
    const auto& faces = faceSelectList->faceBtnList;
    return faces.HasIndex(index) && faces[index] ? faces[index]->GetNode() : Ref<Node>();
}

Shared<UIBookSelectAvatarWindow::Option> UIBookSelectAvatarWindow::CurOption() const {
    return mItems.HasIndex(mCurIndex) ? mItems[mCurIndex] : nullptr;
}

Ref<Actor> UIBookSelectAvatarWindow::PreviewActor() const {
    const auto roles = Roles();
    return roles ? roles->curRole() : Ref<Actor>();
}

// The preview

void UIBookSelectAvatarWindow::SyncInfo() {
    const Ref<Actor> actor = PreviewActor();
    // Without a role on stage nothing is redrawn, neither the look nor the texts and the price.
    if (!actor || mItems.empty() || !mItems.HasIndex(mCurIndex)) return;
    const Option& option = *mItems[mCurIndex];
    SetPropUse();
    WearOption(option);

    if (option.GetCost() < 1) {
        payFrame->SetActive(false);
        actor->UnloadDiamondAvatarEffect();
    } else {
        payFrame->SetActive(!IsChapterBoughtOut() && !mNamingMode);
        actor->LoadDiamondAvatarEffect();
    }
    const std::string message = option.GetButtonMsg();
    textMsg->SetText(message);
    // An empty label would still take its line and the gap below it.
    textMsg->SetActive(!message.empty());
    // The title counts from 1: index 0 of 3 options is shown as 1 and 3.
    textTitle->SetText(Text("^text_costume_choice"), mCurIndex + 1, mItems.Count());
    std::string content = option.GetButtonContent();
    if (content.empty()) content = Text("^text_look_good");
    // Both labels get the same text because SetItemPremium, called next, chooses which of them is
    // visible.
    textLabel->SetText(content);
    textPremiumLabel->SetText(content);
    SetItemPremium();

    if (const auto reader = BookReaderMgr::Get(); reader && reader->storyData) {
        const auto role = reader->storyData->GetRole(actor->roleName);
        role->roleName = actor->roleName;
        role->nickName = actor->nickName;
    }
    RefreshAd();
}

void UIBookSelectAvatarWindow::WearOption(const Option& option) {
    const Ref<Actor> actor = PreviewActor();
    if (!actor) return;
    // An `avatarName` of 0 means the option brings no part of its own, so the role goes back to
    // its saved look. For each kind from 1 to `LastPartKind`, a saved number above 0 is put on,
    // one below 0 takes the part off, and 0 leaves the part as it is.
    if (option.avatarName != 0) {
        actor->ChangeAvatar(option.avatarType, option.avatarName);
        actor->CloseAvatar(EAvatar::specloth);
    } else if (const auto reader = BookReaderMgr::Get()) {
        for (int kind = 1; kind <= LastPartKind; ++kind) {
            const auto type = static_cast<EAvatar>(kind);
            const int saved = reader->GetRoleAvatar(actor->roleName, type);
            if (saved > 0) actor->ChangeAvatar(type, saved);
            if (saved < 0) actor->CloseAvatar(type);
        }
    }
    // The extra parts go on last, so they win over both the chosen part and the saved look.
    for (const auto& [type, index] : option.otherAvatars) actor->ChangeAvatar(type, index);
}

void UIBookSelectAvatarWindow::RefreshAd() {
    // Hidden first, so that each early return below leaves the video button off.
    adChoiceGo->SetActive(false);
    const auto option = CurOption();
    auto& ads = *LogicMgr::Get()->m_adLogic;
    if (!option || !ads.ShowGlobalOptionAd() || mNamingMode) return;
    const int cost = option->GetCost();
    if (cost <= 0 || !BookBeingRead() || IsChapterBoughtOut()) return;
    adChoiceGo->SetActive(true);
    const int videos = ads.GetGloalOptionAdNum(cost);
    adProgressText->SetText("{0}/{1}", 0, videos);
    // With 3 videos the button shows "0/3" and its progress; with 1 it shows neither.
    adProgressGo->SetActive(videos > 1);
    // The count belongs to the progress: a single video shows neither.
    adProgressText->SetActive(videos > 1);
}

void UIBookSelectAvatarWindow::InitNode() {
    // The loop runs to the larger of the two counts, so that dots can be missing or left over.
    // With 5 dots and 3 options the last two are hidden and kept for reuse; with 3 dots and 5
    // options two are cloned.
    const int count = std::max(mItems.Count(), m_listNodeItem.Count());
    for (int i = 0; i < count; ++i) {
        if (i >= mItems.Count()) {
            m_listNodeItem[i].content->SetActive(false);
            continue;
        }
        if (i < m_listNodeItem.Count()) {
            m_listNodeItem[i].content->SetActive(true);
            m_listNodeItem[i].SetChoose(i == mCurIndex);
            continue;
        }
        FRNodeItem dot;
        dot.Init(objNodeItem->Clone(objNodeContent));
        dot.content->SetActive(true);
        // A new dot starts unlit even at the current index. The next InitNode call, such as the
        // one in OnShowFinished, lights it.
        dot.SetChoose(false);
        m_listNodeItem.push_back(dot);
    }
}

// Acts on `mCurIndex`, so a change of option calls it with false before the index moves and with
// true afterwards.
void UIBookSelectAvatarWindow::SelectNode(bool selected) {
    if (m_listNodeItem.HasIndex(mCurIndex)) m_listNodeItem[mCurIndex].SetChoose(selected);
}

// Paging

void UIBookSelectAvatarWindow::OnLeft() {
    Page(-1);
}

void UIBookSelectAvatarWindow::OnRight() {
    Page(1);
}

void UIBookSelectAvatarWindow::Page(int step) {
    StopArrowHint();
    const Ref<Actor> actor = PreviewActor();
    // While one slide runs, further page turns are dropped; `settled` lifts the lock.
    if (mItems.empty() || !actor || mRoleMoving) return;
    SelectNode(false);
    mRoleMoving = true;
    // Ends the drag that caused the turn. The rest of the same swipe then neither turns another
    // page nor moves the image, and OnEndDrag returns early without lifting the lock of the
    // running slide.
    mBeginDrag = false;
    OnClickBtnHide();
    actor->UnloadDiamondAvatarEffect();
    // The slide may end after the window has closed and let its looks go.
    const Action<> turned{this, [this, step] {
                              if (mItems.empty()) return;
                              // Adding the count before the remainder keeps the index from going
                              // negative. With 3 options, a step of -1 from 0 gives (0 - 1 + 3) %
                              // 3 = 2, and a step of 1 from 2 gives 6 % 3 = 0, so paging runs in a
                              // circle.
                              mCurIndex = (mCurIndex + step + mItems.Count()) % mItems.Count();
                              SyncInfo();
                              SelectNode(true);
                              if (mNamingMode) faceSelectList->RefreshFaceList(mCurIndex);
                          }};
    const Action<> settled{this, [this] {
                               // The role and the option are looked up again, since either may be
                               // gone when the slide ends. The lock is lifted in any case, or
                               // paging would stay blocked.
                               if (const auto actor = PreviewActor(); actor && CurOption())
                                   actor->PlayAnimation(CurOption()->faceExpress, false, true);
                               mRoleMoving = false;
                           }};
    const Ref<ActorImage> image = actor->GetImage();
    // Without an image there is nothing to slide, so both steps run directly: the index still
    // moves and the lock is lifted.
    if (!image) {
        turned();
        return settled();
    }
    // The next option comes in from the right, so the one shown leaves to the left.
    step > 0 ? image->TweenRight(turned, settled) : image->TweenLeft(turned, settled);
}

void UIBookSelectAvatarWindow::OnClickFace(int number) {
    const Ref<Actor> actor = PreviewActor();
    if (mItems.empty() || !actor || mRoleMoving || !mItems.HasIndex(number - 1)) return;
    StopArrowHint();
    SelectNode(false);
    faceSelectList->RefreshFaceList(number - 1);
    actor->UnloadDiamondAvatarEffect();
    // The index changes at once, while SyncInfo is handed to the image's fade as a callback. The
    // new look therefore goes on as part of the fade, or straight away when there is no image.
    mCurIndex = number - 1;
    SelectNode(true);
    const Action<> rebuild{this, &UIBookSelectAvatarWindow::SyncInfo};
    if (const auto image = actor->GetImage()) return image->DoAlpha(rebuild);
    rebuild();
}

void UIBookSelectAvatarWindow::OnBeginDrag(const PointerEvent& event) {
    // The three drag handlers ignore events with more than one click, and a second begin during a
    // drag does not move the starting point.
    if (event.clickCount > 1 || mBeginDrag) return;
    mBeginPos = mCurPos = event.position;
    mBeginDrag = true;
}

void UIBookSelectAvatarWindow::OnDrag(const PointerEvent& event) {
    if (event.clickCount > 1 || !mBeginDrag) return;
    const Ref<Actor> actor = PreviewActor();
    if (!actor) return;
    mCurPos = event.position;
    // A move to the right is positive and turns back one page; a move to the left turns forward.
    // The turn happens as soon as the move passes 100 pixels, without waiting for the release;
    // exactly 100 is not enough.
    const float move = mCurPos.x - mBeginPos.x;
    if (move > SwipePixels) return OnLeft();
    if (move < -SwipePixels) return OnRight();
    // The image follows the finger as a share of the screen's width: 54 pixels on a screen 1080
    // wide give 0.05.
    if (const auto image = actor->GetImage(); image && !mRoleMoving) image->SetPosition(move / float(Screen::Width()));
}

void UIBookSelectAvatarWindow::OnEndDrag(const PointerEvent& event) {
    if (event.clickCount > 1 || !mBeginDrag) return;
    // A swipe too short to turn the page ends here, and the image goes back to its place.
    if (const auto actor = PreviewActor())
        if (const auto image = actor->GetImage()) image->ResetPosition();
    mRoleMoving = false;
    mBeginDrag = false;
}

void UIBookSelectAvatarWindow::OnDragMove(MoveDirection direction) {
    if (direction == MoveDirection::Right) OnRight();
    if (direction == MoveDirection::Left) OnLeft();
}

// The board and the whole role

void UIBookSelectAvatarWindow::SetBoardHeight() {
    m_fOriginalPosition = BoardRestY;
    m_fMoveLength = BoardDrop;
    // The running slide is stopped before the place is set, or it would go on moving the board.
    // The flag is reset by hand, because its usual reset waits for a rise to complete.
    Tweens::Kill(objBoard);
    objBoard->SetAnchoredPosition({objBoard->AnchoredPosition().x, m_fOriginalPosition});
    isPlayBtnHideAnim = false;
    m_boardReshow.Cancel();
}

void UIBookSelectAvatarWindow::OnClickBtnHide() {
    // The flag stays up until the board has risen fully, so a page turned meanwhile does not start
    // the drop again. The raise is put off each time, so it starts 0.6 seconds after the last
    // turn.
    if (!isPlayBtnHideAnim) {
        isPlayBtnHideAnim = true;
        Tweens::Kill(objBoard);
        Tweens::SlideY(objBoard, m_fOriginalPosition - m_fMoveLength, BoardDropTime).Ease(EEase::InQuad);
    }
    m_boardReshow.Cancel();
    m_boardReshow = Delay::After(BoardRiseDelay, {this, &UIBookSelectAvatarWindow::OnClickBtnShow});
}

void UIBookSelectAvatarWindow::OnClickBtnShow() {
    Tweens::Kill(objBoard);
    Tweens::SlideY(objBoard, m_fOriginalPosition, BoardRiseTime)
        .Ease(EEase::InOutSine)
        .OnComplete({this, [this] { isPlayBtnHideAnim = false; }});
}

void UIBookSelectAvatarWindow::OnClickShowTotalRole() {
    StopArrowHint();
    // The slides below aim from the current positions, so a click in mid-slide would leave the
    // arrows and the panel off their places for good. Both sequences clear the flag as their last
    // step.
    if (isPlaying) return;
    isPlaying = true;
    isHide = !isHide;
    const Ref<Node> left = leftBtnGo->GetNode(), right = rightBtnGo->GetNode(), panel = itemGo;
    const Ref<Node> back = showAllRoleBtnTran2->GetNode();
    // Hiding moves the left arrow 300 to the left, the right arrow 300 to the right and the panel
    // 700 down. Coming back reverses the sign, so each returns to where it started.
    const float sign = isHide ? 1 : -1;
    const EEase ease = isHide ? EEase::InQuad : EEase::InOutSine;
    Tweens::SlideX(left, left->AnchoredPosition().x - sign * ArrowsAside, WholeRoleTime).Ease(ease);
    Tweens::SlideX(right, right->AnchoredPosition().x + sign * ArrowsAside, WholeRoleTime).Ease(ease);
    const Ref<Graphic> first = showAllRoleBtnTran->GetNode()->Get<Graphic>();
    if (isHide) {
        Sequence::Start(this)
            .Append(Tweens::SlideY(panel, panel->AnchoredPosition().y - PanelDown, WholeRoleTime).Ease(ease))
            .Wait(WholeRoleBreath)
            .Call({this,
                   [this, back] {
                       showAllRoleBtnTran2->SetActive(true);
                       back->SetLocalScale(0.95f);
                   }})
            .Append(Tweens::Scale(back, 1, WholeRoleTime))
            .Call({this, [this] { isPlaying = false; }});
        return;
    }
    if (first) first->SetAlpha(0);
    showAllRoleBtnTran2->SetActive(false);
    // When the button has no graphic to fade, an empty tween of the same length takes its place,
    // so the sequence keeps its timing.
    Sequence::Start(this)
        .Append(Tweens::SlideY(panel, panel->AnchoredPosition().y + PanelDown, WholeRoleTime).Ease(ease))
        .Append(first ? Tweens::Fade(first, 1, WholeRoleBreath) : Tweens::Value(this, 0, 1, WholeRoleBreath, {}))
        .Call({this, [this] { isPlaying = false; }});
}

// Naming

void UIBookSelectAvatarWindow::RefreshNameGo() {
    const auto helper = LogicMgr::Get()->m_BookHelperLogic;
    // The mode is decided from the first option, so the options have to be added before Show calls
    // this.
    mNamingMode = helper && helper->IsCombineBook() && !mItems.empty() && mItems[0]->avatarType == EAvatar::face;
    chooseNameGo->SetActive(mNamingMode);
    objBoard->SetActive(!mNamingMode);
    // `isHide` picks which of the two buttons fits the present state of the panel.
    showAllRoleBtnTran->SetActive(!mNamingMode && !isHide);
    showAllRoleBtnTran2->SetActive(!mNamingMode && isHide);
    leftBtnGo->SetActive(!mNamingMode);
    rightBtnGo->SetActive(!mNamingMode);
    // The pulse loops without end and may be stopped anywhere between 1 and 1.1, so the scale is
    // put back by hand.
    Tweens::Kill(chooseNewFaceBtn);
    chooseNewFaceBtn->SetLocalScale(1);
    if (!mNamingMode) return SetHud(true);
    // One face button for each option, centred.
    constexpr float FaceStep = 170;
    const auto& faces = faceSelectList->faceBtnList;
    const int shown = std::min(faces.Count(), mItems.Count());
    for (int i = 0; i < faces.Count(); ++i) {
        faces[i]->GetNode()->SetActive(i < shown);
        Tweens::Kill(faces[i]->GetNode());
        faces[i]->GetNode()->SetLocalScale(1);
        // Buttons are spread evenly around 0: three stand at -170, 0 and 170, two at -85 and 85.
        // Those beyond the number of options are inactive.
        faces[i]->GetNode()->SetLocalPosition({(i - (shown - 1) * 0.5f) * FaceStep, 0, 0});
    }
    faceSelectList->Init(mCurIndex);
    nameInput->SetText(helper->GetMainDefaultName());
    payFrame->SetActive(false);
    SetHud(false);
    Tweens::Scale(chooseNewFaceBtn, PulseScale, PulseTime).Loops(Tween::Forever, ELoop::Yoyo);
}

void UIBookSelectAvatarWindow::OnNameChanged(const std::string& text) {
    // In naming mode, emptying the field puts the default name back.
    if (!text.empty() || !mNamingMode) return;
    nameInput->SetText(LogicMgr::Get()->m_BookHelperLogic->GetMainDefaultName());
}

void UIBookSelectAvatarWindow::ComfirmRoleName() {
    if (!mNamingMode || mItems.empty()) return;
    const auto helper = LogicMgr::Get()->m_BookHelperLogic;
    const std::string& mainRole = helper->GetMainRoleName();
    // The typed name belongs to the main role, so a face chosen for another role leaves names
    // alone. Letter case does not matter in the comparison.
    if (mainRole.empty() || !Strings::EqualsIgnoreCase(mItems[0]->roleName, mainRole)) return;
    std::string name = nameInput->Text();
    if (name.empty()) name = helper->GetMainDefaultName();
    const auto reader = BookReaderMgr::Get();
    if (!reader) return;
    if (const auto roles = Roles())
        if (const auto actor = roles->FindRole(mainRole)) actor->nickName = name;
    // The name goes to the actor on stage as well as to the story data. SyncInfo copies the
    // previewed actor's nickname into the story data, so a name stored only here could be
    // overwritten by the old one.
    if (reader->storyData) reader->storyData->GetRole(mainRole)->nickName = name;
}

// Choosing

void UIBookSelectAvatarWindow::QuickOnOK(int index) {
    if (!mItems.HasIndex(index)) return;
    mCurIndex = index;
    // SyncInfo comes before OnOK because redrawing the price also sets `isUseLimitChoicePass`,
    // which OnOK reads for this option.
    SyncInfo();
    InitNode();
    OnOK();
}

void UIBookSelectAvatarWindow::OnOK() {
    StopArrowHint();
    const auto option = CurOption();
    if (!option) return;
    // The offer takes the place of the choice: nothing is selected on this press, and the price is
    // redrawn through the callback.
    if (IsShowVipPurchaseWindow())
        return UIPaymentOptionAlertWindow::OfferVip({this, &UIBookSelectAvatarWindow::RefreshOptions});
    // The price was drawn with a limited pass that has since run out. Both answers of the dialog
    // only refresh the window, so the player sees the new price before pressing again.
    if (isUseLimitChoicePass && !PropData().HasLimitTimeChoicePass()) {
        const Action<> refresh{this, &UIBookSelectAvatarWindow::BuyPropCallBack};
        Dialogs::Confirm(ExcerptText("^text_tips_title"), "Your Limit Choice Pass Has Expired,Please Refresh!", refresh,
                         refresh);
        return;
    }
    SelectOption(option, 0);
}

void UIBookSelectAvatarWindow::OnClickAd() {
    const auto option = CurOption();
    if (!option || option->GetCost() < 1) return;
    // The option is held here: the player may page on while the videos play.
    LogicMgr::Get()->m_adLogic->WatchGlobalOptionAd(option->GetCost(), {this, [this, option](EVideoResultType result) {
                                                                            // Any other result leaves the window as it is, with
                                                                            // nothing chosen.
                                                                            if (result == EVideoResultType::Success)
                                                                                SelectOption(option, 1);
                                                                        }});
}

void UIBookSelectAvatarWindow::SelectOption(const Shared<Option>& option, int newAd) {
    // The acceptance keeps the option that was confirmed, whatever is shown when the service answers.
    const Action<> accepted{this, [this, option, newAd] { Accept(option, newAd == 1); }};
    option->OnSelectThis(accepted, true, false, false, false, false, newAd);
}

void UIBookSelectAvatarWindow::Accept(const Shared<Option>& option, bool paidByVideo) {
    if (!option) return;
    const auto reader = BookReaderMgr::Get();
    const Ref<Actor> actor = PreviewActor();
    if (actor && reader && reader->storyData) {
        const auto role = reader->storyData->GetRole(actor->roleName);
        // The effect for a paid look is kept for options that cost something and were not earned
        // by video.
        if (option->GetCost() >= 1 && !paidByVideo) actor->LoadPayClothEffect();
        actor->PlayAnimation(EFaceExpress::smile, true, true);
        if (option->avatarName != 0) {
            // Outfits go through the suit record, other kinds straight into the role's saved
            // parts. An `avatarName` of 0 skips both, and only the extra parts below are saved.
            if (option->avatarType == EAvatar::outfit)
                reader->storyData->SaveSuitRecord(role, actor->roleName, option->avatarName);
            else
                role->SetAvatar(option->avatarType, option->avatarName);
        }
        for (const auto& [type, index] : option->otherAvatars) role->SetAvatar(type, index);
    }
    if (const auto tasks = LogicMgr::Get()->m_HideOptionTaskLogic) tasks->pos = btnSelect->GetNode()->Position();
    // This stands outside the check above, so the name is stored even when no role is on stage.
    ComfirmRoleName();
}

// The arrow hint

void UIBookSelectAvatarWindow::StopArrowHint() {
    // The waiting time starts over even when no hint was running, so the hint comes only after a
    // full stretch without input.
    i_arrowTime = 0;
    if (!std::exchange(isArrowAnim, false)) return;
    for (const Ref<Node>& arrow : {leftArrowAnim, rightArrowAnim}) Tweens::Kill(arrow, true);
}

void UIBookSelectAvatarWindow::OnFrame() {
    UIWindow::OnFrame();
    // Time does not add up while the hint runs, the panel is hidden or a name is being asked for;
    // it is held, not reset.
    if (!IsVisible() || isArrowAnim || isHide || mNamingMode) return;
    i_arrowTime += Time::Delta();
    if (i_arrowTime < mArrowAnimTime) return;
    // Set before the tweens start, so later frames do not put a second pair of endless tweens on
    // the same arrows.
    isArrowAnim = true;
    constexpr float Nudge = 18, NudgeTime = 0.35f;
    Tweens::SlideX(leftArrowAnim, -Nudge, NudgeTime)
        .Relative()
        .Ease(EEase::InOutSine)
        .Loops(Tween::Forever, ELoop::Yoyo);
    Tweens::SlideX(rightArrowAnim, Nudge, NudgeTime)
        .Relative()
        .Ease(EEase::InOutSine)
        .Loops(Tween::Forever, ELoop::Yoyo);
}

} // namespace Zandrel
