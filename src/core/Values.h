#pragma once
#include <cstdint>
#include <string>

// Small pure helpers on counts and texts that several parts of the game share.
namespace values {

// A count plus a step that stops at the int range instead of wrapping.
inline int32_t addSaturated(int64_t a, int64_t b) {
    const int64_t sum = a + b;
    return static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : sum);
}

// `words` with every `placeholder` replaced by `value`, left to right; a replacement is not searched again.
inline std::string replaceAll(std::string words, const std::string& placeholder, const std::string& value) {
    for (size_t at = words.find(placeholder); at != std::string::npos;
         at = words.find(placeholder, at + value.size()))
        words.replace(at, placeholder.size(), value);
    return words;
}

// Text pieces joined by appending; builds messages without the temporaries of chained `+`.
template <class... Parts> std::string concat(const Parts&... parts) {
    std::string out;
    (out.append(parts), ...);
    return out;
}

} // namespace values
