// The facts about answers that logic clues state, on answers written as digits.
#pragma once

#include <optional>
#include <string>

#include "engines/suggestions/whole_numbers.h"

namespace gw {

bool IsSquare(Whole n);
bool IsCube(Whole n);
bool IsPrime(Whole n);  // exact for every value of up to 24 digits
bool IsTriangular(Whole n);
// n = base to the power k for some k from 1.
bool IsPowerOf(Whole n, Whole base);
// a x b, empty when it goes beyond 128 bits.
std::optional<Whole> Product(Whole a, Whole b);

int DigitSum(const std::string& digits);
// The product of the digits (9^38 still fits in 128 bits).
Whole DigitProduct(const std::string& digits);
std::string Reversed(const std::string& digits);

}  // namespace gw
