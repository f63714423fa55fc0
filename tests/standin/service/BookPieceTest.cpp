#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using BookPieces = LocalServiceTest;

std::string Piece(const char* payItemId, int price) {
    return Format("'bookId':7,'payItemId':'{}','price':{}", payItemId, price);
}

TEST_F(BookPieces, APieceCostsWhatTheBookListsWhateverPriceTheRequestNames) {
    Files::Write(Paths::Home() + "/books/tale/config/pay_item.tsv",
                 "id\tpayItemId\tcostNum\tunlockItem\ttype\n1\tred_dress\t20\tred_dress\toutfit\n");
    Open(1);
    const std::string refusals[] = {
        Piece("red_dress", 0),  Piece("red_dress", 1),   Piece("red_dress", 19),
        Piece("red_dress", -5), Piece("blue_dress", 20), Piece("", 0),
    };
    for (const std::string& request : refusals) Check(101, request, "code=98");
    Expect("user.diamond=100");

    Check(101, Piece("red_dress", 20));
    Expect("user.diamond=80");
    Check(101, Piece("red_dress", 20), "code=98");
    Expect("user.diamond=80");
}

} // namespace
} // namespace Zandrel::Service
