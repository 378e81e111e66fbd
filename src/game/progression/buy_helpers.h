#pragma once

/// Paying. Prices are in gold, 0 or more. Each Buy returns whether it paid, and a price of 0 never buys.
namespace BuyHelpers {

bool BuyWithCash(int price);
/// Pays a gold price in tokens.
bool BuyWithToken(int price);
/// Pays a plain number of tokens.
bool BuyWithTokenNorm(int tokens);
/// As BuyWithCash, but a price of 0 succeeds.
bool BuyWithCashh(int price);
void GiveMoney(int amount);

/// What a gold price costs in tokens: 1 at least.
int ConvertToToken(int price);
/// The whole tokens in a gold price.
int ConvertToTokenCount(int price);

}  // namespace BuyHelpers
