// The member-by-member JSON reader of the save file and the value checks of a loaded record. The
// field lists are in SaveFieldLists.h, the writer in SaveLoadJsonWriter.cpp, file handling in SaveLoad.cpp.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Values.h"
#include "data/PlayerDatabase.h"
#include "data/SaveFieldLists.h"
#include "data/SaveLoad.h"

using nlohmann::json;
using namespace savefields;
using values::concat;

namespace {

// ---- Reader ----

struct Reader {
    // The caller's list, only ever appended to. FromJson hands the same list to RepairRanges
    // afterwards, so lines from reading come before lines from range repairs.
    std::vector<std::string>& repairs;
    std::string path; // where in the record the value being read sits, for the log

    // Prefixes the current path, so a line reads like "ArrayMedal[2].level: out of range, clamped
    // to 2147483647". The path has to be right at the moment of the call, which element and
    // Members see to.
    void note(const std::string& what) { repairs.push_back(path + ": " + what); }

    // Shared by the integer, enum and exponent readers. False means the value is no whole number,
    // and the caller must then not use v. True with `clamped` set means it was whole but outside
    // lo..hi, and v holds the nearer bound. hi must not be negative, because it is compared as
    // unsigned.
    static bool wholeNumber(const json& j, int64_t lo, int64_t hi, int64_t& v, bool& clamped) {
        clamped = false;
        // Tested before is_number_integer, which is also true for unsigned numbers: a value above
        // the int64_t maximum would wrap to a negative one if read as signed.
        if (j.is_number_unsigned()) {
            uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(hi)) {
                v = hi;
                clamped = true;
            } else {
                v = static_cast<int64_t>(u);
            }
        } else if (j.is_number_integer()) {
            v = j.get<int64_t>();
        } else if (j.is_number_float()) {
            double d = j.get<double>();
            // Whole numbers in floating form are accepted: 1e3 and 1000.0 both read as 1000, while
            // 2.5 is refused.
            if (!std::isfinite(d) || d != std::trunc(d)) return false;
            // Beyond ±2^63 a double no longer converts; clamp before converting.
            if (d >= 9.2233720368547758e18) {
                v = hi;
                clamped = true;
                return true;
            }
            if (d <= -9.2233720368547758e18) {
                v = lo;
                clamped = true;
                return true;
            }
            v = static_cast<int64_t>(d);
        } else {
            return false;
        }
        // Narrows to the caller's own bounds. For an int32_t field, -3000000000 arrives here
        // intact as a signed 64-bit value and becomes -2147483648.
        if (v < lo) {
            v = lo;
            clamped = true;
        } else if (v > hi) {
            v = hi;
            clamped = true;
        }
        return true;
    }

    // Two kinds of damage end differently: 2.5 or a text leaves the field at the value it had,
    // while 3000000000 is stored as 2147483647. Both leave a line in the repairs.
    void read(const json& j, int32_t& field) {
        int64_t v;
        bool clamped;
        if (!wholeNumber(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v,
                         clamped)) {
            note("not a whole number, kept " + std::to_string(field));
            return;
        }
        if (clamped) note("out of range, clamped to " + std::to_string(v));
        field = static_cast<int32_t>(v);
    }
    void read(const json& j, int64_t& field) {
        int64_t v;
        bool clamped;
        if (!wholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v,
                         clamped)) {
            note("not a whole number, kept " + std::to_string(field));
            return;
        }
        if (clamped) note("out of range, clamped to " + std::to_string(v));
        field = v;
    }
    void read(const json& j, bool& field) {
        if (!j.is_boolean()) {
            note(std::string("not true or false, kept ") + (field ? "true" : "false"));
            return;
        }
        field = j.get<bool>();
    }
    void read(const json& j, float& field) {
        if (!j.is_number()) {
            note("not a number, kept the default");
            return;
        }
        double d = j.get<double>();
        // Compared as double, before narrowing: 1e39 is a finite double but lies beyond the
        // largest float, about 3.4e38.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            note("beyond the range of the value, kept the default");
            return;
        }
        field = static_cast<float>(d);
    }
    void read(const json& j, double& field) {
        if (!j.is_number() || !std::isfinite(j.get<double>())) {
            note("not a finite number, kept the default");
            return;
        }
        field = j.get<double>();
    }
    void read(const json& j, std::string& field) {
        if (!j.is_string()) {
            note("not a text, kept \"" + field + "\"");
            return;
        }
        const std::string& text = j.get_ref<const std::string&>();
        // The size counts UTF-8 bytes, not characters. A text of exactly maxTextBytes is still
        // taken; a longer one is dropped whole rather than cut.
        if (text.size() > SaveLoad::maxTextBytes) {
            note(concat("a text of ", std::to_string(text.size()),
                        " bytes, longer than any the game writes, kept \"", field, "\""));
            return;
        }
        field = text;
    }
    // Both parts are gathered in locals and stored together at the end, so a bad mantissa or
    // exponent leaves the whole field as it was, never half of each. {"_Value":1.5} alone gives
    // mantissa 1.5 with exponent 0.
    void read(const json& j, double_vintrel& field) {
        if (!j.is_object()) {
            note("not a big number, kept the default");
            return;
        }
        // A big number starts from zero, like every nested record, and takes the members present.
        double value = 0.0;
        int64_t zeros = 0;
        if (auto it = j.find("_Value"); it != j.end()) {
            if (!it->is_number() || !std::isfinite(it->get<double>())) {
                note("mantissa is not a finite number, kept the default");
                return;
            }
            value = it->get<double>();
        }
        if (auto it = j.find("_ZeroCount"); it != j.end()) {
            bool clamped;
            // `clamped` needs no look here: a value clamped to an int64_t limit is far outside the
            // exponent bounds and is refused by the comparisons. An exponent of 1000000 is refused
            // too, not lowered to 999999.
            if (!wholeNumber(*it, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                             zeros, clamped) ||
                zeros < SaveLoad::minZeroCount || zeros > SaveLoad::maxZeroCount) {
                note("exponent out of range, kept the default");
                return;
            }
        }
        field._Value = value;
        field._ZeroCount = static_cast<int32_t>(zeros);
    }

    template <class E>
    requires std::is_enum_v<E>
    void read(const json& j, E& field) {
        int64_t v;
        bool clamped;
        if (!wholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v,
                         clamped)) {
            note("not a whole number, kept " + std::to_string(static_cast<int64_t>(field)));
            return;
        }
        // A whole number too large for int64_t was clamped without a note, and is then judged here
        // like any other number.
        if (!declared(field, v)) {
            note("no such value " + std::to_string(v) + ", set to 0");
            field = static_cast<E>(0);
            return;
        }
        field = static_cast<E>(v);
    }

    template <class T> void read(const json& j, std::vector<T>& field) {
        if (!j.is_array()) {
            note("not a list, kept the default");
            return;
        }
        // Elements start fresh and the list keeps its length, so one bad entry does not shift the
        // others: [1,"x",3] read into integers gives 1, 0, 3 and one repair line. The old contents
        // are replaced, not merged.
        std::vector<T> result(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            element(j[i], result[i], i);
        field = std::move(result);
    }

    template <class T, size_t N> void read(const json& j, std::array<T, N>& field) {
        if (!j.is_array()) {
            note("not a list, kept the default");
            return;
        }
        // Starts from empty entries, not from what the field held. With 3 entries for 5 places,
        // the last two end up zero or empty even if the record's defaults were different.
        std::array<T, N> result{};
        const size_t n = j.size();
        for (size_t i = 0; i < n && i < N; ++i)
            element(j[i], result[i], i);
        if (n < N) note(concat("held ", std::to_string(n), " of ", std::to_string(N), " entries, padded"));
        // Extra entries are looked after by the caller where they matter (worn equipment).
        if (n > N && !std::is_same_v<T, Equipment>)
            note(concat("held ", std::to_string(n), " entries, only the first ", std::to_string(N),
                        " are kept"));
        field = std::move(result);
    }

    template <class T> void element(const json& j, T& into, size_t i) {
        // The path grows and shrinks in place: a copy per value would cost an allocation each.
        const size_t saved = path.size();
        // Reading entry 2 of "ArrayMedal" makes the path "ArrayMedal[2]" for the nested read; the
        // resize afterwards brings back "ArrayMedal". Every nested read must leave the path as it
        // found it.
        path.push_back('[');
        path.append(std::to_string(i));
        path.push_back(']');
        read(j, into);
        path.resize(saved);
    }

    // Takes the classes without a reader of their own. Texts and big numbers are classes too, but
    // their plain overloads win over a template.
    template <class R>
    requires(!std::is_enum_v<R> && !IsVector<R>::value && !IsArray<R>::value) void read(const json& j,
                                                                                        R& record) {
        if (!j.is_object()) {
            note("not a record, left empty");
            return;
        }
        Members m{*this, j};
        visitFields(record, m);
    }

    // Called by visitFields for the fields of one record. The lookup goes from field to JSON, so a
    // JSON member that matches no field is ignored without a repair line. Nested records come back
    // through read with the same reader, path and repairs.
    struct Members {
        Reader& r;
        const json& obj;
        template <class T> void operator()(const char* name, T& field) {
            auto it = obj.find(name);
            if (it == obj.end()) return; // missing members keep their defaults
            const size_t saved = r.path.size();
            // The outermost record has an empty path, so its members are named without a leading
            // dot.
            if (!r.path.empty()) r.path.push_back('.');
            r.path += name;
            r.read(*it, field);
            r.path.resize(saved);
        }
    };
};

// Rewrites what some writers emit for non-finite numbers (NaN, Infinity, 1e999) as null, so that
// only that value is lost instead of the whole file; checks the nesting depth on the way. Returns
// false when the text nests too deep.
bool sanitize(std::string_view in, std::string& out, bool& changed, int maxDepth) {
    changed = false;
    int depth = 0;
    size_t i = 0, copied = 0;
    const size_t n = in.size();
    // `copied` marks how far the input has been carried into `out`. For [1,NaN,2] the call is
    // replace(3, 6): it appends "[1," and "null" and sets copied to 6, and the final append adds
    // ",2]". Text without such values is never copied, and `out` stays unused.
    auto replace = [&](size_t from, size_t to) {
        if (!changed) {
            out.clear();
            out.reserve(n);
            changed = true;
        }
        out.append(in.substr(copied, from - copied));
        out += "null";
        copied = to;
    };
    while (i < n) {
        char c = in[i];
        // Strings are skipped whole, so a bracket or the word NaN inside a name is neither counted
        // nor replaced. A backslash takes the next character with it, so an escaped quote does not
        // end the string.
        if (c == '"') {
            ++i;
            while (i < n && in[i] != '"')
                i += (in[i] == '\\') ? 2 : 1;
            ++i;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) return false;
            ++i;
        } else if (c == '}' || c == ']') {
            // Only depth is tracked here; unbalanced or mismatched brackets are left for the
            // parser to refuse.
            --depth;
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9') || std::isalpha(static_cast<unsigned char>(c))) {
            size_t start = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(in[i])) || in[i] == '-' ||
                             in[i] == '+' || in[i] == '.'))
                ++i;
            std::string_view tok = in.substr(start, i - start);
            // Without its sign, -Infinity matches the same words as Infinity; the replacement
            // still covers the sign.
            std::string_view word = tok.substr(tok[0] == '-' || tok[0] == '+' ? 1 : 0);
            if (word == "NaN" || word == "nan" || word == "Infinity" || word == "inf" || word == "infinity" ||
                word == "Inf") {
                replace(start, i);
            } else if (!word.empty() && word[0] >= '0' && word[0] <= '9' &&
                       (tok.find_first_of("eE") != std::string_view::npos || tok.size() > 300)) {
                std::string t(tok);
                double d = std::strtod(t.c_str(), nullptr);
                // 1e999 overflows to infinity and becomes null, while 1e-999 stays as it is. Plain
                // digits can overflow as well, hence the length test for numbers without an
                // exponent.
                if (!std::isfinite(d)) replace(start, i);
            }
        } else {
            ++i;
        }
    }
    if (changed) out.append(in.substr(copied));
    return true;
}

} // namespace

bool SaveLoad::FromJson(std::string_view text, PlayerDatabase& into, std::vector<std::string>& repairs) {
    if (text.size() > maxFileBytes) return false;
    std::string cleaned;
    bool changed = false;
    if (!sanitize(text, cleaned, changed, maxNesting)) return false;
    // With exceptions turned off, a syntax error gives a discarded value, checked next. `into` is
    // untouched up to here, so a false return leaves the record unchanged.
    json doc = changed ? json::parse(cleaned, nullptr, false) : json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;

    Reader r{repairs, ""};
    r.read(doc, into);

    // Worn items beyond the five slots are kept in the inventory rather than dropped.
    if (auto it = doc.find("arrayEquipment");
        it != doc.end() && it->is_array() &&
        it->size() > static_cast<size_t>(PlayerDatabase::equipmentSlots)) {
        size_t moved = 0;
        // Runs after the main read, since reading the inventory list replaces it and would drop
        // items added earlier. Entries without a `nama` count as empty slots: with 7 entries where
        // only the sixth is named, one item moves.
        for (size_t i = PlayerDatabase::equipmentSlots; i < it->size(); ++i) {
            Equipment e;
            r.path = "arrayEquipment";
            r.element((*it)[i], e, i);
            if (!e.nama.empty()) {
                into.arrayInventoryEquipment.push_back(std::move(e));
                ++moved;
            }
        }
        repairs.push_back("arrayEquipment: held " + std::to_string(it->size()) + " slots; " +
                          std::to_string(moved) + " item(s) beyond slot 5 moved to the inventory");
    }

    // A medal list that could not be read leaves nothing to fight with.
    auto medals = doc.find("ArrayMedal");
    // True only when the member is present with another type, such as null or a text. A missing or
    // an empty list does not count as unreadable. The repairs come last, so they see the record as
    // finally filled.
    RepairRanges(into, repairs, medals != doc.end() && !medals->is_array());
    return true;
}
