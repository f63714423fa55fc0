#pragma once

#include "game/social/comments/UICommentItem.h"

namespace Engine {
class Icon;
class Image;
} // namespace Engine

namespace Zandrel {

class UIBookIcon;

/// A row of the player's own comments: the book's cover, the answered author for a reply, the text folded when it is
/// long, the new-reply mark, the counts and the date. Tapping the replies opens the comment's reply view.
class UICommentItemMy : public UICommentItem {
public:
    /// Lines and characters that a text shows before it folds, with and without the answered author's line.
    static constexpr int TargetLines = 4, PlainLines = 3;
    static constexpr int TargetLimit = 102, PlainLimit = 136;

    /// 0 for an empty text, else one more than its line feeds.
    static int GetCommentLines(std::string_view text);
    /// Whether a text is shown folded at first.
    static bool NeedsFold(std::string_view text, bool hasTarget);

    void RefreshShow() override;
    void OnClickUnfold();
    void OnClickReply();
    void OnClickDelete();
    void OnClickLike();
    void OnClickDislike();

    bool IsFolded() const { return isFoldContent; }

private:
    void OnCreated() override;
    void Fill() override;
    void InitCommentData(const std::string& text, bool hasTarget);
    void FoldContent();
    void UnFoldContent();
    void ShowFolded(bool folded);

    Ref<Node> transTarget, btnFoldGo, objNewImg, imgFold, imgUnFold;
    Ref<Label> labTarget, labContent, labDate, labLikes, labDislikes, labReplies, labBook;
    Ref<Button> btnFold, btnReply, btnDelete, btnLike, btnDislike;
    Ref<UIBookIcon> rImgCover;
    Ref<Image> imgTagSelect;
    Ref<Icon> iconLike, iconDislike;
    FIELDS(UICommentItemMy, transTarget, btnFoldGo, objNewImg, imgFold, imgUnFold, labTarget, labContent, labDate,
           labLikes, labDislikes, labReplies, labBook, btnFold, btnReply, btnDelete, rImgCover, imgTagSelect, btnLike,
           btnDislike, iconLike, iconDislike)

    bool isFoldContent = true;
    bool m_bFoldable = false;
    CommentScrollerData* m_data = nullptr;
};

} // namespace Zandrel
