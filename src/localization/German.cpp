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
    fa("OfflineInfo", "Du warst xxx Minuten offline,\ndeine Vessa hat gesammelt");
    fa("OfflineAdditionalReward_1", "Fortschritt <color=#444444>xxx</color> Etappen");
    fa("OfflineAdditionalReward_2", "<color=#0000FF>xxx</color> Medaillen gesammelt");
    fa("QuitNotification", "Nochmal drücken zum Beenden..");
    fa("LockedInfo", "Wird freigeschaltet nachdem Stage ");
    fa("OfflineAdditionalReward_halloween", "Sammle <color=#FF8800>xxx</color> Halloween Dekorationen");
}
