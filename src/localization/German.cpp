#include "localization/German.h"

// What the table holds so far; every key it lacks ("Diamond" among them) is answered from English.
void German::CreateWords() {
    hasConstructed = true;
    fa("HP :", "HP :");
    fa("Stage", "Etappe");
    fa("Gold", "Gold");
    fa("Level", "Level");
    fa("ATK", "ATK");
    fa("Medal Drop!!", "Medaille!!");
    fa("QuitNotification", "Nochmal drücken zum Beenden..");
}
