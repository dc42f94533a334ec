#pragma once

class Engine;
namespace platform {
class SceneObject;
}

// The seasonal events of the game scene. The decoration hangs over the battle, under the HUD; the event
// buttons and popups come after the HUD and before the generic notices, which open over them.
void buildEventDecoration(Engine* engine, platform::SceneObject* canvas);
void buildEventPopups(Engine* engine, platform::SceneObject* canvas);
