#pragma once

class Engine;

// What the controller draws itself inside the tab panels: the guardian tab's tokens, icon list and
// summon and phase-two buttons; the equipment tab's five slots, costume slot and crafting progress;
// the shop's three video offers and the attack-multiplier line. Needs the panels built first.
void buildTabContents(Engine* engine);
