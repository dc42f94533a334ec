/*
 * Turns numbers into decimal text by working on digit strings instead of the binary value. render
 * reduces a value to a given count of significant digits and a power of ten. generalForm lays
 * those out directly, while scaledDigits rounds them a second time at the wanted decimal place and
 * fixedForm adds sign, point and separators. The public methods choose the form and the digit
 * count, 7 for a float and 15 for a double. n0Int skips render, since a 64-bit integer can have
 * more digits than a double holds.
 */
#include "core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// A positive finite value written with a fixed count of significant digits: digits[0] is the
// digit of 10^exponent.
struct Rendered {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// Rounds |value| (finite, non-zero) to `sig` significant digits (1..17), halves away from zero.
Rendered render(double value, int sig) {
    Rendered out;
    const double a = std::fabs(value);
    char buf[40];
    // 17 significant digits are a correctly rounded picture of the double; they decide every case
    // except a tail that reads exactly "5000...", which needs the exact expansion.
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 16);
    // buf reads like 1.2345e+03: the point at index 1 is left out, so digits17[k] is the digit
    // worth 10^(exponent - k).
    char digits17[17];
    digits17[0] = buf[0];
    std::memcpy(digits17 + 1, buf + 2, 16);
    int exponent = 0;
    {
        const char* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<size_t>(res.ptr - buf)));
        // from_chars accepts a minus but no plus, so a plus is stepped over.
        std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, exponent);
    }
    std::memcpy(out.digits, digits17, static_cast<size_t>(sig));
    out.count = sig;
    out.exponent = exponent;
    if (sig >= 17) return out;

    bool up;
    if (digits17[sig] != '5') {
        up = digits17[sig] > '5';
    } else {
        bool restZero = true;
        for (int i = sig + 1; i < 17; ++i)
            if (digits17[i] != '0') restZero = false;
        if (!restZero) {
            up = true;
        } else {
            // The 17-digit picture may itself have rounded up to the half: read the exact digits.
            static thread_local char exact[800];
            // A double has at most 767 significant decimal digits, so the 781 asked for here are
            // its exact value and nothing is rounded.
            std::to_chars(exact, exact + sizeof exact, a, std::chars_format::scientific, 780);
            // exact[0] is the first digit, exact[1] the point; digit k sits at exact[k + 1].
            up = exact[sig + 1] >= '5';
        }
    }
    if (up) {
        int i = sig - 1;
        // The carry runs left through nines: 9.96 to two digits turns 99 into 00, then into 10
        // with the exponent raised to 1.
        while (i >= 0 && out.digits[i] == '9')
            out.digits[i--] = '0';
        if (i >= 0) {
            ++out.digits[i];
        } else {
            out.digits[0] = '1';
            ++out.exponent;
        }
    }
    return out;
}

std::string nonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

void appendGrouped(std::string& out, const char* digits, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: of seven digits,
        // before the second and the fifth.
        if (i > 0 && (count - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
}

// The digits of round(|value| x 10^decimals) after rendering to `sig` significant digits.
std::string scaledDigits(double value, int sig, int decimals) {
    const double a = std::fabs(value);
    if (a == 0) return "0";
    const Rendered r = render(a, sig);
    // How many leading digits reach down to the last wanted decimal: 1.005 with two decimals has
    // exponent 0 and keeps 3, so 100 followed by a 5 becomes 101, the digits of 1.01.
    const int keep = r.exponent + 1 + decimals;
    // Places beyond the rendered digits are filled with zeros: the float 123456789 at 7 digits
    // gives 123456800.
    if (keep >= r.count) {
        std::string s(r.digits, static_cast<size_t>(r.count));
        s.append(static_cast<size_t>(keep - r.count), '0');
        return s;
    }
    // At keep 0 the first digit sits just past the last place and decides alone: 0.6 to a whole
    // number gives 1, 0.4 gives 0. Below that the value is under a tenth of a unit.
    if (keep <= 0) return (keep == 0 && r.digits[0] >= '5') ? "1" : "0";
    std::string s(r.digits, static_cast<size_t>(keep));
    if (r.digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && s[static_cast<size_t>(i)] == '9')
            s[static_cast<size_t>(i--)] = '0';
        if (i >= 0)
            ++s[static_cast<size_t>(i)];
        else
            s.insert(s.begin(), '1');
    }
    return s;
}

std::string fixedForm(double value, int sig, int decimals, bool group) {
    if (!std::isfinite(value)) return nonFinite(value);
    std::string digits = scaledDigits(value, sig, decimals);
    // Leading zeros leave at least one digit before the point: 0.05 with two decimals arrives as 5
    // and becomes 005, then 0.05.
    if (digits.size() < static_cast<size_t>(decimals) + 1)
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    // Tested after rounding, so -0.004 with two decimals reads 0.00 without a minus.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 2);
    if (value < 0 && !zero) out.push_back('-');
    const size_t whole = digits.size() - static_cast<size_t>(decimals);
    if (group)
        appendGrouped(out, digits.data(), whole);
    else
        out.append(digits, 0, whole);
    if (decimals > 0) {
        out.push_back('.');
        out.append(digits, whole, std::string::npos);
    }
    return out;
}

// General format: up to `sig` significant digits, fixed notation for exponents -5 < e < sig.
std::string generalForm(double value, int sig) {
    if (!std::isfinite(value)) return nonFinite(value);
    if (value == 0) return "0";
    const Rendered r = render(value, sig);
    int n = r.count;
    // Trailing zeros are dropped in this form, but the first digit stays.
    while (n > 1 && r.digits[n - 1] == '0')
        --n;
    std::string out;
    if (value < 0) out.push_back('-');
    const int e = r.exponent;
    // 0.0001 has exponent -4 and is written out; 0.00001 has -5 and becomes 1E-05.
    if (e > -5 && e < sig) {
        if (e >= 0) {
            const int whole = e + 1;
            if (n <= whole) {
                out.append(r.digits, static_cast<size_t>(n));
                out.append(static_cast<size_t>(whole - n), '0');
            } else {
                out.append(r.digits, static_cast<size_t>(whole));
                out.push_back('.');
                out.append(r.digits + whole, static_cast<size_t>(n - whole));
            }
        } else {
            out.append("0.");
            out.append(static_cast<size_t>(-e - 1), '0');
            out.append(r.digits, static_cast<size_t>(n));
        }
        return out;
    }
    out.push_back(r.digits[0]);
    if (n > 1) {
        out.push_back('.');
        out.append(r.digits + 1, static_cast<size_t>(n - 1));
    }
    out.push_back('E');
    out.push_back(e < 0 ? '-' : '+');
    const int magnitude = e < 0 ? -e : e;
    if (magnitude < 10) out.push_back('0');
    out.append(std::to_string(magnitude));
    return out;
}

} // namespace

std::string NumberFormat::floatText(float value) {
    return generalForm(static_cast<double>(value), 7);
}

std::string NumberFormat::doubleText(double value) {
    return generalForm(value, 15);
}

std::string NumberFormat::n0(double value) {
    return fixedForm(value, 15, 0, true);
}

std::string NumberFormat::n2(double value) {
    return fixedForm(value, 15, 2, true);
}

std::string NumberFormat::n0Float(float value) {
    return fixedForm(static_cast<double>(value), 7, 0, true);
}

std::string NumberFormat::n2Float(float value) {
    return fixedForm(static_cast<double>(value), 7, 2, true);
}

std::string NumberFormat::n0Int(int64_t value) {
    // Through the unsigned magnitude, so the most negative value has one too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[24];
    auto res = std::to_chars(digits, digits + sizeof digits, magnitude);
    std::string out;
    if (value < 0) out.push_back('-');
    appendGrouped(out, digits, static_cast<size_t>(res.ptr - digits));
    return out;
}

std::string NumberFormat::fixedFloat(float value, int decimals) {
    // A negative count would turn into a huge size_t in fixedForm's arithmetic.
    if (decimals < 0) decimals = 0;
    return fixedForm(static_cast<double>(value), 7, decimals, false);
}

std::string NumberFormat::boolText(bool value) {
    return value ? "True" : "False";
}

std::string NumberFormat::wholeDigits(double value) {
    if (!std::isfinite(value)) return "0";
    return scaledDigits(value, 15, 0);
}
