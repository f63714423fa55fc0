#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct BuyOutConfigInfo;

class DataOfficialBook;
class DataOfficialBookRead;
struct BuyOutBoughtInfo;

/// The buy-out activity: stories sold by the chapter for diamonds, and some finished ones whole at a discount.
class UIBuyOutLogic : public CustomActivityLogic {
public:
    /// Whether the book is in the running buy-out activity, with prices.
    bool IsActvityBuyOutBook(const Shared<DataOfficialBook>& book);
    bool IsActvityBuyOutBook(int bigBookId);
    /// The reading record's buy-out belongs to the running activity, and its book is one of the activity's.
    bool IsActivityBuyOutBookCurrentActivity(const Shared<DataOfficialBookRead>& reading);
    /// The activity also sells the book whole.
    bool IsWholeBookBuyOutEnable(const Shared<DataOfficialBook>& book);
    /// Whether the book was bought as a whole.
    bool IsBookBought(const Shared<DataOfficialBook>& book) const;
    /// The bought books that the player reads in the current language.
    List<int> GetCurLanguageBoughtBooks() const;
    /// The element at `index`; 0 past the end.
    static int GetParams(const List<int>& values, int index);
    void ParseBoughtBooks(const Shared<BuyOutBoughtInfo>& info);
    /// Takes the activity's prices into the books that are known and finished in the current language; the others
    /// are passed over.
    void ParseBuyOutBook(const List<BuyOutConfigInfo>& books);
    /// The service has sold this book whole.
    void BoughtWholeBook(int bookId);

    /// Book ids.
    List<int> m_BoughtBooks;
};

} // namespace Zandrel
