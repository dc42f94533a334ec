#pragma once
#include <cstdint>
#include <string>

// Number texts as the game shows and logs them, independent of the machine's locale: "." for
// decimals, "," between groups of three digits.
//
// Rounding rule of the grouped and fixed forms: the value is first written with 15 significant
// digits (a double) or 7 (a float), and those decimal digits are rounded with halves away from
// zero, so what rounds is what the player would read (1.005 gives "1.01" in the two-decimal form).
class NumberFormat {
  public:
    // Default text of a float: up to 7 significant digits, exponent form "1.234568E+07" when needed.
    static std::string floatText(float value);
    // Default text of a double: up to 15 significant digits ("123456", "1E+15", "0.1").
    static std::string doubleText(double value);

    // Whole number with group separators ("1,234,568"; 12.5 gives "13").
    static std::string n0(double value);
    // Exactly two decimals with group separators ("1,234.50").
    static std::string n2(double value);
    // The same forms for a float, judged on its 7 significant digits.
    static std::string n0Float(float value);
    static std::string n2Float(float value);
    // An integer with group separators ("-1,234,567").
    static std::string n0Int(int64_t value);

    // Custom fixed forms of a float without separators: decimals 0 is "0" (and "0."), 1 is "0.0".
    static std::string fixedFloat(float value, int decimals);

    // "True" or "False", as in log lines.
    static std::string boolText(bool value);

    // The decimal digits of |value| rounded to a whole number by the rule above, without sign or
    // separators ("1234568" for 1234567.5); "0" for non-finite values.
    static std::string wholeDigits(double value);
};
