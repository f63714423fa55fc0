#include "game/shop/UIBuyOutLogic.h"

#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel {

bool UIBuyOutLogic::IsActvityBuyOutBook(const Shared<DataOfficialBook>& book) {
    return false;
}

bool UIBuyOutLogic::IsActvityBuyOutBook(int bigBookId) {
    return false;
}

bool UIBuyOutLogic::IsBookBought(const Shared<DataOfficialBook>& book) const {
    return m_BoughtBooks.Contains(book->m_iId);
}

void UIBuyOutLogic::ParseBoughtBooks(const Shared<BuyOutBoughtInfo>& info) {
    if (info) m_BoughtBooks.Append(info->b);
}

void UIBuyOutLogic::ParseBuyOutBook(const List<BuyOutConfigInfo>& books) {}

void UIBuyOutLogic::BoughtWholeBook(int bookId) {
    if (m_BoughtBooks.Contains(bookId)) return Log::Error(Format("The book {} was bought whole already", bookId));
    m_BoughtBooks.push_back(bookId);
}

} // namespace Zandrel
