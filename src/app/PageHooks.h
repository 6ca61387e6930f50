#pragma once

class Engine;

// What the browser page may ask the game it runs (its tests tap buttons by their scene
// paths, as scenarios do): only in the browser build, for the engine playing in the page.
namespace PageHooks {
void Attach(Engine& engine);
}
