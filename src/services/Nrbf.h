#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The MS-NRBF stream format as an object graph: classes with named, typed members, single-dimension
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

struct MemberType {
    BinaryType type = BinaryType::Primitive;
    Prim prim = Prim::Int32; // Primitive, PrimitiveArray
    std::string className;   // Class, SystemClass
};

struct Value {
    enum class Kind : uint8_t { Null, Prim, String, Node };
    Kind kind = Kind::Null;
    Prim prim = Prim::Int32;
    int64_t i = 0; // Boolean, Int32, Int64
    double d = 0;  // Single, Double
    std::string s;
    int node = -1; // index into Graph::nodes
};

struct Node {
    enum class Kind : uint8_t { Class, PrimitiveArray, StringArray, ClassArray };
    Kind kind = Kind::Class;
    std::string className; // a class's name; a class array's element class
    bool system = false;   // a class of the system library (the generic list)
    bool inlined = false;  // a value type: written inside its container
    std::vector<std::string> members;
    std::vector<MemberType> types;
    Prim elementPrim = Prim::Int32;
    std::vector<Value> values; // members, or elements
};

struct Graph {
    std::vector<Node> nodes;
    int root = -1;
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

// Writes `graph` with its root first; the game's classes are recorded in the library `libraryName`.
std::vector<uint8_t> write(const Graph& graph, const std::string& libraryName);

// Reads a whole stream; none when it is malformed, exceeds `limits`, or names a class (with the
// library part of generic arguments removed) that `allowed` refuses.
std::optional<Graph> read(std::span<const uint8_t> bytes,
                          const std::function<bool(const std::string&)>& allowed, const Limits& limits = {});

// "System.Collections.Generic.List`1[[X, Lib, ...]]" -> "X"; "" when `name` is not a generic list.
std::string listElement(const std::string& name);

} // namespace nrbf
