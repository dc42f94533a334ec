#pragma once
#include "data/Costume.h"

class Engine;
class EngineHooks;
class Equipment;

// The event rewards that are things to keep: a new item, presented and put in the inventory, and a new
// costume, owned at once with the costume list opened over the event.
class EventRewards {
  public:
    using EquipmentMaker = void (Equipment::*)(EngineHooks*);
    static void GiveEquipment(Engine& engine, EquipmentMaker make);
    static void GiveCostume(Engine& engine, Costume::enumCostumeName what);
};
