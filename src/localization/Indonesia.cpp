#include "localization/Indonesia.h"

// What the table holds so far; every key it lacks is answered from English.
void Indonesia::CreateWords() {
    hasConstructed = true;
    fa("HP :", "HP :");
    fa("Stage", "Stage");
    fa("Gold", "Duit");
    fa("Level", "Level");
    fa("ATK", "ATK");
    fa("Medal Drop!!", "Medal Drop!!");
    fa("OfflineInfo", "Kamu offline selama xxx minutes,\nvessa kamu telah mengumpulkan");
    fa("OfflineAdditionalReward_1", "Maju <color=#444444>xxx</color> Stage");
    fa("OfflineAdditionalReward_2", "Mengumpulkan <color=#0000FF>xxx</color> Medal");
    fa("QuitNotification", "Tekan sekali lagi untuk keluar..");
    fa("LockedInfo", "Terbuka setelah kamu melewati\nStage ");
    fa("OfflineAdditionalReward_halloween", "Mengumpulkan <color=#FF8800>xxx</color> dekorasi Halloween");
}
