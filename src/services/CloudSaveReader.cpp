// The cloud snapshot's reader: the strict stream reader's graph, checked member by member and class by
// class, into a record that then passes the value checks of the save file's load.
#include <array>
#include <cmath>
#include <set>

#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "data/SaveValues.h"
#include "services/CloudSaveFieldLists.h"
#include "services/CloudSaveManager.h"
#include "services/Nrbf.h"

using nrbf::Prim;

namespace {

using Names = std::set<std::string, std::less<>>;

const Names& medalKinds() {
    static const Names kinds = [] {
        Names k = {"Medal"};
        for (const MedalKindName& kind : medalKindTable())
            k.emplace(kind.className);
        return k;
    }();
    return kinds;
}

// The only classes a snapshot may name: the record's own, their lists and arrays.
bool allowedClass(std::string_view name) {
    static const Names classes = [] {
        Names c = medalKinds();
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

using Held = NoneMarks::Held;

// What a record holds where the stream holds none: a record in its default state, marked so.
template <class T> T placeholder() {
    T x;
    x.noneMarks.self = Held::None;
    return x;
}

bool isNull(const nrbf::Value* v) {
    return v && v->kind == nrbf::Value::Kind::Null;
}

} // namespace

// ---- The reader's side: every value is checked for its kind before it is taken ----

struct CloudSaveManager::Take {
    const nrbf::Graph& g;
    const nrbf::Node& n;
    const nrbf::Layout& layout;
    const std::span<const nrbf::Value> values;
    std::string_view basePrefix; // a kind's members inherited from `Medal` may carry "Medal+"
    // Bytes of text taken so far by every Take of the record. A stream may name one long string
    // many times; past what the save file may hold, which the checks refuse anyway, nothing more is
    // copied.
    size_t& copied;
    bool ok = true;
    size_t inOrder = 0; // how many members were looked up one after the other from the first
    // Where the record being filled keeps the places that held none, numbered as the writer numbers
    // them: one place for each text, record, list or array member, in field list order.
    NoneMarks* marks = nullptr;
    uint32_t place = 0;

    Take(const nrbf::Graph& graph, const nrbf::Node& node, size_t& textBytes, std::string_view prefix = {})
        : g(graph), n(node), layout(graph.layoutOf(node)), values(graph.valuesOf(node)), basePrefix(prefix),
          copied(textBytes) {}

    // The first member of that name. The field lists name the members in the order a stream lists
    // them, so the next one in line is tried first: while every lookup so far took the next one, the
    // members before it hold other names.
    const nrbf::Value* find(std::string_view name) {
        const nrbf::Layout& l = layout;
        if (inOrder < l.members.size() && l.members[inOrder] == name) return &values[inOrder++];
        inOrder = SIZE_MAX;
        for (size_t i = 0; i < l.members.size(); ++i)
            if (l.members[i] == name) return &values[i];
        if (!basePrefix.empty())
            for (size_t i = 0; i < l.members.size(); ++i) {
                const std::string_view m = l.members[i];
                if (m.size() == basePrefix.size() + name.size() && m.starts_with(basePrefix) &&
                    m.ends_with(name))
                    return &values[i];
            }
        return nullptr;
    }
    const nrbf::Value* prim(std::string_view name, Prim p) {
        const nrbf::Value* v = find(name);
        if (v && (v->kind != nrbf::Value::Kind::Prim || v->prim != p)) {
            ok = false;
            return nullptr;
        }
        return v;
    }
    // The node of a member or element when it is of that kind (and class); none for null.
    const nrbf::Node* node(const nrbf::Value* v, nrbf::Node::Kind kind, std::string_view cls = {}) {
        if (!v || v->kind == nrbf::Value::Kind::Null) return nullptr;
        if (v->kind != nrbf::Value::Kind::Node || v->node < 0) {
            ok = false;
            return nullptr;
        }
        const nrbf::Node& x = g.nodes[v->node];
        if (x.kind != kind || (!cls.empty() && x.className != cls)) {
            ok = false;
            return nullptr;
        }
        return &x;
    }
    void i32(std::string_view name, int32_t& x) {
        if (const nrbf::Value* v = prim(name, Prim::Int32)) x = static_cast<int32_t>(v->i);
    }
    void i64(std::string_view name, int64_t& x) {
        if (const nrbf::Value* v = prim(name, Prim::Int64)) x = v->i;
    }
    void b(std::string_view name, bool& x) {
        if (const nrbf::Value* v = prim(name, Prim::Boolean)) x = v->i != 0;
    }
    void f32(std::string_view name, float& x) {
        if (const nrbf::Value* v = prim(name, Prim::Single)) x = static_cast<float>(v->d);
    }
    void f64(std::string_view name, double& x) {
        if (const nrbf::Value* v = prim(name, Prim::Double)) x = v->d;
    }
    void text(const nrbf::Value* v, std::string& x) {
        if (!v) return;
        if (v->kind == nrbf::Value::Kind::String) {
            copied += v->s.size();
            if (copied > SaveLoad::maxFileBytes) {
                ok = false;
                return;
            }
            x = v->s;
        } else if (v->kind == nrbf::Value::Kind::Null)
            x.clear();
        else
            ok = false;
    }
    // The place of the next text, record, list or array member, marked when `v` is null.
    uint32_t placeOf(const nrbf::Value* v) {
        const uint32_t at = place++;
        if (isNull(v) && marks) marks->mark(at);
        return at;
    }
    void str(std::string_view name, std::string& x) {
        const nrbf::Value* v = find(name);
        placeOf(v);
        text(v, x);
    }
    void big(std::string_view name, double_vintrel& x) {
        if (const nrbf::Node* k = node(find(name), nrbf::Node::Kind::Class, "double_vintrel")) {
            Take sub{g, *k, copied};
            sub.f64("_Value", x._Value);
            sub.i32("_ZeroCount", x._ZeroCount);
            ok = ok && sub.ok;
        }
    }
    template <class E> void en(std::string_view name, const char* cls, E& e) {
        if (const nrbf::Node* k = node(find(name), nrbf::Node::Kind::Class, cls)) {
            Take sub{g, *k, copied};
            int32_t value = static_cast<int32_t>(e);
            sub.i32("value__", value);
            e = static_cast<E>(value);
            ok = ok && sub.ok;
        }
    }
    template <class T> void into(const nrbf::Node& k, T& x) {
        Take sub{g, k, copied};
        sub.marks = &x.noneMarks;
        CloudSaveManager::fields(sub, x);
        x.noneMarks.self = Held::Object;
        ok = ok && sub.ok;
    }
    // A list or array element, or a record member, that may be null.
    template <class T> void nullable(const nrbf::Value* v, const char* cls, T& x) {
        if (isNull(v))
            x = placeholder<T>();
        else if (const nrbf::Node* k = node(v, nrbf::Node::Kind::Class, cls))
            into(*k, x);
    }
    template <class T> void obj(std::string_view name, const char* cls, T& x) {
        const nrbf::Value* v = find(name);
        ++place;
        if (v) nullable(v, cls, x);
    }
    // The items of a generic list of `element`, up to its count, and the list's place; none when the
    // member is null.
    const nrbf::Node* listItems(std::string_view name, std::string_view element, bool strings, size_t& count,
                                uint32_t& at) {
        const nrbf::Value* v = find(name);
        at = placeOf(v);
        const nrbf::Node* l = node(v, nrbf::Node::Kind::Class);
        if (!l) return nullptr;
        if (!l->system || nrbf::listElement(l->className) != element) {
            ok = false;
            return nullptr;
        }
        Take sub{g, *l, copied};
        const nrbf::Node* items = strings ? sub.node(sub.find("_items"), nrbf::Node::Kind::StringArray)
                                          : sub.node(sub.find("_items"), nrbf::Node::Kind::ClassArray);
        int32_t size = 0;
        sub.i32("_size", size);
        ok = ok && sub.ok;
        if (!items) return nullptr;
        if (size < 0 || static_cast<size_t>(size) > g.valuesOf(*items).size()) {
            ok = false;
            return nullptr;
        }
        count = static_cast<size_t>(size);
        return items;
    }
    template <class T> void list(std::string_view name, const char* cls, std::vector<T>& xs) {
        size_t count = 0;
        uint32_t at;
        const nrbf::Node* items = listItems(name, cls, false, count, at);
        if (!items) return;
        xs.clear();
        xs.reserve(count);
        for (size_t i = 0; i < count && ok; ++i)
            nullable(&g.valuesOf(*items)[i], cls, xs.emplace_back());
    }
    void medals(std::string_view name, std::vector<Medal>& xs) {
        size_t count = 0;
        uint32_t at;
        const nrbf::Node* items = listItems(name, "Medal", false, count, at);
        if (!items) return;
        xs.clear();
        xs.reserve(count);
        for (size_t i = 0; i < count && ok; ++i) {
            const nrbf::Value* v = &g.valuesOf(*items)[i];
            if (isNull(v)) {
                xs.push_back(placeholder<Medal>());
                continue;
            }
            const nrbf::Node* k = node(v, nrbf::Node::Kind::Class);
            if (!k) return;
            if (!medalKinds().count(k->className)) {
                ok = false;
                return;
            }
            Medal m;
            const bool kind = k->className != "Medal";
            m.kindName = k->className;
            Take sub{g, *k, copied, kind ? "Medal+" : ""};
            sub.marks = &m.noneMarks;
            CloudSaveManager::fields(sub, m, kind);
            m.noneMarks.self = Held::Object;
            ok = ok && sub.ok;
            xs.push_back(std::move(m));
        }
    }
    // One text of a list or array at `at`, marked when it is null.
    void textAt(const nrbf::Value& v, uint32_t at, uint32_t i, std::string& x) {
        if (isNull(&v) && marks) marks->mark(at, i);
        text(&v, x);
    }
    void strList(std::string_view name, std::vector<std::string>& xs) {
        size_t count = 0;
        uint32_t at;
        const nrbf::Node* items = listItems(name, "System.String", true, count, at);
        if (!items) return;
        xs.assign(count, {});
        for (size_t i = 0; i < count && ok; ++i)
            textAt(g.valuesOf(*items)[i], at, static_cast<uint32_t>(i), xs[i]);
    }
    template <class T, size_t N> void objArray(std::string_view name, const char* cls, std::array<T, N>& xs) {
        const nrbf::Value* v = find(name);
        placeOf(v);
        if (isNull(v)) return xs.fill(placeholder<T>());
        const nrbf::Node* items = node(v, nrbf::Node::Kind::ClassArray, cls);
        if (!items) return;
        xs = {};
        for (size_t i = 0; i < N && i < g.valuesOf(*items).size() && ok; ++i)
            nullable(&g.valuesOf(*items)[i], cls, xs[i]);
    }
    template <size_t N> void strArray(std::string_view name, std::array<std::string, N>& xs) {
        const nrbf::Value* v = find(name);
        const uint32_t at = placeOf(v);
        if (isNull(v)) return void(xs = {});
        const nrbf::Node* items = node(v, nrbf::Node::Kind::StringArray);
        if (!items) return;
        xs = {};
        for (size_t i = 0; i < N && i < g.valuesOf(*items).size(); ++i)
            textAt(g.valuesOf(*items)[i], at, static_cast<uint32_t>(i), xs[i]);
    }
    template <size_t N> void intArray(std::string_view name, std::array<int, N>& xs) {
        const nrbf::Value* v = find(name);
        placeOf(v);
        if (isNull(v)) return void(xs = {});
        const nrbf::Node* items = node(v, nrbf::Node::Kind::PrimitiveArray);
        if (!items) return;
        if (items->elementPrim != Prim::Int32) {
            ok = false;
            return;
        }
        xs = {};
        for (size_t i = 0; i < N && i < g.valuesOf(*items).size(); ++i)
            xs[i] = static_cast<int>(g.valuesOf(*items)[i].i);
    }
};

std::unique_ptr<PlayerDatabase> CloudSaveManager::FromBytes(std::span<const uint8_t> bytes) {
    std::optional<nrbf::Graph> g = nrbf::read(bytes, allowedClass);
    if (!g) return nullptr;
    const nrbf::Node& root = g->nodes[static_cast<size_t>(g->root)];
    if (root.className != "PlayerDatabase") return nullptr;
    auto decoded = std::make_unique<PlayerDatabase>();
    size_t copied = 0;
    Take take{*g, root, copied};
    take.marks = &decoded->noneMarks;
    fields(take, *decoded);
    if (!take.ok) return nullptr;
    return checked(std::move(decoded));
}

std::unique_ptr<PlayerDatabase> CloudSaveManager::checked(std::unique_ptr<PlayerDatabase> record) {
    // The non-public fields, which the save file leaves out, are kept where their owner keeps its name
    // through the checks (broken UTF-8 renames it) and where they are finite; else they start over.
    auto finite = [](const double_vintrel& x) { return std::isfinite(x._Value); };
    auto renamed = [](const std::string& nama) { return savevalues::firstBroken(nama) != std::string::npos; };
    if (!finite(record->tempAttack)) record->tempAttack = double_vintrel();
    if (!std::isfinite(record->tempEquipmentAttack))
        record->tempEquipmentAttack = PlayerDatabase().tempEquipmentAttack;
    for (Medal& m : record->ArrayMedal) {
        if (renamed(m.nama)) {
            const Medal fresh;
            m.kindName = fresh.kindName;
            m.cost = fresh.cost;
            m.levelupOption3 = fresh.levelupOption3;
            for (size_t s = 0; s < m.medalSkill.size(); ++s)
                m.medalSkill[s].skillMaxLevel = fresh.medalSkill[s].skillMaxLevel;
            continue;
        }
        if (!medalKinds().count(m.kindName)) m.kindName.clear();
        if (!finite(m.cost)) m.cost = Medal().cost;
    }
    auto costume = [&](Costume& c) {
        if (renamed(c.nama)) c.costumeName = Costume().costumeName;
    };
    costume(record->playerCostume);
    for (Costume& c : record->ArrayCostume)
        costume(c);
    auto equipment = [&](Equipment& e) {
        const bool keep = !renamed(e.nama);
        if (!keep) e.temporaryLevel = Equipment().temporaryLevel;
        if (!keep || !std::isfinite(e.temporaryExp)) e.temporaryExp = Equipment().temporaryExp;
    };
    for (Equipment& e : record->arrayEquipment)
        equipment(e);
    for (Equipment& e : record->arrayInventoryEquipment)
        equipment(e);
    // Then the value checks of the save file's load, on the record itself.
    std::vector<std::string> repairs;
    if (!SaveLoad::CheckRecord(*record, repairs)) return nullptr;
    return record;
}
