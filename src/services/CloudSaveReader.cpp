// The cloud snapshot's reader: the strict stream reader's graph, checked member by member and class by
// class, into a record that then passes the value checks of the save file's load.
#include <array>
#include <cmath>
#include <set>

#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "data/SaveValues.h"
#include "services/CloudSaveFieldLists.h"
#include "services/CloudSaveManager.h"
#include "services/Nrbf.h"

using nrbf::Prim;

namespace {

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

} // namespace

// ---- The reader's side: every value is checked for its kind before it is taken ----

struct CloudSaveManager::Take {
    const nrbf::Graph& g;
    const nrbf::Node& n;
    std::string basePrefix; // a kind's members inherited from `Medal` may carry "Medal+"
    bool ok = true;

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
            int32_t value = static_cast<int32_t>(e);
            sub.i32("value__", value);
            e = static_cast<E>(value);
            ok = ok && sub.ok;
        }
    }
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
        const nrbf::Node* l = node(find(name), nrbf::Node::Kind::Class);
        if (!l) return nullptr;
        if (!l->system || nrbf::listElement(l->className) != element) {
            ok = false;
            return nullptr;
        }
        Take sub{g, *l};
        const nrbf::Node* items = strings ? sub.node(sub.find("_items"), nrbf::Node::Kind::StringArray)
                                          : sub.node(sub.find("_items"), nrbf::Node::Kind::ClassArray);
        int32_t size = 0;
        sub.i32("_size", size);
        ok = ok && sub.ok;
        if (!items) return nullptr;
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
        xs.clear();
        for (size_t i = 0; i < count && ok; ++i)
            if (const nrbf::Node* k = node(&items->values[i], nrbf::Node::Kind::Class, element)) {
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
            if (!medalKinds().count(k->className)) {
                ok = false;
                return;
            }
            Medal m;
            const bool kind = k->className != "Medal";
            m.kindName = k->className;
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
            if (items->values[i].kind == nrbf::Value::Kind::Null) continue;
            xs.emplace_back();
            text(&items->values[i], xs.back());
        }
    }
    template <class T, size_t N>
    void objArray(const std::string& name, const char* element, std::array<T, N>& xs) {
        const nrbf::Node* items = node(find(name), nrbf::Node::Kind::ClassArray, element);
        if (!items) return;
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
        if (items->elementPrim != Prim::Int32) {
            ok = false;
            return;
        }
        xs = {};
        for (size_t i = 0; i < N && i < items->values.size(); ++i)
            xs[i] = static_cast<int>(items->values[i].i);
    }
};

std::unique_ptr<PlayerDatabase> CloudSaveManager::FromBytes(std::span<const uint8_t> bytes) {
    std::optional<nrbf::Graph> g = nrbf::read(bytes, allowedClass);
    if (!g) return nullptr;
    const nrbf::Node& root = g->nodes[static_cast<size_t>(g->root)];
    if (root.className != "PlayerDatabase") return nullptr;
    auto decoded = std::make_unique<PlayerDatabase>();
    Take take{*g, root};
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
