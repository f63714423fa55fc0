#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using BookPieces = LocalServiceTest;

std::string Piece(const char* payItemId, int price) {
    return Format("'bookId':7,'payItemId':'{}','price':{}", payItemId, price);
}

TEST_F(BookPieces, APieceCostsWhatTheBookListsWhateverPriceTheRequestNames) {
    Open(1);
    const std::string refusals[] = {
        Piece("gown", 0),  Piece("gown", 1),          Piece("gown", 19),
        Piece("gown", -5), Piece("moonlit_cape", 20), Piece("", 0),
    };
    for (const std::string& request : refusals) Check(101, request, "code=98");
    Expect("user.diamond=100");

    Check(101, Piece("gown", 20));
    Expect("user.diamond=80");
    Check(101, Piece("gown", 20), "code=98");
    Expect("user.diamond=80");
}

} // namespace
} // namespace Zandrel::Service
