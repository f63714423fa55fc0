/*
 * Writes a product's price, as it is, multiplied or divided, and picks the reward for the player's
 * reward index. Both changed prices go through ShowAmount, which cuts the number out of the shown
 * text, changes it and puts it back behind what is left. AdjustedRewards has to be filled through
 * Add before ForPlayer can give anything but the base.
 */
#include "game/config/shop/ConfigStoreProduct.h"

#include "engine/core/Pattern.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

namespace {

constexpr int CentsInDollar = 100;
constexpr int DigitsInGroup = 3;
constexpr CultureInfo InvariantCulture{.decimalSeparator = ".", .groupSeparator = ","};

// A bare dot in a pattern would match any character.
std::string EscapedForPattern(std::string_view separator) {
    return Strings::Replace(separator, ".", "\\.");
}

/// 0 for what is no number.
Decimal ParseAmount(std::string_view number, const CultureInfo& culture) {
    // Grouping goes first: where dots group and a comma marks decimals, "1.234,50" becomes
    // "1234,50" and then "1234.50". The other way round, both marks would be dots.
    const std::string ungrouped = Strings::Replace(number, culture.groupSeparator, "");
    return Decimal::Parse(Strings::Replace(ungrouped, culture.decimalSeparator, ".")).value_or(0);
}

std::string WriteAmount(Decimal amount, const CultureInfo& culture) {
    // The sign is written separately, since the whole part of -0.50 is 0 and would lose it.
    const int64_t cents = std::abs(amount.Hundredths());
    std::string whole = Concat(cents / CentsInDollar);
    // Works from the right, so an insertion never shifts the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567". A number of three digits gets no separator.
    for (auto at = std::ssize(whole) - DigitsInGroup; at > 0; at -= DigitsInGroup)
        whole.insert(at, culture.groupSeparator);
    return Format("{0}{1}{2}{3:02}", amount.Hundredths() < 0 ? "-" : "", whole, culture.decimalSeparator,
                  cents % CentsInDollar);
}

} // namespace

std::string ConfigStoreProduct::GetShowPrice() const {
    return localPrice.empty() ? Concat("$", static_cast<float>(payUsd) / CentsInDollar) : localPrice;
}

std::string ConfigStoreProduct::GetShowPrice(Decimal rate) const {
    return ShowAmount([rate](Decimal amount) { return amount * rate; });
}

std::string ConfigStoreProduct::GetShowPricePer(int count) const {
    return ShowAmount([count](Decimal amount) { return amount / count; });
}

std::string ConfigStoreProduct::ShowAmount(const std::function<Decimal(Decimal)>& change) const {
    const std::string price = GetShowPrice();
    // Without a price from the store the text is in dollars, whatever the currency says.
    const CultureInfo* known = localPrice.empty() ? nullptr : Util::GetCultureInfosByCurrencySymbol(localCurrency);
    const CultureInfo& culture = known ? *known : InvariantCulture;

    const auto match = Pattern(GetMathValue(known)).Search(price);
    const std::string number = match ? match->front() : "";
    Decimal amount = ParseAmount(number, culture);
    // Also reached when no number was found: a `payUsd` of 499 gives 4.99.
    if (amount == 0) amount = Decimal(payUsd) * ParseAmount("0.01", InvariantCulture);

    const std::string prefix = number.empty() ? "$" : Strings::Replace(price, number, "");
    return prefix + WriteAmount(change(amount), culture);
}

// The match is tied to the end of the text: "$1,234.50" yields "1,234.50", while "4,99 €" yields
// nothing.
std::string ConfigStoreProduct::GetMathValue(const CultureInfo* cultureInfo) {
    const CultureInfo& culture = cultureInfo ? *cultureInfo : InvariantCulture;
    // A group separator may take several bytes, so it cannot stand among the digits in brackets.
    return Format("[0-9]([0-9]|{})*({}[0-9]*)?$", EscapedForPattern(culture.groupSeparator),
                  EscapedForPattern(culture.decimalSeparator));
}

void AdjustedRewards::Clear() {
    m_rewards.clear();
}

void AdjustedRewards::Add(int productId, const ConfigStoreProduct& product) {
    m_rewards.TryAdd(productId, UtilString::SplitStr2Arr(product.adjustRewardStr, ';'));
}

std::string AdjustedRewards::ForPlayer(int productId, const std::string& base) const {
    const int index = DataCenter::Get()->m_dataCenterUser->m_iInfullRewardIndex;
    const List<std::string>* rewards = m_rewards.Find(productId);
    // The index counts from 1: with "1.2;1.5", index 2 gives "1.5", while 0 and 3 give `base`.
    return rewards && index >= 1 && index <= rewards->Count() ? (*rewards)[index - 1] : base;
}

} // namespace Zandrel
