#pragma once

#include <memory>
#include <vector>

class ShaderManager;
namespace orvel {
namespace scene {
class Light;
class Model;
class SceneObject;
} // namespace scene
} // namespace orvel

// The marking a harmful mouse carries when the player asks for it (a white cross and a spiked
// collar), drawn over each green mouse in sight, turning and standing with its mouse. Its model
// is loaded the first time it is asked for.
class HarmfulMarking {
  public:
    HarmfulMarking();
    ~HarmfulMarking();

    HarmfulMarking(const HarmfulMarking&) = delete;
    HarmfulMarking& operator=(const HarmfulMarking&) = delete;

    // Loads the model with a program of `shaders`, lit by `lamp` (neither owned), unless it is
    // loaded already.
    void load(ShaderManager& shaders, orvel::scene::Light* lamp);
    // Lets the model go.
    void unload();
    // Draws the marking on every harmful mouse among `objects`, once it is loaded.
    void draw(const std::vector<orvel::scene::SceneObject*>& objects);

  private:
    std::unique_ptr<orvel::scene::Model> model;
};
