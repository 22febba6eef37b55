/*
 * Reads a suggested clue by recursive descent, works out its value in unsigned 128-bit arithmetic
 * and notes its form with the operands as letters. Read tries the worded forms first and otherwise
 * goes down through Sum, Term and Factor to Number. Take and Number share one position in the text
 * and add to the form as they advance, so the form is a by-product of the parsing. Whatever does
 * not fit throws a Fault, which EvaluateClue turns into an empty result and a reason.
 */
#include "suggestions/clue_evaluator.h"

#include <cctype>
#include <stdexcept>

namespace gw::test {
namespace {

// Carries the reason up through the recursion; EvaluateClue catches this type alone.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Big Multiply(Big a, Big b) {
  Big product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw Fault("a product beyond 128 bits");
  return product;
}

// Zero is tested first because a remainder by zero is undefined.
Big ExactQuotient(Big a, Big b) {
  if (b == 0 || a % b != 0) throw Fault("a division that leaves a remainder");
  return a / b;
}

// Halves the gap while low squared is at most a and high stays above the root. High starts at
// 2^64, so mid is at most 2^64 - 1 and its square still fits in 128 bits. For 49 the search ends
// with low 7 and high 8.
Big ExactSquareRoot(Big a) {
  Big low = 0, high = Big{1} << 64;
  while (high - low > 1) {
    const Big mid = (low + high) / 2;
    (mid * mid <= a ? low : high) = mid;
  }
  if (low * low != a) throw Fault("a square root of a number that is no square");
  return low;
}

// A recursive descent over the text, which must use exactly the blanks of the forms.
class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  ReadClue Read() {
    if (Take("half of ")) return Finish(ExactQuotient(Number(), 2));
    if (Take("double ")) return Finish(Multiply(Number(), 2));
    if (Take("the square root of ")) return Finish(ExactSquareRoot(Number()));
    // Only peeked at, not taken, since Factor has to consume the bracket itself.
    if (text_.starts_with("(")) return Finish(Sum());
    const Big a = Number();
    if (Take(" squared")) return Finish(Multiply(a, a));
    if (Take(" cubed")) return Finish(Multiply(Multiply(a, a), a));
    if (Take(" to the power ")) {
      const Big b = Number();
      Big power = 1;
      for (Big i = 0; i < b; ++i) power = Multiply(power, a);
      return Finish(power);
    }
    // Multiplied before dividing, so that 25% of 48 is 1200 / 100 = 12; dividing first would leave
    // a remainder.
    if (Take("% of ")) return Finish(ExactQuotient(Multiply(a, Number()), 100));
    // The first number was read only to look for a worded form after it. Position, operands and
    // form all go back to the start, or Sum would miss that number and find it already recorded.
    at_ = 0;
    numbers_.clear();
    form_.clear();
    return Finish(Sum());
  }

 private:
  // A failed match changes nothing, so the alternatives can be tried one after another.
  bool Take(const std::string& word) {
    if (text_.compare(at_, word.size(), word) != 0) return false;
    at_ += word.size();
    form_ += word;
    return true;
  }

  Big Number() {
    const std::size_t from = at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    if (at_ == from) throw Fault("a number expected at " + std::to_string(from));
    const std::string digits = text_.substr(from, at_ - from);
    if (digits[0] == '0') throw Fault("a number with a leading zero: " + digits);
    numbers_.push_back(FromDecimal(digits));
    // The first operand becomes A and the second B, so "12 + 30" gives the form "A + B".
    form_ += static_cast<char>('A' + numbers_.size() - 1);
    return numbers_.back();
  }

  Big Factor() {
    if (!Take("(")) return Number();
    const Big value = Sum();
    if (!Take(")")) throw Fault("an unclosed bracket");
    return value;
  }

  // Works from left to right, and each division must come out whole on the way: 12 divided by 4,
  // times 3, is 9. The byte 0xF6 is the division sign in code page 437.
  Big Term() {
    Big value = Factor();
    for (;;) {
      if (Take(" x ")) {
        value = Multiply(value, Factor());
      } else if (Take(" \xF6 ")) {
        value = ExactQuotient(value, Factor());
      } else {
        return value;
      }
    }
  }

  Big Sum() {
    Big value = Term();
    for (;;) {
      if (Take(" + ")) {
        value += Term();
      } else if (Take(" - ")) {
        const Big taken = Term();
        // Big is unsigned, so a negative difference would wrap round to a huge number.
        if (taken > value) throw Fault("a difference below zero");
        value -= taken;
      } else {
        return value;
      }
    }
  }

  ReadClue Finish(Big value) {
    if (at_ != text_.size()) throw Fault("text left over at " + std::to_string(at_));
    return ReadClue{form_, numbers_, value};
  }

  // A reference, so the text must outlive the Reader; EvaluateClue uses it up within one
  // expression.
  const std::string& text_;
  std::size_t at_ = 0;
  std::vector<Big> numbers_;
  std::string form_;
};

}  // namespace

std::optional<ReadClue> EvaluateClue(const std::string& text, std::string& why) {
  try {
    return Reader(text).Read();
  } catch (const Fault& fault) {
    why = fault.what();
    return std::nullopt;
  }
}

std::string Decimal(Big n) {
  std::string digits;
  // The body runs at least once, so zero gives "0" and not an empty string.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n > 0);
  return digits;
}

// Expects digits only, which Number makes sure of before calling; a product too large for Big
// throws a Fault.
Big FromDecimal(const std::string& digits) {
  Big n = 0;
  for (char c : digits) n = Multiply(n, 10) + static_cast<unsigned>(c - '0');
  return n;
}

}  // namespace gw::test
