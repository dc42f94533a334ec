#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The MS-NRBF stream format: its record types, a buffer that records are written into, and a reader
// that gives the object graph of a stream: classes with named, typed members, single-dimension
// arrays of primitives, strings or class instances, strings and nulls. The reader is strict: it takes
// only the records a serializer writes for plain classes, refuses every class name the caller does not
// allow, and bounds lengths, nesting and total size.
namespace nrbf {

enum class Prim : uint8_t {
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    SystemClass = 3,
    Class = 4,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The record types of a stream.
enum Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

// A stream being written: values appended in the format's little-endian layout to one growing buffer.
class Out {
  public:
    explicit Out(size_t reserve) : b_(reserve) {}

    void u8(uint8_t v) {
        room(1);
        b_[n_++] = v;
    }
    void i32(int32_t v) { raw(&v, 4); }
    void i64(int64_t v) { raw(&v, 8); }
    void f32(float v) { raw(&v, 4); }
    void f64(double v) { raw(&v, 8); }
    // A length-prefixed string: its byte count in 7-bit groups, then the bytes.
    void str(const char* s, size_t size) {
        room(5 + size);
        uint32_t n = static_cast<uint32_t>(size);
        do {
            uint8_t b = n & 0x7f;
            n >>= 7;
            if (n) b |= 0x80;
            b_[n_++] = b;
        } while (n);
        std::memcpy(b_.data() + n_, s, size);
        n_ += size;
    }
    void str(const std::string& s) { str(s.data(), s.size()); }
    void str(const char* s) { str(s, std::strlen(s)); }
    void raw(const void* p, size_t size) {
        room(size);
        std::memcpy(b_.data() + n_, p, size);
        n_ += size;
    }
    std::vector<uint8_t> take() {
        b_.resize(n_);
        return std::move(b_);
    }

  private:
    void room(size_t size) {
        if (b_.size() - n_ < size) b_.resize(std::max(b_.size() * 2, n_ + size));
    }
    std::vector<uint8_t> b_;
    size_t n_ = 0;
};

// The graph's texts (names and string values) point into the bytes it was read from: those must
// outlive it.
struct MemberType {
    BinaryType type = BinaryType::Primitive;
    Prim prim = Prim::Int32;    // Primitive, PrimitiveArray
    std::string_view className; // Class, SystemClass
};

// A class's members as its first record lists them, shared by every record of the class.
struct Layout {
    std::string_view className;
    bool system = false; // a class of the system library (the generic list)
    std::vector<std::string_view> members;
    std::vector<MemberType> types;
};

struct Value {
    enum class Kind : uint8_t { Null, Prim, String, Node };
    Kind kind = Kind::Null;
    Prim prim = Prim::Int32;
    int32_t node = -1; // index into Graph::nodes
    int64_t i = 0;     // Boolean, Int32, Int64
    double d = 0;      // Single, Double
    std::string_view s;
};

struct Node {
    enum class Kind : uint8_t { Class, PrimitiveArray, StringArray, ClassArray };
    Kind kind = Kind::Class;
    bool system = false;  // a class of the system library (the generic list)
    bool inlined = false; // a value type: written inside its container
    Prim elementPrim = Prim::Int32;
    int32_t layout = -1;        // a class's index into Graph::layouts
    std::string_view className; // a class's name; a class array's element class
    uint32_t first = 0;         // members, or elements: Graph::values[first, first + count)
    uint32_t count = 0;
};

struct Graph {
    std::vector<Node> nodes;
    std::deque<Layout> layouts;
    std::vector<Value> values;
    int root = -1;

    std::span<const Value> valuesOf(const Node& n) const { return {values.data() + n.first, n.count}; }
    const Layout& layoutOf(const Node& n) const { return layouts[static_cast<size_t>(n.layout)]; }
};

struct Limits {
    size_t maxBytes = 16u << 20;
    size_t maxNodes = 1u << 20;
    size_t maxArrayLength = 1u << 20;
    size_t maxStringBytes = 1u << 20;
    size_t maxMembers = 512;
    size_t maxValues = 4u << 20; // members and elements of the whole stream
    int maxDepth = 32;
};

// Reads a whole stream; none when it is malformed, exceeds `limits`, or names a class (with the
// library part of generic arguments removed) that `allowed` refuses.
std::optional<Graph> read(std::span<const uint8_t> bytes,
                          const std::function<bool(std::string_view)>& allowed, const Limits& limits = {});

// "System.Collections.Generic.List`1[[X, Lib, ...]]" -> "X"; "" when `name` is not a generic list.
std::string_view listElement(std::string_view name);

} // namespace nrbf
