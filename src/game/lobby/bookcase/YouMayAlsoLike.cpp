/*
 * Fills a two-column book feed page by page, runs the favourite button on its cards, and draws the
 * shade and blur over a large cover. Refresh starts the feed from the lobby block and
 * RequestNextPage brings further pages through OnPage; both append the ids to the shared m_books
 * before AddBooks clones the cards. A card looks its book up asynchronously and holds favourite
 * taps back until ConfirmFavorite. The cover part stands apart: OnCreated picks material and shade
 * strength, then Follow and the late frame keep the copied picture aligned.
 */
#include "game/lobby/bookcase/YouMayAlsoLike.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Material.h"
#include "engine/motion/Tweens.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/device/PerfManager.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/covers/UIBigCoverPanel.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/ResLoader.h"
#include "game/ui/UI.h"
#include "game/widgets/text/TextExtension.h"

namespace Zandrel {

REGISTER_COMPONENT(YouMayAlsoLike)
REGISTER_COMPONENT(YouMayAlsoLikeItem)
REGISTER_COMPONENT(UIBookCoverMaskShader)

namespace {

constexpr auto PageName = "UINewLobbyWindow";
constexpr auto ModuleName = "YouMayAlsoLike";
constexpr auto OpenSource = "YouMayAlsoLike";
constexpr auto ConfirmName = "ConfirmFavorite";
constexpr auto RestName = "SetRequestFinish";
constexpr auto BlurSize = "_Size";

} // namespace

void YouMayAlsoLike::OnCreated() {
    BaseMoudle::OnCreated();
    if (!animTransform) animTransform = OwnNode().FindDescendant("animTransform");
    blueprintYouMayAlsoLikeItem->SetActive(false);
    Bottom->SetActive(false);
}

void YouMayAlsoLike::Refresh() {
    if (moudleConfig) titleText->SetText(moudleConfig->GetTitle());
    const auto& block = LogicMgr::Get()->m_newLobbyLogic->newRecommend292;
    const List<int> first = block ? block->youMayAlsoLike : List<int>();
    // The ids go in before the cards are made, because a card looks up its position in this shared
    // list when drawn.
    m_books->Append(first);
    AddBooks(first);
}

// Deals the books one by one to the column with fewer cards, the left one on a tie: five books on
// an empty feed go left, right, left, right, left.
void YouMayAlsoLike::AddBooks(const List<int>& ids) {
    for (int id : ids) {
        const Ref<Node> column = contentRight->ChildCount() < contentLeft->ChildCount() ? contentRight : contentLeft;
        const Ref<YouMayAlsoLikeItem> card =
            blueprintYouMayAlsoLikeItem->GetNode()->Clone(column)->Get<YouMayAlsoLikeItem>();
        card->SetActive(true);
        card->Refresh(id, m_books);
    }
    Layout::RebuildNow(contentLeft);
    Layout::RebuildNow(contentRight);
    // The columns may be drawn smaller than their cards' own size.
    panelScroll->SetHeight(std::max(contentLeft->Size().y * contentLeft->LocalScale().y,
                                    contentRight->Size().y * contentRight->LocalScale().y));
    // A full page means there may be more: six ids keep the feed open, four end it and show
    // Bottom. If the last page happens to be full, one further request comes back empty and ends
    // it.
    m_haveNextPage = ids.Count() > PAGE_COUNT - 1;
    Bottom->SetActive(ids.Count() < PAGE_COUNT);
    Layout::RebuildNow(content);
    SelfRect()->SetHeight(content->Size().y);
}

int YouMayAlsoLike::NextPage() const {
    return m_lastPage + 1;
}

// Does not test CanRequestNextPage, so that check is the caller's. onSuccess runs only after a
// page with code 0 has been added.
void YouMayAlsoLike::RequestNextPage(Action<> onSuccess) {
    m_requestingNextPage = true;
    const auto sent = HttpMsgReq::SendGetYouMayAlsoLikeListReq(
        NextPage(), PAGE_COUNT,
        {this, [this, onSuccess](const GetYouMayAlsoLikeListReqDef& req, const GetYouMayAlsoLikeListResDef& res,
                                 const List<int>& ids) { OnPage(req, res, ids, onSuccess); }});
    // A failed or lost page asks for no more until the rest after it is over.
    if (!sent) return AfterReply();
    sent.OnFailure({this, &YouMayAlsoLike::AfterReply});
}

void YouMayAlsoLike::OnPage(const GetYouMayAlsoLikeListReqDef& req, const GetYouMayAlsoLikeListResDef& res,
                            const List<int>& ids, Action<> onSuccess) {
    // m_lastPage moves only on success, so with page 2 loaded and page 3 refused, NextPage still
    // gives 3.
    if (res.code == 0) {
        m_lastPage = req.page;
        m_books->Append(ids);
        AddBooks(ids);
        onSuccess();
    }
    AfterReply();
}

// Reached after success, refusal and failure alike. New requests stay blocked for RequestRest, 1
// s, and restarting the named timer keeps a single release pending.
void YouMayAlsoLike::AfterReply() {
    Delay::Cancel(this, RestName);
    Delay::After(RequestRest, {this, &YouMayAlsoLike::SetRequestFinish}, RestName);
}

void YouMayAlsoLike::ShowAnim() {
    if (!animTransform) return;
    animTransform->SetAnchoredPosition({UI::SCREEN_WIDTH, animTransform->AnchoredPosition().y});
    Tweens::Kill(animTransform);
    Tweens::SlideX(animTransform, 0, animTime).Ease(EEase::OutExpo);
}

int YouMayAlsoLike::LeftCount() const {
    return contentLeft->ChildCount();
}

int YouMayAlsoLike::RightCount() const {
    return contentRight->ChildCount();
}

bool YouMayAlsoLike::IsBottomShown() const {
    return Bottom->IsActiveSelf();
}

void YouMayAlsoLikeItem::OnCreated() {
    BaseBookBanner::OnCreated();
    if (const Ref<EventComponent> events = EventComponent::Get())
        events->Subscribe(BookFavoriteEventArgs::EventId, {this, &YouMayAlsoLikeItem::BookFavoriteEvent}, true);
    btnLike->onClick.Add(this, &YouMayAlsoLikeItem::OnClickLike);
}

void YouMayAlsoLikeItem::OnDestroyed() {
    // A burst that is still waiting goes out now, or the screen would have shown a favourite that was never sent.
    ConfirmFavorite();
    if (const Ref<EventComponent> events = EventComponent::Get())
        events->Unsubscribe(BookFavoriteEventArgs::EventId, {this, &YouMayAlsoLikeItem::BookFavoriteEvent});
    BaseBookBanner::OnDestroyed();
}

// Lookup answers can come late, so a call takes a new m_binding number and its answer counts only
// while that number is current. On a new card, Refresh(10) then Refresh(20) leaves m_binding at 2,
// and the answer for 10, carrying 1, is dropped. A null answer changes nothing on the card.
void YouMayAlsoLikeItem::Refresh(int bookId, Shared<List<int>> ids) {
    if (book && book->m_iId != bookId) ConfirmFavorite();
    bookIds = std::move(ids);
    const int binding = ++m_binding;
    BookData().GetLocalBookAndServerBookById(bookId, {this, [this, binding](Shared<DataOfficialBook> found) {
                                                          if (binding == m_binding && found) RefreshBook(found);
                                                      }});
}

void YouMayAlsoLikeItem::RefreshBook(Shared<DataOfficialBook> drawn) {
    book = std::move(drawn);
    RefreshImg(GetBookResName(MoudleType::Cover));
    SetOpenSource(OpenSource);
    TextExtension::SetTextWithEllipsis(txtName, book->m_sName);
    txtTag->SetText(book->GetBookMainGenre());
    TextExtension::SetTextWithEllipsis(txtIntroduce,
                                       LogicMgr::Get()->m_LobbyBookInfoLogic->GetShowTitleAndSynopsis(book).synopsis);
    RefreshFavorite();
    // A name wider than its label gets the taller layout: background and card both grow by 40,
    // from 223 to 263 and from 881 to 921.
    const bool wraps = txtName->PreferredWidth() > txtName->GetNode()->Size().x;
    transImgBg->SetHeight(wraps ? WrappedBg : PlainBg);
    transThis->SetHeight(wraps ? WrappedCard : PlainCard);
    InitBookExposureData(PageName, ModuleName, BookCardLinks::IndexIn(bookIds, book->m_iId));
}

void YouMayAlsoLikeItem::RefreshFavorite() {
    if (!book) return;
    const bool liked = book->IsLike();
    objImgYes->SetActive(liked);
    objImgNo->SetActive(!liked);
    txtCount->SetText(UtilString::GetSimpleNumber(book->m_iBookLike));
}

// Restarts the 1 s wait, so taps at 0, 0.4 and 0.8 s lead to one confirmation at 1.8 s. m_tapped
// keeps the book itself, in case the card is given another meanwhile.
void YouMayAlsoLikeItem::OnClickLike() {
    if (!book) return;
    book->OnClickFavoritesAsync(FavouriteChannel::cover);
    m_tapped = book;
    RefreshFavorite();
    Delay::Cancel(this, ConfirmName);
    Delay::After(ConfirmDelay, {this, &YouMayAlsoLikeItem::ConfirmFavorite}, ConfirmName);
}

// May be called early or twice: the timer is cancelled and m_tapped emptied before the send, so a
// second call does nothing.
void YouMayAlsoLikeItem::ConfirmFavorite() {
    Delay::Cancel(this, ConfirmName);
    if (const Shared<DataOfficialBook> tapped = std::exchange(m_tapped, nullptr)) tapped->ConfirmFavoritesAsync();
}

void YouMayAlsoLikeItem::BookFavoriteEvent(Ref<Object>, const GameEventArgs& args) {
    const auto& event = args.As<BookFavoriteEventArgs>();
    if (book && event.bookInfo && event.bookInfo->m_iBigBookId == book->m_iBigBookId) RefreshFavorite();
}

void UIBookCoverMaskShader::OnCreated() {
    m_copy = bottomBlur->OwnNode().Get<RawImage>();
    const Shared<Material> smear = m_copy ? ResLoader::LoadMaterial(BlurMaterial) : nullptr;
    // The blur size and fade values are written into the material, so the loaded one is cloned to
    // keep them off its other users.
    if (smear)
        bottomBlur->SetMaterial(smear->Clone());
    else if (bottomBlur->OwnMaterial()->ShaderName() != "Blur")
        bottomBlur->SetMaterial(Material::BuiltIn("Blur"));
    material = bottomBlur->OwnMaterial();
    const Ref<PerfManager> perf = PerfManager::Get();
    // Without a PerfManager the blur stays off. The shade is then stronger to make up for it:
    // alpha 0.68 instead of 0.336.
    const bool blurs = perf && perf->GetPerformanceLevel() == EPerfLevel::High;
    bottomBlur->SetActive(blurs);
    targetAlpha = blurs ? hight_alpha : low_alpha;
    bottomMask->SetAlpha(targetAlpha);
}

void UIBookCoverMaskShader::InitBlurAnim() {
    StopBlurAnim();
    bottomMask->SetAlpha(0);
    if (material) material->SetFloat(BlurSize, 0);
}

// Grows the blur from its present size, 0 after InitBlurAnim, while the shade fades in with the
// same time and delay. The tweens hang on two targets, this and bottomMask, so StopBlurAnim kills
// both.
void UIBookCoverMaskShader::PlayBlurAnim(float time, float delay) {
    const float from = material ? material->GetFloat(BlurSize) : 0;
    targetLerp = android_shader_size;
    Tweens::Value(this, from, targetLerp, time, [this](float size) {
        if (material) material->SetFloat(BlurSize, size);
    }).Delay(delay);
    Tweens::Fade(bottomMask, targetAlpha, time).Delay(delay);
}

void UIBookCoverMaskShader::StopBlurAnim() {
    Tweens::Kill(this);
    Tweens::Kill(bottomMask);
}

bool UIBookCoverMaskShader::IsBlurShown() const {
    return bottomBlur->IsActiveSelf();
}

void UIBookCoverMaskShader::Follow(Ref<UIBigCoverPanel> cover) {
    m_cover = std::move(cover);
    CopyCover();
}

void UIBookCoverMaskShader::OnLateFrame() {
    CopyCover();
}

// Runs again on late frames, since the cover may have moved or changed its texture. Without a
// visible source picture the copy is switched off.
void UIBookCoverMaskShader::CopyCover() {
    if (!m_copy || !IsBlurShown()) return;
    const Ref<RawImage> source = m_cover ? m_cover->ShownPicture() : Ref<RawImage>();
    const bool shows = source && source->GetTexture() && source->OwnNode().IsActive();
    m_copy->SetEnabled(shows);
    if (!shows) return;
    m_copy->SetTexture(source->GetTexture());
    // The copy's corners, in the source's texture coordinates: the same picture, cut to the copy's rectangle.
    const Rect from = source->OwnNode().WorldRect(), to = m_copy->OwnNode().WorldRect();
    const Rect uv = source->UvRect();
    if (from.Width() <= 0 || from.Height() <= 0) return;
    // Turns a world point into texture coordinates by its share of the source's rectangle, which
    // is why empty ones returned above. With a source from x 100 to 300 and UVs 0 to 1, a copy
    // from 150 to 250 gets 0.25 to 0.75.
    const auto UvAt = [&](Vec2 world) {
        const Vec2 share{(world.x - from.min.x) / from.Width(), (world.y - from.min.y) / from.Height()};
        return uv.min + share * (uv.max - uv.min);
    };
    const Rect cut{UvAt(to.min), UvAt(to.max)};
    m_copy->SetUvRect(cut);
    // Up is +y, so the top edge is the local rectangle's upper one.
    const Vec2 top = m_copy->OwnNode().ToWorld({0, m_copy->OwnNode().LocalRect().max.y});
    // The top may map to either end of the cut, and the bottom is the other end. With clearAt 1
    // and bottomAt 0.6, _FadeTo is 1 - 0.4 * 0.35 = 0.86.
    const float clearAt = UvAt(top).y;
    const float bottomAt = clearAt == cut.min.y ? cut.max.y : cut.min.y;
    material->SetFloat("_FadeFrom", clearAt);
    material->SetFloat("_FadeTo", clearAt + (bottomAt - clearAt) * FadeShare);
}

} // namespace Zandrel
