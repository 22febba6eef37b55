#include "engines/logic/number_facts.h"

#include <algorithm>

namespace gw {
namespace {

const Whole MaxWhole = ~Whole{0};

// a x b mod m without overflow for every m below 2^127: doubling and adding.
Whole MulMod(Whole a, Whole b, Whole m) {
  if (m >> 64 == 0) return (a % m) * (b % m) % m;
  Whole result = 0;
  a %= m;
  for (; b > 0; b >>= 1) {
    if (b & 1) result = (result + a) % m;
    a = (a + a) % m;
  }
  return result;
}

Whole PowMod(Whole base, Whole exponent, Whole m) {
  Whole result = 1 % m;
  base %= m;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = MulMod(result, base, m);
    base = MulMod(base, base, m);
  }
  return result;
}

// Miller-Rabin with the first thirteen primes as witnesses, which decides every n below
// 3.3 x 10^24, and so every answer of up to 24 digits.
bool StrongProbablePrime(Whole n, Whole witness) {
  Whole d = n - 1;
  int twos = 0;
  for (; (d & 1) == 0; d >>= 1) ++twos;
  Whole x = PowMod(witness, d, n);
  if (x == 1 || x == n - 1) return true;
  for (int i = 1; i < twos; ++i) {
    x = MulMod(x, x, n);
    if (x == n - 1) return true;
  }
  return false;
}

}  // namespace

bool IsSquare(Whole n) {
  const Whole root = WholeRoot(n, 2);
  return root * root == n;
}

bool IsCube(Whole n) {
  const Whole root = WholeRoot(n, 3);
  return root * root * root == n;
}

bool IsPrime(Whole n) {
  static const unsigned witnesses[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
  if (n < 2) return false;
  for (unsigned p : witnesses) {
    if (n == p) return true;
    if (n % p == 0) return false;
  }
  return std::all_of(std::begin(witnesses), std::end(witnesses), [&](unsigned p) { return StrongProbablePrime(n, p); });
}

bool IsTriangular(Whole n) {
  // n = k(k + 1)/2 exactly when 8n + 1 is a square.
  if (n > (MaxWhole - 1) / 8) return false;
  return IsSquare(8 * n + 1);
}

bool IsPowerOf(Whole n, Whole base) {
  if (base < 2) return n == base && base == 1;
  if (n < base) return false;
  for (; n % base == 0; n /= base)
    if (n == base) return true;
  return false;
}

std::optional<Whole> Product(Whole a, Whole b) {
  if (a != 0 && b > MaxWhole / a) return std::nullopt;
  return a * b;
}

int DigitSum(const std::string& digits) {
  int sum = 0;
  for (char c : digits) sum += c - '0';
  return sum;
}

Whole DigitProduct(const std::string& digits) {
  Whole product = 1;
  for (char c : digits) product *= static_cast<unsigned>(c - '0');
  return product;
}

std::string Reversed(const std::string& digits) { return {digits.rbegin(), digits.rend()}; }

}  // namespace gw
