// The cloud snapshot's writer: the record's object graph written straight into the stream, the root
// first and every referenced object after it in the order it was first referenced.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
constexpr int32_t kLibraryId = 2;

std::string listName(std::string_view element) {
    std::string name = "System.Collections.Generic.List`1[[";
    if (element == "System.String") {
        name += kSystemString;
    } else {
        name += element;
        name += ", ";
        name += kLibrary;
    }
    name += "]]";
    return name;
}

// A class's member names and types, as its first record lists them.
struct Layout {
    std::vector<std::string> names;
    std::vector<BinaryType> types;
    struct Extra {
        Prim prim = Prim::Int32;
        std::string className; // Class, SystemClass
    };
    std::vector<Extra> extras;

    void add(std::string_view name, BinaryType t, Prim p = Prim::Int32, std::string cls = {}) {
        names.emplace_back(name);
        types.push_back(t);
        extras.push_back({p, std::move(cls)});
    }
};

using Held = NoneMarks::Held;

// The records whose rules know an empty form, a costume or an item without a name and a skill slot
// without a skill: made here, such a record stands for none. The others always stand for something.
template <class T>
constexpr bool hasEmptyForm =
    std::is_same_v<T, Costume> || std::is_same_v<T, Equipment> || std::is_same_v<T, Skill>;

template <class T> bool emptyForm(const T& x) {
    if constexpr (std::is_same_v<T, Skill>)
        return x.isEmpty();
    else if constexpr (hasEmptyForm<T>)
        return x.nama.empty();
    else
        return false;
}

// Whether a record is written as a null record.
template <class T> bool heldNone(const T& x) {
    switch (x.noneMarks.self) {
    case Held::Object:
        return false;
    case Held::None:
        // Until the game puts something in its place.
        return !hasEmptyForm<T> || emptyForm(x);
    case Held::Unknown:
        break;
    }
    return emptyForm(x);
}

} // namespace

struct CloudSaveManager::Emit {
    // An object referenced before it is written: written once the objects before it are.
    struct Job {
        void (*write)(Emit&, const Job&);
        void* what;
        const char* element;
        int32_t id;
        const NoneMarks* marks = nullptr; // a list or array of texts: its owner's marks, and its place
        uint32_t place = 0;
    };
    struct State {
        nrbf::Out out{96 * 1024};
        std::vector<Job> jobs;
        std::vector<std::pair<std::string, int32_t>> classes; // class name, id of its first record
        int32_t nextId = 1;
        int32_t nextInline = 1;
    };
    State& s;
    Layout* layout = nullptr;         // when set, the member list is being described and nothing is written
    const NoneMarks* marks = nullptr; // of the object whose members are written
    uint32_t place = 0;               // of the next text, record, list or array member in `marks`

    // ---- Records ----

    int32_t firstRecordOf(std::string_view cls) const {
        for (const auto& [name, id] : s.classes)
            if (name == cls) return id;
        return 0;
    }
    // A class record: its layout the first time the class is written, then its values.
    template <class Body> void record(std::string_view cls, bool system, int32_t id, Body&& body) {
        nrbf::Out& o = s.out;
        if (const int32_t first = firstRecordOf(cls)) {
            o.u8(nrbf::ClassWithId);
            o.i32(id);
            o.i32(first);
        } else {
            s.classes.emplace_back(std::string(cls), id);
            Layout l;
            Emit describe{s, &l};
            body(describe);
            o.u8(system ? nrbf::SystemClassWithMembersAndTypes : nrbf::ClassWithMembersAndTypes);
            o.i32(id);
            o.str(cls.data(), cls.size());
            o.i32(static_cast<int32_t>(l.names.size()));
            for (const std::string& n : l.names)
                o.str(n);
            for (BinaryType t : l.types)
                o.u8(static_cast<uint8_t>(t));
            for (size_t i = 0; i < l.types.size(); ++i) {
                const BinaryType t = l.types[i];
                if (t == BinaryType::Primitive || t == BinaryType::PrimitiveArray)
                    o.u8(static_cast<uint8_t>(l.extras[i].prim));
                else if (t == BinaryType::SystemClass)
                    o.str(l.extras[i].className);
                else if (t == BinaryType::Class) {
                    o.str(l.extras[i].className);
                    o.i32(kLibraryId);
                }
            }
            if (!system) o.i32(kLibraryId);
        }
        Emit values{s};
        body(values);
    }
    // A value type, written inside its container.
    template <class Body> void inlined(std::string_view name, std::string_view cls, Body&& body) {
        if (layout) return layout->add(name, BinaryType::Class, Prim::Int32, std::string(cls));
        record(cls, false, -(s.nextInline++), body);
    }
    // A member that refers to an object written later.
    void refer(void (*write)(Emit&, const Job&), const void* what, const char* element,
               const NoneMarks* owner = nullptr, uint32_t at = 0) {
        const int32_t id = s.nextId++;
        s.jobs.push_back({write, const_cast<void*>(what), element, id, owner, at});
        s.out.u8(nrbf::MemberReference);
        s.out.i32(id);
    }
    // A run of nulls in an array, in the records the serializer writes for them.
    void nulls(size_t n) {
        nrbf::Out& o = s.out;
        if (n == 1) {
            o.u8(nrbf::ObjectNull);
        } else if (n > 1 && n < 256) {
            o.u8(nrbf::ObjectNullMultiple256);
            o.u8(static_cast<uint8_t>(n));
        } else if (n >= 256) {
            o.u8(nrbf::ObjectNullMultiple);
            o.i32(static_cast<int32_t>(n));
        }
    }
    // An array's `n` elements, those that go as null records in runs.
    template <class Null, class Put> void elements(size_t n, Null&& null, Put&& put) {
        size_t run = 0;
        for (size_t i = 0; i < n; ++i) {
            if (null(i)) {
                ++run;
                continue;
            }
            nulls(run);
            run = 0;
            put(i);
        }
        nulls(run);
    }
    // The place of the next text, list or array member, and whether it goes as a null record: it
    // held none in the copy the record came from and is still empty.
    bool none(bool empty, uint32_t& at) {
        at = place++;
        return empty && marks && marks->marked(at);
    }
    void string(const std::string& x) {
        s.out.u8(nrbf::BinaryObjectString);
        s.out.i32(s.nextId++);
        s.out.str(x);
    }

    // ---- Members ----

    void primitive(std::string_view name, Prim p) { layout->add(name, BinaryType::Primitive, p); }
    void i32(std::string_view name, const int32_t& x) {
        if (layout) return primitive(name, Prim::Int32);
        s.out.i32(x);
    }
    void i64(std::string_view name, const int64_t& x) {
        if (layout) return primitive(name, Prim::Int64);
        s.out.i64(x);
    }
    void b(std::string_view name, const bool& x) {
        if (layout) return primitive(name, Prim::Boolean);
        s.out.u8(x ? 1 : 0);
    }
    void f32(std::string_view name, const float& x) {
        if (layout) return primitive(name, Prim::Single);
        s.out.f32(x);
    }
    void f64(std::string_view name, const double& x) {
        if (layout) return primitive(name, Prim::Double);
        s.out.f64(x);
    }
    void str(std::string_view name, const std::string& x) {
        if (layout) return layout->add(name, BinaryType::String);
        uint32_t at;
        if (none(x.empty(), at)) return nulls(1);
        string(x);
    }
    void big(std::string_view name, double_vintrel& x) {
        inlined(name, "double_vintrel", [&](Emit& sub) {
            sub.f64("_Value", x._Value);
            sub.i32("_ZeroCount", x._ZeroCount);
        });
    }
    template <class E> void en(std::string_view name, const char* cls, E& e) {
        inlined(name, cls, [&](Emit& sub) { sub.i32("value__", static_cast<int32_t>(e)); });
    }
    template <class T> void obj(std::string_view name, const char* cls, T& x) {
        if (layout) return layout->add(name, BinaryType::Class, Prim::Int32, cls);
        ++place;
        if (heldNone(x)) return nulls(1);
        refer(&Emit::object<T>, &x, cls);
    }
    template <class T> void list(std::string_view name, const char* element, std::vector<T>& xs) {
        if (layout) return layout->add(name, BinaryType::SystemClass, Prim::Int32, listName(element));
        uint32_t at;
        if (none(xs.empty(), at)) return nulls(1);
        refer(&Emit::listOf<std::vector<T>, &Emit::classArray<std::vector<T>, &Emit::object<T>>>, &xs,
              element);
    }
    void medals(std::string_view name, std::vector<Medal>& xs) {
        if (layout) return layout->add(name, BinaryType::SystemClass, Prim::Int32, listName("Medal"));
        uint32_t at;
        if (none(xs.empty(), at)) return nulls(1);
        refer(&Emit::listOf<std::vector<Medal>, &Emit::classArray<std::vector<Medal>, &Emit::medal>>, &xs,
              "Medal");
    }
    void strList(std::string_view name, std::vector<std::string>& xs) {
        if (layout) return layout->add(name, BinaryType::SystemClass, Prim::Int32, listName("System.String"));
        uint32_t at;
        if (none(xs.empty(), at)) return nulls(1);
        refer(&Emit::listOf<std::vector<std::string>, &Emit::stringArray<std::vector<std::string>>>, &xs,
              "System.String", marks, at);
    }
    template <class T, size_t N>
    void objArray(std::string_view name, const char* element, std::array<T, N>& xs) {
        if (layout) return layout->add(name, BinaryType::Class, Prim::Int32, std::string(element) + "[]");
        uint32_t at;
        if (none(std::all_of(xs.begin(), xs.end(), [](const T& x) { return heldNone(x); }), at))
            return nulls(1);
        refer(&Emit::classArray<std::array<T, N>, &Emit::object<T>>, &xs, element);
    }
    template <size_t N> void strArray(std::string_view name, std::array<std::string, N>& xs) {
        if (layout) return layout->add(name, BinaryType::StringArray);
        uint32_t at;
        if (none(std::all_of(xs.begin(), xs.end(), [](const std::string& x) { return x.empty(); }), at))
            return nulls(1);
        refer(&Emit::stringArray<std::array<std::string, N>>, &xs, nullptr, marks, at);
    }
    template <size_t N> void intArray(std::string_view name, std::array<int, N>& xs) {
        if (layout) return layout->add(name, BinaryType::PrimitiveArray, Prim::Int32);
        uint32_t at;
        if (none(std::all_of(xs.begin(), xs.end(), [](int x) { return x == 0; }), at)) return nulls(1);
        refer(&Emit::intArray<N>, &xs, nullptr);
    }

    // ---- Objects written after the one that refers to them ----

    template <class T> static void object(Emit& e, const Job& j) {
        T& x = *static_cast<T*>(j.what);
        e.record(j.element, false, j.id, [&](Emit& sub) {
            sub.marks = &x.noneMarks;
            CloudSaveManager::fields(sub, x);
        });
    }
    static void medal(Emit& e, const Job& j) {
        Medal& m = *static_cast<Medal*>(j.what);
        const std::string_view kind =
            !m.kindName.empty() ? std::string_view(m.kindName) : Medal::kindOf(m.nama);
        e.record(kind, false, j.id, [&](Emit& sub) {
            sub.marks = &m.noneMarks;
            CloudSaveManager::fields(sub, m, kind != "Medal");
        });
    }
    // A generic list: its item array (exactly as long as the list), count and version.
    template <class C, void (*Items)(Emit&, const Job&)> static void listOf(Emit& e, const Job& j) {
        C& xs = *static_cast<C*>(j.what);
        const bool strings = std::string_view(j.element) == "System.String";
        e.record(listName(j.element), true, j.id, [&](Emit& sub) {
            if (sub.layout) {
                if (strings)
                    sub.layout->add("_items", BinaryType::StringArray);
                else
                    sub.layout->add("_items", BinaryType::Class, Prim::Int32, std::string(j.element) + "[]");
            } else {
                sub.refer(Items, &xs, j.element, j.marks, j.place);
            }
            sub.i32("_size", static_cast<int32_t>(xs.size()));
            sub.i32("_version", static_cast<int32_t>(xs.size()));
        });
    }
    template <class C, void (*Element)(Emit&, const Job&)> static void classArray(Emit& e, const Job& j) {
        C& xs = *static_cast<C*>(j.what);
        nrbf::Out& o = e.s.out;
        o.u8(nrbf::BinaryArray);
        o.i32(j.id);
        o.u8(0); // single
        o.i32(1);
        o.i32(static_cast<int32_t>(xs.size()));
        o.u8(static_cast<uint8_t>(BinaryType::Class));
        o.str(j.element);
        o.i32(kLibraryId);
        e.elements(
            xs.size(), [&](size_t i) { return heldNone(xs[i]); },
            [&](size_t i) { e.refer(Element, &xs[i], j.element); });
    }
    template <class C> static void stringArray(Emit& e, const Job& j) {
        const C& xs = *static_cast<const C*>(j.what);
        e.s.out.u8(nrbf::ArraySingleString);
        e.s.out.i32(j.id);
        e.s.out.i32(static_cast<int32_t>(xs.size()));
        e.elements(
            xs.size(),
            [&](size_t i) {
                return xs[i].empty() && j.marks && j.marks->marked(j.place, static_cast<uint32_t>(i));
            },
            [&](size_t i) { e.string(xs[i]); });
    }
    template <size_t N> static void intArray(Emit& e, const Job& j) {
        const auto& xs = *static_cast<const std::array<int, N>*>(j.what);
        nrbf::Out& o = e.s.out;
        o.u8(nrbf::ArraySinglePrimitive);
        o.i32(j.id);
        o.i32(static_cast<int32_t>(N));
        o.u8(static_cast<uint8_t>(Prim::Int32));
        for (int x : xs)
            o.i32(x);
    }
};

std::vector<uint8_t> CloudSaveManager::ToBytes(const PlayerDatabase& what) {
    Emit::State s;
    s.jobs.reserve(1024);
    nrbf::Out& o = s.out;
    o.u8(nrbf::SerializedStreamHeader);
    o.i32(1); // the root's id
    o.i32(-1);
    o.i32(1);
    o.i32(0);
    o.u8(nrbf::BinaryLibrary);
    o.i32(kLibraryId);
    o.str(kLibrary);
    // The field lists are shared with the reader, which fills the record; writing only reads it.
    s.jobs.push_back(
        {&Emit::object<PlayerDatabase>, const_cast<PlayerDatabase*>(&what), "PlayerDatabase", s.nextId++});
    Emit root{s};
    for (size_t i = 0; i < s.jobs.size(); ++i) {
        const Emit::Job j = s.jobs[i];
        j.write(root, j);
    }
    o.u8(nrbf::MessageEnd);
    return o.take();
}
