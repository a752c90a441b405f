#pragma once

#include <array>
#include <optional>
#include <string>

// The keys the player may choose for the hero's control and the start and pause commands,
// as GLFW key codes. The defaults are the arrows, space, S and P; the pad keeps its buttons
// whatever the keys are. The keys of the fixed commands (Escape, Enter, E, G, M, O and
// the F-keys) cannot be taken.
class KeyBindings {
  public:
    enum Action { Run, TurnLeft, TurnRight, Jump, Start, Pause };
    static constexpr int kActionCount = 6;

    // Every action on its default key.
    KeyBindings();

    int key(Action action) const { return keys[action]; }
    // The action bound to `key`, if any.
    std::optional<Action> actionOf(int key) const;
    // Binds `key` to `action`. Refused when another action has it, when a fixed command
    // keeps it or when it has no name: the reason, for the player; empty when bound.
    std::string bind(Action action, int key);
    // Every action back on its default key.
    void reset();
    // The key now bound to the action whose default is `defaultKey`; any other key as it is.
    int inPlaceOf(int defaultKey) const;
    // Puts every action on its key of `all`, in action order, when each has a name, none is
    // kept for a fixed command and no two are the same; otherwise changes nothing.
    bool assign(const std::array<int, kActionCount>& all);

    // The key `action` has by default.
    static int defaultKey(Action action);
    // True for the keys of the fixed commands.
    static bool reserved(int key);
    // How the player reads an action ("turn left") and how the settings file names it
    // ("key_turn_left").
    static const char* actionName(Action action);
    static const char* entryName(Action action);
    // A key's name ("Up", "W", "Space"), as shown and kept in the settings file; empty for a
    // key without one.
    static std::string keyName(int key);
    // The key named `name`, in any case; nothing for a name no key has.
    static std::optional<int> keyCode(const std::string& name);

    bool operator==(const KeyBindings& other) const { return keys == other.keys; }
    bool operator!=(const KeyBindings& other) const { return keys != other.keys; }

  private:
    std::array<int, kActionCount> keys;
};
