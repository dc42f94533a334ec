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
    fa("QuitNotification", "Tekan sekali lagi untuk keluar..");
}
