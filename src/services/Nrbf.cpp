/*
 * Decodes a serialized object stream from a byte span into a Graph of nodes, values and class
 * layouts. read builds one Reader, whose run walks the top-level records; record, objectValue and
 * classValues call each other for instances written inside others. Values being read wait on a
 * shared stack until newNode moves a finished record's run into the graph, so each node's values
 * lie side by side. References may point forward, so they are stored in coded form and resolved
 * once the last record is read. Malformed input throws Bad, which read turns into an empty result.
 */
#include "services/Nrbf.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace nrbf {

namespace {

// Gives the bytes one element takes in the stream. The 0 at the end must not reach the division in
// the array case of record; primType has refused unknown codes before that.
size_t primSize(Prim p) {
    switch (p) {
    case Prim::Boolean:
        return 1;
    case Prim::Int32:
    case Prim::Single:
        return 4;
    case Prim::Double:
    case Prim::Int64:
        return 8;
    }
    return 0;
}

// The numbers are the values of the Prim enumerators. A new enumerator has to be added here, in
// primSize and in Reader::prim together.
bool knownPrim(uint8_t p) {
    return p == 1 || p == 6 || p == 8 || p == 9 || p == 11;
}

struct Bad : std::runtime_error {
    Bad() : std::runtime_error("bad stream") {}
};

// What the stream's ids stand for, each id once: 0 for none. Ids up to the stream's size (which is
// what a serializer numbers) sit in flat tables, grown as far as the largest one seen; others in a map.
class IdTable {
  public:
    explicit IdTable(size_t dense) : dense_(dense) {}

    // An id within the dense range that the flat table has not grown to falls through to the map,
    // which never holds such ids, and so gives 0.
    int32_t get(int32_t id) const {
        if (const int32_t* e = flat(id)) return *e;
        auto it = sparse_.find(id);
        return it == sparse_.end() ? 0 : it->second;
    }
    // False when the id is taken.
    bool add(int32_t id, int32_t what) {
        int32_t* e = flat(id);
        // Only ids beyond dense_ may reach the map. An id stored there and later covered by a
        // grown flat table would be hidden from get.
        if (!e && magnitude(id) <= dense_) {
            std::vector<int32_t>& t = id >= 0 ? positive_ : negative_;
            // Growth at least doubles, so rising ids cost few reallocations, and stops at dense_ +
            // 1 slots, the last being index dense_. With dense_ 100, id 10 makes an empty table 11
            // long, and id 11 then makes it 22.
            t.resize(std::min(std::max(magnitude(id) + 1, t.size() * 2), dense_ + 1), 0);
            e = flat(id);
        }
        if (!e) return sparse_.emplace(id, what).second;
        // 0 marks a free slot, so callers store an index plus one, a negative number or 1, but
        // never 0.
        if (*e != 0) return false;
        *e = what;
        return true;
    }

  private:
    // The negation is done in 64 bits because the lowest int32_t has no positive counterpart in
    // 32.
    static size_t magnitude(int32_t id) { return static_cast<size_t>(id >= 0 ? int64_t(id) : -int64_t(id)); }
    int32_t* flat(int32_t id) {
        std::vector<int32_t>& t = id >= 0 ? positive_ : negative_;
        const size_t m = magnitude(id);
        return m < t.size() ? &t[m] : nullptr;
    }
    const int32_t* flat(int32_t id) const { return const_cast<IdTable*>(this)->flat(id); }

    size_t dense_;
    std::vector<int32_t> positive_, negative_;
    std::unordered_map<int32_t, int32_t> sparse_;
};

// Holds the state of one pass over one stream. The allowed callback and the limits are kept by
// reference, and texts are views into the bytes, so all of these must outlive the reader. It is
// good for one run, which moves the graph out.
class Reader {
  public:
    Reader(std::span<const uint8_t> b, const std::function<bool(std::string_view)>& allowed, const Limits& l)
        : b_(b), allowed_(allowed), l_(l), objects_(b.size() / 4), classes_(b.size() / 4),
          libraries_(b.size() / 4) {}

    Graph run() {
        if (b_.size() > l_.maxBytes) throw Bad();
        if (u8() != SerializedStreamHeader) throw Bad();
        const int32_t rootId = i32();
        i32(); // header id
        if (i32() != 1 || i32() != 0) throw Bad();
        // These reserves are guesses from the stream's size, capped so that a large input does not
        // claim much memory up front. The vectors still grow past them.
        g_.nodes.reserve(std::min<size_t>(b_.size() / 32, 1u << 14));
        g_.values.reserve(std::min<size_t>(b_.size() / 4, 1u << 16));
        stack_.reserve(256);
        for (;;) {
            // The stream must end with MessageEnd: running out of bytes first makes u8 throw.
            // Library records are accepted here only, between top-level records, and must precede
            // the classes that name them.
            const uint8_t r = u8();
            if (r == MessageEnd) break;
            if (r == BinaryLibrary) {
                const int32_t id = i32();
                str();
                if (!libraries_.add(id, 1)) throw Bad();
                continue;
            }
            record(r, 0);
        }
        // Bytes left after the end record make the whole stream invalid.
        if (pos_ != b_.size()) throw Bad();
        // Every reference names an object of the stream.
        for (Value& v : g_.values)
            if (v.kind == Value::Kind::Node && v.node < -1) {
                // Undoes the coding made in objectValue: a stored -7 gives -(-7 + 2) = 5, the id.
                // Values with -1 hold no node, and those from 0 up are already indexes of inlined
                // nodes.
                const int32_t what = objects_.get(-(v.node + 2));
                if (what < 0) {
                    v.kind = Value::Kind::String;
                    // Strings are stored as -(index + 1), so -1 means strings_[0]. The reference
                    // becomes a plain string value, and users of the graph need not know that the
                    // text was shared.
                    v.s = strings_[static_cast<size_t>(-what - 1)];
                    v.node = -1;
                    continue;
                }
                // No object of the stream carries this id.
                if (what == 0) throw Bad();
                v.node = what - 1;
            }
        // The root must be a class instance: an unknown id gives 0, a string a negative number,
        // and arrays fail the kind test.
        const int32_t root = objects_.get(rootId);
        if (root <= 0 || g_.nodes[static_cast<size_t>(root - 1)].kind != Node::Kind::Class) throw Bad();
        g_.root = root - 1;
        return std::move(g_);
    }

  private:
    uint8_t u8() {
        if (pos_ >= b_.size()) throw Bad();
        return b_[pos_++];
    }
    template <class T> T rawOf() {
        // pos_ never exceeds the size, so the subtraction cannot wrap, whereas adding to pos_
        // first could.
        if (b_.size() - pos_ < sizeof(T)) throw Bad();
        T v;
        // Copied bytewise because a value may start at any offset, where reading through a cast
        // pointer would be misaligned. The bytes are taken in the machine's own order.
        std::memcpy(&v, b_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    int32_t i32() { return rawOf<int32_t>(); }
    size_t count() {
        const int32_t n = i32();
        // The sign is tested before the cast, which would turn -1 into a huge size.
        if (n < 0 || static_cast<size_t>(n) > l_.maxArrayLength) throw Bad();
        return static_cast<size_t>(n);
    }
    // Reads the length in 7-bit groups, lowest first, the high bit meaning that more follow, then
    // returns a view of that many bytes. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. A
    // sixth length byte is refused.
    std::string_view str() {
        uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw Bad();
            const uint8_t b = u8();
            n |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        if (n > l_.maxStringBytes || b_.size() - pos_ < n) throw Bad();
        std::string_view s(reinterpret_cast<const char*>(b_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    Prim primType() {
        const uint8_t p = u8();
        if (!knownPrim(p)) throw Bad();
        return static_cast<Prim>(p);
    }
    // Integers and booleans land in v.i, floating-point values in v.d, a Single being widened to
    // double.
    Value prim(Prim p) {
        Value v;
        v.kind = Value::Kind::Prim;
        v.prim = p;
        switch (p) {
        case Prim::Boolean: {
            const uint8_t x = u8();
            if (x > 1) throw Bad();
            v.i = x;
            break;
        }
        case Prim::Int32:
            v.i = i32();
            break;
        case Prim::Int64:
            v.i = rawOf<int64_t>();
            break;
        case Prim::Single:
            v.d = rawOf<float>();
            break;
        case Prim::Double:
            v.d = rawOf<double>();
            break;
        }
        return v;
    }
    // A class name the caller allows; the names seen allowed are remembered.
    std::string_view checked(std::string_view name) {
        for (std::string_view seen : allowedSeen_)
            if (seen == name) return name;
        // A generic list is put to the caller in short form: a list of Foo from library Lib is
        // asked for as "List<Foo>". Other names are passed unchanged.
        const std::string_view element = listElement(name);
        const bool ok = element.empty() ? allowed_(name) : allowed_("List<" + std::string(element) + ">");
        if (!ok) throw Bad();
        // The cap keeps the linear search above short. Names beyond the first 64 are still
        // accepted, but allowed_ is asked about them each time.
        if (allowedSeen_.size() < 64) allowedSeen_.push_back(name);
        return name;
    }
    bool library(int32_t id) const { return libraries_.get(id) != 0; }
    // The node whose values are the last ones on the stack from `base`.
    int newNode(int32_t id, Node n, size_t base) {
        if (g_.nodes.size() >= l_.maxNodes) throw Bad();
        // Nested records finish first, so their values and nodes come before their container's. If
        // a class has three members and the second is an instance with two, the inner node gets
        // values [0, 2) and the outer one [2, 5).
        n.first = static_cast<uint32_t>(g_.values.size());
        n.count = static_cast<uint32_t>(stack_.size() - base);
        g_.values.insert(g_.values.end(), stack_.begin() + static_cast<ptrdiff_t>(base), stack_.end());
        stack_.resize(base);
        g_.nodes.push_back(n);
        const int index = static_cast<int>(g_.nodes.size()) - 1;
        // The index is stored plus one because 0 means unknown. A second object with the same id
        // ends the read.
        if (!objects_.add(id, index + 1)) throw Bad();
        return index;
    }
    // One record; gives the node it made (or -1 for a string written on its own).
    int record(uint8_t r, int depth) {
        // Top-level records have depth 0 and each inlined instance adds one, which bounds the
        // recursion through classValues and objectValue.
        if (depth > l_.maxDepth) throw Bad();
        switch (r) {
        case ClassWithId: {
            const int32_t id = i32();
            // The second id names an earlier record that listed the class's members. This record
            // brings only values.
            const int32_t layout = classes_.get(i32());
            if (layout == 0) throw Bad();
            return classValues(id, layout - 1, depth);
        }
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes: {
            const int32_t id = i32();
            Layout info;
            info.system = r == SystemClassWithMembersAndTypes;
            info.className = checked(str());
            const size_t members = count();
            if (members > l_.maxMembers) throw Bad();
            info.members.reserve(members);
            info.types.reserve(members);
            // The order is fixed by the stream: all names, then all type codes, then the extra
            // data of those types that have some, then the library id. Merging these loops would
            // read the wrong bytes.
            for (size_t i = 0; i < members; ++i)
                info.members.push_back(str());
            for (size_t i = 0; i < members; ++i) {
                const uint8_t t = u8();
                if (t != 0 && t != 1 && t != 3 && t != 4 && t != 6 && t != 7) throw Bad();
                info.types.emplace_back().type = static_cast<BinaryType>(t);
            }
            for (MemberType& t : info.types) {
                if (t.type == BinaryType::Primitive || t.type == BinaryType::PrimitiveArray)
                    t.prim = primType();
                else if (t.type == BinaryType::SystemClass)
                    t.className = checked(str());
                else if (t.type == BinaryType::Class) {
                    t.className = checked(str());
                    if (!library(i32())) throw Bad();
                }
            }
            if (!info.system && !library(i32())) throw Bad();
            const int32_t layout = static_cast<int32_t>(g_.layouts.size());
            // Registered before the values are read, so that a member holding another instance of
            // this class can already refer to the layout.
            if (!classes_.add(id, layout + 1)) throw Bad();
            g_.layouts.push_back(std::move(info));
            return classValues(id, layout, depth);
        }
        case BinaryObjectString: {
            const int32_t id = i32();
            addString(id, str());
            return -1;
        }
        case ArraySinglePrimitive: {
            const int32_t id = i32();
            const size_t length = count();
            Node n;
            n.kind = Node::Kind::PrimitiveArray;
            n.elementPrim = primType();
            // Checked before anything is pushed, so a short stream cannot ask for a large array.
            // Dividing avoids an overflowing product: with 20 bytes left, Int64 elements allow 20
            // / 8 = 2.
            if ((b_.size() - pos_) / primSize(n.elementPrim) < length) throw Bad();
            budget(length);
            const size_t base = stack_.size();
            for (size_t i = 0; i < length; ++i)
                stack_.push_back(prim(n.elementPrim));
            return newNode(id, n, base);
        }
        case ArraySingleString: {
            const int32_t id = i32();
            Node n;
            n.kind = Node::Kind::StringArray;
            const size_t base = stack_.size();
            elements(count(), depth, true);
            return newNode(id, n, base);
        }
        case BinaryArray: {
            const int32_t id = i32();
            if (u8() != 0 || i32() != 1) throw Bad(); // single-dimension arrays only
            const size_t length = count();
            if (u8() != static_cast<uint8_t>(BinaryType::Class)) throw Bad();
            Node n;
            n.kind = Node::Kind::ClassArray;
            n.className = checked(str());
            if (!library(i32())) throw Bad();
            const size_t base = stack_.size();
            elements(length, depth, false);
            return newNode(id, n, base);
        }
        default:
            throw Bad();
        }
    }
    // Every value read counts against one budget, so runs of nulls cannot blow a small stream up.
    void budget(size_t n) {
        // Callers charge the budget before pushing, so the limit holds before the memory is taken.
        values_ += n;
        if (values_ > l_.maxValues) throw Bad();
    }
    // `length` elements onto the stack.
    void elements(size_t length, int depth, bool strings) {
        budget(length);
        const size_t end = stack_.size() + length;
        while (stack_.size() < end) {
            const uint8_t r = u8();
            if (r == ObjectNull) {
                stack_.emplace_back();
            } else if (r == ObjectNullMultiple256 || r == ObjectNullMultiple) {
                const size_t nulls = r == ObjectNullMultiple256 ? u8() : count();
                // A run has to fit what is left of the array: after one of five elements, a run of
                // 4 passes and a run of 5 is refused. An empty run is refused too, so each record
                // fills at least one slot.
                if (nulls == 0 || nulls > end - stack_.size()) throw Bad();
                stack_.resize(stack_.size() + nulls);
            } else {
                // Read first: a nested record pushes and takes back its own values.
                const Value v = objectValue(r, depth, strings);
                stack_.push_back(v);
            }
        }
    }
    // A member or element that is not a primitive.
    Value objectValue(uint8_t r, int depth, bool stringOnly) {
        Value v;
        if (r == ObjectNull) return v;
        if (r == BinaryObjectString) {
            // A string met here is used in place and also registered, since later references may
            // name its id.
            const int32_t id = i32();
            v.kind = Value::Kind::String;
            v.s = str();
            addString(id, v.s);
            return v;
        }
        if (r == MemberReference) {
            const int32_t id = i32();
            v.kind = Value::Kind::Node;
            // Resolved once everything is read: the object may come later in the stream.
            if (id <= 0 || id == INT32_MAX) throw Bad();
            // Ids are kept below -2, clear of real indexes and of the -1 that means no node: id 5
            // becomes -7. INT32_MAX is refused above because its coded form would not fit in 32
            // bits.
            v.node = static_cast<int32_t>(-(int64_t(id) + 2));
            return v;
        }
        if (stringOnly) throw Bad();
        // Only class instances may be written in place. An array held by a member has to be a
        // top-level record reached through a reference.
        if (r == ClassWithId || r == ClassWithMembersAndTypes || r == SystemClassWithMembersAndTypes) {
            const int n = record(r, depth + 1);
            g_.nodes[static_cast<size_t>(n)].inlined = true;
            v.kind = Value::Kind::Node;
            v.node = n;
            return v;
        }
        throw Bad();
    }
    void addString(int32_t id, std::string_view text) {
        if (strings_.size() >= l_.maxNodes) throw Bad();
        strings_.push_back(text);
        // The size is taken after the push, so the first string is stored as -1. The sign tells
        // strings from nodes in objects_.
        if (!objects_.add(id, -static_cast<int32_t>(strings_.size()))) throw Bad();
    }
    int classValues(int32_t id, int32_t layout, int depth) {
        // This reference must survive nested records that append layouts during the loop. It does
        // because layouts is a deque, whose push_back leaves existing elements in place; a vector
        // could move them.
        const Layout& info = g_.layouts[static_cast<size_t>(layout)];
        Node n;
        n.kind = Node::Kind::Class;
        n.className = info.className;
        n.system = info.system;
        n.layout = layout;
        budget(info.types.size());
        const size_t base = stack_.size();
        for (const MemberType& t : info.types) {
            // Primitive members are bare bytes with no record type in front, as the layout already
            // gives their type. The other members start with a record byte.
            if (t.type == BinaryType::Primitive) {
                stack_.push_back(prim(t.prim));
                continue;
            }
            // The value is complete before it is pushed, because a nested record cuts the stack
            // back to the size it found.
            const Value v = objectValue(u8(), depth, t.type == BinaryType::String);
            stack_.push_back(v);
        }
        return newNode(id, n, base);
    }

    std::span<const uint8_t> b_;
    const std::function<bool(std::string_view)>& allowed_;
    const Limits& l_;
    size_t pos_ = 0;
    Graph g_;
    std::vector<Value> stack_; // values of the records being read, innermost last
    IdTable objects_;          // node index + 1, or -(string index + 1)
    IdTable classes_;          // layout index + 1 of the record that listed a class's members
    IdTable libraries_;
    std::vector<std::string_view> strings_;
    std::vector<std::string_view> allowedSeen_;
    size_t values_ = 0;
};

} // namespace

// Keeps the text up to the first comma between the brackets, or all of it when there is none. An
// empty element name gives the same "" as a name that is no list.
std::string_view listElement(std::string_view name) {
    constexpr std::string_view prefix = "System.Collections.Generic.List`1[[";
    if (!name.starts_with(prefix) || name.size() < prefix.size() + 2 || !name.ends_with("]]")) return "";
    const std::string_view inner = name.substr(prefix.size(), name.size() - prefix.size() - 2);
    return inner.substr(0, inner.find(','));
}

// Bad input and failed allocation both give an empty result. Other exception types, such as one
// thrown by allowed, pass through to the caller.
std::optional<Graph> read(std::span<const uint8_t> bytes,
                          const std::function<bool(std::string_view)>& allowed, const Limits& limits) {
    try {
        return Reader(bytes, allowed, limits).run();
    } catch (const Bad&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

} // namespace nrbf
