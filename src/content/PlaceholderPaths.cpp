/*
 * Decides which picture paths exist for the placeholder generator. A path is looked up in two
 * sets, one written out by hand and one built from the achievement and costume tables, and is then
 * tried against three patterns: the selected face of a handwritten path, an equipment word and a
 * toy number. Both sets are filled on first use and do not change afterwards. Matching is exact,
 * case included, on paths without a file extension. PlaceholderAssets asks here before it draws,
 * so a picture path that is unknown here gets no placeholder.
 */
#include "content/PlaceholderPaths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>

#include "data/Achievement.h"
#include "data/Costume.h"

namespace {

// Every fixed path the game and its scene ask for; "_selected" faces of these are declared with them.
const std::set<std::string, std::less<>>& fixedPaths() {
    // A new fixed picture has to be entered here before a placeholder appears for it. Spelling and
    // case must be those of the request: "enemy/Treasure_Chest" is found, "enemy/treasure_chest"
    // is not. Only the "_selected" face comes for free; other states such as "_disabled",
    // "_nonactive" or "_bw" need an entry of their own, as "UI/button_fight_boss_disabled" has.
    // Order does not matter, and a path entered twice is stored once. The transparent std::less<>
    // lets a string_view be looked up without building a std::string.
    static const std::set<std::string, std::less<>> paths{"UI/battle_level_progress_bw",
                                                          "UI/battle_level_progress_color",
                                                          "UI/button_christmas",
                                                          "UI/button_close",
                                                          "UI/button_costume_tab",
                                                          "UI/button_daily_offer",
                                                          "UI/button_diamond_tab",
                                                          "UI/button_diamond_tab_selected",
                                                          "UI/button_fight_boss",
                                                          "UI/button_fight_boss_disabled",
                                                          "UI/button_get_medal",
                                                          "UI/button_halloween",
                                                          "UI/button_info",
                                                          "UI/button_job_collect",
                                                          "UI/button_job_refresh",
                                                          "UI/button_option",
                                                          "UI/button_plain_gold",
                                                          "UI/button_plain_green",
                                                          "UI/button_plain_purple",
                                                          "UI/button_rebirth",
                                                          "UI/button_reorder",
                                                          "UI/button_run",
                                                          "UI/button_stats",
                                                          "UI/button_watch_tab",
                                                          "UI/clock_icon",
                                                          "UI/equipment_slot_bg",
                                                          "UI/equipment_slot_lock",
                                                          "UI/equipment_slot_selected",
                                                          "UI/halloween_candy",
                                                          "UI/halloween_diamond_trade",
                                                          "UI/halloween_gold_trade",
                                                          "UI/halloween_pumpkin",
                                                          "UI/halloween_rebirth_token_trade",
                                                          "UI/halloween_witchHat",
                                                          "UI/icon_double_attack",
                                                          "UI/icon_double_gold",
                                                          "UI/lunar_lantern",
                                                          "UI/lunar_lantern_glow",
                                                          "UI/lunar_ornament",
                                                          "UI/medal_upgrade_button",
                                                          "UI/medal_upgrade_button_disabled",
                                                          "UI/popup_medal_toggle_active",
                                                          "UI/popup_medal_toggle_nonactive",
                                                          "UI/shopitem_blueequipment",
                                                          "UI/shopitem_goldequipment",
                                                          "UI/shopitem_purpleequipment",
                                                          "UI/store_costume_snow",
                                                          "UI/store_costume_witch",
                                                          "UI/store_refinestone",
                                                          "UI/store_small_pack",
                                                          "UI/tab_achievement",
                                                          "UI/tab_equipment",
                                                          "UI/tab_guardian",
                                                          "UI/tab_job",
                                                          "UI/tab_medal",
                                                          "UI/tab_shop",
                                                          "UI/ticket_quick_rebirth",
                                                          "UI/ui_diamond",
                                                          "UI/ui_gold",
                                                          "UI/ui_refinestone",
                                                          "UI/ui_token",
                                                          "background/city",
                                                          "background/cold_land",
                                                          "background/forest",
                                                          "background/old_temple",
                                                          "background/plains",
                                                          "costume/costume_beater",
                                                          "costume/costume_bluejacket",
                                                          "costume/costume_chinese",
                                                          "costume/costume_ggo",
                                                          "costume/costume_ninja",
                                                          "costume/costume_pinkvessa",
                                                          "costume/costume_redcell",
                                                          "costume/costume_santa",
                                                          "costume/costume_snow",
                                                          "costume/costume_soldier",
                                                          "costume/costume_witch",
                                                          "costume/costume_yamabuki",
                                                          "enemy/Treasure_Chest",
                                                          "enemy/bat",
                                                          "enemy/blue_bird",
                                                          "enemy/bomberbug",
                                                          "enemy/boss_deadly_plant",
                                                          "enemy/boss_golem",
                                                          "enemy/boss_mutated_leech",
                                                          "enemy/boss_rageorc",
                                                          "enemy/boss_velvet",
                                                          "enemy/boss_yeti",
                                                          "enemy/cocoon",
                                                          "enemy/enchanted_sprite",
                                                          "enemy/flying_fish",
                                                          "enemy/frogger",
                                                          "enemy/frozen_cocoon",
                                                          "enemy/frozen_slime",
                                                          "enemy/furball",
                                                          "enemy/ghost",
                                                          "enemy/giant_snowman",
                                                          "enemy/goblin_placeholder",
                                                          "enemy/gold_golem",
                                                          "enemy/happy_flower",
                                                          "enemy/harpy",
                                                          "enemy/hedgeboar",
                                                          "enemy/hopper",
                                                          "enemy/ice_face",
                                                          "enemy/iceball",
                                                          "enemy/jelly",
                                                          "enemy/life_fairy",
                                                          "enemy/living_sword",
                                                          "enemy/metallore",
                                                          "enemy/mono",
                                                          "enemy/mushroom",
                                                          "enemy/necromancer",
                                                          "enemy/roach",
                                                          "enemy/rockcrab",
                                                          "enemy/sea_pupper",
                                                          "enemy/skeleton_warrior",
                                                          "enemy/sleep_walker",
                                                          "enemy/slime",
                                                          "enemy/spider",
                                                          "enemy/spiky",
                                                          "enemy/stone_face",
                                                          "enemy/sun_bat",
                                                          "enemy/tamed_wolf",
                                                          "enemy/unlucky_cat",
                                                          "enemy/walking_tree",
                                                          "enemy/white_wolf",
                                                          "enemy/wild_chicken",
                                                          "enemy/worm_eater",
                                                          "guardian/guardian_ares",
                                                          "guardian/guardian_artemis",
                                                          "guardian/guardian_atlas",
                                                          "guardian/guardian_bhaal",
                                                          "guardian/guardian_chrono",
                                                          "guardian/guardian_cupid",
                                                          "guardian/guardian_goldia",
                                                          "guardian/guardian_grecow",
                                                          "guardian/guardian_greedalor",
                                                          "guardian/guardian_henmez",
                                                          "guardian/guardian_luckycat",
                                                          "guardian/guardian_nergal",
                                                          "guardian/guardian_ninjafox",
                                                          "guardian/guardian_plutus",
                                                          "guardian/guardian_tenzin",
                                                          "guardian/guardian_tsukuyomi",
                                                          "guardian/guardian_twice",
                                                          "guardian/guardian_valkyrie",
                                                          "guardian/guardian_virtue",
                                                          "items/milk",
                                                          "items/petfood",
                                                          "items/toybone",
                                                          "items/toyclaw",
                                                          "items/toycrab",
                                                          "items/toyleaf",
                                                          "items/toylight",
                                                          "items/toymeat",
                                                          "items/whistle",
                                                          "medal/cat",
                                                          "medal/medal_bear",
                                                          "medal/medal_bunny",
                                                          "medal/medal_cat",
                                                          "medal/medal_chicken",
                                                          "medal/medal_cow",
                                                          "medal/medal_crocodile",
                                                          "medal/medal_dalmatian",
                                                          "medal/medal_dog",
                                                          "medal/medal_eagle",
                                                          "medal/medal_elephant",
                                                          "medal/medal_empty",
                                                          "medal/medal_eventpig",
                                                          "medal/medal_giraffe",
                                                          "medal/medal_hamster",
                                                          "medal/medal_horse",
                                                          "medal/medal_lion",
                                                          "medal/medal_panda",
                                                          "medal/medal_parrot",
                                                          "medal/medal_pig",
                                                          "medal/medal_sheep",
                                                          "medal/medal_tortoise",
                                                          "medal/medal_whale",
                                                          "medal/medal_wolf",
                                                          "medal/medal_yangfish",
                                                          "medal/medal_yinfish",
                                                          "skill/placeholder",
                                                          "skill/skill_automatron",
                                                          "skill/skill_bigpunch",
                                                          "skill/skill_bite",
                                                          "skill/skill_cheatday",
                                                          "skill/skill_chestcaller",
                                                          "skill/skill_doublesalary",
                                                          "skill/skill_eagleeye",
                                                          "skill/skill_easteregg",
                                                          "skill/skill_enhancedweapons",
                                                          "skill/skill_fullmoon",
                                                          "skill/skill_gallop",
                                                          "skill/skill_happynewyear",
                                                          "skill/skill_heavyhit",
                                                          "skill/skill_hugeimpact",
                                                          "skill/skill_loudbark",
                                                          "skill/skill_midastouch",
                                                          "skill/skill_mimicry",
                                                          "skill/skill_powersurge",
                                                          "skill/skill_rapidattack",
                                                          "skill/skill_roar",
                                                          "skill/skill_smelting",
                                                          "skill/skill_stealgold",
                                                          "skill/skill_stomp",
                                                          "skill/skill_sunshine",
                                                          "UI/tab_medal",
                                                          "UI/tab_achievement",
                                                          "UI/tab_guardian",
                                                          "UI/tab_equipment",
                                                          "UI/tab_job",
                                                          "UI/tab_shop",
                                                          "UI/button_watch_tab",
                                                          "UI/button_costume_tab",
                                                          "UI/button_diamond_tab",
                                                          "hero/pink_vessa_idle_1",
                                                          "UI/button_plain_blue",
                                                          "UI/button_plain_sand",
                                                          "UI/button_plain_sky",
                                                          "UI/button_shopitem_tab",
                                                          "UI/button_shopitem_tab_selected",
                                                          "UI/store_attack_double",
                                                          "UI/store_gold",
                                                          "UI/store_gold_double",
                                                          "UI/store_medal_12",
                                                          "UI/store_medal_2",
                                                          "UI/store_medal_60",
                                                          "UI/store_reborntoken_double",
                                                          "UI/ui_emptymedal"};
    // The set lives until the program ends, so the reference may be kept, and being const it can
    // be read again and again without a copy.
    return paths;
}

// The paths built from the game's tables: achievements and costumes with the heroine's frames in each.
const std::set<std::string, std::less<>>& tablePaths() {
    // The lambda runs once, on the first call, and the finished set is kept. That call comes with
    // the first path that is not among the fixed ones, so the achievement and costume tables must
    // be usable by then. A change to the tables later in the run is not noticed.
    static const std::set<std::string, std::less<>> paths = [] {
        std::set<std::string, std::less<>> out;
        // The achievement table gives no count here, so the loop goes on until an entry has an
        // empty name. This asks two things of the table: its entries must follow each other from 0
        // without a gap, since an unnamed one would hide those after it, and an index past the end
        // must give an empty name, or the loop would not stop.
        for (int i = 0;; ++i) {
            Achievement a(i);
            if (a.nama.empty()) break;
            // The sprite name goes in as it stands, so the table must hold the whole path with its
            // folder. Achievements that share a picture add it only once.
            out.insert(a.SpriteName);
        }
        // These are appended directly to the heroine's sprite name, which is why each begins with
        // an underscore. The size of the array must be kept in step with the list: too small a
        // number does not compile, while too large a one leaves null pointers at the end, which
        // must not be appended to a string.
        static constexpr std::array<const char*, 11> frames{
            "_idle_1",     "_run_1",      "_run_2",      "_run_3",      "_attack_1_1", "_attack_1_2",
            "_attack_1_3", "_attack_2_1", "_attack_2_2", "_attack_2_3", "_dash"};
        // Walks the enum by number, from 0 up to and including LuckyFighter. It relies on the
        // values being consecutive and on LuckyFighter being the highest: a costume added after it
        // would get neither its picture nor its frames declared until this bound is moved.
        for (int k = 0; k <= static_cast<int>(Costume::enumCostumeName::LuckyFighter); ++k) {
            Costume c;
            // The costume is a fresh object in each round and gets its number here, before its
            // sprite names are read, so nothing carries over from the costume before.
            c.ctr(static_cast<Costume::enumCostumeName>(k));
            // The costume's own picture and the heroine's frames are independent of each other.
            // The picture is handled first, so that a costume without frames still has it declared
            // when the next test skips the rest of the round.
            if (!c.SpriteName.empty()) out.insert(c.SpriteName);
            // Without this test a costume that has no heroine sprite would declare paths made of
            // the folder and the suffix alone, such as "hero/_idle_1".
            if (c.heroSpriteName.empty()) continue;
            // Unlike the picture above, the heroine's name comes without a folder, so "hero/" is
            // put in front. Each name yields 11 paths of the same form as the fixed
            // "hero/pink_vessa_idle_1"; costumes that share a heroine sprite yield the same 11,
            // which the set keeps once.
            for (const char* f : frames)
                out.insert("hero/" + c.heroSpriteName + f);
        }
        return out;
    }();
    return paths;
}

// Tells whether the text is one plain name of lower-case letters, digits and underscores. A slash,
// a dot, a space or a capital makes it fail, so a weapon path can have neither a deeper folder nor
// a file extension: "sword_2" passes, "Sword", "a/b" and "sword.png" do not.
bool isWord(std::string_view s) {
    // all_of is true for an empty range, so emptiness has to be tested separately; otherwise the
    // bare folder "equipment/" would count as a weapon.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        // The casts are needed because the character tests of <cctype> are undefined for negative
        // values, which a plain char can hold for bytes outside ASCII.
        return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
               c == '_';
    });
}

} // namespace

// True means that the path may be requested, not that a picture is certain: the painter still has
// to accept it, and PlaceholderAssets requires both. The exact sets are tried first, then the
// patterns, and a path that begins like a weapon or a toy is settled by that pattern alone.
bool PlaceholderPaths::declared(std::string_view path) {
    // The fixed set is asked first, so a path found there does not cause the table set to be
    // built.
    if (fixedPaths().count(path) || tablePaths().count(path)) return true;
    constexpr std::string_view selected = "_selected";
    // The length test comes first because the subtraction below it is unsigned and would wrap
    // around for a shorter path; being strict, it also refuses the bare suffix.
    // "UI/button_run_selected" is cut by 9 characters to "UI/button_run", which is listed, so it
    // is accepted. Only the fixed paths are asked: a selected form of an achievement, a costume or
    // a heroine frame that comes from the tables alone is not declared.
    if (path.size() > selected.size() && path.substr(path.size() - selected.size()) == selected &&
        fixedPaths().count(path.substr(0, path.size() - selected.size())))
        return true;
    // Weapons are drawn per kind of the equipment table, toys per number of the workshop.
    constexpr std::string_view weapon = "equipment/", toy = "toys/toy_";
    // Here the pattern replaces a list, so a new kind of weapon needs no change in this function
    // as long as its name passes isWord. Whether the equipment table really has that kind is not
    // checked. For a path shorter than the prefix, substr returns what there is, so the comparison
    // simply fails.
    if (path.substr(0, weapon.size()) == weapon) return isWord(path.substr(weapon.size()));
    if (path.substr(0, toy.size()) == toy) {
        std::string_view n = path.substr(toy.size());
        // One or two digits are accepted, which covers 0 to 99, and the number is not compared
        // with how many toys there are. "toys/toy_7", "toys/toy_07" and "toys/toy_12" pass;
        // "toys/toy_", "toys/toy_123" and "toys/toy_1a" do not. A workshop with a hundredth toy
        // would need the length limit raised.
        return !n.empty() && n.size() <= 2 && std::all_of(n.begin(), n.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
    }
    // Anything else is refused, even in a known folder: a new background, for example, stays
    // undeclared until it is added to the fixed paths.
    return false;
}
