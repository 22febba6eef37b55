/*
 * Turns logic clues from text into parts and back, and tests answers against the parts. Reading
 * splits a clue at the joiner, then each piece into words, and tries the rows of Forms until one
 * fits the whole piece; writing walks the same row and fills in the part's number and references.
 * Testing does not touch the text: PartHolds turns the answer and the answers referred to into
 * numbers, then asks PropertyHolds for parts without references and RelationHolds for the others.
 */
#include "engines/logic/logic_clue.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engines/logic/number_facts.h"

namespace gw {
namespace {

// Each form's words, one blank between tokens: N stands for a number, R for a reference.
// The one table both reads and writes the texts.
struct FormWords {
  LogicForm form;
  const char* words;
};
// clang-format off
constexpr FormWords Forms[] = {
    {LogicForm::Square, "A square"},
    {LogicForm::Cube, "A cube"},
    {LogicForm::Prime, "A prime"},
    {LogicForm::Triangular, "A triangular number"},
    {LogicForm::Palindrome, "A palindrome"},
    {LogicForm::Even, "Even"},
    {LogicForm::Odd, "Odd"},
    {LogicForm::MultipleOf, "A multiple of N"},
    {LogicForm::FactorOf, "A factor of N"},
    {LogicForm::PowerOf, "A power of N"},
    {LogicForm::DigitSum, "Its digits add up to N"},
    {LogicForm::DigitProduct, "Its digits multiply to N"},
    {LogicForm::Reversed, "R reversed"},
    {LogicForm::Plus, "R + N"},
    {LogicForm::Minus, "R - N"},
    {LogicForm::Times, "R x N"},
    {LogicForm::DividedBy, "R \xF6 N"},
    {LogicForm::SumOf, "R + R"},
    {LogicForm::DifferenceOf, "R - R"},
    {LogicForm::ProductOf, "R x R"},
    {LogicForm::MultipleOfEntry, "A multiple of R"},
    {LogicForm::FactorOfEntry, "A factor of R"},
    {LogicForm::Rearranged, "R with its digits in another order"},
    {LogicForm::LessThan, "Less than R"},
    {LogicForm::MoreThan, "More than R"},
};
// clang-format on

const char* const Joiner = "; ";
constexpr std::size_t MaxNumberDigits = 24;

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
    pieces.push_back(text.substr(from, at - from));
  pieces.push_back(text.substr(from));
  return pieces;
}

// A number as a clue writes it: digits without a leading zero, or 0.
std::optional<Whole> ReadNumber(const std::string& token) {
  if (token.empty() || token.size() > MaxNumberDigits || (token[0] == '0' && token.size() > 1)) return std::nullopt;
  return DigitsValue(token);
}

std::optional<ClueReference> ReadReference(const std::string& number, const std::string& direction) {
  const std::optional<Whole> n = ReadNumber(number);
  if (!n || *n == 0 || *n > 99) return std::nullopt;
  if (direction != "Across" && direction != "Down") return std::nullopt;
  return ClueReference{static_cast<int>(*n), direction[0]};
}

// The tokens match the form's words; a part's first letter may be of either case.
std::optional<LogicPart> Match(const FormWords& form, const std::vector<std::string>& tokens) {
  const std::vector<std::string> words = Split(form.words, " ");
  LogicPart part{form.form, 0, {}};
  std::size_t t = 0;
  // t gains one on w at each reference, which is one word of the form but two tokens: in "12 Down
  // + 5" the words R, + and N take tokens 0 and 1, 2, and 3.
  for (std::size_t w = 0; w < words.size(); ++w, ++t) {
    if (t >= tokens.size()) return std::nullopt;
    if (words[w] == "N") {
      const std::optional<Whole> n = ReadNumber(tokens[t]);
      if (!n) return std::nullopt;
      part.n = *n;
    } else if (words[w] == "R") {
      if (t + 1 >= tokens.size()) return std::nullopt;
      const std::optional<ClueReference> ref = ReadReference(tokens[t], tokens[t + 1]);
      if (!ref) return std::nullopt;
      part.refs.push_back(*ref);
      ++t;
    } else {
      std::string token = tokens[t];
      // Only the first word is read in either case, since LogicClueText writes later parts with a
      // small letter; all other letters must match exactly.
      if (w == 0) token[0] = words[w][0] == std::toupper(static_cast<unsigned char>(token[0])) ? words[w][0] : token[0];
      if (token != words[w]) return std::nullopt;
    }
  }
  // Tokens left over refuse the form: "A multiple of 7 Down" fits the row with N as far as the 7,
  // fails here, and is then taken by the row with R.
  if (t != tokens.size()) return std::nullopt;
  return part;
}

std::optional<LogicPart> ReadPart(const std::string& text) {
  const std::vector<std::string> tokens = Split(text, " ");
  // A blank at either end, two in a row or an empty piece is refused, so an empty clue is no logic
  // clue.
  if (std::any_of(tokens.begin(), tokens.end(), [](const std::string& t) { return t.empty(); })) return std::nullopt;
  for (const FormWords& form : Forms)
    if (std::optional<LogicPart> part = Match(form, tokens)) return part;
  return std::nullopt;
}

const char* WordsOf(LogicForm form) {
  // The row found is read without a check, so a form added to LogicForm needs its row in Forms.
  return std::find_if(std::begin(Forms), std::end(Forms), [&](const FormWords& f) { return f.form == form; })->words;
}

}  // namespace

std::string ReferenceText(const ClueReference& reference) {
  return std::to_string(reference.number) + (reference.dir == 'D' ? " Down" : " Across");
}

std::optional<LogicClue> ParseLogicClue(const std::string& text) {
  LogicClue clue;
  for (const std::string& piece : Split(text, Joiner)) {
    std::optional<LogicPart> part = ReadPart(piece);
    // One piece that fits no form makes the whole clue ordinary text: no parts are given.
    if (!part) return std::nullopt;
    clue.push_back(*part);
  }
  return clue;
}

std::string LogicPartText(const LogicPart& part) {
  std::string text;
  std::size_t ref = 0;
  for (const std::string& word : Split(WordsOf(part.form), " ")) {
    if (!text.empty()) text += ' ';
    if (word == "N") {
      text += ToDecimal(part.n);
    } else if (word == "R") {
      text += ref < part.refs.size() ? ReferenceText(part.refs[ref++]) : "?";
    } else {
      text += word;
    }
  }
  return text;
}

std::string LogicClueText(const LogicClue& clue) {
  std::string text;
  for (const LogicPart& part : clue) {
    std::string piece = LogicPartText(part);
    if (!text.empty()) {
      // Later parts start small, as in "A square; even"; a piece that starts with a digit stays as
      // it is.
      piece[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(piece[0])));
      text += Joiner;
    }
    text += piece;
  }
  return text;
}

// True for the forms where the answers referred to, with n where it is used, leave one value at
// most; Rearranged or MoreThan can leave several. A form not listed here gives false.
bool GivesAnswer(LogicForm form) {
  switch (form) {
    case LogicForm::Reversed:
    case LogicForm::Plus:
    case LogicForm::Minus:
    case LogicForm::Times:
    case LogicForm::DividedBy:
    case LogicForm::SumOf:
    case LogicForm::DifferenceOf:
    case LogicForm::ProductOf: return true;
    default: return false;
  }
}

namespace {

// Takes the answer both as digits and as its value a, because some forms look at the digits and
// others at the value. A form that needs references fails here.
bool PropertyHolds(const LogicPart& part, const std::string& answer, Whole a) {
  switch (part.form) {
    case LogicForm::Square: return IsSquare(a);
    case LogicForm::Cube: return IsCube(a);
    case LogicForm::Prime: return IsPrime(a);
    case LogicForm::Triangular: return IsTriangular(a);
    case LogicForm::Palindrome: return answer == Reversed(answer);
    case LogicForm::Even: return a % 2 == 0;
    case LogicForm::Odd: return a % 2 == 1;
    case LogicForm::MultipleOf: return part.n != 0 && a % part.n == 0;
    case LogicForm::FactorOf: return a != 0 && part.n % a == 0;
    case LogicForm::PowerOf: return IsPowerOf(a, part.n);
    case LogicForm::DigitSum: return Whole(DigitSum(answer)) == part.n;
    case LogicForm::DigitProduct: return DigitProduct(answer) == part.n;
    default: return false;
  }
}

// r and rv are the first reference's answer as digits and as a value, sv the value of the second;
// their order counts in a difference.
bool RelationHolds(const LogicPart& part, const std::string& answer, Whole a, const std::string& r, Whole rv,
                   Whole sv) {
  switch (part.form) {
    case LogicForm::Reversed: return answer == Reversed(r);
    // ~Whole{0} is the largest value of Whole, so this asks whether the sum fits before adding; a
    // sum that wrapped round could equal a small answer.
    case LogicForm::Plus: return rv <= ~Whole{0} - part.n && a == rv + part.n;
    case LogicForm::Minus: return rv >= part.n && a == rv - part.n;
    case LogicForm::Times: return Product(rv, part.n) == a;
    // The division must come out even: 20 by 5 gives 4, while 21 by 5 fits no answer.
    case LogicForm::DividedBy: return part.n != 0 && rv % part.n == 0 && a == rv / part.n;
    case LogicForm::SumOf: return rv <= ~Whole{0} - sv && a == rv + sv;
    case LogicForm::DifferenceOf: return rv >= sv && a == rv - sv;
    case LogicForm::ProductOf: return Product(rv, sv) == a;
    case LogicForm::MultipleOfEntry: return rv != 0 && a % rv == 0;
    case LogicForm::FactorOfEntry: return a != 0 && rv % a == 0;
    case LogicForm::Rearranged: {
      // The same digits in the same order do not count. Equal lengths are needed because
      // is_permutation reads as many digits from r as answer has.
      if (answer == r || answer.size() != r.size()) return false;
      return std::is_permutation(answer.begin(), answer.end(), r.begin());
    }
    case LogicForm::LessThan: return a < rv;
    case LogicForm::MoreThan: return a > rv;
    default: return false;
  }
}

}  // namespace

bool PartHolds(const LogicPart& part, const std::string& answer, const std::vector<std::string>& refAnswers) {
  const std::optional<Whole> a = DigitsValue(answer);
  // refAnswers must hold one answer for each of part.refs, in the same order; a wrong count, or a
  // text DigitsValue cannot read, makes the part fail.
  if (!a || refAnswers.size() != part.refs.size()) return false;
  if (part.refs.empty()) return PropertyHolds(part, answer, *a);
  std::vector<Whole> values;
  for (const std::string& r : refAnswers) {
    const std::optional<Whole> v = DigitsValue(r);
    if (!v) return false;
    values.push_back(*v);
  }
  return RelationHolds(part, answer, *a, refAnswers[0], values[0], values.size() > 1 ? values[1] : 0);
}

}  // namespace gw
