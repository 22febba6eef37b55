/*
 * Does exact arithmetic on unsigned 128-bit numbers: decimal text, whole roots, perfect powers and
 * small prime factors. The root and power searches rest on PowerWithin, which checks its limit
 * before multiplying, so no power overflows.
 */
#include "engines/suggestions/whole_numbers.h"

#include <cstdint>
#include <vector>

namespace gw {
namespace {

// Trial division stops here: it keeps a suggestion for an entry of 24 digits quick, and every
// entry of up to 10 digits is still factorised completely.
constexpr std::uint32_t TrialLimit = 100000;

const std::vector<std::uint32_t>& SmallPrimes() {
  static const std::vector<std::uint32_t> primes = [] {
    std::vector<bool> composite(TrialLimit, false);
    std::vector<std::uint32_t> found;
    for (std::uint32_t i = 2; i < TrialLimit; ++i) {
      if (composite[i]) continue;
      found.push_back(i);
      // Smaller multiples of i already have a smaller prime factor; i * i needs 64 bits once i
      // reaches 65536.
      for (std::uint64_t j = std::uint64_t{i} * i; j < TrialLimit; j += i) composite[j] = true;
    }
    return found;
  }();
  return primes;
}

const Whole MaxWhole = ~Whole{0};

}  // namespace

std::optional<Whole> ParseWhole(const std::string& digits) {
  if (!digits.empty() && digits[0] == '0') return std::nullopt;
  return DigitsValue(digits);
}

std::optional<Whole> DigitsValue(const std::string& digits) {
  // Every number of 38 digits fits in 128 bits; some of 39 do not.
  if (digits.empty() || digits.size() > 38) return std::nullopt;
  Whole n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  return n;
}

std::string ToDecimal(Whole n) {
  if (n == 0) return "0";
  std::string digits;
  for (; n > 0; n /= 10) digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
  return digits;
}

std::optional<Whole> PowerWithin(Whole base, int k, Whole limit) {
  Whole result = 1;
  for (int i = 0; i < k; ++i) {
    // With base 3 and limit 26, a result of 9 is over 26 / 3 = 8, so 27 is never computed.
    if (base != 0 && result > limit / base) return std::nullopt;
    result *= base;
  }
  return result;
}

Whole WholeRoot(Whole n, int k) {
  // Bisection on the answer: at most 128 steps, each an exact power test.
  Whole low = 0, high = 1;
  while (PowerWithin(high, k, n)) {
    low = high;
    if (high > MaxWhole / 2) break;
    high *= 2;
  }
  // The power of low stays within n and that of high goes beyond: for the square root of 30, 4 and
  // 8 narrow to 5 and 6.
  while (high - low > 1) {
    const Whole mid = low + (high - low) / 2;
    if (PowerWithin(mid, k, n)) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return low;
}

std::optional<PerfectPower> LargestPower(Whole n) {
  if (n < 4) return std::nullopt;
  int bits = 0;
  for (Whole m = n; m > 1; m >>= 1) ++bits;
  // Counting down from the exponent base 2 would need meets the largest first: 64 gives 2 to the
  // power 6, not 8 squared.
  for (int k = bits; k >= 2; --k) {
    const Whole base = WholeRoot(n, k);
    if (base >= 2 && PowerWithin(base, k, n) == n) return PerfectPower{base, k};
  }
  return std::nullopt;
}

Whole SmallPrimeFactor(Whole n) {
  for (std::uint32_t p : SmallPrimes()) {
    // Past the square root no smaller factor can turn up, so a prime n gives 0: 7 stops at p = 3.
    if (Whole{p} * p > n) return 0;
    if (n % p == 0) return p;
  }
  return 0;
}

}  // namespace gw
