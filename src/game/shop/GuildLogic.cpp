#include "game/shop/GuildLogic.h"

namespace Zandrel {

void GuildLogic::ResetChapter(int bookId, int chapterId) {}

} // namespace Zandrel
