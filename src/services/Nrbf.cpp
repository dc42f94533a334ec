#include "services/Nrbf.h"

#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <stdexcept>

namespace nrbf {

namespace {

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

constexpr int32_t kLibraryId = 2;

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

bool knownPrim(uint8_t p) {
    return p == 1 || p == 6 || p == 8 || p == 9 || p == 11;
}

// ---- Writing ----

class Writer {
  public:
    Writer(const Graph& g, const std::string& library) : g_(g), library_(library) {}

    std::vector<uint8_t> run() {
        u8(SerializedStreamHeader);
        i32(1);
        i32(-1);
        i32(1);
        i32(0);
        u8(BinaryLibrary);
        i32(kLibraryId);
        str(library_);
        idOf(g_.root);
        while (!queue_.empty()) {
            const int n = queue_.front();
            queue_.pop_front();
            node(n, ids_[n]);
        }
        u8(MessageEnd);
        return std::move(out_);
    }

  private:
    void u8(uint8_t v) { out_.push_back(v); }
    void i32(int32_t v) { raw(&v, 4); }
    void raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    void str(const std::string& s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7f;
            n >>= 7;
            if (n) b |= 0x80;
            u8(b);
        } while (n);
        raw(s.data(), s.size());
    }
    void prim(const Value& v, Prim p) {
        switch (p) {
        case Prim::Boolean:
            u8(v.i ? 1 : 0);
            break;
        case Prim::Int32:
            i32(static_cast<int32_t>(v.i));
            break;
        case Prim::Int64: {
            int64_t x = v.i;
            raw(&x, 8);
            break;
        }
        case Prim::Single: {
            float f = static_cast<float>(v.d);
            raw(&f, 4);
            break;
        }
        case Prim::Double:
            raw(&v.d, 8);
            break;
        }
    }
    int32_t idOf(int n) {
        auto [it, added] = ids_.emplace(n, nextId_);
        if (added) {
            ++nextId_;
            queue_.push_back(n);
        }
        return it->second;
    }
    void string(const std::string& s) {
        u8(BinaryObjectString);
        i32(nextId_++);
        str(s);
    }
    // A member or element that is not a primitive: null, a string, a value written here, or a reference.
    void object(const Value& v) {
        if (v.kind == Value::Kind::Null || (v.kind == Value::Kind::Node && v.node < 0)) return u8(ObjectNull);
        if (v.kind == Value::Kind::String) return string(v.s);
        if (g_.nodes[v.node].inlined) return node(v.node, -(nextInline_++));
        u8(MemberReference);
        i32(idOf(v.node));
    }
    void node(int n, int32_t id) {
        const Node& x = g_.nodes[n];
        switch (x.kind) {
        case Node::Kind::Class:
            return classRecord(x, id);
        case Node::Kind::PrimitiveArray:
            u8(ArraySinglePrimitive);
            i32(id);
            i32(static_cast<int32_t>(x.values.size()));
            u8(static_cast<uint8_t>(x.elementPrim));
            for (const Value& v : x.values)
                prim(v, x.elementPrim);
            return;
        case Node::Kind::StringArray:
            u8(ArraySingleString);
            i32(id);
            i32(static_cast<int32_t>(x.values.size()));
            for (const Value& v : x.values)
                object(v);
            return;
        case Node::Kind::ClassArray:
            u8(BinaryArray);
            i32(id);
            u8(0); // single
            i32(1);
            i32(static_cast<int32_t>(x.values.size()));
            u8(static_cast<uint8_t>(BinaryType::Class));
            str(x.className);
            i32(kLibraryId);
            for (const Value& v : x.values)
                object(v);
            return;
        }
    }
    void classRecord(const Node& x, int32_t id) {
        auto seen = metadata_.find(x.className);
        if (seen != metadata_.end()) {
            u8(ClassWithId);
            i32(id);
            i32(seen->second);
        } else {
            metadata_.emplace(x.className, id);
            u8(x.system ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes);
            i32(id);
            str(x.className);
            i32(static_cast<int32_t>(x.members.size()));
            for (const std::string& m : x.members)
                str(m);
            for (const MemberType& t : x.types)
                u8(static_cast<uint8_t>(t.type));
            for (const MemberType& t : x.types) {
                if (t.type == BinaryType::Primitive || t.type == BinaryType::PrimitiveArray)
                    u8(static_cast<uint8_t>(t.prim));
                else if (t.type == BinaryType::SystemClass)
                    str(t.className);
                else if (t.type == BinaryType::Class) {
                    str(t.className);
                    i32(kLibraryId);
                }
            }
            if (!x.system) i32(kLibraryId);
        }
        for (size_t i = 0; i < x.values.size(); ++i) {
            if (x.types[i].type == BinaryType::Primitive)
                prim(x.values[i], x.types[i].prim);
            else
                object(x.values[i]);
        }
    }

    const Graph& g_;
    const std::string& library_;
    std::vector<uint8_t> out_;
    std::map<int, int32_t> ids_;
    std::deque<int> queue_;
    std::map<std::string, int32_t> metadata_;
    int32_t nextId_ = 1;
    int32_t nextInline_ = 1;
};

// ---- Reading ----

struct Bad : std::runtime_error {
    Bad() : std::runtime_error("bad stream") {}
};

struct ClassInfo {
    std::string name;
    bool system = false;
    std::vector<std::string> members;
    std::vector<MemberType> types;
};

class Reader {
  public:
    Reader(std::span<const uint8_t> b, const std::function<bool(const std::string&)>& allowed,
           const Limits& l)
        : b_(b), allowed_(allowed), l_(l) {}

    Graph run() {
        if (b_.size() > l_.maxBytes) throw Bad();
        if (u8() != SerializedStreamHeader) throw Bad();
        const int32_t rootId = i32();
        i32(); // header id
        if (i32() != 1 || i32() != 0) throw Bad();
        for (;;) {
            const uint8_t r = u8();
            if (r == MessageEnd) break;
            if (r == BinaryLibrary) {
                const int32_t id = i32();
                if (!libraries_.emplace(id, str()).second) throw Bad();
                continue;
            }
            record(r, 0);
        }
        if (pos_ != b_.size()) throw Bad();
        // Every reference names an object of the stream.
        for (Node& n : g_.nodes)
            for (Value& v : n.values)
                if (v.kind == Value::Kind::Node && v.node < -1) {
                    const int32_t id = -(v.node + 2);
                    if (auto text = strings_.find(id); text != strings_.end()) {
                        v.kind = Value::Kind::String;
                        v.s = text->second;
                        v.node = -1;
                        continue;
                    }
                    auto found = byId_.find(id);
                    if (found == byId_.end()) throw Bad();
                    v.node = found->second;
                }
        auto root = byId_.find(rootId);
        if (root == byId_.end() || g_.nodes[root->second].kind != Node::Kind::Class) throw Bad();
        g_.root = root->second;
        return std::move(g_);
    }

  private:
    uint8_t u8() {
        if (pos_ >= b_.size()) throw Bad();
        return b_[pos_++];
    }
    template <class T> T rawOf() {
        if (b_.size() - pos_ < sizeof(T)) throw Bad();
        T v;
        std::memcpy(&v, b_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    int32_t i32() { return rawOf<int32_t>(); }
    size_t count() {
        const int32_t n = i32();
        if (n < 0 || static_cast<size_t>(n) > l_.maxArrayLength) throw Bad();
        return static_cast<size_t>(n);
    }
    std::string str() {
        uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw Bad();
            const uint8_t b = u8();
            n |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        if (n > l_.maxStringBytes || b_.size() - pos_ < n) throw Bad();
        std::string s(reinterpret_cast<const char*>(b_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    Prim primType() {
        const uint8_t p = u8();
        if (!knownPrim(p)) throw Bad();
        return static_cast<Prim>(p);
    }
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
    std::string checked(std::string name) {
        const std::string element = listElement(name);
        if (!allowed_(element.empty() ? name : "List<" + element + ">")) throw Bad();
        return name;
    }
    int newNode(int32_t id, Node n) {
        if (g_.nodes.size() >= l_.maxNodes) throw Bad();
        g_.nodes.push_back(std::move(n));
        const int index = static_cast<int>(g_.nodes.size()) - 1;
        if (strings_.count(id) || !byId_.emplace(id, index).second) throw Bad();
        return index;
    }
    MemberType memberType(BinaryType t) {
        MemberType m;
        m.type = t;
        return m;
    }
    // One record; gives the node it made (or -1 for a string written on its own).
    int record(uint8_t r, int depth) {
        if (depth > l_.maxDepth) throw Bad();
        switch (r) {
        case ClassWithId: {
            const int32_t id = i32();
            auto meta = classes_.find(i32());
            if (meta == classes_.end()) throw Bad();
            return classValues(id, meta->second, depth);
        }
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes: {
            const int32_t id = i32();
            ClassInfo info;
            info.system = r == SystemClassWithMembersAndTypes;
            info.name = checked(str());
            const size_t members = count();
            if (members > l_.maxMembers) throw Bad();
            for (size_t i = 0; i < members; ++i)
                info.members.push_back(str());
            for (size_t i = 0; i < members; ++i) {
                const uint8_t t = u8();
                if (t != 0 && t != 1 && t != 3 && t != 4 && t != 6 && t != 7) throw Bad();
                info.types.push_back(memberType(static_cast<BinaryType>(t)));
            }
            for (MemberType& t : info.types) {
                if (t.type == BinaryType::Primitive || t.type == BinaryType::PrimitiveArray)
                    t.prim = primType();
                else if (t.type == BinaryType::SystemClass)
                    t.className = checked(str());
                else if (t.type == BinaryType::Class) {
                    t.className = checked(str());
                    if (!libraries_.count(i32())) throw Bad();
                }
            }
            if (!info.system && !libraries_.count(i32())) throw Bad();
            if (!classes_.emplace(id, info).second) throw Bad();
            return classValues(id, classes_.at(id), depth);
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
            if ((b_.size() - pos_) / primSize(n.elementPrim) < length) throw Bad();
            budget(length);
            for (size_t i = 0; i < length; ++i)
                n.values.push_back(prim(n.elementPrim));
            return newNode(id, std::move(n));
        }
        case ArraySingleString: {
            const int32_t id = i32();
            Node n;
            n.kind = Node::Kind::StringArray;
            elements(n, count(), depth, true);
            return newNode(id, std::move(n));
        }
        case BinaryArray: {
            const int32_t id = i32();
            if (u8() != 0 || i32() != 1) throw Bad(); // single-dimension arrays only
            const size_t length = count();
            if (u8() != static_cast<uint8_t>(BinaryType::Class)) throw Bad();
            Node n;
            n.kind = Node::Kind::ClassArray;
            n.className = checked(str());
            if (!libraries_.count(i32())) throw Bad();
            elements(n, length, depth, false);
            return newNode(id, std::move(n));
        }
        default:
            throw Bad();
        }
    }
    // Every value read counts against one budget, so runs of nulls cannot blow a small stream up.
    void budget(size_t n) {
        values_ += n;
        if (values_ > l_.maxValues) throw Bad();
    }
    void elements(Node& n, size_t length, int depth, bool strings) {
        budget(length);
        while (n.values.size() < length) {
            const uint8_t r = u8();
            if (r == ObjectNull) {
                n.values.emplace_back();
            } else if (r == ObjectNullMultiple256 || r == ObjectNullMultiple) {
                const size_t nulls = r == ObjectNullMultiple256 ? u8() : count();
                if (nulls == 0 || nulls > length - n.values.size()) throw Bad();
                n.values.resize(n.values.size() + nulls);
            } else {
                n.values.push_back(objectValue(r, depth, strings));
            }
        }
    }
    // A member or element that is not a primitive.
    Value objectValue(uint8_t r, int depth, bool stringOnly) {
        Value v;
        if (r == ObjectNull) return v;
        if (r == BinaryObjectString) {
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
            if (id <= 0) throw Bad();
            v.node = -(id + 2);
            if (v.node >= -1) throw Bad();
            return v;
        }
        if (stringOnly) throw Bad();
        if (r == ClassWithId || r == ClassWithMembersAndTypes || r == SystemClassWithMembersAndTypes) {
            const int n = record(r, depth + 1);
            g_.nodes[n].inlined = true;
            v.kind = Value::Kind::Node;
            v.node = n;
            return v;
        }
        throw Bad();
    }
    void addString(int32_t id, const std::string& text) {
        if (byId_.count(id) || !strings_.emplace(id, text).second) throw Bad();
        if (strings_.size() > l_.maxNodes) throw Bad();
    }
    int classValues(int32_t id, const ClassInfo& info, int depth) {
        Node n;
        n.kind = Node::Kind::Class;
        n.className = info.name;
        n.system = info.system;
        n.members = info.members;
        n.types = info.types;
        budget(info.types.size());
        for (const MemberType& t : info.types) {
            if (t.type == BinaryType::Primitive) {
                n.values.push_back(prim(t.prim));
                continue;
            }
            n.values.push_back(objectValue(u8(), depth, t.type == BinaryType::String));
        }
        return newNode(id, std::move(n));
    }

    std::span<const uint8_t> b_;
    const std::function<bool(const std::string&)>& allowed_;
    const Limits& l_;
    size_t pos_ = 0;
    Graph g_;
    std::map<int32_t, int> byId_;
    std::map<int32_t, ClassInfo> classes_;
    std::map<int32_t, std::string> libraries_;
    std::map<int32_t, std::string> strings_;
    size_t values_ = 0;
};

} // namespace

std::string listElement(const std::string& name) {
    static const std::string prefix = "System.Collections.Generic.List`1[[";
    if (name.compare(0, prefix.size(), prefix) != 0 || name.size() < prefix.size() + 2 ||
        name.compare(name.size() - 2, 2, "]]") != 0)
        return "";
    const std::string inner = name.substr(prefix.size(), name.size() - prefix.size() - 2);
    const size_t comma = inner.find(',');
    return inner.substr(0, comma);
}

std::vector<uint8_t> write(const Graph& graph, const std::string& libraryName) {
    return Writer(graph, libraryName).run();
}

std::optional<Graph> read(std::span<const uint8_t> bytes,
                          const std::function<bool(const std::string&)>& allowed, const Limits& limits) {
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
