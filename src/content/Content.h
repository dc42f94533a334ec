#pragma once

// Registers the game's scenes, object templates, pictures and sounds with the current runtime.
void registerContent();
