#pragma once

class Engine;
namespace platform {
class SceneObject;
}

// The reorder popup and, over it, the saved teams with their editor, under the popups' holder.
void buildSquadPopups(Engine* engine, platform::SceneObject* holder);
