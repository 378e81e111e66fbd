/*
 * Pays gold or token prices through Balance::TrySpend, which takes nothing when the balance is too
 * small.
 */
#include "game/progression/buy_helpers.h"

#include <algorithm>

#include "game/progression/balances.h"

namespace BuyHelpers {

constexpr int kGoldPerToken = 4000;

bool BuyWithCash(int price) { return price != 0 && balance::kGold.TrySpend(price); }

bool BuyWithToken(int price) { return price != 0 && balance::kTokens.TrySpend(ConvertToToken(price)); }

bool BuyWithTokenNorm(int tokens) { return tokens != 0 && balance::kTokens.TrySpend(tokens); }

bool BuyWithCashh(int price) { return balance::kGold.TrySpend(price); }

void GiveMoney(int amount) { balance::kGold.Add(amount); }

// 3000 gold holds no whole token but still costs 1; 9000 gold costs 9000 / 4000 = 2, with the
// remainder dropped.
int ConvertToToken(int price) { return std::max(1, ConvertToTokenCount(price)); }

int ConvertToTokenCount(int price) { return std::max(0, price / kGoldPerToken); }

}  // namespace BuyHelpers
