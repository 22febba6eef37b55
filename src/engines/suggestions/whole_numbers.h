// Whole numbers of up to 24 digits and the arithmetic the clues need, exact and without floating
// point: 128 bits hold the entry, every operand and every product a clue multiplies out.
#pragma once

#include <optional>
#include <string>

namespace gw {

__extension__ typedef unsigned __int128 Whole;

// The value of a text of decimal digits, leading zeros allowed; empty for anything else or more
// than 38 digits.
std::optional<Whole> DigitsValue(const std::string& digits);
// DigitsValue of a text without a leading zero.
std::optional<Whole> ParseWhole(const std::string& digits);
std::string ToDecimal(Whole n);

// The whole root of n to the power k (k from 2), rounded down.
Whole WholeRoot(Whole n, int k);
// base to the power k, when it stays within limit; empty when it would go beyond.
std::optional<Whole> PowerWithin(Whole base, int k, Whole limit);
// The largest exponent k from 2 with n a k-th power of a whole number from 2, and that number;
// empty when n is no such power.
struct PerfectPower {
  Whole base;
  int exponent;
};
std::optional<PerfectPower> LargestPower(Whole n);

// The smallest prime factor of n below 100000, or 0 when n has none there (n itself may be it).
Whole SmallPrimeFactor(Whole n);

}  // namespace gw
