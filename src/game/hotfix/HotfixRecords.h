/*
 * Plain data records without behaviour, each naming its members again in FIELDS, so a member added
 * or renamed must be changed in both places.
 */
#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

// Records that only patch scripts may make or read.

struct AuthorRes {
    int bookId = 0;
    std::string bookName;
    std::string bookLabel;
    int updateDate = 0;
    std::string bookIntroduction;
    int releaseDate = 0;
    int chapterCount = 0;
    int isFinished = 0;
    std::string coverImage;
    int bookLike = 0;
    int bookReading = 0;
    int languageId = 0;
    FIELDS(AuthorRes, bookId, bookName, bookLabel, updateDate, bookIntroduction, releaseDate, chapterCount, isFinished,
           coverImage, bookLike, bookReading, languageId)
};

// Every member starts at 0, so a record left unfilled holds zeros, not random values.
struct BlurData {
    float blur_size = 0;
    int blur_iteration = 0;
    int blur_down_sample = 0;
    float blur_spread = 0;
    FIELDS(BlurData, blur_size, blur_iteration, blur_down_sample, blur_spread)
};

// All four default to 0, so an unset value cannot be told from a real 0.
struct TypeTypeParamVal {
    int type1 = 0;
    int type2 = 0;
    int param = 0;
    int val = 0;
    FIELDS(TypeTypeParamVal, type1, type2, param, val)
};

} // namespace Zandrel
