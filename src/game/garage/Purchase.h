#pragma once

#include <functional>

namespace fc {

struct DailyChallanges;

enum class Wallet { Money, Coins };

/// Takes `price` from the wallet, stores what it bought with `store`, and writes the balance at once. Each store writes
/// its own file as it changes; a balance left for the next screen to save would be lost with the game, and the item
/// would have cost nothing.
///
/// Buys nothing and gives false when the wallet holds less than the price, when there is no price (a negative one), or
/// when something was bought in this frame already.
bool Purchase(Wallet wallet, int price, const std::function<void()>& store);

/// Whether the wallet covers the price; a buy button that it does not cover is greyed out, as in the garage.
bool CanAfford(Wallet wallet, int price);

/// A bought colour, rim or plate counts towards today's challenges.
void CountForDailyChallenges(int DailyChallanges::*counter);

} // namespace fc
