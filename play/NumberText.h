// Number texts in the invariant culture for the read-outs that do not use unit names: whole numbers with
// thousands separators, and factors with one decimal.
#pragma once

#include <string>

class NumberText {
public:
    NumberText() = delete;

    // "#,##0": rounded half away from zero, groups of three digits separated by ",".
    static std::string Grouped(double value);
    // One decimal, rounded half away from zero, no grouping: the small factors of the fever read-out.
    static std::string OneDecimal(double value);
};
