// The test peer for the cloud snapshot: classes of the record's layout, serialized by the runtime's
// own binary serializer. Commands:
//   roundtrip IN OUT   decode IN as a record and encode it again to OUT
//   describe IN        print what the tests compare, one fact a line
//   dump IN            print every serialized field of the record, nulls included, one a line
//   make late|new|nulls OUT  encode a record built here (nulls: one with nulls in every kind of place)
//   wrongroot OUT      encode a medal as the stream's root
//   bench IN N         time N decodes and N encodes of IN, in microseconds each
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable] public struct double_vintrel {
    public double _Value; public int _ZeroCount;
    public static int limitRecursive = 100;
    public double_vintrel(double v, int z) { _Value = v; _ZeroCount = z; }
    public override string ToString() { return _Value.ToString("R") + "e" + _ZeroCount; }
}
[Serializable] public class ObjectSaved { public string index; public int dataFloat; }
[Serializable] public class Skill {
    public enum SkillType { HeavyHit }
    public SkillType skillType; public string skillName; public int skillLevel;
    protected int skillMaxLevel;
    public float skillNumberBasic; public float skillNumberIncrement; public int whistleEffect;
    public string skillIconImage; public float skillCooldown; public float skillMaxCooldown;
    public int MaxLevel { get { return skillMaxLevel; } set { skillMaxLevel = value; } }
}
[Serializable] public class Medal {
    public enum enumMedalSet { HomePet }
    public string nama; public int level; public int stack = 1; public double_vintrel attack;
    protected double_vintrel cost;
    public double_vintrel baseCost; public enumMedalSet medalSet; public int skillPointAvailable;
    public string imageName; public int popupSkillSelected;
    public Skill[] medalSkill = new Skill[10]; public string[] skillImageName = new string[10];
    private int levelupOption3;
    public int baseLevel; public float stackDamageBonus;
    public double_vintrel Cost { get { return cost; } set { cost = value; } }
    public int Option3 { get { return levelupOption3; } set { levelupOption3 = value; } }
}
[Serializable] public class MedalBear : Medal {}
[Serializable] public class MedalBunny : Medal {}
[Serializable] public class MedalCat : Medal {}
[Serializable] public class MedalChicken : Medal {}
[Serializable] public class MedalCow : Medal {}
[Serializable] public class MedalCrocodile : Medal {}
[Serializable] public class MedalDalmatian : Medal {}
[Serializable] public class MedalDog : Medal {}
[Serializable] public class MedalEagle : Medal {}
[Serializable] public class MedalElephant : Medal {}
[Serializable] public class MedalEventPig : Medal {}
[Serializable] public class MedalGiraffe : Medal {}
[Serializable] public class MedalHamster : Medal {}
[Serializable] public class MedalHorse : Medal {}
[Serializable] public class MedalLion : Medal {}
[Serializable] public class MedalPanda : Medal {}
[Serializable] public class MedalParrot : Medal {}
[Serializable] public class MedalPig : Medal {}
[Serializable] public class MedalSheep : Medal {}
[Serializable] public class MedalTortoise : Medal {}
[Serializable] public class MedalWhale : Medal {}
[Serializable] public class MedalWolf : Medal {}
[Serializable] public class MedalYangFish : Medal {}
[Serializable] public class MedalYinFish : Medal {}
[Serializable] public class Guardian {
    public enum EnumGuardianType { NinjaFox }
    public static int maxGuardian = 19;
    public EnumGuardianType guardianType; public int level; public int maxLevel; public string keyword;
    public string SpriteName; public int cost_formula;
}
[Serializable] public class Achievement {
    public enum enumNumberUsed { achievementMedalLevelUP }
    public enum enumAchievement { levelup_1 }
    public string nama; public string SpriteName; public bool cleared; public enumAchievement typeAchievement;
    public double_vintrel goalNumber; public enumNumberUsed numberUsedAchievement; public int diamondReward = 10;
}
[Serializable] public class Costume {
    public enum enumCostumeName { PinkVessa }
    public string nama; public string SpriteName; public string heroSpriteName; public string desc;
    private enumCostumeName costumeName;
    public int Name { get { return (int)costumeName; } set { costumeName = (enumCostumeName)value; } }
}
[Serializable] public class ItemMedal {
    public enum enumItemMedalType { Whistle }
    public string nama; public string SpriteName; public int quantity; public enumItemMedalType itemType;
}
[Serializable] public class Job {
    public enum enumJobName { LevelUpMedal }
    public int currentProgressNumber; public int maxProgressNumber; public float rewardMultiplier;
    public enumJobName jobName; public int whatReward;
}
[Serializable] public class Equipment {
    public enum enumEquipmentRarity { Common }
    public enum enumEquipmentPrefix { None }
    public enum enumEquipmentSuffix { None }
    public int level; public float exp; public float maxExp = 100; public string nama; public string SpriteName;
    public bool isRefineStone; public enumEquipmentRarity equipRarity; public enumEquipmentPrefix equipPrefix;
    public enumEquipmentSuffix equipSuffix;
    [NonSerialized] public List<Equipment> temporaryEquipmentRefine = new List<Equipment>();
    private int temporaryLevel; private float temporaryExp;
    public int TempLevel { get { return temporaryLevel; } set { temporaryLevel = value; } }
    public float TempExp { get { return temporaryExp; } set { temporaryExp = value; } }
}
[Serializable] public class PlayerDatabase {
    public enum enumLocation { Forest }
    public List<ObjectSaved> ArrayObjectSaved = new List<ObjectSaved>();
    public List<Medal> ArrayMedal = new List<Medal>();
    public List<Guardian> ArrayGuardian = new List<Guardian>();
    public List<Achievement> ArrayAchievement = new List<Achievement>();
    public List<Costume> ArrayCostume = new List<Costume>();
    public List<Job> ArrayJob = new List<Job>();
    public List<ItemMedal> ArrayItemMedal = new List<ItemMedal>();
    public List<ItemMedal> ArrayShopItem = new List<ItemMedal>();
    public int playerCurrentStage;
    public int playerCurrentMiniStage;
    public double_vintrel playerGold;
    public int playerDiamond;
    public int playerMedalLoot;
    public double_vintrel playerRebirthToken;
    public double_vintrel enemyHP;
    public int last_played_time;
    public int event_watch_ads_cooldown;
    public int ads_double_attack;
    public int ads_double_gold;
    public Costume playerCostume = new Costume();
    public List<string> arrayStringMedalTeam = new List<string>();
    public bool hasUnlockPhaseTwo;
    public int lastActiveTab;
    public bool autoProgress;
    public bool optionMusic;
    public bool optionSFX;
    public bool optionParticle;
    public bool optionShowNumber;
    public bool optionSaveOnline;
    public bool optionOfflineMode;
    public int optionMedalLevelup;
    public bool hasUnlockedAchievements;
    public bool hasUnlockedEquipments;
    public bool hasUnlockedJob;
    public bool hasRateApps;
    public bool shopAtkMultiplier;
    public bool shopGoldMultiplier;
    public bool shopRebornMultiplier;
    public bool shopCostumeBeater;
    public bool shopCostumeLastGirls;
    public bool shopCostumeYamabuki;
    public bool shopCostumePinkySoldier;
    public bool shopCostumeRedCell;
    public bool shopCostumeSmallNinja;
    public int shopCooldownWatchVideo;
    public int cooldownRefreshJob;
    public int cooldownRefreshJobWatchAds;
    public int cooldownRefreshShopItem;
    public bool tutorial_first_cleared;
    public bool tutorial_use_skill;
    public bool tutorial_upgrade;
    public bool tutorial_loseboss;
    public bool tutorial_7medals;
    public bool tutorial_rebirth;
    public bool tutorial_guardian;
    public bool tutorial_equipment;
    public bool tutorial_job;
    public bool tutorial_refine_stone;
    public long dailyOfferSavedtime;
    public Equipment[] arrayEquipment = new Equipment[5];
    public List<Equipment> arrayInventoryEquipment = new List<Equipment>();
    public int craftingTimeStart;
    public int craftingTimeMaximumSeconds;
    public int craftingHour;
    public int pityTimerEpic;
    public int[] HalloweenVariables = new int[20];
    public bool HalloweenIsSet;
    public string ChristmasVariables;
    public int achievementHighestStage;
    public int achievementBeatEnemies;
    public int achievementBeatBosses;
    public int achievementMedalLevelUP;
    public int achievementUseSkills;
    public int achievementHaveMedal;
    public double_vintrel achievementCollectGold;
    public int achievementEquipmentCrafted;
    public int achievementJobFinish;
    public int achievementCriticalDone;
    public int rebirthCounter;
    public double_vintrel highestAttack;
    public enumLocation playerLocation;
    public float skillRoarNumber;
    public float skillFullMoonNumber;
    public float skillEnhancedWeaponsNumber;
    public float skillPowersurgeNumber;
    private bool storeAttackNumber;
    private double_vintrel tempAttack;
    private bool storeEquipmentNumber;
    private float tempEquipmentAttack;
    public string activeTab;
    public bool canReorderInventoryEquipment;
    public int quickRebirthTicket;
    public double_vintrel TempAttack { get { return tempAttack; } set { tempAttack = value; } }
    public bool StoreAttack { get { return storeAttackNumber; } set { storeAttackNumber = value; } }
    public float TempEquipment { get { return tempEquipmentAttack; } set { tempEquipmentAttack = value; } }
}

static class Peer {
    static object Read(string path) {
        using (var s = File.OpenRead(path)) return new BinaryFormatter().Deserialize(s);
    }
    static void Write(object o, string path) {
        using (var s = File.Create(path)) new BinaryFormatter().Serialize(s, o);
    }
    static Medal NewMedal(Medal m, string name, int level) {
        m.nama = name; m.level = level; m.attack = new double_vintrel(1.5, 42); m.Cost = new double_vintrel(7.25, 30);
        m.baseCost = new double_vintrel(2, 3); m.medalSet = (Medal.enumMedalSet)3; m.Option3 = level / 10;
        m.imageName = "medal/" + name;
        for (int i = 0; i < 4; i++) {
            var s = new Skill(); s.skillType = (Skill.SkillType)(i * 7 + 1); s.skillName = name + " skill " + i;
            s.skillLevel = i; s.MaxLevel = 5 + i; s.skillNumberBasic = 0.5f * i; s.skillCooldown = 3.25f;
            m.medalSkill[i] = s; m.skillImageName[i] = "skill/" + i;
        }
        return m;
    }
    static PlayerDatabase Make(bool late) {
        var p = new PlayerDatabase();
        for (int i = 0; i < 5; i++) p.arrayEquipment[i] = new Equipment();
        p.playerCostume.nama = "";
        p.playerCurrentStage = 1; p.playerCurrentMiniStage = 1; p.achievementHighestStage = 1; p.achievementHaveMedal = 1;
        p.playerGold = new double_vintrel(5, 0); p.enemyHP = new double_vintrel(10, 0);
        if (!late) return p;
        p.playerCurrentStage = 250; p.playerCurrentMiniStage = 3; p.achievementHighestStage = 260; p.rebirthCounter = 4;
        p.playerGold = new double_vintrel(3.5, 60); p.playerDiamond = 1234; p.playerLocation = (PlayerDatabase.enumLocation)2;
        p.ArrayMedal.Add(NewMedal(new MedalBear(), "Bear Medal", 120));
        p.ArrayMedal.Add(NewMedal(new MedalDog(), "Dog Medal", 300));
        p.ArrayMedal.Add(NewMedal(new MedalYinFish(), "Yin Fish Medal", 45));
        p.ArrayMedal.Add(NewMedal(new Medal(), "Cat Medal", 9));
        var o = new ObjectSaved(); o.index = "WatchVideo"; o.dataFloat = 17; p.ArrayObjectSaved.Add(o);
        var g = new Guardian(); g.guardianType = (Guardian.EnumGuardianType)4; g.level = 33; g.maxLevel = 50; g.keyword = "Fox"; p.ArrayGuardian.Add(g);
        var a = new Achievement(); a.nama = "Reach 100"; a.cleared = true; a.goalNumber = new double_vintrel(1, 3); p.ArrayAchievement.Add(a);
        var c = new Costume(); c.nama = "Beater"; c.Name = 3; p.ArrayCostume.Add(c); p.playerCostume = c;
        var j = new Job(); j.jobName = (Job.enumJobName)5; j.maxProgressNumber = 40; p.ArrayJob.Add(j);
        var it = new ItemMedal(); it.nama = "Whistle"; it.quantity = 3; p.ArrayItemMedal.Add(it);
        p.arrayStringMedalTeam.Add("locked"); p.arrayStringMedalTeam.Add("Dog Medal");
        var e = new Equipment(); e.nama = "Golden Sword"; e.level = 12; e.TempLevel = 14; e.TempExp = 2.5f;
        e.equipRarity = (Equipment.enumEquipmentRarity)3; p.arrayEquipment[0] = e;
        for (int i = 0; i < 300; i++) { var x = new Equipment(); x.nama = "Stone " + i; x.isRefineStone = true; p.arrayInventoryEquipment.Add(x); }
        p.HalloweenVariables[4] = 9; p.ChristmasVariables = "1,2,3";
        p.TempAttack = new double_vintrel(8, 9); p.StoreAttack = true; p.TempEquipment = 1.25f;
        return p;
    }
    static void Describe(PlayerDatabase p) {
        Console.WriteLine("stage " + p.playerCurrentStage + " mini " + p.playerCurrentMiniStage + " highest " + p.achievementHighestStage);
        Console.WriteLine("gold " + p.playerGold + " diamonds " + p.playerDiamond + " location " + (int)p.playerLocation);
        foreach (var m in p.ArrayMedal)
            Console.WriteLine("medal " + m.GetType().Name + " " + m.nama + " level " + m.level + " cost " + m.Cost + " option3 " + m.Option3 + " skill0max " + (m.medalSkill[0] == null ? -1 : m.medalSkill[0].MaxLevel));
        foreach (var c in p.ArrayCostume) Console.WriteLine("costume " + c.nama + " " + c.Name);
        var e0 = p.arrayEquipment[0];
        Console.WriteLine(e0 == null ? "equipment0 none" : "equipment0 " + e0.nama + " temp " + e0.TempLevel + " " + e0.TempExp);
        Console.WriteLine("inventory " + p.arrayInventoryEquipment.Count + " team " + string.Join("|", p.arrayStringMedalTeam.ToArray()));
        Console.WriteLine("halloween4 " + p.HalloweenVariables[4] + " christmas " + p.ChristmasVariables);
        Console.WriteLine("tempAttack " + p.TempAttack + " store " + p.StoreAttack + " tempEquipment " + p.TempEquipment);
    }
    // Every field the serializer writes, walked by reflection down from the root: private fields of
    // base classes too, lists by their items, floating-point numbers exactly.
    static void Dump(string path, object o) {
        if (o == null) { Console.WriteLine(path + " null"); return; }
        Type t = o.GetType();
        if (o is string) { Console.WriteLine(path + " \"" + o + "\""); return; }
        if (o is float) { Console.WriteLine(path + " " + ((float)o).ToString("R")); return; }
        if (o is double) { Console.WriteLine(path + " " + ((double)o).ToString("R")); return; }
        if (t.IsPrimitive) { Console.WriteLine(path + " " + o); return; }
        if (t.IsEnum) { Console.WriteLine(path + " " + Convert.ToInt64(o)); return; }
        if (t.IsArray) {
            var a = (Array)o;
            Console.WriteLine(path + " " + t.Name + " length " + a.Length);
            for (int i = 0; i < a.Length; i++) Dump(path + "[" + i + "]", a.GetValue(i));
            return;
        }
        if (o is IList) {
            var l = (IList)o;
            Console.WriteLine(path + " list count " + l.Count);
            for (int i = 0; i < l.Count; i++) Dump(path + "[" + i + "]", l[i]);
            return;
        }
        Console.WriteLine(path + " " + t.Name);
        for (Type c = t; c != null && c != typeof(object) && c != typeof(ValueType); c = c.BaseType)
            foreach (var f in c.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly))
                if (!f.IsNotSerialized) Dump(path + "." + c.Name + "." + f.Name, f.GetValue(o));
    }
    // A record with nulls in every kind of place the layout allows: list items, whole lists, texts,
    // records, array slots and whole arrays.
    static PlayerDatabase MakeNulls() {
        var p = Make(true);
        p.ArrayObjectSaved.Insert(0, null);
        var unnamed = new ObjectSaved(); unnamed.dataFloat = 3; p.ArrayObjectSaved.Add(unnamed);
        p.ArrayMedal.Insert(1, null); p.ArrayMedal.Add(null); p.ArrayMedal.Add(null);
        var bear = p.ArrayMedal[0];
        bear.medalSkill[1] = null; bear.medalSkill[2].skillIconImage = null; bear.medalSkill[3].skillName = null;
        bear.skillImageName[0] = null; bear.skillImageName[7] = "skill/7";
        var dog = p.ArrayMedal[2];
        dog.medalSkill = null; dog.skillImageName = null; dog.imageName = null;
        var cat = NewMedal(new Medal(), "Cat Medal", 2); cat.nama = null; p.ArrayMedal.Add(cat);
        p.ArrayGuardian.Add(null); p.ArrayGuardian[0].keyword = null;
        p.ArrayAchievement.Insert(0, null); p.ArrayAchievement[1].SpriteName = null;
        var plain = new Costume(); plain.nama = "Little Witch"; plain.Name = 7; plain.desc = "";
        p.ArrayCostume.Add(null); p.ArrayCostume.Add(plain); p.ArrayCostume.Add(new Costume());
        p.playerCostume = null;
        p.ArrayJob = null;
        p.ArrayItemMedal.Add(null); p.ArrayItemMedal[0].SpriteName = null;
        p.ArrayShopItem = null;
        p.arrayStringMedalTeam = new List<string> { "Dog Medal", "open", null, "Bear Medal,Dog Medal", "", "locked" };
        p.arrayEquipment[1] = null; p.arrayEquipment[3] = null;
        p.arrayEquipment[4].nama = ""; p.arrayEquipment[0].SpriteName = null;
        p.arrayInventoryEquipment.Insert(5, null); p.arrayInventoryEquipment.Add(null); p.arrayInventoryEquipment.Add(null);
        p.arrayInventoryEquipment.Add(new Equipment());
        p.HalloweenVariables = null;
        p.ChristmasVariables = null; p.activeTab = null;
        return p;
    }
    static int Main(string[] args) {
        switch (args[0]) {
        case "roundtrip": Write((PlayerDatabase)Read(args[1]), args[2]); return 0;
        case "describe": Describe((PlayerDatabase)Read(args[1])); return 0;
        case "dump": Dump("record", (PlayerDatabase)Read(args[1])); return 0;
        case "make": Write(args[1] == "nulls" ? MakeNulls() : Make(args[1] == "late"), args[2]); return 0;
        case "wrongroot": Write(NewMedal(new MedalBear(), "Bear Medal", 1), args[1]); return 0;
        case "bench": {
            int n = int.Parse(args[2]); byte[] bytes = File.ReadAllBytes(args[1]); object o = null;
            var f = new BinaryFormatter();
            o = f.Deserialize(new MemoryStream(bytes));
            var w = Stopwatch.StartNew();
            for (int i = 0; i < n; i++) o = f.Deserialize(new MemoryStream(bytes));
            double read = w.Elapsed.TotalMilliseconds * 1000 / n;
            w = Stopwatch.StartNew();
            for (int i = 0; i < n; i++) { var s = new MemoryStream(); f.Serialize(s, o); }
            double write = w.Elapsed.TotalMilliseconds * 1000 / n;
            Console.WriteLine("deserialize_us " + read.ToString("F1") + " serialize_us " + write.ToString("F1"));
            return 0;
        }
        }
        return 2;
    }
}
