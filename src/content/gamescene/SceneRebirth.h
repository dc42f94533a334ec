#pragma once

class Engine;
namespace platform {
class SceneObject;
}

// The rebirth popup with its quick-rebirth panel, and the statistics, under the popups' holder.
void buildRebirthPopups(Engine* engine, platform::SceneObject* holder);
// The full-screen colour that covers the battle around a normal rebirth; built last, over everything.
void buildRebirthScreen(Engine* engine, platform::SceneObject* holder);
