#pragma once

#include <functional>

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataOfficialBook;
struct BookExposureData;

/// What every book card of the lobby does with the read-link log and the details window.
namespace BookCardLinks {

/// The book at a position of the caller's list, with its id and big book id; the details window pages with it.
using GetBookInfo = std::function<Shared<DataOfficialBook>(int index, int& bookId, int& bigBookId)>;

/// A getter over a shared id list, which may grow or be replaced while the window holds it. Positions beyond the
/// list give no book; missing books are logged unless `quiet`.
GetBookInfo OverIds(Shared<List<int>> ids, bool quiet = false);
/// A getter that always gives the one book.
GetBookInfo OfBook(Shared<DataOfficialBook> book);

/// A `show` entry, with a new link id; and a `click` entry with the link id of the last show.
void LogShow(int bookId, const Shared<BookExposureData>& exposure);
void LogClick(int bookId, const Shared<BookExposureData>& exposure);

/// The details window, paging over `count` books from `index`.
void OpenDetails(GetBookInfo getter, int count, int index, const std::string& openSource,
                 const Shared<BookExposureData>& exposure);

/// The position of the id in the list, or 0.
int IndexIn(const Shared<List<int>>& ids, int bookId);

} // namespace BookCardLinks

} // namespace Zandrel
