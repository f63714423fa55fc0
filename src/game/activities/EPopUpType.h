#pragma once

namespace Zandrel {

/// The moments at which configured pop-ups may show.
enum class EPopUpType { Activity, Lobby, Diamond, Chapter, Book, Shop, ChapterStart, Ticket, PCChoice };

} // namespace Zandrel
