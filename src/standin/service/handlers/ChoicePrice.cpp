/*
 * Finds a choice's option in a chapter script and works out what it costs in diamonds.
 * FindWrittenOption reads the script line by line and returns the option together with the highest
 * cost in its block. ChoiceCharge needs that highest cost: it first puts the book's own terms in
 * place of the written price, then applies the VIP and pass discounts and rounds. Nothing here
 * changes the account.
 */
#include "standin/service/handlers/ChoicePrice.h"

namespace Zandrel::Service {
namespace {

constexpr float VipDiscount = 0.7f;
constexpr float Percent = 100;
constexpr int TwoWeeks = 14 * DaySeconds;
enum EDiscountModel { Finished = 1, FinishedForTwoWeeks = 2 };

constexpr std::array PropertyNames{"cost", "id", "condition", "button", "message", "tag", "color", "time"};
constexpr std::array OtherKindsOfChoice{"model", "item", "itemlist", "searching", "condition"};

bool IsPropertyName(std::string_view word) {
    return std::ranges::any_of(PropertyNames, [&](const char* name) { return Strings::EqualsIgnoreCase(word, name); });
}

bool IsCapital(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

/// A line of one capital letter, which starts a branch.
bool IsBranch(std::string_view line) {
    return line.size() == 1 && IsCapital(line[0]);
}

bool IsBlockEnd(std::string_view line) {
    return line == "* * *" || line == "***";
}

bool IsBlockName(std::string_view line, std::string_view block) {
    // "# Door" and "( Door )" both name the block Door. Unlike commands and option letters, the
    // name must match in case.
    if (line.starts_with('#')) return Strings::TrimView(line.substr(1)) == block;
    return line.starts_with('(') && line.ends_with(')') && Strings::TrimView(line.substr(1, line.size() - 2)) == block;
}

/// The word after "* ", lower case.
std::string CommandOf(std::string_view line) {
    if (!line.starts_with("* ")) return {};
    const std::string_view rest = Strings::TrimView(line.substr(2));
    return Strings::ToLower(rest.substr(0, rest.find(' ')));
}

/// The words of a property list, with the colons taken out.
List<std::string> WordsOf(std::string_view text) {
    return Strings::SplitNonEmpty(Strings::Replace(text, ":", " "), ' ');
}

/// Reads the cost and the id of an option line "B. text (cost: 20 id: key)".
void ReadProperties(std::string_view line, WrittenOption& option) {
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return;
    const List<std::string> words = WordsOf(line.substr(open + 1, close - open - 1));
    for (int i = 0; i + 1 < words.Count(); ++i) {
        // A property name cannot be an id, so "id: cost: 20" gives no id and still reads the cost.
        if (Strings::EqualsIgnoreCase(words[i], "id") && !IsPropertyName(words[i + 1])) option.itemId = words[i + 1];
        if (!Strings::EqualsIgnoreCase(words[i], "cost")) continue;
        const std::optional<int> count = Numbers::ParseInt(words[i + 1]);
        // Walks to the last word of the value, up to the next property name. "cost: 5 MAGIC id:
        // key" ends on MAGIC, so the option costs no diamonds.
        int end = i + 1;
        while (end + 1 < words.Count() && !IsPropertyName(words[end + 1])) ++end;
        // Magic is taken from an item of the story, not from the wallet.
        const bool inItems = words[end].ends_with("MAGIC");
        option.cost = count && *count > 0 && !inItems ? *count : 0;
    }
}

/// A change of clothes buys the piece that it names, as in "B. outfit red_dress * smile (cost: 25)".
std::string PieceOf(std::string_view line) {
    // Skips "B." and stops before the first * or bracket, so the example leaves "outfit red_dress"
    // and the second word is the piece. With neither mark, the rest of the line is taken.
    const std::string_view head = line.substr(2, line.find_first_of("*(") - 2);
    const List<std::string> words = Strings::SplitNonEmpty(head, ' ');
    if (words.Count() < 2) return {};
    const bool keepsTheLook =
        Strings::EqualsIgnoreCase(words[1], "current") || Strings::EqualsIgnoreCase(words[1], "cloth_remain");
    return keepsTheLook ? std::string() : words[1];
}

bool IsOptionLine(std::string_view line) {
    return line.size() >= 2 && IsCapital(line[0]) && line[1] == '.';
}

bool CountsAsFinished(const Call& call, const Book& book) {
    // Any other model means no VIP discount on choices.
    switch (call.account.discountModel) {
        case Finished: return book.IsFinished();
        case FinishedForTwoWeeks: return book.IsFinished() && book.completedDaysAgo * int64_t{DaySeconds} >= TwoWeeks;
    }
    return false;
}

bool HasChoiceDiscount(const Call& call, const Book& book) {
    const ChoiceDayPassRes* pass = EntryOfBook(call.account.choiceDayPassList, book.id);
    return pass && call.now < pass->expireDate && pass->discountNum > 0;
}

/// The price that the book's terms put in place of the written one.
int ControlledPrice(const Book& book, const WrittenOption& option) {
    int price = option.cost;
    const int highCost = option.clothes ? 0 : option.highCost;
    if (highCost != 0 && (book.highPrice != 0 || book.lowPrice != 0)) {
        // A term of 0 leaves the price as it is written.
        const int controlled = price == highCost ? book.highPrice : book.lowPrice;
        if (controlled != 0) price = controlled;
    }
    if (book.pcPrice && !book.pcPrice->p.empty()) {
        const List<int>& prices = book.pcPrice->p;
        // Picks the first threshold that the price reaches, so thresholds must fall. With 20 and
        // 10 against prices 15, 8 and 4, a price of 25 gives 15, 12 gives 8, and 5 reaches none
        // and gets the last, 4.
        const int step = book.pcPrice->l.FindIndex([&](int threshold) { return threshold <= price; });
        const int fromTable = prices.HasIndex(step) ? prices[step] : prices.back();
        if (fromTable >= 1) price = fromTable;
    }
    return price;
}

/// Never below 1; a discount takes at least 1 off.
int FinalCost(float discount, int cost) {
    if (cost <= 1) return 1;
    if (!(discount < 1)) return cost;
    const float discounted = float(cost) * discount;
    return std::clamp(Numbers::Ceil(discounted), 1, cost - 1);
}

} // namespace

std::optional<WrittenOption> FindWrittenOption(std::string_view script, std::string_view block,
                                               std::string_view letter) {
    bool clothes = false;
    bool inBlock = false;
    std::optional<WrittenOption> found;
    int highCost = 0;
    for (const std::string& text : Strings::Split(script, '\n')) {
        const std::string_view line = Strings::TrimView(text);
        if (inBlock) {
            // Leaves the loop for good, so a later block of the same name is never read.
            if (IsBranch(line) || IsBlockEnd(line)) break;
            if (!IsOptionLine(line)) continue;
            WrittenOption option{.clothes = clothes};
            ReadProperties(line, option);
            if (clothes && option.itemId.empty()) option.itemId = PieceOf(line);
            // Taken over the whole block, which is why the search goes on after the letter is
            // found.
            highCost = std::max(highCost, option.cost);
            if (Strings::EqualsIgnoreCase(line.substr(0, 1), letter)) found = option;
            continue;
        }
        if (IsBranch(line)) clothes = false;
        const std::string command = CommandOf(line);
        // The clothes mark holds from a role command until a branch or another kind of choice
        // clears it, so it covers the blocks that follow.
        if (command == "role") clothes = true;
        if (std::ranges::find(OtherKindsOfChoice, command) != OtherKindsOfChoice.end()) clothes = false;
        inBlock = IsBlockName(line, block);
    }
    if (found) found->highCost = highCost;
    return found;
}

int ChoiceCharge(const Call& call, const Book& book, const WrittenOption& option) {
    float discount = call.account.IsVip(call.now) && CountsAsFinished(call, book) ? VipDiscount : 1;
    // The discounts multiply: VIP with a pass at 50 percent gives 0.7 * 50 / 100 = 0.35, and a
    // price of 30 becomes 10.5, rounded up to 11.
    if (book.IsFinished() && HasChoiceDiscount(call, book))
        discount = discount * float(call.world.rules.passDiscountPercent) / Percent;
    return FinalCost(discount, ControlledPrice(book, option));
}

} // namespace Zandrel::Service
