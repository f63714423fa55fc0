#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct BuyOutConfigInfo;

class DataOfficialBook;
struct BuyOutBoughtInfo;

/// Buying a whole book at once.
// TODO(shop): idle.
class UIBuyOutLogic : public CustomActivityLogic {
public:
    /// Whether the book is in the running buy-out activity.
    bool IsActvityBuyOutBook(const Shared<DataOfficialBook>& book);
    bool IsActvityBuyOutBook(int bigBookId);
    /// Whether the book was bought as a whole.
    bool IsBookBought(const Shared<DataOfficialBook>& book) const;
    void ParseBoughtBooks(const Shared<BuyOutBoughtInfo>& info);

    /// Book ids.
    List<int> m_BoughtBooks;
    void ParseBuyOutBook(const List<BuyOutConfigInfo>& books);
    /// The service has sold this book whole.
    void BoughtWholeBook(int bookId);
};

} // namespace Zandrel
