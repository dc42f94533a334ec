/*
 * Fills the Indonesian word table in a single pass without branches, pairing a key with its
 * Indonesian text on each call. A key is either the English wording itself or an identifier such
 * as OfflineInfo. Numbers get into a text in two ways: constantText turns a tuning constant into
 * text while the method runs, and a marker such as xxx, yyy or aaa stays in the wording for a
 * number that is known later. Markers, line breaks and tags such as <i> or <color=...> are part of
 * the text, so a reworded translation has to carry them over unchanged.
 */
#include "localization/Indonesia.h"
#include <string>
#include "core/TuningConstants.h"

// The Indonesian words, in the English table's order. "Set Locked" is left out and answered from
// English; a text with a tuning value takes the value once, when the table is built.
void Indonesia::CreateWords() {
    // The flag goes up before the first entry, so it tells that the build has begun, not that it
    // has finished. Nothing in this method tests it, so a second call would run through all the
    // pairs again.
    hasConstructed = true;

    // General interface: battle screen, offline income, rebirth, guardian and medal screens, options, first
    // tutorial steps, diamond shop and video offers
    fa("HP :", "HP :");
    fa("Stage", "Stage");
    // Gold as money is "Duit" in the price, income and statistics texts. Gold as a colour or metal
    // is "Emas", as in "Senjata Emas", "Golem Emas" and "Kotak Emas". Pick the word by meaning
    // when adding a text, since the English key has "Gold" for both.
    fa("Gold", "Duit");
    fa("Level", "Level");
    fa("ATK", "ATK");
    // "Tumpukan" is the word for copies of the same medal piled up. The ATK bonus help, the Milk
    // item and the toy items use it again, so a new word here has to be carried into those texts
    // as well.
    fa("Stack", "Tumpukan");
    fa("Fight Boss", "LAWAN BOSS");
    fa("OPEN MEDALS", "BUKA MEDAL");
    fa("OPEN ANOTHER", "BUKA LAGI");
    fa("CLOSE", "TUTUP");
    fa("Medal Drop!!", "Dapat Medal!!");
    fa("Skill Point :", "Poin Skill :");
    fa("Cooldown :", "Cooldown :");
    fa("seconds", "detik");
    fa("Offline Income", "Duit Offline");
    // Only the minutes have a marker. The sentence breaks off at "telah mengumpulkan" (have
    // collected), so the amount collected has no place inside this text and has to be shown after
    // it.
    fa("OfflineInfo", "Kamu offline selama xxx minutes,\nvessa kamu telah mengumpulkan");
    // The colour tags enclose the marker alone, so only the number is coloured: with 12 the line
    // reads "Maju 12 Stage" with the 12 in grey. Moving a word inside the tags would colour that
    // word too.
    fa("OfflineAdditionalReward_1", "Maju <color=#444444>xxx</color> Stage");
    fa("OfflineAdditionalReward_2", "Mengumpulkan <color=#0000FF>xxx</color> Medal");
    fa("THANKS", "MAKASIH");
    fa("Rebirth", "Rebirth");
    // The compiler joins neighbouring literals with nothing between them, so the space after "dan"
    // at the end of the first piece keeps it apart from "skill" in the next. The text ends in
    // "Koin Rebirth :" and holds no marker, which leaves the number of coins to be shown after it.
    fa("RebirthInfo", "Mulai petualangan baru dari stage pertama.\nSemua Duit kamu akan hilang + level dan "
                      "skill medal kamu akan kembali ke 1\n\nSebagai hadiah kamu akan dapat\nKoin Rebirth :");
    fa("startRebirth", "Mulai Rebirth");
    // Label for the coins that come from the Long Lifespan skill, whose name is translated "Umur
    // Panjang" further down. "Life Instinct Bonus" is the matching label for the other skill that
    // raises the coins after a Rebirth.
    fa("longLifespanBonus", "Bonus Umur Panjang");
    // Guardians are called "Wayang" here, and the same word stands in "PILIH WAYANG", the guardian
    // tutorial, Virtue's description and the phase 2 text. Changing it in one place would give the
    // player two names for one thing.
    fa("Guardian", "Wayang");
    fa("SUMMON", "PANGGIL");
    fa("Current Level", "Level Sekarang");
    fa("Next Level", "Level Berikutnya");
    fa("Your", "Punya kamu");
    fa("Cost", "Biaya");
    fa("ChooseGuardian", "PILIH WAYANG");
    fa("STATUS", "STATUS");
    fa("SKILL", "SKILL");
    fa("UPGRADE", "TINGKATKAN");
    fa("Reorder Medal", "Atur Medal");
    fa("Active Medal", "Medal Aktif");
    fa("Reserve Medal", "Medal Cadangan");
    // The names of the two groups, "Aktif" and "Cadangan", come from the "Active Medal" and
    // "Reserve Medal" entries just above. The instruction to drag from one to the other makes
    // sense only while the words agree.
    fa("HelpReorder", "- Cuma Medal Aktif yang dipakai buat bertarung\n- Geser dari Cadangan ke Aktif");
    fa("Option", "Pengaturan");
    fa("Music", "Musik");
    fa("SFX", "Efek Suara");
    fa("Particle", "Partikel");
    fa("ShowNumber", "Tampilkan Angka");
    fa("ON", "NYALA");
    fa("OFF", "MATI");
    fa("QuitNotification", "Tekan sekali lagi untuk keluar..");
    // The question about a favourite pet is answered with the separate "Dog" and "Cat" entries
    // below. TutorialStart_2 then reacts in the same words whichever was chosen, so it must not
    // name an animal.
    fa("TutorialStart", "Halo, makasih sudah mencoba Tessarine! \nNah, hewan peliharaan favorit kamu apa?");
    fa("TutorialStart_2", "Keren, aku juga!\nNah, Vessa kamu di sana akan bertarung sendiri. Kamu tidak "
                          "perlu melakukan apa-apa. Aku balik sebentar lagi, oke?");
    fa("Dog", "Anjing");
    fa("Cat", "Kucing");
    fa("TutorialUseSkill", "Halo, aku lagi!\nSudah pernah pakai tombol Skill yang di sini? Tombol ini bakal "
                           "membantu Vessa kamu melakukan hal-hal hebat..");
    fa("TutorialUpgrade", "Halo, sepertinya kamu sudah mengumpulkan sedikit Duit.\nTekan di sana untuk "
                          "upgrade Medal hewan kamu");
    // The 10-15 minutes are plain words in the sentence. No constant is joined in, so a change of
    // pace in the game does not reach this advice by itself.
    fa("TutorialBossLose", "Ups, kamu baru saja melawan Boss dan waktunya habis. Jangan terlalu khawatir, "
                           "tutup gamenya, lakukan hal lain dan kembali lagi sekitar 10-15 menit");
    fa("TutorialBossLose_2", "Kamu bisa pakai tombol ini untuk melawan Boss lagi dan melanjutkan "
                             "permainan!\nTapi jangan ditekan sekarang ya..");
    // The limits of 7 owned and 6 active medals are written into the sentence. ReorderLockedText
    // repeats the 7 and "Edit Team Help" the 6, so a change to either limit means editing those
    // texts together.
    fa("TutorialReorder", "Wah, kamu punya 7 Medal!\nSayangnya, kamu cuma bisa punya 6 Medal Aktif dalam "
                          "satu waktu..Tapi kamu bisa menukarnya di sana.");
    // The texts for one-time purchases say so in their own words, "Cuma bisa dibeli sekali". The
    // wording only informs the player; no limit is set by this table.
    fa("ShopAtkMultiplier", "Menambah ATK 2x secara permanen untuk semua medal. Cuma bisa dibeli sekali");
    fa("Shop2Medals", "Dapat 2 Medal acak");
    fa("Shop12Medals", "Dapat 12 Medal acak");
    fa("Shop60Medals", "Dapat 60 Medal acak");
    // The reward of 20 diamonds is part of the text, with no marker and no constant. If the amount
    // paid out changes, this line has to be edited by hand.
    fa("TextWatchVideo", "Tonton video untuk dapat \n20 Diamond");
    fa("WATCH", "TONTON");
    fa("NoAds", "Tidak ada Video");
    fa("DiamondWatchReward", "Makasih sudah menonton videonya, ini hadiah kamu!");
    // The clients of this machine: placeholder ads and the local account's screens
    fa("AdClose", "Tutup");
    // The middle dot here and the accented letters of "Déjà Vu" below are not ASCII. Which bytes
    // end up in these texts depends on the encoding the file is saved in and on how the compiler
    // reads it, so keep the encoding when editing.
    fa("AdBanner", "Iklan · banner contoh");
    fa("AdPlaceholderVideo", "Iklan video contoh\n\nTanpa jaringan iklan asli");
    // Both countdown labels end in "dalam" (in) and carry no marker, so the remaining time belongs
    // after them, as in "Hadiah dalam 5".
    fa("AdRewardIn", "Hadiah dalam");
    fa("AdClosesIn", "Tutup dalam");
    fa("ServicesAchievements", "PENCAPAIAN");
    fa("ServicesLeaderboard", "PAPAN PERINGKAT");
    fa("ServicesUnlocked", "Terbuka");
    fa("ServicesLocalPlayer", "Pemain lokal");
    // The achievement_ keys are identifiers and stand apart from the achievements keyed by their
    // English names further down. "achievement_active_player" and "Active Player" both give
    // "Pemain Aktif", yet they are two entries, and editing one leaves the other as it was.
    fa("achievement_first_blood", "Darah Pertama");
    fa("achievement_boss_hunter", "Pemburu Bos");
    fa("achievement_loyal_warrior", "Pejuang Setia");
    fa("achievement_treasure_hunter", "Pemburu Harta");
    fa("achievement_small_collections", "Koleksi Kecil");
    fa("achievement_large_collections", "Koleksi Besar");
    fa("achievement_i_am_a_blacksmith", "Aku Pandai Besi");
    fa("achievement_hidden_quick_rebirth", "Lahir Ulang Cepat");
    fa("achievement_second_life", "Hidup Kedua");
    fa("achievement_dj_vu", "Déjà Vu");
    fa("achievement_summon_party", "Pesta Panggil");
    fa("achievement_football_team", "Tim Sepak Bola");
    fa("achievement_active_player", "Pemain Aktif");
    fa("achievement_the_explorer", "Sang Penjelajah");
    fa("achievement_i_have_brush_my_teeth", "Sudah Sikat Gigi");
    fa("achievement_purple_is_the_new_black", "Ungu Itu Hitam Baru");
    fa("achievement_silence_is_golden", "Diam Itu Emas");
    // Lines of lists that have nothing to show
    fa("RefineNoMaterial", "Belum ada bahan buat refine: bikin equipment atau beli Batu Ketok di toko.");
    // This wording tells the player that new goods arrive when the countdown ends, so it fits only
    // a place where that countdown is on view.
    fa("ShopItemSoldOut", "Habis terjual! Barang baru datang pas hitung mundurnya selesai.");

    // Medal sets and medals
    fa("Home-Pet Set", "Set Peliharaan");
    // Indonesian puts the noun first, so "Dog Medal" becomes "Medal Anjing". That order cannot be
    // had by translating "Dog" and "Medal" separately and joining them in the English order, and
    // so each medal has an entry of its own.
    fa("Dog Medal", "Medal Anjing");
    fa("Cat Medal", "Medal Kucing");
    fa("Hamster Medal", "Medal Hamster");
    fa("Parrot Medal", "Medal Beo");
    // The set name after "Set" is quoted inside other texts: "Herbivora" in the Babysitter, Cupid
    // and Toy Leaf descriptions, for example. The other sets are quoted in the same way, so
    // renaming a set means searching the table for its name.
    fa("Herbivore Set", "Set Herbivora");
    fa("Bunny Medal", "Medal Kelinci");
    fa("Horse Medal", "Medal Kuda");
    fa("Panda Medal", "Medal Panda");
    fa("Tortoise Medal", "Medal Kura-kura");
    fa("Predator Set", "Set Predator");
    fa("Lion Medal", "Medal Singa");
    fa("Eagle Medal", "Medal Elang");
    fa("Crocodile Medal", "Medal Buaya");
    fa("Wolf Medal", "Medal Serigala");
    fa("Gigantic Set", "Set Raksasa");
    fa("Elephant Medal", "Medal Gajah");
    fa("Giraffe Medal", "Medal Jerapah");
    fa("Whale Medal", "Medal Paus");
    fa("Bear Medal", "Medal Beruang");
    fa("Mythical Set", "Set Mitos");

    // Medal skills: each skill's name and its name followed by " Desc"
    fa("Heavy Hit", "Pukulan Berat");
    // The percent sign stands outside the marker, so the number put in has to come without one:
    // 150 gives "sebanyak 150%", while "150%" would give "150%%".
    fa("Heavy Hit Desc", "Tingkatkan kekuatan serangan berikutnya sebanyak xxx%");
    fa("Rapid Attack", "Serangan Kilat");
    // Two numbers arrive by different routes. The attack count is joined in here, while xxx stays
    // for the strength. Were the constant 10, the text built would end in "sebanyak xxx% untuk 10x
    // serangan". The plus signs work because constantText's result stands between the literals;
    // two bare literals cannot be added.
    fa("Rapid Attack Desc", "Tingkatkan kecepatan serangan sebanyak xxx% untuk " +
                                constantText(TuningConstants::skillRapidAttackCount) + "x serangan");
    fa("Automatron", "Automatron");
    // In this description the marker is a duration in seconds, not a percentage. The meaning of
    // xxx changes from skill to skill, so the words around it decide which number fits.
    fa("Automatron Desc", "Aktifkan Skill dan naekin level Medal kamu secara otomatis selama xxx detik");
    fa("Mimicry", "Meniru");
    // No marker here: the strength depends on the skill copied and on the level of Mimicry, and
    // the text says this in words instead of giving a number.
    fa("Mimicry Desc", "Meniru Skill Aktif terakhir yang kamu pakai. Kekuatannya tergantung level Meniru");
    fa("Easter Egg", "Telur Paskah");
    fa("Easter Egg Desc", "Tingkatkan semua duit masuk sebanyak xxx% selama " +
                              constantText(TuningConstants::skillEasterEggDuration) + " detik");
    fa("Gallop", "Derap");
    fa("Gallop Desc", "Mempercepat cooldown semua skill sebanyak xxx% selama " +
                          constantText(TuningConstants::skillGallopDuration) + " detik");
    fa("Big Punch", "Pukulan Besar");
    // The constant is called a duration but is worded as a number of attacks: with 5 the text
    // starts "Tingkatkan kekuatan 5 serangan berikutnya". It comes before the marker here, whereas
    // in Easter Egg, Gallop and Roar the constant follows it.
    fa("Big Punch Desc", "Tingkatkan kekuatan " + constantText(TuningConstants::skillBigPunchDuration) +
                             " serangan berikutnya sebanyak xxx%");
    fa("Midas Touch", "Sentuhan Midas");
    fa("Midas Touch Desc", "Tingkatkan Duit dari monster berikutnya sebanyak xxx%");
    fa("Roar", "Auman");
    fa("Roar Desc", "Tingkatkan ATK semua medal dari set Predator sebanyak xxx% selama " +
                        constantText(TuningConstants::skillRoarDuration) + " detik");
    fa("Eagle Eye", "Mata Elang");
    // Three numbers meet in this sentence. The added critical chance and the duration are
    // constants joined in here, and xxx is the added critical damage. With constants of 20 and 10
    // it would read "critical sebanyak 20% dan damage critical sebanyak xxx% selama 10 detik".
    fa("Eagle Eye Desc", "Tingkatkan kemungkinan critical sebanyak " +
                             constantText(TuningConstants::skillEagleEyeCritChance) +
                             "% dan damage critical sebanyak xxx% selama " +
                             constantText(TuningConstants::skillEagleEyeDuration) + " detik");
    fa("Powersurge", "Lonjakan Kekuatan");
    fa("Powersurge Desc", "Tingkatkan ATK Medal ini sebanyak xxx% selama " +
                              constantText(TuningConstants::skillPowersurgeDuration) + " detik");
    fa("Bite", "Gigitan");
    // The marker holds the strength against ordinary monsters, and the doubling is left to the
    // words "x2 kalau melawan Boss": a value of 300 means 600% against a Boss. Stomp is worded the
    // other way round, with the x2 for anything that is not a Boss.
    fa("Bite Desc", "Tingkatkan kekuatan serangan berikutnya sebanyak xxx%, x2 kalau melawan Boss");
    // "Naluri" in the name matters to the player: the Whistle item says it raises the passive
    // skill with 'Naluri' in its name. The six Instinct skills in this table all carry the word,
    // and a new translation of one without it would make the Whistle text misleading.
    fa("Basic Instinct", "Naluri Dasar");
    fa("Basic Instinct Desc", "Tingkatkan ATK Medal ini sebanyak xxx%");
    fa("Boss Killer", "Pembasmi Boss");
    fa("Boss Killer Desc", "Tingkatkan semua damage sebanyak xxx% kalau melawan Boss");
    fa("Lucky Seven", "Tujuh Keberuntungan");
    fa("Lucky Seven Desc", "Tingkatkan kemungkinan critical sebanyak xxx%");
    fa("Disaster Six", "Enam Bencana");
    fa("Disaster Six Desc", "Tingkatkan kemungkinan serangan chaos sebanyak xxx%");
    fa("Richie Rich", "Kaya Raya");
    fa("Richie Rich Desc", "Tingkatkan semua Duit dari monster sebanyak xxx%");
    fa("Fast Reflex", "Refleks Cepat");
    fa("Fast Reflex Desc", "Tingkatkan kecepatan serangan sebanyak xxx%");
    fa("Low Maintenance", "Hemat Perawatan");
    fa("Low Maintenance Desc", "Kurangi biaya untuk level up Medal ini sebanyak xxx%");
    fa("Fortune", "Rezeki");
    // Only the chance is a marker. The tenfold gold is written into the sentence, as it is in
    // EquipFortunaChance and "Chance to get 10x Gold", so another factor would mean editing all
    // three.
    fa("Fortune Desc", "Dapat +xxx% kemungkinan untuk mendapatkan 10x Duit");
    fa("Tracking", "Pelacak");
    fa("Tracking Desc", "Tingkatkan kemungkinan muncul Kotak Emas sebanyak xxx%");
    fa("Treasure Hunter", "Pemburu Harta");
    fa("Treasure Hunter Desc", "Tingkatkan Duit dari Kotak Emas sebanyak xxx%");
    fa("Impatient", "Tidak Sabaran");
    // The marker is in seconds taken off per attack, so a value of 0.5 reads "sebanyak 0.5 detik".
    // It is not a percentage, unlike most of the passive skills around it.
    fa("Impatient Desc", "Tiap serangan menurunkan cooldown Skill dari Medal ini sebanyak xxx detik");
    fa("Constitution", "Daya Tahan");
    fa("Constitution Desc", "Tingkatkan durasi Skill Medal ini sebanyak xxx detik");
    fa("Babysitter", "Pengasuh");
    fa("Babysitter Desc", "Kurangi biaya level up semua set Herbivora sebanyak xxx%");
    fa("Long Lifespan", "Umur Panjang");
    fa("Long Lifespan Desc", "Tingkatkan Koin Rebirth sebanyak xxx% setelah Rebirth");
    fa("Weak Spot", "Titik Lemah");
    fa("Weak Spot Desc", "Tingkatkan damage kalau critical sebanyak xxx%");
    fa("Hunter Instinct", "Naluri Pemburu");
    fa("Hunter Instinct Desc", "Tingkatkan ATK Medal ini sebanyak xxx%");
    fa("First Strike", "Serangan Pertama");
    // The condition comes first in this sentence: the bonus counts when the monster still has full
    // HP. Keep it if the text is shortened, as the percentage would otherwise read like a bonus on
    // every attack.
    fa("First Strike Desc", "Kalau monsternya full HP, tingkatkan kekuatan serangan sebanyak xxx%");
    fa("Stomp", "Injakan");
    fa("Stomp Desc", "Tingkatkan kekuatan serangan berikutnya sebanyak xxx%, x2 kalau TIDAK melawan Boss");
    fa("Steal Gold", "Maling");
    // The one skill text with two markers: xxx is the share of the monster's gold per attack and
    // yyy the share when it is a Boss. With 5 and 2 it reads "5% (2% kalau Boss)". The 20 seconds
    // are part of the sentence, unlike Roar's duration, which comes from a constant.
    fa("Steal Gold Desc",
       "Tiap serangan akan menghasilkan xxx% (yyy% kalau Boss) dari Duit monster selama 20 detik");
    fa("Chest Caller", "Pemanggil Kotak");
    // The effect is all or nothing, since the next enemy that is not a Boss turns into a chest.
    // There is no number to show and so no marker.
    fa("Chest Caller Desc", "Musuh berikutnya yang BUKAN Boss akan jadi Kotak Emas");
    fa("Huge Impact", "Hantaman Dahsyat");
    // Fixed and variable parts are swapped compared with Roar: the 25% stands in the text and xxx
    // is the number of seconds. Putting a percentage into this marker would give a wrong sentence
    // that still looks plausible.
    fa("Huge Impact Desc", "Tingkatkan kemungkinan serangan chaos sebanyak 25% selama xxx detik");
    fa("Monster Killer", "Pembasmi Monster");
    fa("Monster Killer Desc", "Tingkatkan semua damage sebanyak xxx% kalau TIDAK melawan Boss");
    fa("Offline Cable", "Kabel Offline");
    fa("Offline Cable Desc", "Tingkatkan Duit offline sebanyak xxx%");
    fa("Second Hand", "Tangan Kedua");
    fa("Second Hand Desc", "Dapat xxx% kemungkinan untuk menyerang 2 kali berturut-turut");

    // Guardians: each guardian's key and the same key followed by "Desc" (no space)
    fa("NinjaFox", "Rubah Ninja");
    // The plus sign is part of the text, so the number goes in without a sign: 10 gives "+10%
    // kecepatan serangan".
    fa("NinjaFoxDesc", "+xxx% kecepatan serangan");
    fa("Twice", "Twice");
    fa("TwiceDesc", "+xxx% kemungkinan critical");
    fa("Bhaal", "Bhaal");
    fa("BhaalDesc", "+xxx% damage critical");
    fa("Henmez", "Henmez");
    // Guardians that reduce something carry the minus sign in the text, as Tenjin, Nergal and
    // Virtue also do. The number has to be passed as a positive amount: 10 reads "-10%", while -10
    // would read "--10%".
    fa("HenmezDesc", "-xxx% Cooldown Skill");
    fa("Plutus", "Plutus");
    fa("PlutusDesc", "+xxx% Duit monster");
    fa("Tenjin", "Tenjin");
    fa("TenjinDesc", "-xxx% biaya level up");
    fa("Nergal", "Nergal");
    fa("NergalDesc", "-xxx% HP Boss");
    fa("LuckyCat", "Kucing Hoki");
    fa("LuckyCatDesc", "+xxx% kemungkinan muncul Kotak Emas");
    fa("Greedalor", "Greedalor");
    fa("GreedalorDesc", "+xxx% Duit dari Kotak Emas");
    fa("Breaker", "Penghancur");
    fa("BreakerDesc", "+xxx% ATK semua medal");
    fa("Ares", "Ares");
    // This description and those of Cupid, Artemis and Atlas differ only in the set they name.
    // Grecow and Luna, further down, continue the series for the Livestock and Harmony sets.
    fa("AresDesc", "+xxx% ATK medal dari set Peliharaan");
    fa("Cupid", "Cupid");
    fa("CupidDesc", "+xxx% ATK medal dari set Herbivora");
    fa("Artemis", "Artemis");
    fa("ArtemisDesc", "+xxx% ATK medal dari set Predator");
    fa("Atlas", "Atlas");
    fa("AtlasDesc", "+xxx% ATK medal dari set Raksasa");
    fa("Chrono", "Chrono");
    // Without a percent sign, as this guardian adds an amount to the Boss fight's time. A value of
    // 5 reads "+5 waktu berantem Boss".
    fa("ChronoDesc", "+xxx waktu berantem Boss");
    fa("Goldia", "Goldia");
    fa("GoldiaDesc", "+xxx% Duit offline");

    // Achievements: each achievement's name and its name followed by " Desc"; the achievement notice
    fa("Guide", "Pemandu");
    // The goal of each achievement is typed into its description. Nothing links the 100 here to
    // the number the game tests, so a changed goal must be changed in this text too.
    fa("Guide Desc", "Level up medal kamu 100 kali");
    fa("Coach", "Pelatih");
    fa("Coach Desc", "Level up medal kamu 300 kali");
    fa("Teacher", "Guru");
    fa("Teacher Desc", "Level up medal kamu 700 kali");
    fa("Mentor", "Mentor");
    fa("Mentor Desc", "Level up medal kamu 2000 kali");
    fa("Senior", "Senior");
    fa("Senior Desc", "Level up medal kamu 5000 kali");
    fa("Headmaster", "Kepala Sekolah");
    // In the achievement descriptions the comma for thousands appears from 10,000 upward; smaller
    // goals such as 2000 and 5000 are written without one.
    fa("Headmaster Desc", "Level up medal kamu 15,000 kali");
    fa("Role Model", "Panutan");
    fa("Role Model Desc", "Level up medal kamu 50,000 kali");
    fa("Junior Hunter", "Pemburu Junior");
    fa("Junior Hunter Desc", "Kalahkan 100 musuh");
    fa("Intermediate Hunter", "Pemburu Menengah");
    fa("Intermediate Hunter Desc", "Kalahkan 500 musuh");
    fa("Senior Hunter", "Pemburu Senior");
    fa("Senior Hunter Desc", "Kalahkan 1000 musuh");
    fa("Big Game Hunter", "Pemburu Kakap");
    fa("Big Game Hunter Desc", "Kalahkan 2000 musuh");
    fa("Junior Assassin", "Pembunuh Bayaran Junior");
    fa("Junior Assassin Desc", "Kalahkan 4000 musuh");
    fa("Intermediate Assassin", "Pembunuh Bayaran Menengah");
    fa("Intermediate Assassin Desc", "Kalahkan 8000 musuh");
    fa("Senior Assassin", "Pembunuh Bayaran Senior");
    fa("Senior Assassin Desc", "Kalahkan 15,000 musuh");
    fa("Big Game Assassin", "Pembunuh Bayaran Kakap");
    fa("Big Game Assassin Desc", "Kalahkan 30,000 musuh");
    fa("Mastermind", "Otak Besar");
    fa("Mastermind Desc", "Kalahkan 80,000 musuh");
    fa("Boss Hunter", "Pemburu Boss");
    fa("Boss Hunter Desc", "Kalahkan 10 Boss");
    fa("Boss Exterminator", "Pembasmi Boss");
    fa("Boss Exterminator Desc", "Kalahkan 100 Boss");
    fa("Boss Tracker", "Pelacak Boss");
    fa("Boss Tracker Desc", "Kalahkan 1000 Boss");
    fa("Boss Assassin", "Pembunuh Boss");
    fa("Boss Assassin Desc", "Kalahkan 10,000 Boss");
    fa("Boss Slaughter", "Penjagal Boss");
    fa("Boss Slaughter Desc", "Kalahkan 100,000 Boss");
    fa("Stage Explorer", "Penjelajah Stage");
    fa("Stage Explorer Desc", "Capai stage 10");
    fa("Stage Warrior", "Pejuang Stage");
    fa("Stage Warrior Desc", "Capai stage 25");
    fa("Stage Master", "Master Stage");
    fa("Stage Master Desc", "Capai stage 50");
    fa("Stage Lord", "Tuan Stage");
    fa("Stage Lord Desc", "Capai stage 100");
    fa("Stage King", "Raja Stage");
    fa("Stage King Desc", "Capai stage 120");
    fa("Stage God", "Dewa Stage");
    fa("Stage God Desc", "Capai stage 140");
    fa("Stage Owner", "Pemilik Stage");
    fa("Stage Owner Desc", "Capai stage 160");
    fa("Stage Pro", "Jagoan Stage");
    fa("Stage Pro Desc", "Capai stage 200");
    fa("Stage Crusher", "Penghancur Stage");
    fa("Stage Crusher Desc", "Capai stage 400");
    fa("Stage Annihilator", "Pemusnah Stage");
    fa("Stage Annihilator Desc", "Capai stage 600");
    fa("Stage Walker", "Pejalan Stage");
    fa("Stage Walker Desc", "Capai stage 800");
    fa("Stage Runner", "Pelari Stage");
    fa("Stage Runner Desc", "Capai stage 1000");
    fa("Stage Diver", "Penyelam Stage");
    fa("Stage Diver Desc", "Capai stage 1300");
    fa("Stage Reacher", "Penggapai Stage");
    fa("Stage Reacher Desc", "Capai stage 1600");
    fa("Stage Player", "Pemain Stage");
    fa("Stage Player Desc", "Capai stage 2000");
    fa("Stage Gamer", "Gamer Stage");
    fa("Stage Gamer Desc", "Capai stage 2400");
    fa("Stage Superb", "Stage Luar Biasa");
    fa("Stage Superb Desc", "Capai stage 2800");
    fa("You Serious?", "Serius Kamu?");
    // The key is the whole achievement name, its question mark included, followed by a space and
    // "Desc". The same holds for names ending in an exclamation mark, so changing punctuation in a
    // name separates it from its description.
    fa("You Serious? Desc", "Capai stage 3200");
    fa("Have you been here?", "Pernah ke sini?");
    fa("Have you been here? Desc", "Capai stage 3600");
    fa("You play this far?", "Main sampai sejauh ini?");
    fa("You play this far? Desc", "Capai stage 4000");
    fa("You got this!", "Kamu pasti bisa!");
    fa("You got this! Desc", "Capai stage 5000");
    fa("C'mon Keep Playing!", "Ayo Terus Main!");
    fa("C'mon Keep Playing! Desc", "Capai stage 6000");
    fa("Almost There!", "Sedikit Lagi!");
    fa("Almost There! Desc", "Capai stage 7500");
    fa("End of the Line!", "Ujung Jalan!");
    fa("End of the Line! Desc", "Capai stage 10,000");
    fa("Game Tester", "Penguji Game");
    fa("Game Tester Desc", "Lakukan Rebirth 1x");
    fa("Restarter", "Pengulang");
    fa("Restarter Desc", "Lakukan Rebirth 3x");
    fa("Adventurer", "Petualang");
    fa("Adventurer Desc", "Lakukan Rebirth 5x");
    fa("Game Expert", "Ahli Game");
    fa("Game Expert Desc", "Lakukan Rebirth 10x");
    fa("Long Journey", "Perjalanan Panjang");
    fa("Long Journey Desc", "Lakukan Rebirth 25x");
    fa("Time Traveller", "Penjelajah Waktu");
    fa("Time Traveller Desc", "Lakukan Rebirth 50x");
    fa("Licensed Roller", "Pengulang Berlisensi");
    fa("Licensed Roller Desc", "Lakukan Rebirth 100x");
    fa("Rare Adventure", "Petualangan Langka");
    fa("Rare Adventure Desc", "Lakukan Rebirth 250x");
    fa("Clicker Player", "Pemain Klik");
    fa("Clicker Player Desc", "Gunakan Skill 50x");
    fa("Active Player", "Pemain Aktif");
    fa("Active Player Desc", "Gunakan Skill 200x");
    fa("Diligent Player", "Pemain Rajin");
    fa("Diligent Player Desc", "Gunakan Skill 500x");
    fa("Expert Player", "Pemain Ahli");
    fa("Expert Player Desc", "Gunakan Skill 1000x");
    fa("Rapid Clicker", "Pengklik Kilat");
    fa("Rapid Clicker Desc", "Gunakan Skill 2500x");
    fa("Multitask Clicker", "Pengklik Serba Bisa");
    fa("Multitask Clicker Desc", "Gunakan Skill 5000x");
    fa("Pro Clicker", "Pengklik Pro");
    fa("Pro Clicker Desc", "Gunakan Skill 10,000x");
    fa("Master Clicker", "Master Pengklik");
    fa("Master Clicker Desc", "Gunakan Skill 20,000x");
    fa("Pro Master Clicker!", "Master Pengklik Pro!");
    fa("Pro Master Clicker! Desc", "Gunakan Skill 40,000x");
    fa("Finders", "Penemu");
    fa("Finders Desc", "Punya 3 Medal yang berbeda");
    fa("Medal Hunter", "Pemburu Medal");
    fa("Medal Hunter Desc", "Punya 6 Medal yang berbeda");
    fa("Inventor", "Penemu Ulung");
    fa("Inventor Desc", "Punya 10 Medal yang berbeda");
    fa("Museum Curator", "Kurator Museum");
    fa("Museum Curator Desc", "Punya 15 Medal yang berbeda");
    fa("The Collector", "Sang Kolektor");
    fa("The Collector Desc", "Punya 20 Medal yang berbeda");
    fa("Gold Beggar", "Pengemis Duit");
    // The goal uses the game's letter notation. The notation help explains that 2a is 2000, so
    // 500a reads as 500,000. The letters are part of the text and are not worked out from a
    // number.
    fa("Gold Beggar Desc", "Kumpulkan total 500a Duit");
    fa("Gold Worker", "Pekerja Duit");
    fa("Gold Worker Desc", "Kumpulkan total 5e Duit");
    fa("Gold Manager", "Manajer Duit");
    fa("Gold Manager Desc", "Kumpulkan total 500f Duit");
    fa("Gold CEO", "CEO Duit");
    fa("Gold CEO Desc", "Kumpulkan total 50h Duit");
    fa("Gold Owner", "Pemilik Duit");
    fa("Gold Owner Desc", "Kumpulkan total 50j Duit");
    fa("Gold Super Boss", "Bos Besar Duit");
    fa("Gold Super Boss Desc", "Kumpulkan total 500l Duit");
    fa("Gold Gates", "Sultan Duit");
    fa("Gold Gates Desc", "Kumpulkan total 500n Duit");
    fa("Gold City", "Kota Duit");
    fa("Gold City Desc", "Kumpulkan total 500p Duit");
    fa("Gold Island", "Pulau Duit");
    fa("Gold Island Desc", "Kumpulkan total 500r Duit");
    fa("Gold Country", "Negeri Duit");
    fa("Gold Country Desc", "Kumpulkan total 500t Duit");
    fa("Gold World", "Dunia Duit");
    fa("Gold World Desc", "Kumpulkan total 500v Duit");
    fa("Gold Universe", "Semesta Duit");
    fa("Gold Universe Desc", "Kumpulkan total 500x Duit");
    fa("Completed!", "Selesai!");
    fa("ACHIEVEMENT COMPLETE!!", "PENCAPAIAN SELESAI!!");

    // Monster names
    fa("Goblin", "Goblin");
    // The chest is a monster by its key, but the same words "Kotak Emas" are used in the skill,
    // guardian, equipment and statistics texts that raise its gold or its chance to appear. They
    // are how a player links those bonuses to this enemy.
    fa("Treasure Chest", "Kotak Emas");
    fa("Rage Orc", "Orc Ngamuk");
    fa("Deadly Plant", "Tanaman Maut");
    fa("Golem", "Golem");
    fa("Mutated Leech", "Lintah Mutan");
    fa("Slime", "Lendir");
    fa("White Wolf", "Serigala Putih");
    fa("Happy Flower", "Bunga Ceria");
    fa("Spider", "Laba-laba");
    fa("Rock Crab", "Kepiting Batu");
    // "Frozen Cocoon" and "Frozen Slime" repeat the base word and add "Beku" after it. They are
    // full entries of their own, so renaming the base monster does not rename the frozen one.
    fa("Cocoon", "Kepompong");
    fa("Bomberbug", "Kumbang Bom");
    fa("Mushroom", "Jamur");
    fa("Bat", "Kelelawar");
    fa("Ghost", "Hantu");
    fa("Furball", "Bola Bulu");
    fa("Skeleton Warrior", "Prajurit Tengkorak");
    fa("Mono", "Mono");
    fa("Worm Eater", "Pemakan Cacing");
    fa("Spiky", "Si Duri");
    fa("Living Sword", "Pedang Hidup");
    fa("Walking Tree", "Pohon Berjalan");
    fa("Blue Velvet", "Beludru Biru");
    fa("Yeti", "Yeti");
    fa("Giant Snowman", "Manusia Salju Raksasa");
    fa("Jelly", "Agar-agar");
    fa("Hopper", "Pelompat");
    fa("Wild Chicken", "Ayam Liar");
    fa("Flying Fish", "Ikan Terbang");
    fa("Roach", "Kecoak");
    fa("Stone Face", "Wajah Batu");
    fa("Hedgeboar", "Babi Landak");
    fa("Frozen Slime", "Lendir Beku");
    fa("Ice Face", "Wajah Es");
    fa("Sea Pupper", "Anak Anjing Laut");
    fa("Iceball", "Bola Es");
    fa("Enchanted Spirit", "Roh Tersihir");
    fa("Blue Bird", "Burung Biru");
    fa("Frozen Cocoon", "Kepompong Beku");
    fa("Necromancer", "Nekromanser");
    fa("Gold Golem", "Golem Emas");
    fa("Tamed Wolf", "Serigala Jinak");
    fa("Frogger", "Si Katak");
    fa("Metallore", "Metallore");
    fa("Life Fairy", "Peri Kehidupan");
    fa("Unlucky Cat", "Kucing Sial");
    fa("Harpy", "Harpy");
    fa("Sun Bat", "Kelelawar Matahari");
    fa("Sleep Walker", "Pejalan Tidur");

    // Equipment, crafting and equipment statistics
    fa("EQUIPMENT", "SENJATA");
    fa("CRAFT NEW", "BUAT BARU");
    fa("SPEED UP", "PERCEPAT");
    // Refining is "KETOK" throughout: "BAHAN KETOK" for the materials and "Batu Ketok" for the
    // stone. A change of word has to take in the stone selector, the Smelting skill and the shop
    // text.
    fa("REFINE", "KETOK");
    fa("CHANGE", "GANTI");
    fa("Exp", "Exp");
    fa("CHANGE EQUIPMENT", "GANTI SENJATA");
    // Equipment is called "Senjata" (weapon) in the texts, also where the English key says
    // "Equipment". New texts on crafting need the same word to match the headings.
    fa("EquipmentEmpty", "Kamu belum punya Senjata.\nKamu bisa membuatnya di layar utama.");
    fa("EQUIP", "PAKAI");
    // The key names a state, but the text is an instruction: tap to collect. It therefore suits a
    // place that reacts to a tap, not a plain status line.
    fa("CraftingFinished", "Tekan untuk ambil");
    fa("LOCKED", "TERKUNCI");
    // The space at the end is needed. The stage number comes after the text, so "Stage " and 80
    // give "Stage 80"; trimming the text would give "Stage80".
    fa("LockedInfo", "Terbuka setelah kamu melewati\nStage ");
    fa("CRAFTING COMPLETE", "SENJATA SELESAI DIBUAT");
    fa("Not enough diamonds", "Diamond tidak cukup");
    fa("REFINE MATERIALS", "BAHAN KETOK");
    fa("CANCEL", "BATAL");
    fa("CRAFTING", "MEMBUAT");
    fa("craftingInfo", "Pilih berapa lama kamu mau membuat senjata.\nKamu akan dapat senjata yang lebih "
                       "bagus kalau memilih waktu yang lebih lama.");
    // Hour lengths exist as several separate groups of keys: "1 Hour" here, "Craft 1 hour" and "2
    // HOURS" later. They differ in wording and capitals, and an entry in one group does nothing
    // for the others.
    fa("1 Hour", "1 Jam");
    fa("4 Hour", "4 Jam");
    fa("8 Hour", "8 Jam");
    fa("Equipment Bonus", "Bonus Senjata");
    fa("EquipGoldDrop", "Duit Musuh");
    fa("EquipRebirthPoint", "Koin Rebirth");
    fa("EquipFortunaChance", "Kemungkinan 10x Duit");
    fa("EquipTreasureChestSpawn", "Kemunculan Kotak Emas");
    fa("EquipTreasureChestGold", "Duit Kotak Emas");
    fa("EquipCriticalChance", "Kemungkinan critical");
    fa("EquipCriticalDamage", "Damage critical");
    fa("EquipBossTimer", "Waktu Boss");
    // The capitals in "BUKAN" (not) set this bonus apart from the next one, which is damage to
    // Bosses. The two labels would otherwise look nearly alike in a list of bonuses.
    fa("EquipMonsterKiller", "Damage ke Monster BUKAN Boss");
    fa("EquipBossKiller", "Damage ke Boss");
    fa("EquipAttackSpeed", "Kecepatan Serangan");
    fa("EquipOfflineGold", "Duit Offline");
    fa("EquipCraftingTime", "Waktu pembuatan senjata");

    // Equipment names, prefixes and suffixes
    fa("Battle Axe", "Kapak");
    fa("Bo Staff", "Tongkat Bo");
    fa("Club", "Pentungan");
    fa("Cutlass", "Golok");
    fa("Gladius", "Gladius");
    fa("Great Sword", "Pedang Besar");
    fa("Hammer", "Palu");
    fa("Katana", "Katana");
    fa("Kitchen Knife", "Pisau Dapur");
    fa("Kunai", "Kunai");
    fa("Lance", "Tombak");
    fa("Long Scythe", "Sabit Panjang");
    fa("Long Sword", "Pedang Panjang");
    fa("Nunchaku", "Nunchaku");
    fa("Pocket Knife", "Pisau Lipat");
    fa("Sai", "Sai");
    fa("Scimitar", "Pedang Lengkung");
    fa("Short Dagger", "Belati Pendek");
    fa("Shuriken", "Shuriken");
    fa("Toothbrush", "Sikat Gigi");
    // From here on come the words added to a weapon's name. Some also begin a full name, like
    // "Battle" and "Battle Axe", but these are different entries: the first gives "Tempur" and the
    // second "Kapak".
    fa("Burning", "Membara");
    fa("Sonic", "Sonik");
    fa("Richie", "Tajir");
    fa("Gaia", "Gaia");
    fa("Battle", "Tempur");
    fa("AFK", "AFK");
    fa("Support", "Pendukung");
    fa("Lucky", "Hoki");
    fa("Powerful", "Perkasa");
    fa("Deadly", "Mematikan");
    fa("Taboo", "Terlarang");
    fa("Lazy", "Malas");
    fa("Mystic", "Mistis");
    fa("Unreal", "Ajaib");
    fa("Heavy", "Berat");
    fa("Sharp", "Tajam");
    fa("Awkward", "Canggung");
    // The suffix keys contain the English "of", while the Indonesian text is the bare noun: "of
    // Greed" is "Keserakahan". Whatever puts a name together gets no linking word from this table.
    fa("of Greed", "Keserakahan");
    fa("of Souls", "Para Jiwa");
    fa("of Luck", "Keberuntungan");
    fa("of Discovery", "Penemuan");
    fa("of Harmony", "Keselarasan");
    fa("of Willpower", "Tekad");
    fa("of Pain", "Kesakitan");
    fa("of Ignorance", "Kebodohan");
    fa("of Amazon", "Amazon");
    fa("of Honour", "Kehormatan");
    fa("of Haste", "Kecepatan");
    fa("of Success", "Kesuksesan");
    fa("of Heat", "Panas");

    // Later tutorial steps, online save, medal button, costumes, heroine statistics, locked features, slow
    // internet mode, side jobs, instant rebirth and the refine stone
    fa("TutorialRebirth", "Kamu telah membuka fitur <i>Rebirth</i> !\nKalau kamu merasa kewalahan, kamu bisa "
                          "<i>Rebirth</i> untuk mengulang dari awal dan mendapatkan kekuatan lebih!");
    // The <i> tags mark the feature's name and must stay in pairs, as in the other tutorials that
    // announce a new feature. An opening tag left without its end would upset the text that
    // follows it.
    fa("TutorialGuardian",
       "Kamu telah membuka fitur <i>Wayang</i>\nSetelah rebirth, kamu bisa memakai Koin-nya disini untuk "
       "merakit wayang atau simpan dulu biar dapat bonus extra ATK");
    fa("TutorialEquipment", "Kamu telah membuka fitur <i>Senjata</i>\nSenjata dapat meningkatkan ATK kamu!");
    fa("TutorialEquipment_2",
       "Tekan di sini untuk mulai membuat senjata baru. Setelah selesai kamu bisa memakainya.");
    // The brackets belong to the text, so it can be placed directly behind a skill's name without
    // adding any.
    fa("NotLearned", "(belum dipelajari)");
    fa("Online Save", "Simpan Online");
    fa("Help Online Save",
       "Tessarine sesekali akan mencadangkan data game kamu di Cloud KALAU kamu login ke akun Game Services "
       "kamu. \n\nCadangan ini cuma akan dipakai kalau kamu tidak sengaja menghapus game atau ganti HP lalu "
       "login dengan akun game services kamu di HP lain.");
    // Both offers, ATK here and gold on the next entry, state the factor x2 and the 6 hours in
    // words. They are separate sentences, so a new duration has to be written into each.
    fa("TextWatchVideoATK", "Tonton video untuk dapat ATK x2 selama 6 jam");
    fa("TextWatchVideoGold", "Tonton video untuk dapat Duit x2 selama 6 jam");
    fa("Hour", "Jam");
    // Indonesian nouns do not change for the plural, so "Hour" and "Hours" both give "Jam". Both
    // keys are still needed, because the choice between them is made on the English word.
    fa("Hours", "Jam");
    // The help explains the three buying modes through one rule: five upgrades make one medal
    // level. In x1 a press buys one upgrade, so a level takes five presses; in x2 one press buys
    // all five and so a whole level; MAX spends as much gold as there is. If that rule changes,
    // the text for x1 and for x2 must both be rewritten.
    fa("Help Medal Levelup",
       "Pilih cara kamu mau upgrade atau level up medal kamu :\n\nx1) Mode biasa, upgrade medal satu per "
       "satu. 5 kali upgrade akan menaikkan level medal sebanyak 1\nUpgrade Skill sebanyak 1\n\nx2) Mode "
       "Level UP, tombol level up akan langsung membayar dan melakukan 5 upgrade sekaligus. Jadi seperti "
       "menekan tombolnya 5 kali\nUpgrade Skill sampai 5 kali\n\nMAX) Mode maksimum, tombol level up akan "
       "memakai Duit sebanyak yang kamu punya.\nUpgrade Skill memakai semua Poin Skill");
    fa("Medal Button Level UP", "Level UP Tombol Medal");
    fa("Medal Button", "Tombol Medal");
    fa("CHANGE COSTUME", "GANTI KOSTUM");
    fa("ACTIVE", "AKTIF");
    fa("Pink Vessa", "Vessa Merah Muda");
    fa("Pink Vessa Desc", "Diberikan kepadanya oleh seorang vessa berwajah sadis dari sebuah kafe di Jepang");
    fa("Beater", "Beater");
    fa("Beater Desc", "Pernah dipakai oleh gamer VR terkuat yang berhasil menamatkan gamenya");
    fa("BeaterShop", "Kostum Beater. Cuma bisa dibeli sekali.");
    fa("VESSA STATS", "STATUS VESSA");
    // The same words stand under EquipAttackSpeed. One key serves the heroine's statistics and the
    // other the equipment bonuses, and keeping the wording equal shows that they concern the same
    // value.
    fa("Attack Speed", "Kecepatan Serangan");
    fa("Average DPS", "Damage per detik");
    fa("Critical Chance", "Kemungkinan Critical");
    fa("Critical Damage", "Damage Critical");
    fa("Chaos Chance", "Kemungkinan Chaos");
    fa("Chaos Damage", "Damage Chaos");
    fa("Monster Gold", "Duit Musuh");
    fa("Treasure Chest rate", "Kemunculan Kotak Emas");
    fa("Treasure Chest Gold", "Duit Kotak Emas");
    fa("Boss Timer", "Waktu Boss");
    fa("Chance to get 10x Gold", "Kemungkinan dapat 10x Duit");
    fa("Offline Gold", "Duit Offline");
    fa("Monster Killed", "Monster Dikalahkan");
    fa("Boss Killed", "Boss Dikalahkan");
    fa("Highest Stage", "Stage Tertinggi");
    fa("Rebirth Times", "Jumlah Rebirth");
    fa("AchievementLockedText", "Terbuka setelah menyelesaikan satu pencapaian");
    // Stage 50 is typed in here and again in ShopItemLockedText, and the ticket help names it for
    // Instant Rebirth. A different threshold has to be written into each of these.
    fa("GuardianLockedText", "Terbuka setelah Rebirth, yang tersedia setelah melewati Stage 50");
    fa("ReorderLockedText", "Terbuka setelah punya 7 medal atau lebih");
    fa("ATKBonuses", "Bonus ATK");
    // ATK doubles at every 50 levels: x2 at 50, x4 at 100, and by the same rule x8 at 150. The
    // last literal before the constant ends in "x", so a stack value of 1.5 is shown as "x1.5".
    // Neighbouring literals are joined before any plus is applied, which is why the long pieces
    // need no operator between them.
    fa("helpATKBonuses",
       "Setial 50 level,\nMedal ini dapat ATK berlipat.\nx2 di level 50, x4 di level 100 dst\n\nSetiap "
       "Tumpukan (mulai dari tumpukan kedua) akan menambah ATK medal ini sebanyak x" +
           constantText(TuningConstants::multiplierDamageStack) +
           "\n\nPengecualian buat Set Keselarasan, mereka punya kelipatan ATK x1 untuk setiap Tumpukan medal "
           "mereka");
    // The key speaks of an offline mode, but the player reads "Internet Lambat" (slow internet).
    // The help text below uses the shown name, so search by the key and word the text by the name
    // on screen.
    fa("Offline Mode", "Internet Lambat");
    fa("Help Offline Mode",
       "Mode Internet Lambat akan mematikan progres Pencapaian dan Papan Peringkat Game Services kamu. "
       "Semoga bisa bikin baterai kamu awet sedikit lebih lama.\n\nTapi, mode ini tidak mematikan banner dan "
       "kamu tetap bisa menonton video untuk dapat hadiah.\n\nCatatan dari Developer: MATIKAN mode ini kalau "
       "memungkinkan. Kami selalu melihat papan peringkat, kalau kami lihat banyak pemain di level tinggi, "
       "kami akan menambah fitur untuk late game. Kalau tidak, kami cuma menambah fitur untuk pemain baru "
       ":D");
    fa("Blue Jacket", "Jaket Biru");
    fa("Blue Jacket Desc",
       "Jaket nyaman yang dipakai seorang mangaka profesional yang tidak pernah keluar dari kamarnya");
    // The side-job tasks use aaa as their marker, not xxx. With 30 this one reads "Level up medal
    // 30 kali". A replacement that looks only for xxx would leave the letters aaa on the screen,
    // so a new task text has to use aaa as well.
    fa("LevelUpMedal", "Level up medal aaa kali");
    fa("BeatEnemies", "Kalahkan aaa Monster");
    fa("BeatBosses", "Kalahkan aaa Boss");
    fa("CraftEquipment", "Buat aaa Senjata");
    fa("UseSkills", "Gunakan Skills aaa kali");
    fa("DoCriticalDamage", "Dapatkan critical aaa kali");
    fa("OfflineMinutes", "Offline selama aaa menit");
    fa("FinishOtherJob", "Selesaikan Kerja sampingan lainnya aaa kali");
    fa("TutorialJob", "Kamu telah membuka fitur <i>Kerja Sampingan</i>\nKamu bisa melakukan kerja sampingan "
                      "untuk mendapatkan Duit atau bahkan Diamond");
    fa("Refresh Side-Job", "Ganti Kerja Sampingan");
    // The 8 hours between two changes are fixed in the text, while aaa is the number of minutes
    // still to wait, so 90 gives "Tunggu selama 90 menit". The line breaks divide the rule from
    // the remaining time.
    fa("Refresh Side-Job Help",
       "Kamu bisa ganti kerja sampingan\nsetiap 8 jam sekali.\n\nTunggu selama aaa menit");
    fa("Instant Rebirth", "Rebirth Instan");
    // The difference from a normal Rebirth is the point of this text: the coins are paid, but
    // stage progress and medal levels stay. RebirthInfo says the opposite about losses, so the two
    // must not be mixed up when editing.
    fa("Instant Rebirth Info",
       "Rebirth Instan akan memberi kamu Koin Rebirth tanpa mengulang progres stage atau level medal "
       "kamu.\n\nSingkatnya, kamu bisa terus main dan tetap dapat Koin Rebirth.");
    // A second key for the same feature, differing from "Instant Rebirth" only in capitals. The
    // capitals of the text follow the key, so heading and running text each have their own form.
    fa("INSTANT REBIRTH", "REBIRTH INSTAN");
    fa("Refine Stone", "Batu Ketok");
    // The experience value is joined in from the same constant as in the ShopRefineStone text, so
    // the item and its shop row show the same number. The plus sign before it is inside the
    // literal: a value of 100 gives "ngasih +100 exp".
    fa("Refine Stone Desc", "Dipakai untuk ngetok Senjata, ngasih +" + constantText(TuningConstants::ExpRefineStone) +
                                " exp untuk semua level");

    // Crafting achievements, the Livestock skills and the Livestock set
    fa("Equipment Crafted", "Senjata Dibuat");
    fa("Junior Blacksmith", "Pandai Besi Junior");
    fa("Junior Blacksmith Desc", "Buat 5 Senjata");
    fa("Intermediate Blacksmith", "Pandai Besi Menengah");
    fa("Intermediate Blacksmith Desc", "Buat 15 Senjata");
    fa("Experienced Blacksmith", "Pandai Besi Berpengalaman");
    fa("Experienced Blacksmith Desc", "Buat 40 Senjata");
    fa("Expert Blacksmith", "Pandai Besi Ahli");
    fa("Expert Blacksmith Desc", "Buat 90 Senjata");
    fa("Master Blacksmith", "Master Pandai Besi");
    fa("Master Blacksmith Desc", "Buat 200 Senjata");
    fa("Boss Blacksmith", "Bos Pandai Besi");
    fa("Boss Blacksmith Desc", "Buat 500 Senjata");
    fa("Legendary Blacksmith", "Pandai Besi Legendaris");
    fa("Legendary Blacksmith Desc", "Buat 1500 Senjata");
    fa("Enhanced Weapons", "Senjata Diperkuat");
    // The 10 seconds are typed into the sentence, as in Full Moon. Only the percentage is left
    // open by the marker.
    fa("Enhanced Weapons Desc", "Tingkatkan ATK semua senjata sebanyak xxx% selama 10 detik");
    fa("Smelting", "Peleburan");
    // One use always yields one stone according to this sentence, so there is no marker for the
    // skill level to fill.
    fa("Smelting Desc", "Menghasilkan satu Batu Ketok");
    fa("Cheat Day", "Hari Bebas");
    fa("Cheat Day Desc", "Kurangkan cooldown dari Skill Aktif berikutnya sebanyak xxx%");
    fa("Double Salary", "Gaji Ganda");
    fa("Double Salary Desc", "Hadiah Kerja Sampingan berikutnya jadi dua kali lipat");
    fa("Farm Instinct", "Naluri Peternak");
    // The same sentence stands under Richie Rich, Prosperity and Event Instinct. The descriptions
    // are found by skill name, so each skill keeps its own copy, and a better wording has to be
    // entered four times.
    fa("Farm Instinct Desc", "Tingkatkan semua Duit dari monster sebanyak xxx%");
    fa("High Heat", "Panas Tinggi");
    fa("High Heat Desc", "Kurangkan waktu pembuatan senjata sebanyak xxx%");
    fa("Weaponry", "Ahli Senjata");
    fa("Weaponry Desc", "Tingkatkan exp dari pertajam senjata sebanyak xxx%");
    fa("Poultry", "Unggas");
    fa("Poultry Desc", "Kurangi biaya level up semua set Peternakan sebanyak xxx%");
    fa("Fast Check", "Cek Kilat");
    // The marker is in seconds, although the waiting time it shortens is shown to the player in
    // minutes in "Refresh Side-Job Help". A value of 60 here stands for one minute there.
    fa("Fast Check Desc", "Setiap serangan akan mengurangi waktu ganti Kerja Sampingan sebanyak xxx detik");
    fa("Livestock Set", "Set Peternakan");
    fa("Chicken Medal", "Medal Ayam");
    fa("Pig Medal", "Medal Babi");
    fa("Sheep Medal", "Medal Domba");
    fa("Cow Medal", "Medal Sapi");

    // Diamond shop rows, costumes, side-job achievements, guardians Valkyrie and Virtue, re-roll, notation,
    // weapon sets and rating
    fa("ShopRefineStone",
       "Beli 1 Batu Ketok, ngasih +" + constantText(TuningConstants::ExpRefineStone) + " exp untuk semua level");
    fa("BeatTreasureChest", "Kalahkan Kotak Emas aaa kali");
    fa("WatchAdsSideJob", "Tonton video\nuntuk ganti Kerja Sampingan");
    fa("JobDone", "Kerja Sampingan selesai");
    fa("ShopGoldMultiplier", "Menambah Duit Musuh 2x secara permanen. Cuma bisa dibeli sekali.");
    fa("Double ATK", "ATK Ganda");
    fa("Double Enemy Gold", "Duit Musuh Ganda");
    // NumbBefore and NumbAfter are the markers, and the percent sign follows each one in the text.
    // With 100 and 200 the line reads "100%    jadi    200%", the second value in blue.
    // infoDoubleATK has the same two markers without percent signs, so the same numbers would show
    // as plain values there.
    fa("infoDoubleEnemyGold",
       "Duit monster telah bertambah\n\nNumbBefore%    jadi    <color=blue>NumbAfter%</color>");
    fa("infoDoubleATK", "ATK kamu telah bertambah\n\nNumbBefore    jadi    <color=blue>NumbAfter</color>");
    // A costume has a name, a description and often a shop row. The description key is the name
    // key plus " Desc", but the shop key follows no single pattern: LastGirlsCostume goes with
    // LastGirlsShop, LittleWitchCostume with LittleWitchCostumeShop. Look the shop key up instead
    // of building it from the name.
    fa("LastGirlsCostume", "Seragam Last Girls");
    fa("LastGirlsCostume Desc",
       "Seragam tentara untuk gadis segala usia, cocok untuk dunia Pasca-Apokaliptik bersama sahabatmu");
    fa("LastGirlsShop", "Kostum Seragam Last Girls. Cuma bisa dibeli sekali.");
    fa("YamabukiCostume", "Seragam Yamabuki");
    fa("YamabukiCostume Desc", "SMA Yamabuki terkenal dengan jurusan seninya, bahkan ada apartemen kecil "
                               "bernama Hidamari tepat di seberang jalan.");
    fa("YamabukiShop", "Kostum Seragam SMA Yamabuki. Cuma bisa dibeli sekali.");
    fa("Costumes Owned", "Kostum Dimiliki");
    fa("ATK Bonus", "Bonus ATK");
    fa("Freelancer", "Pekerja Lepas");
    fa("Freelancer Desc", "Selesaikan Kerja Sampingan 20x");
    fa("Office Worker", "Pegawai Kantoran");
    fa("Office Worker Desc", "Selesaikan Kerja Sampingan 50x");
    fa("Headhunter", "Pemburu Bakat");
    fa("Headhunter Desc", "Selesaikan Kerja Sampingan 100x");
    fa("Manager", "Manajer");
    fa("Manager Desc", "Selesaikan Kerja Sampingan 350x");
    fa("Senior Coordinator", "Koordinator Senior");
    fa("Senior Coordinator Desc", "Selesaikan Kerja Sampingan 600x");
    fa("Big Boss", "Bos Besar");
    fa("Big Boss Desc", "Selesaikan Kerja Sampingan 1250x");
    fa("Company Owner", "Pemilik Perusahaan");
    fa("Company Owner Desc", "Selesaikan Kerja Sampingan 3000x");
    fa("ShopLotsGold", "Dapat xxx Duit");
    fa("Valkyrie", "Valkyrie");
    fa("ValkyrieDesc", "+xxx% Token Rebirth");
    fa("Valkyrie Blessing", "Berkah Valkyrie");
    fa("Virtue", "Kebajikan");
    fa("VirtueDesc", "-xxx% biaya Panggil Wayang");
    fa("RE-ROLL EQUIPMENT", "ACAK ULANG SENJATA");
    fa("RE-ROLL", "ACAK ULANG");
    // The text promises what a re-roll changes and what it leaves alone: the prefix and suffix
    // change, while base name, level, exp, colour, set and picture stay. It has to be rewritten if
    // any of these move to the other side.
    fa("RE-ROLL INFO", "Acak ulang senjata akan mengganti awalan dan akhiran nama senjata kamu yang "
                       "mempengaruhi statusnya.\n\nNama utama, level, exp dan warnanya tetap.\n\nKalau kamu "
                       "penasaran, Acak ulang tidak mengganti Set dan gambar senjata");
    fa("Pinky Soldier", "Prajurit Merah Muda");
    fa("Pinky Soldier Desc",
       "Seragam tempur yang dicelup warna merah muda kusam, dipakai oleh mantan juara turnamen Squad Jam!");
    // This costume is free, so the row says "diambil" (taken) where the paid ones say "dibeli"
    // (bought).
    fa("PinkySoldierShop", "Kostum Prajurit Merah Muda. Gratis! Cuma bisa diambil sekali.");
    fa("TextWatchAdsOffline", "TONTON VIDEO\nUNTUK 2X DUIT");
    fa("OPEN ALL", "BUKA SEMUA");
    fa("NumberNotation", "Notasi Angka");
    // Both examples show the same number on purpose of comparison: 2a is 2 thousand and 2e3 is 2 x
    // 1000, each being 2000. Keep them equal if one is replaced, or the two modes can no longer be
    // compared.
    fa("Help NumberNotation",
       "Pengaturan ini mengubah semua angka yang tampil di layar, pilih yang kamu suka.\n\n1abc : Mode "
       "biasa, angka ditulis dengan huruf per ribuan. Contoh : 2a adalah 2000\n\n1e10 : Mode ilmiah, angka "
       "ditulis dengan notasi ilmiah matematika. Contoh : 2e3 adalah 2000");
    fa("Sharp Weapon Set", "Set Tajam");
    fa("Blunt Weapon Set", "Set Tumpul");
    fa("Pocket Weapon Set", "Set Saku");
    fa("Cricket Bat", "Pemukul Kriket");
    fa("Bone Club", "Pentungan Tulang");
    fa("Tonfa", "Tonfa");
    // The model name stands in the key only; the player sees just "Pistol".
    fa("M1911 Pistol", "Pistol");
    fa("Takecopter", "Baling-baling Bambu");
    fa("RATE US", "BERI NILAI");
    // The reward of 100 diamonds is promised here and confirmed in ThanksReview. The two texts
    // must name the same amount.
    fa("Rate and review", "Beri nilai dan ulasan untuk Tessarine dan dapatkan 100 diamond !!\nTolong kasih "
                          "bintang yang bagus ya, kalau tidak keberatan...");
    fa("ThanksReview", "Makasih sudah memberi nilai, kamu memang yang terbaik!\nIni 100 diamond untuk kamu");
    // An increase of 100% doubles the coins, so a Rebirth worth 30 coins would give 60. That is
    // why the matching entry below is titled "Koin Rebirth Ganda".
    fa("ShopRebornMultiplier", "Menambah Koin Rebirth +100% secara permanen. Cuma bisa dibeli sekali.");
    fa("Double Rebirth Token", "Koin Rebirth Ganda");
    fa("infoDoubleRebornToken", "Koin Rebirth kamu telah bertambah 100%");

    // Harmony set and its skills, the Red-Cell costume, the refine-stone selector and the language popup
    fa("Harmony Set", "Set Keselarasan");
    fa("Yin Fish Medal", "Medal Ikan Yin");
    fa("Yang Fish Medal", "Medal Ikan Yang");
    fa("Sunshine", "Sinar Mentari");
    // Each use raises the whole set by one level, which leaves no number to fill in. Loud Bark has
    // the same wording for the Home-Pet set.
    fa("Sunshine Desc", "Naikkan level semua medal dari set Keselarasan 1x");
    fa("Life Instinct", "Naluri Hidup");
    fa("Life Instinct Desc", "Tingkatkan Koin Rebirth sebanyak xxx% setelah Rebirth");
    fa("Life Instinct Bonus", "Bonus Naluri Hidup");
    fa("Death Instinct", "Naluri Maut");
    fa("Death Instinct Desc", "Tingkatkan ATK Medal ini sebanyak xxx%");
    fa("Prosperity", "Kemakmuran");
    fa("Prosperity Desc", "Tingkatkan semua Duit dari monster sebanyak xxx%");
    fa("Negotiation", "Negosiasi");
    fa("Negotiation Desc", "Tingkatkan semua Duit hadiah dari Kerja Sampingan sebanyak xxx%");
    fa("Full Moon", "Bulan Purnama");
    fa("Full Moon Desc", "Tingkatkan ATK semua medal dari set Keselarasan sebanyak xxx% selama 10 detik");
    fa("Suffer", "Derita");
    fa("Suffer Desc", "Kurangi HP dari semua musuh BUKAN Boss HP sebanyak xxx%");
    fa("RedCell", "Kurir Sel Darah Merah");
    fa("RedCell Desc", "Seragam standar kurir pengantar Sel Darah Merah. Cukup nyaman untuk mengantar "
                       "oksigen ke seluruh bagian tubuh!");
    fa("RedCellShop", "Kostum Kurir Sel Darah Merah. Cuma bisa dibeli sekali.");
    fa("ALL", "SEMUA");
    fa("REFINE STONE SELECTOR", "PEMILIH BATU KETOK");
    // The 20, the 50 and "SEMUANYA" stand for the choices offered by the buttons, so this help
    // must change with them. The choice begins with the first stones in the list, as "pertama"
    // tells the player.
    fa("REFINE STONE SELECTOR INFO",
       "Menu ini dipakai kalau kamu punya terlalu banyak Batu Ketok. \n\nDengan menekan salah satu tombol di "
       "bawah, kamu akan otomatis Memilih 20/50 Batu Ketok pertama kamu atau langsung memilih SEMUANYA.");
    fa("Language", "Bahasa");

    // Halloween event, daily offer and quick rebirth
    fa("HALLOWEEN EVENT", "EVENT HALLOWEEN");
    fa("HALLOWEEN INFO", "Kumpulkan semua Dekorasi Halloween dan tukarkan di bawah");
    fa("TRADE", "TUKAR");
    fa("Pumpkin", "Labu");
    fa("Candy", "Permen");
    fa("Witch Hat", "Topi Penyihir");
    // This key continues OfflineAdditionalReward_1 and _2 with a word in place of a number. Only
    // the marker is inside the colour tags, as in those two.
    fa("OfflineAdditionalReward_halloween", "Mengumpulkan <color=#FF8800>xxx</color> dekorasi Halloween");
    // The rules of the event are all plain text: its start and end, the starting Stage 50, the 5%
    // chance there and the three kinds of decoration. The growth of the chance is deliberately
    // left unstated for the player, so the sentence needs no number for higher stages.
    fa("HALLOWEEN EVENT DESC",
       "Event Halloween dimulai 20 Oktober 00:00 - 20 November 23:59\nSelama event ini, semua Boss mulai "
       "dari Stage 50 akan menjatuhkan 3 jenis Dekorasi Halloween, yaitu Labu, Permen dan Topi "
       "Penyihir.\nKamu bisa menukar 3 Dekorasi ini dengan banyak hadiah keren!\n\nSupaya tidak di-spam di "
       "stage rendah, di Stage 50 kemungkinan dapatnya cuma 5%. Kemungkinannya akan naik seiring kamu naik "
       "ke stage yang lebih tinggi, tapi berapa banyaknya rahasia dong ^^v\n\nSelain itu, harga barang yang "
       "bisa ditukar berulang kali akan naik setiap kali kamu menukarnya.\n\nSemoga beruntung dan, mungkin, "
       "Selamat Halloween! Developer di sini sebenarnya belum pernah merasakan Halloween T_T");
    fa("LittleWitchCostume", "Penyihir Cilik");
    fa("LittleWitchCostume Desc",
       "Seragam resmi penyihir dari sebuah Akademi Sihir. Cocok untuk gadis kecil yang sedang belajar sihir "
       "tapi tidak punya latar belakang sihir sama sekali.");
    fa("LittleWitchCostumeShop", "Kostum Penyihir Cilik. Cuma bisa ditukar sekali.");
    // The grades are compared through White. If a white weapon had 100 ATK, a purple one would
    // have 300 and a gold one 500 by these two texts.
    fa("GoldWeaponShop",
       "Dapat satu Senjata Emas acak, yang punya ATK 5x lebih besar dari Putih. Cuma bisa ditukar sekali.");
    fa("PurpleWeaponShop",
       "Dapat satu Senjata Ungu acak, yang punya ATK 3x lebih besar dari Putih. Cuma bisa ditukar sekali.");
    fa("DiamondHalloweenShop", "Dapat 10 Diamond");
    fa("RebirthTokenHalloweenShop", "Dapat 30 Koin Rebirth");
    fa("HALLOWEEN VIDEO REWARD", "HADIAH VIDEO HALLOWEEN");
    fa("HalloweenWatchVid", "Tonton video untuk dapat 3 dari semua Dekorasi");
    fa("Cannot trade again", "Tidak bisa ditukar lagi");
    fa("DAILY OFFER", "PENAWARAN HARIAN");
    fa("DAILY OFFER INFO", "Tonton Video singkat\nuntuk dapat hadiah ini!");
    fa("DAILY OFFER REWARD", "HADIAH PENAWARAN HARIAN");
    fa("YES!", "YA!");
    fa("NO", "TIDAK");
    fa("Quick Rebirth", "Rebirth Kilat");
    // The first literal ends in a space and the second begins with a line break, so the sentences
    // stay on separate lines. The text sets this form apart from the normal Rebirth only by the
    // missing yellow screen.
    fa("Quick Rebirth Info", "Kamu menemukan rahasia kecil kami!\n\nLanjutkan untuk melakukan Rebirth Kilat. "
                             "\nSama seperti Rebirth biasa tapi tanpa layar kuning.");
    fa("CONTINUE", "LANJUT");

    // Saved teams, medal items, guardians Grecow and Luna, crafting odds, equipment grades, item shop and
    // guardian phase 2
    fa("Edit Team Locked", "Atur Tim Terkunci");
    // The 10 medals needed are written into this hint. It is a different threshold from the 7
    // medals in ReorderLockedText, so the two hints are not interchangeable.
    fa("Edit Team Info", "Atur Tim terbuka kalau kamu punya 10 medal atau lebih");
    fa("Edit Team", "Atur Tim");
    fa("Edit Team Desc", "Susun 4 Tim Medal yang kamu suka dan langsung tukar semua Medal Aktif "
                         "kamu\n\nSetiap tim terkunci dari awal. Untuk membukanya, cukup tekan timnya dan "
                         "tonton Video singkat.. Dan Voila, tim itu akan tersedia selamanya!\n\nAdil kan!");
    // A team needs exactly 6 medals, neither fewer nor more, which is the number of active medals
    // named in TutorialReorder. The capitals on "TEPAT" stress this for the player.
    fa("Edit Team Help", "Catatan: Tim kamu harus punya TEPAT 6 Medal.");
    fa("EDIT", "ATUR");
    fa("EDIT TEAM TITLE", "ATUR TIM");
    fa("TEAM", "TIM");
    fa("Whistle", "Peluit");
    // The player finds the skill by the word 'Naluri' in its name, and the quoted word has to
    // match the Instinct skill names exactly. Each Whistle adds one to the maximum level, so a
    // limit of 100 becomes 101, and the text gives 999 as the end.
    fa("Whistle Desc", "Tingkatkan maximum level dari Skill pasif pertama, yang namanya ada 'Naluri' "
                       "sebanyak 1\n(Max level 999)");
    fa("USE", "PAKAI");
    fa("WhistleShop",
       "Dapat 1 Peluit. Peluit bisa dipakai untuk menaikkan level maksimum skill Naluri Medal sebanyak 1");
    fa("Grecow", "Grecow");
    fa("GrecowDesc", "+xxx% ATK medal dari set Peternakan");
    fa("Luna", "Luna");
    fa("LunaDesc", "+xxx% ATK medal dari set Keselarasan");
    fa("Craft 1 hour", "Buat 1 jam");
    fa("Craft 4 hours", "Buat 4 jam");
    fa("Craft 8 hours", "Buat 8 jam");
    // The colours are the grades of equipment. Blue, Purple and Gold also have a " Desc" entry
    // that puts the grade into words, and Blue and Purple a " help" entry that adds the stage from
    // which equipment is available.
    fa("White Equipment", "Senjata Putih");
    fa("Green Equipment", "Senjata Hijau");
    fa("Blue Equipment", "Senjata Biru");
    fa("Purple Equipment", "Senjata Ungu");
    fa("Gold Equipment", "Senjata Emas");
    fa("Pet Food", "Makanan Hewan");
    // The base level is what a medal falls back to after a Rebirth. If it is 3, one Pet Food makes
    // it 4, and the next Rebirth returns the medal to 4 instead of 3.
    fa("Pet Food Desc", "Secara permanen, menaikkan level dasar Medal sebanyak 1. Abis Rebirth, level Medal "
                        "akan ke-reset ke level ini.");
    fa("Milk", "Susu");
    fa("Milk Desc", "Tambah Tumpukan Medal sebanyak 4");
    fa("Toy Bone", "Mainan Tulang");
    // Each toy adds 0.1 to the stack multiplier, so x1.5 becomes x1.6 after one toy. The six toy
    // texts differ only in the set named in the square brackets, and that name must agree with the
    // set's own entry.
    fa("Toy Bone Desc", "[Khusus Set Peliharaan] Tambah pengali damage Tumpukan Medal sebanyak 0.1");
    fa("Toy Leaf", "Mainan Daun");
    fa("Toy Leaf Desc", "[Khusus Set Herbivora] Tambah pengali damage Tumpukan Medal sebanyak 0.1");
    fa("Toy Claw", "Mainan Cakar");
    fa("Toy Claw Desc", "[Khusus Set Predator] Tambah pengali damage Tumpukan Medal sebanyak 0.1");
    fa("Toy Meat", "Mainan Daging");
    fa("Toy Meat Desc", "[Khusus Set Peternakan] Tambah pengali damage Tumpukan Medal sebanyak 0.1");
    fa("Toy Crab", "Mainan Kepiting");
    fa("Toy Crab Desc", "[Khusus Set Keselarasan] Tambah pengali damage Tumpukan Medal sebanyak 0.1");
    fa("Toy Light", "Mainan Lampu");
    fa("Toy Light Desc", "[Khusus Set Raksasa] Tambah pengali damage Tumpukan Medal sebanyak 0.1");
    fa("ShopItemLockedText", "Terbuka setelah Rebirth 2x (Rebirth tersedia setelah melewati Stage 50) ");
    fa("Blue Equipment Desc", "Senjata dengan Kualitas Sedang");
    fa("Purple Equipment Desc", "Senjata dengan Kualitas Tinggi");
    fa("Gold Equipment Desc", "Senjata dengan Kualitas Terbaik");
    fa("ITEM SHOP", "TOKO ITEM");
    // The label ends in "pada" (on) and has no marker, so the time of the next stock follows it.
    fa("Next items on", "Item berikutnya pada");
    fa("PHASE 2", "FASE 2");
    // Eleven guardians are listed by name. Their own entries leave these names untranslated, so
    // the list matches what the player sees in the guardian screen. A guardian added to this
    // phase, or renamed, has to be edited here too, as does the maximum level of 999.
    fa("PHASE 2 DESC",
       "Kamu telah membuka Kekuatan Wayang!\nWayang berikut ini level maksimumnya naik jadi 999\n\nBhaal, "
       "Plutus, Greedalor, Ares, Cupid, Artemis, Atlas, Goldia, Valkyrie, Grecow dan Luna");

    // Christmas event, reward names, the Dalmatian medal and the Lunar New Year event
    fa("RedSanta", "Santa Merah");
    fa("RedSanta Desc",
       "Baju santa imut yang populer di kalangan gadis muda. Pas banget dipakai di hari Natal!");
    fa("SnowWinter", "Salju Musim Dingin");
    fa("SnowWinter Desc", "Baju musim dingin yang hangat dan nyaman. Jadi populer karena dipakai sekelompok "
                          "idola sekolah di salah satu lagu mereka.");
    fa("Diamond", "Diamond");
    fa("CHRISTMAS EVENT", "EVENT NATAL");
    // Not the same entry as "CHRISTMAS EVENT HELP" below: this one is a short prompt to choose a
    // time, the other the full explanation. Mixing up the keys would put the long text where the
    // prompt belongs.
    fa("ChristmasEventHelp", "Pilih waktu untuk membuat mainan");
    fa("2 HOURS", "2 JAM");
    fa("4 HOURS", "4 JAM");
    fa("8 HOURS", "8 JAM");
    fa("12 HOURS", "12 JAM");
    fa("1 Toy", "1 Mainan");
    fa("3 Toy", "3 Mainan");
    fa("7 Toy", "7 Mainan");
    fa("12 Toy", "12 Mainan");
    // There is a reward for every 3 different toys, so the 36 toys make 12 rewards. A repeated toy
    // does not count, as the closing note says, so more than 36 may have to be made.
    fa("CHRISTMAS EVENT HELP",
       "Event Natal dimulai 10 Des 00:00 - 24 Des 23:59\n\nPabrik Mainan Santa sedang kacau, semua kurcaci "
       "Santa sakit dan tidak bisa bekerja membuat Mainan untuk anak-anak. \nBantu Santa membuat 36 mainan "
       "yang berbeda.\n\nKamu bisa membuat mainan dengan memilih salah satu tombol buat di jendela Event. "
       "Setiap 3 mainan yang berbeda, ada hadiah yang menunggu kamu. Jangan lupa ambil "
       "hadiahnya.\n\nCatatan: Mainan yang sama tidak dihitung, kamu harus membuat 36 mainan yang berbeda "
       "untuk mengambil semua hadiahnya!");
    fa("Producing", "Sedang dibuat");
    fa("COMPLETE", "SELESAI");
    fa("Finish", "Selesai");
    fa("Check Reward", "Lihat Hadiah");
    fa("ProduceToys", "Buat xxx mainan");
    fa("random medals", "Medal Acak");
    fa("random medal items", "Item Medal Acak");
    // The key says "Quick", but the text is "Rebirth Instan", the name used for "Instant Rebirth".
    // "Rebirth Kilat" belongs to the separate "Quick Rebirth" entry. The ticket's help uses the
    // same name as here, so the two need to stay together.
    fa("Quick Rebirth Ticket", "Tiket Rebirth Instan");
    fa("Claim", "Ambil");
    fa("CLAIM REWARD", "AMBIL HADIAH");
    // The explanations of rewards are keyed with " help" in small letters after the reward's name,
    // beside the " Desc" used elsewhere. An item can have both, as "Blue Equipment" does.
    fa("random medals help", "Medal Acak yang kamu dapat setiap 5 stage. Setiap medal yang sama akan "
                             "menambah pengali ATK tumpukan.");
    fa("Blue Equipment help", "Senjata dengan Kualitas Sedang.\nSenjata terbuka setelah melewati stage 80");
    fa("Purple Equipment help", "Senjata dengan Kualitas Tinggi.\nSenjata terbuka setelah melewati stage 80");
    fa("Diamond help",
       "Diamond adalah mata uang premium di dalam game dan bisa dipakai untuk banyak hal yang berguna");
    fa("random medal items help",
       "Item medal adalah barang habis pakai dan bisa dipakai untuk menambah Kekuatan medal kamu");
    fa("Quick Rebirth Ticket help", "Pakai untuk melakukan Rebirth Instan tanpa memakai Diamond berharga "
                                    "kamu.\nRebirth Instan tersedia setelah melewati stage 50");
    // Only the count made so far is a marker. The total of 36 is typed in after the slash, so 7
    // gives "7/36", and it must agree with the total in the event help.
    fa("Toys unlocked text", "Mainan terbuat xxx/36");
    fa("Dalmatian Medal", "Medal Dalmatian");
    fa("Loud Bark", "Gonggongan Keras");
    fa("Loud Bark Desc", "Naikkan level semua medal dari set Peliharaan 1x");
    fa("Home Alone", "Sendirian di Rumah");
    fa("Home Alone Desc", "Tingkatkan ATK semua medal dari set Peliharaan sebanyak xxx%");
    fa("Fast Forward", "Maju Cepat");
    // The marker is the starting stage, and the text limits it to half the highest stage reached.
    // With a highest stage of 300, a skill value of 200 would still start at 150.
    fa("Fast Forward Desc",
       "Setelah Rebirth, kamu akan mulai dari stage xxx. (max stage: setengah dari stage tertinggi kamu)");
    fa("SmallNinja", "Ninja Cilik");
    fa("SmallNinja Desc", "Jubah ninja yang dipakai ninja yang sedang berlatih di zaman dulu. Pengingat "
                          "untuk tidak takut sama katak!");
    fa("SmallNinjaShop", "Kostum Ninja Cilik. Cuma bisa dibeli sekali.");
    fa("Unique Medals", "Medal Unik");
    fa("Year 2019 Pig Medal", "Medal Babi Tahun 2019");
    fa("Spesial Event Set", "Set Event Spesial");
    fa("Happy New Year", "Selamat Tahun Baru");
    // The share of enemy gold is given once per use of this skill. "Lucky Point Desc" has nearly
    // the same words but adds that it pays on every use of a skill, and that ending is what tells
    // the two apart.
    fa("Happy New Year Desc", "Mendapatkan xxx% duit dari musuh");
    fa("Event Instinct", "Naluri Event");
    fa("Event Instinct Desc", "Tingkatkan semua Duit dari monster sebanyak xxx%");
    fa("Lucky Point", "Poin Hoki");
    fa("Lucky Point Desc", "Mendapatkan xxx% duit dari musuh setiap kali memakai Skill");
    fa("LuckyFighterCostume", "Petarung Hoki");
    fa("LuckyFighterCostume Desc",
       "Merah adalah warna keberuntungan. Pas dipakai di acara spesial seperti Tahun Baru Imlek! ");
    fa("LuckyFighterCostumeShop", "Kostum Petarung Hoki. Cuma bisa dibeli sekali.");
    fa("Get Event Pig Medal", "Dapatkan Medal Babi Event");
}
