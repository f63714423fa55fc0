#pragma once

#include "game/lobby/banners/BaseBanner.h"
#include "game/lobby/home/BaseMoudle.h"

namespace Engine {
class Button;
class Graphic;
class Image;
class Label;
class Material;
class RawImage;
} // namespace Engine

namespace Zandrel {

class GameEventArgs;
class UIBigCoverPanel;
class YouMayAlsoLikeItem;
struct GetYouMayAlsoLikeListReqDef;
struct GetYouMayAlsoLikeListResDef;

/// The last module of the home page: an endless feed of large book cards in two columns, first the lobby block's,
/// then pages of 6 from the service as the player nears the end. A page that fails is asked for again.
class YouMayAlsoLike : public BaseMoudle {
public:
    static constexpr uint8_t PAGE_COUNT = 6;
    static constexpr float RequestRest = 1;

    float GetHeight() override { return 0; }
    void Refresh() override;
    void ShowAnim() override;
    void HideAnim() override {}

    bool CanRequestNextPage() const { return m_haveNextPage && !m_requestingNextPage; }
    void RequestNextPage(Action<> onSuccess);
    void SetRequestFinish() { m_requestingNextPage = false; }
    void AddBooks(const List<int>& ids);

    /// The page that the next request asks for.
    int NextPage() const;
    const Shared<List<int>>& Books() const { return m_books; }
    int LeftCount() const;
    int RightCount() const;
    bool IsBottomShown() const;

protected:
    void OnCreated() override;

private:
    void OnPage(const GetYouMayAlsoLikeListReqDef& req, const GetYouMayAlsoLikeListResDef& res, const List<int>& ids,
                Action<> onSuccess);
    void AfterReply();

    Ref<YouMayAlsoLikeItem> blueprintYouMayAlsoLikeItem;
    Ref<Node> content, panelScroll, contentLeft, contentRight, Bottom;
    Ref<Label> titleText;
    FIELDS(YouMayAlsoLike, blueprintYouMayAlsoLikeItem, content, panelScroll, contentLeft, contentRight, Bottom,
           titleText)

    /// The page of the last success; 0 before the first.
    int m_lastPage = 0;
    bool m_haveNextPage = true;
    bool m_requestingNextPage = false;
    /// Shared with every card, which pages over it.
    Shared<List<int>> m_books = MakeShared<List<int>>();
};

/// One card of the feed: cover, name, genre, a short synopsis and the favourite button with its count.
///
/// Taps on the favourite button are sent 1 s after the last one; a card that is destroyed or given another book
/// sends a pending one at once, for the book that was tapped.
class YouMayAlsoLikeItem : public BaseBookBanner {
public:
    static constexpr float ConfirmDelay = 1;
    static constexpr float WrappedCard = 921, PlainCard = 881, WrappedBg = 263, PlainBg = 223;

    void Refresh(int bookId, Shared<List<int>> ids);
    void RefreshBook(Shared<DataOfficialBook> drawn);
    void RefreshFavorite();
    void OnClickLike();
    void ConfirmFavorite();
    void BookFavoriteEvent(Ref<Object> sender, const GameEventArgs& args);
    bool HasPendingFavourite() const { return bool(m_tapped); }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<Node> transThis, transImgBg, objImgNo, objImgYes;
    Ref<Label> txtName, txtTag, txtIntroduce, txtCount;
    Ref<Button> btnLike;
    FIELDS(YouMayAlsoLikeItem, transThis, transImgBg, objImgNo, objImgYes, txtName, txtTag, txtIntroduce, txtCount,
           btnLike)

    /// The book of a burst of favourite taps that is not yet confirmed.
    Shared<DataOfficialBook> m_tapped;
    int m_binding = 0;
};

/// The shade and the blur over the bottom of the details window's cover. Only fast devices blur: there `bottomBlur`
/// is a copy of the cover's picture under it, cut to its own rectangle, smeared by the blur and faded out at its top.
class UIBookCoverMaskShader : public Component {
public:
    static constexpr auto BlurMaterial = "System/Material/cover_bottom_blur";
    /// The share of the blur's height over which its top edge fades in.
    static constexpr float FadeShare = 0.35f;

    void InitBlurAnim();
    void PlayBlurAnim(float time, float delay);
    void StopBlurAnim();
    float TargetAlpha() const { return targetAlpha; }
    bool IsBlurShown() const;
    /// The cover whose picture the blur copies; it is followed while it loads, slides and changes book.
    void Follow(Ref<UIBigCoverPanel> cover);
    /// The blur's copy of the cover, when the blur is a picture.
    Ref<RawImage> Copy() const { return m_copy; }

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void CopyCover();

    /// Any picture or panel: the shade, and the copy that the blur material smears.
    Ref<Graphic> bottomMask;
    Ref<Graphic> bottomBlur;
    float low_alpha = 0.68f;
    float hight_alpha = 0.336f;
    float android_shader_size = 4;
    FIELDS(UIBookCoverMaskShader, bottomMask, bottomBlur, low_alpha, hight_alpha, android_shader_size)

    Shared<Material> material;
    Ref<RawImage> m_copy;
    Ref<UIBigCoverPanel> m_cover;
    float targetLerp = 0;
    float targetAlpha = 0.336f;
};

} // namespace Zandrel
