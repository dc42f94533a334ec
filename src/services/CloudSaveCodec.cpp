/*
 * Turns a PlayerDatabase into a byte snapshot and back by way of an nrbf::Graph. The `fields`
 * templates list the members of each class once and run with either Emit, which builds graph
 * nodes, or Take, which fills a record from them, so both directions share names and types.
 * ToBytes writes the finished graph. FromBytes reads one through a class filter, gives null when
 * Take has met a value of the wrong kind, and otherwise sends the decoded record through
 * `checked`, which returns a second record rebuilt by way of the save file's JSON.
 */
#include <array>
#include <cmath>
#include <set>

#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "services/CloudSaveManager.h"
#include "services/Nrbf.h"

using nrbf::BinaryType;
using nrbf::Prim;

namespace {

// Used twice: nrbf::write receives it for the whole graph, and listName appends it to the element
// classes that are the record's own.
const char* const kLibrary = "Tessarine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const char* const kSystemString =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// For "Skill" the result is List`1[[Skill, Tessarine, ...]] with its namespace in front: the inner
// brackets hold the element's name together with its assembly, and `1 says that the type has one
// parameter. Strings belong to another assembly and so take their own full name.
std::string listName(const std::string& element) {
    const std::string full = element == "System.String" ? kSystemString : element + ", " + kLibrary;
    return "System.Collections.Generic.List`1[[" + full + "]]";
}

// Holds the plain "Medal" as well as the kinds. The reader rejects a whole snapshot when one of
// its medals has a class outside this set, while the writer does not consult it, so a new kind has
// to be added here before its snapshots can be read back.
const std::set<std::string>& medalKinds() {
    static const std::set<std::string> kinds = {
        "Medal",         "MedalBear",      "MedalBunny",     "MedalCat",      "MedalChicken",
        "MedalCow",      "MedalCrocodile", "MedalDalmatian", "MedalDog",      "MedalEagle",
        "MedalElephant", "MedalEventPig",  "MedalGiraffe",   "MedalHamster",  "MedalHorse",
        "MedalLion",     "MedalPanda",     "MedalParrot",    "MedalPig",      "MedalSheep",
        "MedalTortoise", "MedalWhale",     "MedalWolf",      "MedalYangFish", "MedalYinFish"};
    return kinds;
}

// The only classes a snapshot may name: the record's own, their lists and arrays.
bool allowedClass(const std::string& name) {
    // Built once, on the first call, and then shared by later calls.
    static const std::set<std::string> classes = [] {
        std::set<std::string> c = medalKinds();
        for (const char* n : {"PlayerDatabase",
                              "ObjectSaved",
                              "Skill",
                              "Guardian",
                              "Achievement",
                              "Costume",
                              "ItemMedal",
                              "Equipment",
                              "Job",
                              "double_vintrel",
                              "PlayerDatabase+enumLocation",
                              "Medal+enumMedalSet",
                              "Skill+SkillType",
                              "Guardian+EnumGuardianType",
                              "Achievement+enumAchievement",
                              "Achievement+enumNumberUsed",
                              "Costume+enumCostumeName",
                              "ItemMedal+enumItemMedalType",
                              "Job+enumJobName",
                              "Equipment+enumEquipmentRarity",
                              "Equipment+enumEquipmentPrefix",
                              "Equipment+enumEquipmentSuffix"})
            c.insert(n);
        // Lists are entered in a short form such as "List<Skill>", not in the long form that
        // listName builds, so a list's name matches here only in the short form.
        for (const char* n : {"Medal", "ObjectSaved", "Skill", "Guardian", "Achievement", "Costume",
                              "ItemMedal", "Equipment", "Job"}) {
            c.insert(std::string(n) + "[]");
            c.insert("List<" + std::string(n) + ">");
        }
        c.insert("List<System.String>");
        return c;
    }();
    return classes.count(name) != 0;
}

// Integers and booleans travel in `i`, Single and Double in `d`. Take reads each type from the
// same side, so the two must stay in step.
nrbf::Value primValue(Prim p, int64_t i, double d = 0) {
    nrbf::Value v;
    v.kind = nrbf::Value::Kind::Prim;
    v.prim = p;
    v.i = i;
    v.d = d;
    return v;
}

// Links to a node by its index in Graph::nodes, which stays valid when that vector grows and moves
// its elements.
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

// The Int32 default keeps the call for plain integers short; callers with a class type pass it
// just to reach the class name behind it.
nrbf::MemberType typeOf(BinaryType t, Prim p = Prim::Int32, std::string cls = {}) {
    nrbf::MemberType m;
    m.type = t;
    m.prim = p;
    m.className = std::move(cls);
    return m;
}

} // namespace

// ---- The writer's side ----

struct CloudSaveManager::Emit {
    // The graph is shared by the Emits of one snapshot, while `node` is the class node that this
    // one adds members to. It is an index and not a reference because adding nested objects can
    // move the nodes in memory.
    nrbf::Graph& g;
    int node;

    int add(nrbf::Node n) {
        g.nodes.push_back(std::move(n));
        return static_cast<int>(g.nodes.size()) - 1;
    }
    // `system` is set for the generic lists and `inlined` for double_vintrel and the enums; the
    // other classes have neither.
    int addClass(const std::string& cls, bool system = false, bool inlined = false) {
        nrbf::Node n;
        n.className = cls;
        n.system = system;
        n.inlined = inlined;
        return add(std::move(n));
    }
    // The three vectors run in parallel, so each call must push to all of them: Take::find looks a
    // name up in one and takes the value at the same index in another.
    void member(const std::string& name, nrbf::MemberType t, nrbf::Value v) {
        // The reference is taken here, when the nodes behind `v` have already been added; one held
        // across an `add` could dangle.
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
    // The float is widened to double without loss, and Take::f32 narrows it back to the same
    // value.
    void f32(const std::string& name, const float& x) {
        member(name, typeOf(BinaryType::Primitive, Prim::Single), primValue(Prim::Single, 0, x));
    }
    void f64(const std::string& name, const double& x) {
        member(name, typeOf(BinaryType::Primitive, Prim::Double), primValue(Prim::Double, 0, x));
    }
    void str(const std::string& name, const std::string& x) {
        member(name, typeOf(BinaryType::String), stringValue(x));
    }
    // The number becomes a node of its own with two members, filled through a second Emit, and is
    // then linked into this node under `name`.
    void big(const std::string& name, double_vintrel& x) {
        const int k = addClass("double_vintrel", false, true);
        Emit sub{g, k};
        sub.f64("_Value", x._Value);
        sub.i32("_ZeroCount", x._ZeroCount);
        member(name, typeOf(BinaryType::Class, Prim::Int32, "double_vintrel"), nodeValue(k));
    }
    // An enum is stored the way .NET lays one out, as an object whose single member "value__"
    // holds the number: an enumerator equal to 3 gives a node of class `cls` with value__ = 3. The
    // class name must also be listed in allowedClass, or the reader's filter turns it down.
    template <class E> void en(const std::string& name, const char* cls, E& e) {
        const int k = addClass(cls, false, true);
        Emit sub{g, k};
        sub.i32("value__", static_cast<int32_t>(e));
        member(name, typeOf(BinaryType::Class, Prim::Int32, cls), nodeValue(k));
    }
    // Adds the node first and fills it afterwards, so an object has a lower index than the objects
    // nested in it. The type of `x` picks the `fields` overload, and `cls` has to name that same
    // class.
    template <class T> int object(const std::string& cls, T& x) {
        const int k = addClass(cls);
        Emit sub{g, k};
        CloudSaveManager::fields(sub, x);
        return k;
    }
    int medal(Medal& m) {
        // The class a medal was read with wins; a medal without one gets the kind that goes with
        // its name.
        const std::string kind = !m.kindName.empty() ? m.kindName : Medal::kindOf(m.nama);
        const int k = addClass(kind);
        Emit sub{g, k};
        // The flag tells `fields` whether the node is of a derived kind, which changes the name
        // and place of one member.
        CloudSaveManager::fields(sub, m, kind != "Medal");
        return k;
    }
    template <class T> void obj(const std::string& name, const char* cls, T& x) {
        member(name, typeOf(BinaryType::Class, Prim::Int32, cls), nodeValue(object(cls, x)));
    }
    // A generic list: its item array (exactly as long as the list), count and version.
    void listOf(const std::string& name, const std::string& element, nrbf::Node items, size_t count) {
        // Has to be read before the next line moves `items` away.
        const bool strings = items.kind == nrbf::Node::Kind::StringArray;
        const int a = add(std::move(items));
        const int l = addClass(listName(element), true);
        // From here two nodes are in play: `sub` writes into the list object, while the closing
        // `member` call links that list into the node of this Emit.
        Emit sub{g, l};
        sub.member("_items",
                   strings ? typeOf(BinaryType::StringArray)
                           : typeOf(BinaryType::Class, Prim::Int32, element + "[]"),
                   nodeValue(a));
        sub.i32("_size", static_cast<int32_t>(count));
        // A .NET list raises its version with each change, so this is the value of a list filled
        // by one Add per item. Three items give an array of 3, _size 3 and _version 3; an empty
        // list gives an array of 0 and two zeros.
        sub.i32("_version", static_cast<int32_t>(count));
        member(name, typeOf(BinaryType::SystemClass, Prim::Int32, listName(element)), nodeValue(l));
    }
    // The elements enter the graph while `items` is still local, and the array holding their
    // indices is added after them. `element` must be the class name that belongs to T, since the
    // reader compares it for each item.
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
        // The array is declared as one of the base class, although each element's node carries its
        // own kind, such as "MedalCat". That is why medals do not go through `list`, which gives
        // one class name to all its elements.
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
    // Unlike a list, the array is linked directly as the member's value, without a list object
    // around it, and always has N elements.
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
    // The numbers sit in the array node itself and need no nodes of their own.
    template <size_t N> void intArray(const std::string& name, std::array<int, N>& xs) {
        nrbf::Node items;
        items.kind = nrbf::Node::Kind::PrimitiveArray;
        items.elementPrim = Prim::Int32;
        for (int x : xs)
            items.values.push_back(primValue(Prim::Int32, x));
        member(name, typeOf(BinaryType::PrimitiveArray, Prim::Int32), nodeValue(add(std::move(items))));
    }
};

// ---- The reader's side: every value is checked for its kind before it is taken ----

struct CloudSaveManager::Take {
    // Both references point into the graph being read, which has to outlive the Take.
    const nrbf::Graph& g;
    const nrbf::Node& n;
    std::string basePrefix; // a kind's members inherited from `Medal` may carry "Medal+"
    // Goes from true to false and never back. A failed check leaves its target as it was and
    // reading may go on, so the record means nothing until this flag has been tested. Each nested
    // Take has its own flag, which must be merged into the outer one or the failure is lost.
    bool ok = true;

    // Looks members up by name, so their order in the snapshot does not matter, and the first of
    // two equal names wins. With basePrefix "Medal+", "level" is tried as it stands and then as
    // "Medal+level". A missing member is no error: callers get null and leave the target's default
    // in place.
    const nrbf::Value* find(const std::string& name) const {
        for (size_t i = 0; i < n.members.size(); ++i)
            if (n.members[i] == name) return &n.values[i];
        if (!basePrefix.empty())
            for (size_t i = 0; i < n.members.size(); ++i)
                if (n.members[i] == basePrefix + name) return &n.values[i];
        return nullptr;
    }
    const nrbf::Value* prim(const std::string& name, Prim p) {
        const nrbf::Value* v = find(name);
        // A null value counts as a wrong kind here, because a primitive cannot be null. The result
        // is null for a missing member too, but only a mismatch clears `ok`.
        if (v && (v->kind != nrbf::Value::Kind::Prim || v->prim != p)) {
            ok = false;
            return nullptr;
        }
        return v;
    }
    // The node of a member or element when it is of that kind (and class); none for null.
    const nrbf::Node* node(const nrbf::Value* v, nrbf::Node::Kind kind, const std::string& cls = {}) {
        if (!v || v->kind == nrbf::Value::Kind::Null) return nullptr;
        if (v->kind != nrbf::Value::Kind::Node || v->node < 0) {
            ok = false;
            return nullptr;
        }
        const nrbf::Node& x = g.nodes[v->node];
        // An empty `cls` accepts any class name. listItems and medals rely on this and test the
        // name themselves.
        if (x.kind != kind || (!cls.empty() && x.className != cls)) {
            ok = false;
            return nullptr;
        }
        return &x;
    }
    void i32(const std::string& name, int32_t& x) {
        if (const nrbf::Value* v = prim(name, Prim::Int32)) x = static_cast<int32_t>(v->i);
    }
    void i64(const std::string& name, int64_t& x) {
        if (const nrbf::Value* v = prim(name, Prim::Int64)) x = v->i;
    }
    void b(const std::string& name, bool& x) {
        if (const nrbf::Value* v = prim(name, Prim::Boolean)) x = v->i != 0;
    }
    void f32(const std::string& name, float& x) {
        if (const nrbf::Value* v = prim(name, Prim::Single)) x = static_cast<float>(v->d);
    }
    void f64(const std::string& name, double& x) {
        if (const nrbf::Value* v = prim(name, Prim::Double)) x = v->d;
    }
    // Takes a value and not a name, so that it serves array elements as well as members. A null
    // string empties the target, whereas a missing one leaves it alone.
    void text(const nrbf::Value* v, std::string& x) {
        if (!v) return;
        if (v->kind == nrbf::Value::Kind::String)
            x = v->s;
        else if (v->kind == nrbf::Value::Kind::Null)
            x.clear();
        else
            ok = false;
    }
    void str(const std::string& name, std::string& x) { text(find(name), x); }
    void big(const std::string& name, double_vintrel& x) {
        if (const nrbf::Node* k = node(find(name), nrbf::Node::Kind::Class, "double_vintrel")) {
            Take sub{g, *k};
            sub.f64("_Value", x._Value);
            sub.i32("_ZeroCount", x._ZeroCount);
            ok = ok && sub.ok;
        }
    }
    template <class E> void en(const std::string& name, const char* cls, E& e) {
        if (const nrbf::Node* k = node(find(name), nrbf::Node::Kind::Class, cls)) {
            Take sub{g, *k};
            // Starts from the present value, so a node without "value__" leaves the enum
            // unchanged.
            int32_t value = static_cast<int32_t>(e);
            sub.i32("value__", value);
            e = static_cast<E>(value);
            ok = ok && sub.ok;
        }
    }
    // The nested Take gets no prefix, so members of these classes are found under their plain
    // names alone.
    template <class T> void into(const nrbf::Node& k, T& x) {
        Take sub{g, k};
        CloudSaveManager::fields(sub, x);
        ok = ok && sub.ok;
    }
    template <class T> void obj(const std::string& name, const char* cls, T& x) {
        if (const nrbf::Node* k = node(find(name), nrbf::Node::Kind::Class, cls)) into(*k, x);
    }
    // The items of a generic list of `element`, up to its count; none when the member is null.
    const nrbf::Node* listItems(const std::string& name, const std::string& element, bool strings,
                                size_t& count) {
        // No class is asked for in this call because a list's name also contains its element's
        // assembly; the next check extracts the element and compares that.
        const nrbf::Node* l = node(find(name), nrbf::Node::Kind::Class);
        if (!l) return nullptr;
        if (!l->system || nrbf::listElement(l->className) != element) {
            ok = false;
            return nullptr;
        }
        Take sub{g, *l};
        // Only the kind of the item array is tested here. The class of the elements is left to the
        // callers, which look at each one.
        const nrbf::Node* items = strings ? sub.node(sub.find("_items"), nrbf::Node::Kind::StringArray)
                                          : sub.node(sub.find("_items"), nrbf::Node::Kind::ClassArray);
        int32_t size = 0;
        sub.i32("_size", size);
        ok = ok && sub.ok;
        if (!items) return nullptr;
        // The item array of a .NET list may be longer than the list, with spare room at its end.
        // With 4 entries and _size 3, the count is 3 and the fourth is not looked at; _size 5 or
        // -1 fails.
        if (size < 0 || static_cast<size_t>(size) > items->values.size()) {
            ok = false;
            return nullptr;
        }
        count = static_cast<size_t>(size);
        return items;
    }
    template <class T> void list(const std::string& name, const char* element, std::vector<T>& xs) {
        size_t count = 0;
        const nrbf::Node* items = listItems(name, element, false, count);
        if (!items) return;
        // Cleared only after the items were found, so a null or missing list keeps what the record
        // already had.
        xs.clear();
        for (size_t i = 0; i < count && ok; ++i)
            if (const nrbf::Node* k = node(&items->values[i], nrbf::Node::Kind::Class, element)) {
                // Null elements add nothing, so the result can be shorter than the count. The loop
                // ends at the first failure.
                xs.emplace_back();
                into(*k, xs.back());
            }
    }
    void medals(const std::string& name, std::vector<Medal>& xs) {
        size_t count = 0;
        const nrbf::Node* items = listItems(name, "Medal", false, count);
        if (!items) return;
        xs.clear();
        for (size_t i = 0; i < count && ok; ++i) {
            const nrbf::Node* k = node(&items->values[i], nrbf::Node::Kind::Class);
            if (!k) continue; // a missing medal is skipped
            // Each medal may have a different class, so membership in the set replaces the single
            // name that `list` compares.
            if (!medalKinds().count(k->className)) {
                ok = false;
                return;
            }
            Medal m;
            const bool kind = k->className != "Medal";
            // Kept so that Emit::medal can write the medal under the same class again.
            m.kindName = k->className;
            // For a "MedalCat" node, "attack" may be stored as "attack" or as "Medal+attack"; a
            // plain "Medal" is searched without a prefix.
            Take sub{g, *k, kind ? "Medal+" : ""};
            CloudSaveManager::fields(sub, m, kind);
            ok = ok && sub.ok;
            xs.push_back(std::move(m));
        }
    }
    void strList(const std::string& name, std::vector<std::string>& xs) {
        size_t count = 0;
        const nrbf::Node* items = listItems(name, "System.String", true, count);
        if (!items) return;
        xs.clear();
        for (size_t i = 0; i < count && ok; ++i) {
            // Null strings are dropped here, since a list has no fixed places; in strArray they
            // become empty strings and the others keep their index.
            if (items->values[i].kind == nrbf::Value::Kind::Null) continue;
            xs.emplace_back();
            text(&items->values[i], xs.back());
        }
    }
    template <class T, size_t N>
    void objArray(const std::string& name, const char* element, std::array<T, N>& xs) {
        const nrbf::Node* items = node(find(name), nrbf::Node::Kind::ClassArray, element);
        if (!items) return;
        // Resets all N elements first, so a shorter array leaves defaults at the end, and entries
        // beyond N are ignored. A null element keeps its default without shifting those after it.
        xs = {};
        for (size_t i = 0; i < N && i < items->values.size() && ok; ++i)
            if (const nrbf::Node* k = node(&items->values[i], nrbf::Node::Kind::Class, element))
                into(*k, xs[i]);
    }
    template <size_t N> void strArray(const std::string& name, std::array<std::string, N>& xs) {
        const nrbf::Node* items = node(find(name), nrbf::Node::Kind::StringArray);
        if (!items) return;
        xs = {};
        for (size_t i = 0; i < N && i < items->values.size(); ++i)
            text(&items->values[i], xs[i]);
    }
    template <size_t N> void intArray(const std::string& name, std::array<int, N>& xs) {
        const nrbf::Node* items = node(find(name), nrbf::Node::Kind::PrimitiveArray);
        if (!items) return;
        // The type is tested once for the whole array: an Int64 array is refused here, not
        // narrowed.
        if (items->elementPrim != Prim::Int32) {
            ok = false;
            return;
        }
        xs = {};
        for (size_t i = 0; i < N && i < items->values.size(); ++i)
            xs[i] = static_cast<int>(items->values[i].i);
    }
};

// ---- The field lists, in each class's declaration order ----

template <class V> void CloudSaveManager::fields(V& v, PlayerDatabase& r) {
    // V is Emit or Take, so a method used in these lists must exist in both with matching
    // parameters. The quoted names belong to the stored format: if one changes, older snapshots no
    // longer fill that member, and it keeps its default without any error. The calls also set the
    // order in which members are written.
    v.list("ArrayObjectSaved", "ObjectSaved", r.ArrayObjectSaved);
    v.medals("ArrayMedal", r.ArrayMedal);
    v.list("ArrayGuardian", "Guardian", r.ArrayGuardian);
    v.list("ArrayAchievement", "Achievement", r.ArrayAchievement);
    v.list("ArrayCostume", "Costume", r.ArrayCostume);
    v.list("ArrayJob", "Job", r.ArrayJob);
    v.list("ArrayItemMedal", "ItemMedal", r.ArrayItemMedal);
    // The shop's items share the class and the field list of the medal items; only the member name
    // tells them apart.
    v.list("ArrayShopItem", "ItemMedal", r.ArrayShopItem);
    v.i32("playerCurrentStage", r.playerCurrentStage);
    v.i32("playerCurrentMiniStage", r.playerCurrentMiniStage);
    v.big("playerGold", r.playerGold);
    v.i32("playerDiamond", r.playerDiamond);
    v.i32("playerMedalLoot", r.playerMedalLoot);
    v.big("playerRebirthToken", r.playerRebirthToken);
    v.big("enemyHP", r.enemyHP);
    v.i32("last_played_time", r.last_played_time);
    v.i32("event_watch_ads_cooldown", r.event_watch_ads_cooldown);
    v.i32("ads_double_attack", r.ads_double_attack);
    v.i32("ads_double_gold", r.ads_double_gold);
    v.obj("playerCostume", "Costume", r.playerCostume);
    v.strList("arrayStringMedalTeam", r.arrayStringMedalTeam);
    v.b("hasUnlockPhaseTwo", r.hasUnlockPhaseTwo);
    v.i32("lastActiveTab", r.lastActiveTab);
    v.b("autoProgress", r.autoProgress);
    v.b("optionMusic", r.optionMusic);
    v.b("optionSFX", r.optionSFX);
    v.b("optionParticle", r.optionParticle);
    v.b("optionShowNumber", r.optionShowNumber);
    v.b("optionSaveOnline", r.optionSaveOnline);
    v.b("optionOfflineMode", r.optionOfflineMode);
    v.i32("optionMedalLevelup", r.optionMedalLevelup);
    v.b("hasUnlockedAchievements", r.hasUnlockedAchievements);
    v.b("hasUnlockedEquipments", r.hasUnlockedEquipments);
    v.b("hasUnlockedJob", r.hasUnlockedJob);
    v.b("hasRateApps", r.hasRateApps);
    v.b("shopAtkMultiplier", r.shopAtkMultiplier);
    v.b("shopGoldMultiplier", r.shopGoldMultiplier);
    v.b("shopRebornMultiplier", r.shopRebornMultiplier);
    v.b("shopCostumeBeater", r.shopCostumeBeater);
    v.b("shopCostumeLastGirls", r.shopCostumeLastGirls);
    v.b("shopCostumeYamabuki", r.shopCostumeYamabuki);
    v.b("shopCostumePinkySoldier", r.shopCostumePinkySoldier);
    v.b("shopCostumeRedCell", r.shopCostumeRedCell);
    v.b("shopCostumeSmallNinja", r.shopCostumeSmallNinja);
    v.i32("shopCooldownWatchVideo", r.shopCooldownWatchVideo);
    v.i32("cooldownRefreshJob", r.cooldownRefreshJob);
    v.i32("cooldownRefreshJobWatchAds", r.cooldownRefreshJobWatchAds);
    v.i32("cooldownRefreshShopItem", r.cooldownRefreshShopItem);
    v.b("tutorial_first_cleared", r.tutorial_first_cleared);
    v.b("tutorial_use_skill", r.tutorial_use_skill);
    v.b("tutorial_upgrade", r.tutorial_upgrade);
    v.b("tutorial_loseboss", r.tutorial_loseboss);
    v.b("tutorial_7medals", r.tutorial_7medals);
    v.b("tutorial_rebirth", r.tutorial_rebirth);
    v.b("tutorial_guardian", r.tutorial_guardian);
    v.b("tutorial_equipment", r.tutorial_equipment);
    v.b("tutorial_job", r.tutorial_job);
    v.b("tutorial_refine_stone", r.tutorial_refine_stone);
    v.i64("dailyOfferSavedtime", r.dailyOfferSavedtime);
    // This is an array of fixed length and the inventory below is a list, so the two are stored in
    // different shapes and need different methods.
    v.objArray("arrayEquipment", "Equipment", r.arrayEquipment);
    v.list("arrayInventoryEquipment", "Equipment", r.arrayInventoryEquipment);
    v.i32("craftingTimeStart", r.craftingTimeStart);
    v.i32("craftingTimeMaximumSeconds", r.craftingTimeMaximumSeconds);
    v.i32("craftingHour", r.craftingHour);
    v.i32("pityTimerEpic", r.pityTimerEpic);
    v.intArray("HalloweenVariables", r.HalloweenVariables);
    v.b("HalloweenIsSet", r.HalloweenIsSet);
    v.str("ChristmasVariables", r.ChristmasVariables);
    v.i32("achievementHighestStage", r.achievementHighestStage);
    v.i32("achievementBeatEnemies", r.achievementBeatEnemies);
    v.i32("achievementBeatBosses", r.achievementBeatBosses);
    v.i32("achievementMedalLevelUP", r.achievementMedalLevelUP);
    v.i32("achievementUseSkills", r.achievementUseSkills);
    v.i32("achievementHaveMedal", r.achievementHaveMedal);
    v.big("achievementCollectGold", r.achievementCollectGold);
    v.i32("achievementEquipmentCrafted", r.achievementEquipmentCrafted);
    v.i32("achievementJobFinish", r.achievementJobFinish);
    v.i32("achievementCriticalDone", r.achievementCriticalDone);
    v.i32("rebirthCounter", r.rebirthCounter);
    v.big("highestAttack", r.highestAttack);
    // The "+" joins a nested type to the class around it, as .NET does in type names.
    v.en("playerLocation", "PlayerDatabase+enumLocation", r.playerLocation);
    v.f32("skillRoarNumber", r.skillRoarNumber);
    v.f32("skillFullMoonNumber", r.skillFullMoonNumber);
    v.f32("skillEnhancedWeaponsNumber", r.skillEnhancedWeaponsNumber);
    v.f32("skillPowersurgeNumber", r.skillPowersurgeNumber);
    // This value and the next three do not survive the JSON step in `checked`, which copies them
    // over by hand.
    v.b("storeAttackNumber", r.storeAttackNumber);
    v.big("tempAttack", r.tempAttack);
    v.b("storeEquipmentNumber", r.storeEquipmentNumber);
    v.f32("tempEquipmentAttack", r.tempEquipmentAttack);
    v.str("activeTab", r.activeTab);
    v.b("canReorderInventoryEquipment", r.canReorderInventoryEquipment);
    v.i32("quickRebirthTicket", r.quickRebirthTicket);
}

// The `kind` flag moves one member. In a plain "Medal", levelupOption3 stands between
// skillImageName and baseLevel. In a kind such as "MedalCat" it comes last, as
// "Medal+levelupOption3", since .NET lists the private fields of a base class after the members
// seen from the derived one.
template <class V> void CloudSaveManager::fields(V& v, Medal& r, bool kind) {
    // Seen from a kind, the base's private field carries the base's name.
    const std::string own = kind ? "Medal+" : "";
    v.str("nama", r.nama);
    v.i32("level", r.level);
    v.i32("stack", r.stack);
    v.big("attack", r.attack);
    v.big("cost", r.cost);
    v.big("baseCost", r.baseCost);
    v.en("medalSet", "Medal+enumMedalSet", r.medalSet);
    v.i32("skillPointAvailable", r.skillPointAvailable);
    v.str("imageName", r.imageName);
    v.i32("popupSkillSelected", r.popupSkillSelected);
    v.objArray("medalSkill", "Skill", r.medalSkill);
    v.strArray("skillImageName", r.skillImageName);
    if (!kind) v.i32("levelupOption3", r.levelupOption3);
    v.i32("baseLevel", r.baseLevel);
    v.f32("stackDamageBonus", r.stackDamageBonus);
    if (kind) v.i32(own + "levelupOption3", r.levelupOption3);
}

template <class V> void CloudSaveManager::fields(V& v, Skill& r) {
    v.en("skillType", "Skill+SkillType", r.skillType);
    v.str("skillName", r.skillName);
    v.i32("skillLevel", r.skillLevel);
    // Put back by `checked` from the decoded record, for medals whose name still matches.
    v.i32("skillMaxLevel", r.skillMaxLevel);
    v.f32("skillNumberBasic", r.skillNumberBasic);
    v.f32("skillNumberIncrement", r.skillNumberIncrement);
    v.i32("whistleEffect", r.whistleEffect);
    v.str("skillIconImage", r.skillIconImage);
    v.f32("skillCooldown", r.skillCooldown);
    v.f32("skillMaxCooldown", r.skillMaxCooldown);
}

template <class V> void CloudSaveManager::fields(V& v, Costume& r) {
    v.str("nama", r.nama);
    v.str("SpriteName", r.SpriteName);
    v.str("heroSpriteName", r.heroSpriteName);
    v.str("desc", r.desc);
    // `checked` copies this one over separately when the costume's name is unchanged.
    v.en("costumeName", "Costume+enumCostumeName", r.costumeName);
}

template <class V> void CloudSaveManager::fields(V& v, Equipment& r) {
    v.i32("level", r.level);
    v.f32("exp", r.exp);
    v.f32("maxExp", r.maxExp);
    v.str("nama", r.nama);
    v.str("SpriteName", r.SpriteName);
    v.b("isRefineStone", r.isRefineStone);
    v.en("equipRarity", "Equipment+enumEquipmentRarity", r.equipRarity);
    v.en("equipPrefix", "Equipment+enumEquipmentPrefix", r.equipPrefix);
    v.en("equipSuffix", "Equipment+enumEquipmentSuffix", r.equipSuffix);
    // temporaryEquipmentRefine is marked as not serialized.
    v.i32("temporaryLevel", r.temporaryLevel);
    // Like temporaryLevel, this is taken over in `checked`, and only when it is finite.
    v.f32("temporaryExp", r.temporaryExp);
}

template <class V> void CloudSaveManager::fields(V& v, Guardian& r) {
    v.en("guardianType", "Guardian+EnumGuardianType", r.guardianType);
    v.i32("level", r.level);
    v.i32("maxLevel", r.maxLevel);
    v.str("keyword", r.keyword);
    v.str("SpriteName", r.SpriteName);
    v.i32("cost_formula", r.cost_formula);
}

template <class V> void CloudSaveManager::fields(V& v, Achievement& r) {
    v.str("nama", r.nama);
    v.str("SpriteName", r.SpriteName);
    v.b("cleared", r.cleared);
    v.en("typeAchievement", "Achievement+enumAchievement", r.typeAchievement);
    v.big("goalNumber", r.goalNumber);
    v.en("numberUsedAchievement", "Achievement+enumNumberUsed", r.numberUsedAchievement);
    v.i32("diamondReward", r.diamondReward);
}

// Serves two lists of the record, ArrayItemMedal and ArrayShopItem, so a change here affects both.
template <class V> void CloudSaveManager::fields(V& v, ItemMedal& r) {
    v.str("nama", r.nama);
    v.str("SpriteName", r.SpriteName);
    v.i32("quantity", r.quantity);
    v.en("itemType", "ItemMedal+enumItemMedalType", r.itemType);
}

template <class V> void CloudSaveManager::fields(V& v, Job& r) {
    v.i32("currentProgressNumber", r.currentProgressNumber);
    v.i32("maxProgressNumber", r.maxProgressNumber);
    v.f32("rewardMultiplier", r.rewardMultiplier);
    v.en("jobName", "Job+enumJobName", r.jobName);
    v.i32("whatReward", r.whatReward);
}

template <class V> void CloudSaveManager::fields(V& v, ObjectSaved& r) {
    v.str("index", r.index);
    // Stored as an Int32 despite its name; the reader refuses a Single in its place.
    v.i32("dataFloat", r.dataFloat);
}

// ---- Bytes ----

std::vector<uint8_t> CloudSaveManager::ToBytes(const PlayerDatabase& what) {
    nrbf::Graph g;
    // The field lists are shared with the reader, which fills the record; writing only reads it.
    PlayerDatabase& record = const_cast<PlayerDatabase&>(what);
    // The Emit is given index 0 before that node exists. The next line adds the first node to the
    // empty graph, which makes the index valid, so no other node may be added before it.
    Emit root{g, 0};
    root.addClass("PlayerDatabase");
    g.root = 0;
    fields(root, record);
    return nrbf::write(g, kLibrary);
}

std::unique_ptr<PlayerDatabase> CloudSaveManager::FromBytes(std::span<const uint8_t> bytes) {
    // The filter is handed to the reader itself, so class names are judged while the bytes are
    // being parsed. An empty result means that the bytes gave no graph.
    std::optional<nrbf::Graph> g = nrbf::read(bytes, allowedClass);
    if (!g) return nullptr;
    const nrbf::Node& root = g->nodes[static_cast<size_t>(g->root)];
    // The filter admits other classes too, so a snapshot whose outermost object is a "Skill", for
    // example, gets this far and is turned down here.
    if (root.className != "PlayerDatabase") return nullptr;
    // Starts as a default record, which is where the values of members absent from the snapshot
    // come from.
    auto decoded = std::make_unique<PlayerDatabase>();
    Take take{*g, root};
    fields(take, *decoded);
    // The one place where the collected failures count. A single mismatch at any depth discards
    // the whole record, however much of it was filled.
    if (!take.ok) return nullptr;
    return checked(*decoded);
}

// Builds the result in a second record, first through JSON and then by copying selected fields.
// `decoded` is only read. Lists may come back from the JSON step with other entries at an index,
// so the copies compare names before they take anything over.
std::unique_ptr<PlayerDatabase> CloudSaveManager::checked(PlayerDatabase& decoded) {
    // The save file's reader brings every saved value into range; the non-public fields, which the save
    // file leaves out, are taken over where their owner is still in the same place.
    auto record = std::make_unique<PlayerDatabase>();
    std::vector<std::string> repairs;
    // Only a false result rejects the snapshot; what FromJson puts in `repairs` is not used
    // further here.
    if (!SaveLoad::FromJson(SaveLoad::ToJson(decoded), *record, repairs)) return nullptr;
    auto finite = [](const double_vintrel& x) { return std::isfinite(x._Value); };
    record->storeAttackNumber = decoded.storeAttackNumber;
    // A NaN or an infinity is not copied, so the new record keeps the value it already has.
    if (finite(decoded.tempAttack)) record->tempAttack = decoded.tempAttack;
    record->storeEquipmentNumber = decoded.storeEquipmentNumber;
    if (std::isfinite(decoded.tempEquipmentAttack)) record->tempEquipmentAttack = decoded.tempEquipmentAttack;
    // Bounded by both lists, because their lengths can differ after the JSON step.
    for (size_t i = 0; i < record->ArrayMedal.size() && i < decoded.ArrayMedal.size(); ++i) {
        Medal& to = record->ArrayMedal[i];
        const Medal& from = decoded.ArrayMedal[i];
        if (to.nama != from.nama) continue;
        // An unknown kind becomes empty, and Emit::medal then derives the kind from the medal's
        // name on the next write.
        to.kindName = medalKinds().count(from.kindName) ? from.kindName : "";
        if (finite(from.cost)) to.cost = from.cost;
        to.levelupOption3 = from.levelupOption3;
        // The skills form an array of fixed length, the same in both medals, so one bound is
        // enough.
        for (size_t s = 0; s < to.medalSkill.size(); ++s)
            to.medalSkill[s].skillMaxLevel = from.medalSkill[s].skillMaxLevel;
    }
    // Shared by the worn costume and the list; the name test keeps one costume's costumeName from
    // reaching another.
    auto costume = [](Costume& to, const Costume& from) {
        if (to.nama == from.nama) to.costumeName = from.costumeName;
    };
    costume(record->playerCostume, decoded.playerCostume);
    for (size_t i = 0; i < record->ArrayCostume.size() && i < decoded.ArrayCostume.size(); ++i)
        costume(record->ArrayCostume[i], decoded.ArrayCostume[i]);
    auto equipment = [](Equipment& to, const Equipment& from) {
        if (to.nama != from.nama) return;
        to.temporaryLevel = from.temporaryLevel;
        if (std::isfinite(from.temporaryExp)) to.temporaryExp = from.temporaryExp;
    };
    // Needs no second bound, since arrayEquipment is a std::array of equal length in both records;
    // the inventory below is a vector and does need one.
    for (size_t i = 0; i < record->arrayEquipment.size(); ++i)
        equipment(record->arrayEquipment[i], decoded.arrayEquipment[i]);
    for (size_t i = 0;
         i < record->arrayInventoryEquipment.size() && i < decoded.arrayInventoryEquipment.size(); ++i)
        equipment(record->arrayInventoryEquipment[i], decoded.arrayInventoryEquipment[i]);
    return record;
}
