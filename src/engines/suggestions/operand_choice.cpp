#include "engines/suggestions/operand_choice.h"

#include <array>
#include <vector>

namespace gw {
namespace {

// The multipliers of the times tables.
constexpr unsigned TablesFrom = 2, TablesTo = 12;
// Percentages a class knows, with the whole they take.
constexpr std::array<unsigned, 8> Percentages{10, 20, 25, 40, 50, 75, 150, 200};
// Up to this value the square of the entry stays within 128 bits; a larger one would be a
// number of more than 38 digits, no clue for a class.
const Whole SquareRootLimit = Whole{10000000000ULL} * Whole{1000000000ULL};

// A number from 0 to count - 1, spread by seed and salt.
std::size_t Pick(std::uint32_t seed, std::uint32_t salt, std::size_t count) {
  std::uint64_t x = (std::uint64_t{seed} << 32) ^ (salt * 0x9E3779B97F4A7C15ULL);
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 29;
  return static_cast<std::size_t>(x % count);
}

// The unit that looks round beside n: 10 up to three digits, 100 for four, 1000 for five, ...
Whole RoundUnit(Whole n) {
  Whole unit = 10;
  while (unit * 100 <= n) unit *= 10;
  return unit;
}

// A little off the middle of n, by seed: from 0 to an eighth of n, at most 1000.
Whole SmallShift(Whole n, std::uint32_t seed, std::uint32_t salt) {
  return Pick(seed, salt, static_cast<std::size_t>(std::min<Whole>(n / 8, 1000)) + 1);
}

// n as two parts of similar size, the larger first, moved off the middle a little by seed.
std::pair<Whole, Whole> SimilarParts(Whole n, std::uint32_t seed, std::uint32_t salt) {
  const Whole larger = n - n / 2 + SmallShift(n, seed, salt);
  return {larger, n - larger};
}

// Divisors of n from the times tables that leave a quotient of at least least.
std::vector<unsigned> TableDivisors(Whole n, Whole least) {
  std::vector<unsigned> found;
  for (unsigned d = TablesFrom; d <= TablesTo; ++d)
    if (n % d == 0 && n / d >= least) found.push_back(d);
  return found;
}

// A factor of n that leaves a quotient of at least least: one from the tables where n has one,
// else its smallest prime factor; 0 where n has neither (a prime, or only large factors).
Whole ChooseFactor(Whole n, Whole least, std::uint32_t seed, std::uint32_t salt) {
  const std::vector<unsigned> tables = TableDivisors(n, least);
  if (!tables.empty()) return tables[Pick(seed, salt, tables.size())];
  const Whole p = SmallPrimeFactor(n);
  return p != 0 && n / p >= least ? p : 0;
}

// A multiplier from the tables, tried from one that seed picks, for which n leaves a remainder
// the clue can use (test); 0 where none does.
template <typename Test>
unsigned ChooseMultiplier(Whole n, std::uint32_t seed, std::uint32_t salt, Test test) {
  constexpr unsigned count = TablesTo - 3 + 1;  // 3 to 12: a remainder of 2 or more needs 3
  const std::size_t first = Pick(seed, salt, count);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned b = static_cast<unsigned>(3 + (first + i) % count);
    if (n / b >= 2 && n % b != 0 && test(n % b, b)) return b;
  }
  return 0;
}

std::optional<ClueSum> Made(ClueForm form, std::vector<Whole> operands) { return ClueSum{form, std::move(operands)}; }

std::optional<ClueSum> ProductOf(Whole n, std::uint32_t seed) {
  const Whole b = ChooseFactor(n, 2, seed, 1);
  if (b == 0) return std::nullopt;
  return Made(ClueForm::Product, {n / b, b});
}

std::optional<ClueSum> ProductPlusOf(Whole n, std::uint32_t seed) {
  const unsigned b = ChooseMultiplier(n, seed, 2, [](Whole rest, unsigned) { return rest >= 2; });
  if (b == 0) return std::nullopt;
  return Made(ClueForm::ProductPlus, {n / b, b, n % b});
}

std::optional<ClueSum> ProductMinusOf(Whole n, std::uint32_t seed) {
  const unsigned b = ChooseMultiplier(n, seed, 3, [](Whole rest, unsigned m) { return m - rest >= 2; });
  if (b == 0) return std::nullopt;
  return Made(ClueForm::ProductMinus, {n / b + 1, b, b - n % b});
}

std::optional<ClueSum> PowerOf(ClueForm form, Whole n) {
  const int k = form == ClueForm::Squared ? 2 : 3;
  const Whole root = WholeRoot(n, k);
  if (PowerWithin(root, k, n) != n) return std::nullopt;
  return Made(form, {root});
}

// Only powers that squared and cubed do not already say.
std::optional<ClueSum> HigherPowerOf(Whole n) {
  const auto power = LargestPower(n);
  if (!power || power->exponent < 4) return std::nullopt;
  return Made(ClueForm::Power, {power->base, static_cast<Whole>(power->exponent)});
}

std::optional<ClueSum> PercentageOf(Whole n, std::uint32_t seed) {
  std::vector<unsigned> fitting;
  for (unsigned a : Percentages)
    if ((n * 100) % a == 0) fitting.push_back(a);
  const unsigned a = fitting[Pick(seed, 4, fitting.size())];  // 10, 20, 25 and 50 always fit
  return Made(ClueForm::Percentage, {a, n * 100 / a});
}

std::optional<ClueSum> BracketProductOf(Whole n, std::uint32_t seed) {
  const Whole c = ChooseFactor(n, 4, seed, 5);
  if (c == 0) return std::nullopt;
  const auto [a, b] = SimilarParts(n / c, seed, 6);
  return Made(ClueForm::BracketProduct, {a, b, c});
}

}  // namespace

std::optional<ClueSum> ChooseOperands(ClueForm form, Whole n, std::uint32_t seed) {
  switch (form) {
    case ClueForm::Sum: {
      const auto [a, b] = SimilarParts(n, seed, 7);
      return Made(form, {a, b});
    }
    case ClueForm::Difference: {
      const Whole b = n / 2 + SmallShift(n, seed, 8);
      return Made(form, {n + b, b});
    }
    case ClueForm::Product: return ProductOf(n, seed);
    case ClueForm::Quotient: {
      const Whole b = TablesFrom + Pick(seed, 9, 8);
      return Made(form, {n * b, b});
    }
    case ClueForm::Half: return Made(form, {n * 2});
    case ClueForm::Double:
      if (n % 2 != 0) return std::nullopt;
      return Made(form, {n / 2});
    case ClueForm::ProductPlus: return ProductPlusOf(n, seed);
    case ClueForm::ProductMinus: return ProductMinusOf(n, seed);
    case ClueForm::Squared:
    case ClueForm::Cubed: return PowerOf(form, n);
    case ClueForm::Power: return HigherPowerOf(n);
    case ClueForm::Percentage: return PercentageOf(n, seed);
    case ClueForm::SquareRoot:
      if (n > SquareRootLimit) return std::nullopt;
      return Made(form, {n * n});
    case ClueForm::BracketProduct: return BracketProductOf(n, seed);
  }
  return std::nullopt;
}

std::optional<ClueSum> ChooseRoundOperands(ClueForm form, Whole n) {
  const Whole unit = RoundUnit(n);
  if (form == ClueForm::Sum) {
    const Whole a = (n / 2 + unit / 2) / unit * unit;
    if (a >= n || n - a < n / 4 || a < n / 4) return std::nullopt;
    return Made(form, {a, n - a});
  }
  // Taken away from the round number next above one and a half times the entry.
  const Whole a = (n + n / 2 + unit - 1) / unit * unit;
  return Made(form, {a, a - n});
}

}  // namespace gw
