#include "engines/logic/candidate_values.h"

#include <algorithm>
#include <map>
#include <set>

#include "engines/logic/number_facts.h"

namespace gw {
namespace {

struct Range {
  Whole low = 0, high = 0;  // the values of length digits, both included
};

Range LengthRange(int length) {
  Whole low = 1;
  for (int i = 1; i < length; ++i) low *= 10;
  return {length == 1 ? Whole{1} : low, low * 10 - 1};
}

// k-th powers (k from 1 up) of bases in the range, or of one base: the lister of a form
// whose values are few.
using Values = std::vector<Whole>;

std::optional<Values> Powers(Range r, int k) {
  Values values;
  for (Whole b = std::max<Whole>(WholeRoot(r.low, k), 1);; ++b) {
    const std::optional<Whole> p = PowerWithin(b, k, r.high);
    if (!p) break;
    if (*p >= r.low) values.push_back(*p);
    if (values.size() > MaxListedValues) return std::nullopt;
  }
  return values;
}

std::optional<Values> Triangulars(Range r) {
  Values values;
  for (Whole k = std::max<Whole>(WholeRoot(2 * r.low, 2), 2) - 1;; ++k) {
    const Whole t = k * (k + 1) / 2;
    if (t > r.high) break;
    if (t >= r.low) values.push_back(t);
    if (values.size() > MaxListedValues) return std::nullopt;
  }
  return values;
}

std::optional<Values> PowersOf(Range r, Whole base) {
  Values values;
  if (base < 2) {
    if (base == 1 && r.low <= 1) values.push_back(1);
    return values;
  }
  for (Whole p = base;; p *= base) {
    if (p >= r.low && p <= r.high) values.push_back(p);
    if (p > r.high / base) break;
  }
  return values;
}

std::optional<Values> Multiples(Range r, Whole n) {
  if (n == 0) return Values{};
  const Whole first = (r.low + n - 1) / n * n;
  if (first > r.high) return Values{};
  if ((r.high - first) / n + 1 > MaxListedValues) return std::nullopt;
  Values values;
  for (Whole m = first; m <= r.high; m += n) values.push_back(m);
  return values;
}

std::optional<Values> Factors(Range r, Whole n) {
  if (n == 0 || n > Whole{1000000000000}) return std::nullopt;  // trial division up to a million
  std::set<Whole> found;
  for (Whole d = 1; d * d <= n; ++d)
    if (n % d == 0) {
      if (d >= r.low && d <= r.high) found.insert(d);
      if (n / d >= r.low && n / d <= r.high) found.insert(n / d);
    }
  return Values(found.begin(), found.end());
}

// Every value of the range, for the forms that can only be tested: answers of up to 5 digits.
constexpr Whole MaxTestedValues = 100000;

std::optional<Values> Everything(Range r) {
  if (r.high - r.low + 1 > MaxTestedValues) return std::nullopt;
  Values values;
  for (Whole v = r.low; v <= r.high; ++v) values.push_back(v);
  return values;
}

std::optional<Values> Lister(const LogicPart& part, Range r) {
  switch (part.form) {
    case LogicForm::Square: return Powers(r, 2);
    case LogicForm::Cube: return Powers(r, 3);
    case LogicForm::Triangular: return Triangulars(r);
    case LogicForm::PowerOf: return PowersOf(r, part.n);
    case LogicForm::MultipleOf: return Multiples(r, part.n);
    case LogicForm::FactorOf: return Factors(r, part.n);
    default: return std::nullopt;
  }
}

// The smallest list that one of the parts gives, else every value when there are few.
std::optional<Values> BaseValues(const std::vector<LogicPart>& parts, Range r) {
  std::optional<Values> best;
  for (const LogicPart& part : parts) {
    std::optional<Values> values = Lister(part, r);
    if (values && (!best || values->size() < best->size())) best = std::move(values);
  }
  if (!best && !parts.empty()) best = Everything(r);
  return best;
}

}  // namespace

bool MeetsOwnParts(const std::string& answer, const std::vector<LogicPart>& parts) {
  return std::all_of(parts.begin(), parts.end(),
                     [&](const LogicPart& part) { return !part.refs.empty() || PartHolds(part, answer, {}); });
}

std::optional<ValueList> ListValues(int length, const std::vector<LogicPart>& parts) {
  std::vector<LogicPart> own;
  std::copy_if(parts.begin(), parts.end(), std::back_inserter(own), [](const LogicPart& p) { return p.refs.empty(); });
  // The generator asks for the same lists again and again while it tries clues.
  thread_local std::map<std::pair<int, std::string>, std::optional<ValueList>> kept;
  const auto key = std::make_pair(length, LogicClueText(own));
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  std::optional<ValueList> list;
  if (length >= 1 && length <= 24) {
    if (const std::optional<Values> base = BaseValues(own, LengthRange(length))) {
      auto values = std::make_shared<std::vector<std::string>>();
      for (Whole v : *base) {
        std::string text = ToDecimal(v);
        if (MeetsOwnParts(text, own)) values->push_back(std::move(text));
      }
      list = values;
    }
  }
  return kept[key] = list;
}

}  // namespace gw
