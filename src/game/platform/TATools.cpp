#include "game/platform/TATools.h"

namespace Zandrel {

void TATools::Init() {}

void TATools::SendChapterStart() {}

void TATools::SendAddFavouriteBook(const std::string& bookName, int bookId, FavouriteChannel channel) {}

void TATools::SendCancelFavouriteBook(const std::string& bookName, int bookId) {}

void TATools::SendDayPass(int dayPassType, int bookId) {}

void TATools::SendLoginOutAccount(BindAccountType type) {}

void TATools::SendOldBookSave(int count) {}

void TATools::SendSaveError(int bookId, int chapterId) {}

} // namespace Zandrel
