#pragma once

#include "game/kernel/Prelude.h"
#include "game/platform/AnalyticsEnums.h"

namespace Zandrel {

/// The analytics events.
// TODO(platform): idle.
class TATools {
public:
    static void SendAddFavouriteBook(const std::string& bookName, int bookId, FavouriteChannel channel);
    static void SendCancelFavouriteBook(const std::string& bookName, int bookId);
    static void SendDayPass(int dayPassType, int bookId);
    static void SendLoginOutAccount(BindAccountType type);
    static void SendOldBookSave(int count);
    static void SendSaveError(int bookId, int chapterId);
    static void Init();
    static void SendChapterStart();
};

} // namespace Zandrel
