#pragma once

#include "standin/service/handlers/Handler.h"

/// Stories sold for diamonds while the buy-out activity runs: whole (message 301), at the activity's rate, or a
/// chapter at a time as the chapter is opened, at the activity's price for it.
namespace Zandrel::Service::WholeBookBuyOut {

/// Whether the player bought this chapter of the story with its whole book, or by itself while the activity sells the
/// story: once the activity is over, such a chapter takes a ticket again, as on the client.
bool IsBought(const Call& call, const Book& book, int chapter);

/// Takes the activity's price of the chapter and makes the chapter the player's; refuses a price that is not the
/// activity's, and outside the activity. A chapter bought before costs nothing more.
void BuyChapter(Call& call, const Edition& edition, Reading& reading, int chapter, int price);

} // namespace Zandrel::Service::WholeBookBuyOut
