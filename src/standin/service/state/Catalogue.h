#pragma once

#include "standin/service/state/Book.h"

namespace Zandrel::Service {

class Catalogue {
public:
    /// Takes every subfolder that holds a book.json. What it throws names the file.
    void AddFolder(const std::string& folder);
    /// Adds or replaces.
    void Put(Book book);
    /// Drops the last books, or adds copies under new ids and titles.
    void Resize(int count);

    const Dict<int, Book>& Books() const { return m_books; }
    /// By big book id or global name; null when there is none.
    const Book* Named(std::string_view name) const;
    std::optional<Edition> FindEdition(int editionId) const;
    /// The ids of the books that lists may show, the highest measure first; those for testers only when asked.
    List<int> RankedBy(int Book::*measure, bool withTesters = false) const;

private:
    Dict<int, Book> m_books;
};

} // namespace Zandrel::Service
