// The cloud snapshot's writer: the record as an NRBF object graph, then its stream.
#include <array>
#include <string>

#include "data/PlayerDatabase.h"
#include "services/CloudSaveFieldLists.h"
#include "services/CloudSaveManager.h"
#include "services/Nrbf.h"

using nrbf::BinaryType;
using nrbf::Prim;

namespace {

const char* const kLibrary = "Tessarine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const char* const kSystemString =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string listName(const std::string& element) {
    const std::string full = element == "System.String" ? kSystemString : element + ", " + kLibrary;
    return "System.Collections.Generic.List`1[[" + full + "]]";
}

nrbf::Value primValue(Prim p, int64_t i, double d = 0) {
    nrbf::Value v;
    v.kind = nrbf::Value::Kind::Prim;
    v.prim = p;
    v.i = i;
    v.d = d;
    return v;
}

nrbf::Value nodeValue(int node) {
    nrbf::Value v;
    v.kind = nrbf::Value::Kind::Node;
    v.node = node;
    return v;
}

nrbf::Value stringValue(const std::string& s) {
    nrbf::Value v;
    v.kind = nrbf::Value::Kind::String;
    v.s = s;
    return v;
}

nrbf::MemberType typeOf(BinaryType t, Prim p = Prim::Int32, std::string cls = {}) {
    nrbf::MemberType m;
    m.type = t;
    m.prim = p;
    m.className = std::move(cls);
    return m;
}

} // namespace

struct CloudSaveManager::Emit {
    nrbf::Graph& g;
    int node;

    int add(nrbf::Node n) {
        g.nodes.push_back(std::move(n));
        return static_cast<int>(g.nodes.size()) - 1;
    }
    int addClass(const std::string& cls, bool system = false, bool inlined = false) {
        nrbf::Node n;
        n.className = cls;
        n.system = system;
        n.inlined = inlined;
        return add(std::move(n));
    }
    void member(const std::string& name, nrbf::MemberType t, nrbf::Value v) {
        nrbf::Node& n = g.nodes[node];
        n.members.push_back(name);
        n.types.push_back(std::move(t));
        n.values.push_back(std::move(v));
    }
    void i32(const std::string& name, const int32_t& x) {
        member(name, typeOf(BinaryType::Primitive), primValue(Prim::Int32, x));
    }
    void i64(const std::string& name, const int64_t& x) {
        member(name, typeOf(BinaryType::Primitive, Prim::Int64), primValue(Prim::Int64, x));
    }
    void b(const std::string& name, const bool& x) {
        member(name, typeOf(BinaryType::Primitive, Prim::Boolean), primValue(Prim::Boolean, x ? 1 : 0));
    }
    void f32(const std::string& name, const float& x) {
        member(name, typeOf(BinaryType::Primitive, Prim::Single), primValue(Prim::Single, 0, x));
    }
    void f64(const std::string& name, const double& x) {
        member(name, typeOf(BinaryType::Primitive, Prim::Double), primValue(Prim::Double, 0, x));
    }
    void str(const std::string& name, const std::string& x) {
        member(name, typeOf(BinaryType::String), stringValue(x));
    }
    void big(const std::string& name, double_vintrel& x) {
        const int k = addClass("double_vintrel", false, true);
        Emit sub{g, k};
        sub.f64("_Value", x._Value);
        sub.i32("_ZeroCount", x._ZeroCount);
        member(name, typeOf(BinaryType::Class, Prim::Int32, "double_vintrel"), nodeValue(k));
    }
    template <class E> void en(const std::string& name, const char* cls, E& e) {
        const int k = addClass(cls, false, true);
        Emit sub{g, k};
        sub.i32("value__", static_cast<int32_t>(e));
        member(name, typeOf(BinaryType::Class, Prim::Int32, cls), nodeValue(k));
    }
    template <class T> int object(const std::string& cls, T& x) {
        const int k = addClass(cls);
        Emit sub{g, k};
        CloudSaveManager::fields(sub, x);
        return k;
    }
    int medal(Medal& m) {
        const std::string kind = !m.kindName.empty() ? m.kindName : Medal::kindOf(m.nama);
        const int k = addClass(kind);
        Emit sub{g, k};
        CloudSaveManager::fields(sub, m, kind != "Medal");
        return k;
    }
    template <class T> void obj(const std::string& name, const char* cls, T& x) {
        member(name, typeOf(BinaryType::Class, Prim::Int32, cls), nodeValue(object(cls, x)));
    }
    // A generic list: its item array (exactly as long as the list), count and version.
    void listOf(const std::string& name, const std::string& element, nrbf::Node items, size_t count) {
        const bool strings = items.kind == nrbf::Node::Kind::StringArray;
        const int a = add(std::move(items));
        const int l = addClass(listName(element), true);
        Emit sub{g, l};
        sub.member("_items",
                   strings ? typeOf(BinaryType::StringArray)
                           : typeOf(BinaryType::Class, Prim::Int32, element + "[]"),
                   nodeValue(a));
        sub.i32("_size", static_cast<int32_t>(count));
        sub.i32("_version", static_cast<int32_t>(count));
        member(name, typeOf(BinaryType::SystemClass, Prim::Int32, listName(element)), nodeValue(l));
    }
    template <class T> void list(const std::string& name, const char* element, std::vector<T>& xs) {
        nrbf::Node items;
        items.kind = nrbf::Node::Kind::ClassArray;
        items.className = element;
        for (T& x : xs)
            items.values.push_back(nodeValue(object(element, x)));
        listOf(name, element, std::move(items), xs.size());
    }
    void medals(const std::string& name, std::vector<Medal>& xs) {
        nrbf::Node items;
        items.kind = nrbf::Node::Kind::ClassArray;
        items.className = "Medal";
        for (Medal& m : xs)
            items.values.push_back(nodeValue(medal(m)));
        listOf(name, "Medal", std::move(items), xs.size());
    }
    void strList(const std::string& name, std::vector<std::string>& xs) {
        nrbf::Node items;
        items.kind = nrbf::Node::Kind::StringArray;
        for (const std::string& s : xs)
            items.values.push_back(stringValue(s));
        listOf(name, "System.String", std::move(items), xs.size());
    }
    template <class T, size_t N>
    void objArray(const std::string& name, const char* element, std::array<T, N>& xs) {
        nrbf::Node items;
        items.kind = nrbf::Node::Kind::ClassArray;
        items.className = element;
        for (T& x : xs)
            items.values.push_back(nodeValue(object(element, x)));
        const int a = add(std::move(items));
        member(name, typeOf(BinaryType::Class, Prim::Int32, std::string(element) + "[]"), nodeValue(a));
    }
    template <size_t N> void strArray(const std::string& name, std::array<std::string, N>& xs) {
        nrbf::Node items;
        items.kind = nrbf::Node::Kind::StringArray;
        for (const std::string& s : xs)
            items.values.push_back(stringValue(s));
        member(name, typeOf(BinaryType::StringArray), nodeValue(add(std::move(items))));
    }
    template <size_t N> void intArray(const std::string& name, std::array<int, N>& xs) {
        nrbf::Node items;
        items.kind = nrbf::Node::Kind::PrimitiveArray;
        items.elementPrim = Prim::Int32;
        for (int x : xs)
            items.values.push_back(primValue(Prim::Int32, x));
        member(name, typeOf(BinaryType::PrimitiveArray, Prim::Int32), nodeValue(add(std::move(items))));
    }
};

std::vector<uint8_t> CloudSaveManager::ToBytes(const PlayerDatabase& what) {
    nrbf::Graph g;
    // The field lists are shared with the reader, which fills the record; writing only reads it.
    PlayerDatabase& record = const_cast<PlayerDatabase&>(what);
    Emit root{g, 0};
    root.addClass("PlayerDatabase");
    g.root = 0;
    fields(root, record);
    return nrbf::write(g, kLibrary);
}
