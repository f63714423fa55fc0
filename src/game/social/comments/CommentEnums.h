#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

// The values are those on the wire.

enum class ECommentModuleType { BookComment = 1, NewsComment = 2 };
ENUM_NAMES(ECommentModuleType, BookComment, NewsComment)

enum class ECommentType { Comment = 1, Reply = 2 };
ENUM_NAMES(ECommentType, Comment, Reply)

/// The hot list asks `ByLikeAndReply`, the new list `ByDate`.
enum class ECommentOrderType { ByDate = 1, ByReply = 2, ByLike = 3, ByLikeAndReply = 4 };
ENUM_NAMES(ECommentOrderType, ByDate, ByReply, ByLike, ByLikeAndReply)

/// Book comments ask for the player's language, the player's own lists for all.
enum class ECommentLanguageRange { All = 0, Current = 1 };
ENUM_NAMES(ECommentLanguageRange, All, Current)

enum class ECommentLikeType { Like = 1, Dislike = 2 };
ENUM_NAMES(ECommentLikeType, Like, Dislike)

/// The player's comments with unseen replies, or all of them.
enum class ECommentMineType { New = 1, History = 2 };
ENUM_NAMES(ECommentMineType, New, History)

/// Where the book comment window was opened from.
enum class ECommentFromType { BookDetails = 0, ChapterEnd = 1, MyComments = 2 };
ENUM_NAMES(ECommentFromType, BookDetails, ChapterEnd, MyComments)

enum class ECommentReplyOpenType { BookComment = 1, MyCommentBook = 2 };
ENUM_NAMES(ECommentReplyOpenType, BookComment, MyCommentBook)

} // namespace Zandrel
