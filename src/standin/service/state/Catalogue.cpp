/*
 * Holds the books by id, fills itself from folders and answers lookups and rankings. AddFolder
 * completes each record from the files beside it and stores nothing until all are read, so a bad
 * record leaves the catalogue as it was. Books enter through Put alone, which checks them. Named
 * and FindEdition give views of stored books, not copies, so they must not be held while Resize
 * drops books.
 */
#include "standin/service/state/Catalogue.h"

#include "standin/service/state/Content.h"

namespace Zandrel::Service {
namespace {

constexpr int FirstCopyId = 20'001;

// Works on its own copy of the model. Number 0 becomes id 20001 with " 2" after its titles and
// half the readers; number 1 gets " 3" and a third. The folder stays the model's, so the scripts
// are shared.
Book CopyOf(Book book, int number) {
    book.id = FirstCopyId + number;
    book.updateDays.clear();
    for (int* measure : {&book.readers, &book.monthReaders, &book.likes, &book.comments}) *measure /= number + 2;
    for (auto& [code, edition] : book.editions) edition.title += Concat(" ", number + 2);
    return book;
}

/// A record that names no chapters has one for each script.
void AddUnnamedChapters(Book& book) {
    for (auto& [code, edition] : book.editions) {
        if (!edition.chapters.empty()) continue;
        // Stops at the first gap: with 1.txt, 2.txt and 4.txt there are two chapters.
        for (int number = 1; Files::Exists(Format("{}/scripts/{}/{}.txt", book.folder, code, number)); ++number)
            edition.chapters.push_back({.title = Concat("Chapter ", number)});
    }
}

/// The prices that the book's own table gives its fitting room's pieces, which the packer keeps beside its record.
void AddPiecePrices(Book& book) {
    // Column names are lower-case here because ReadTableFile lowers them. Rows without an id or a
    // whole price are passed over.
    for (const Row& row : ReadTableFile(Format("{}/config/pay_item.tsv", book.folder)))
        if (const std::optional<int> price = Numbers::ParseInt(row.Get("costnum"));
            price && !row.Get("payitemid").empty())
            book.piecePrices.Set(row.Get("payitemid"), *price);
}

} // namespace

void Catalogue::AddFolder(const std::string& folder) {
    List<Book> books;
    for (const std::string& name : Files::ListFolders(folder)) {
        const std::string file = Format("{}/{}/book.json", folder, name);
        if (!Files::Exists(file)) continue;
        Book book = ReadRecord<Book>(file, &Book::Check);
        // Compares only books of this folder; one that the catalogue already holds under the id is
        // replaced.
        if (books.Any([&](const Book& other) { return other.id == book.id; }))
            throw Error(Format("{}: another book has the id {}", file, book.id));
        if (book.name.empty()) book.name = name;
        // Must come before the two calls below, which build their paths from it.
        book.folder = Files::FolderOf(file);
        AddUnnamedChapters(book);
        AddPiecePrices(book);
        books.push_back(std::move(book));
    }
    books.Sort([](const Book& a, const Book& b) { return a.id < b.id; });
    for (Book& book : books) Put(std::move(book));
}

void Catalogue::Put(Book book) {
    // Throws before anything is stored, so an earlier book with this id stays.
    book.Check();
    const int id = book.id;
    m_books.Set(id, std::move(book));
}

void Catalogue::Resize(int count) {
    for (List<int> ids = m_books.Keys(); ids.Count() > count; ids.pop_back()) m_books.Remove(ids.back());
    // Taken after the drop, and as copies, since Put changes `m_books` while they are in use.
    const List<Book> models = m_books.Values().Filter([](const Book& book) { return !book.unlisted && !book.testers; });
    // Also keeps the remainder below from dividing by zero.
    if (models.empty() && count > m_books.Count()) throw Error("there is no book to copy");
    // Takes the models in turn: with 3 of them, number 4 copies the second. Ids already in use are
    // skipped, so growing again goes on after earlier copies.
    for (int number = 0; m_books.Count() < count; ++number)
        if (!m_books.Contains(FirstCopyId + number)) Put(CopyOf(models[number % models.Count()], number));
}

const Book* Catalogue::Named(std::string_view name) const {
    // Text that parses as a number is looked up as an id only, never as a name.
    if (const std::optional<int> id = Numbers::ParseInt(name)) return m_books.Find(*id);
    for (const auto& [id, book] : m_books)
        if (book.name == name) return &book;
    return nullptr;
}

std::optional<Edition> Catalogue::FindEdition(int editionId) const {
    // A book's own id goes first: 1203 is book 1203 if there is one, and otherwise language 3 of
    // book 12.
    if (const Book* book = m_books.Find(editionId)) return Edition(*book, English);
    const auto [bigBookId, language] = Edition::SplitId(editionId);
    const Book* book = m_books.Find(bigBookId);
    // Edition falls back to English, so the id is built again and compared. If book 12 lacks
    // language 3, it gives 12, not 1203, and nothing is found. 1202 fails likewise, as English has
    // no such long form.
    if (!book || Edition(*book, language).Id() != editionId) return std::nullopt;
    return Edition(*book, language);
}

List<int> Catalogue::RankedBy(int Book::*measure, bool withTesters) const {
    List<const Book*> books;
    for (const auto& [id, book] : m_books)
        if (!book.unlisted && (withTesters || !book.testers)) books.push_back(&book);
    books.Sort([&](const Book* a, const Book* b) { return a->*measure > b->*measure; });
    List<int> ids;
    for (const Book* book : books) ids.push_back(book->id);
    return ids;
}

} // namespace Zandrel::Service
