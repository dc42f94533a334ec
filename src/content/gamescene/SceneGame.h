#pragma once

// Builds the game scene "Scenes/SceneGame": the root object with the record and its overlay.
// The battle scene's own objects are added here as they come.
void buildSceneGame();
