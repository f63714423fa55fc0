#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The pictures of a book. Each lies in the book's folder, "Books/<global name>/cover/"; those of one language add a
/// language folder and suffix, and fall back to English.
enum class EBookResUrlType {
    bigCover = 0,
    /// Loaded by `UIBookSpine`, never as a picture.
    bigCoverSpine = 1,
    bigCoverSpineBg = 2,
    thumbCover = 3,
    horizontalCover = 4,
    endCover = 5,
    banner = 6,
    title = 7,
    information = 8,
    finishCover = 9,
    bf = 10,
};
ENUM_NAMES(EBookResUrlType, bigCover, bigCoverSpine, bigCoverSpineBg, thumbCover, horizontalCover, endCover, banner,
           title, information, finishCover, bf)

/// What a book picture shows while it loads.
enum class BookIconLoadingImg {
    book_img_loading = 0,
    cover_img_loading = 1,
    information_img_loading = 2,
    banner_img_loading1 = 3
};
ENUM_NAMES(BookIconLoadingImg, book_img_loading, cover_img_loading, information_img_loading, banner_img_loading1)

} // namespace Zandrel
