/*
 * Keeps one GLFW key code for each action and translates between codes, the words shown to the
 * player and the names in the settings file. Two constant tables carry the data: kNamedKeys for
 * key names, and kActions for the texts and default of each action, indexed by the Action value.
 * The constructor starts from those defaults, and bind() and assign() test a change before storing
 * it, so each bound key has a name, is not reserved and serves one action. That lets actionOf()
 * stop at its first match.
 */
#include "settings/KeyBindings.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <cctype>

namespace {

// The names are stored in the settings file as well as shown, so renaming one makes keyCode() miss
// it in files written earlier.
struct NamedKey {
    int key;
    const char* name;
};

// Keys with names besides the letters and digits, which are named by themselves.
const NamedKey kNamedKeys[] = {
    {GLFW_KEY_UP, "Up"},
    {GLFW_KEY_DOWN, "Down"},
    {GLFW_KEY_LEFT, "Left"},
    {GLFW_KEY_RIGHT, "Right"},
    {GLFW_KEY_SPACE, "Space"},
    {GLFW_KEY_TAB, "Tab"},
    {GLFW_KEY_BACKSPACE, "Backspace"},
    {GLFW_KEY_INSERT, "Insert"},
    {GLFW_KEY_DELETE, "Delete"},
    {GLFW_KEY_HOME, "Home"},
    {GLFW_KEY_END, "End"},
    {GLFW_KEY_PAGE_UP, "PageUp"},
    {GLFW_KEY_PAGE_DOWN, "PageDown"},
    {GLFW_KEY_LEFT_SHIFT, "LeftShift"},
    {GLFW_KEY_RIGHT_SHIFT, "RightShift"},
    {GLFW_KEY_LEFT_CONTROL, "LeftCtrl"},
    {GLFW_KEY_RIGHT_CONTROL, "RightCtrl"},
    {GLFW_KEY_LEFT_ALT, "LeftAlt"},
    {GLFW_KEY_RIGHT_ALT, "RightAlt"},
    {GLFW_KEY_COMMA, ","},
    {GLFW_KEY_PERIOD, "."},
    {GLFW_KEY_SLASH, "/"},
    {GLFW_KEY_SEMICOLON, ";"},
    {GLFW_KEY_APOSTROPHE, "'"},
    {GLFW_KEY_LEFT_BRACKET, "["},
    {GLFW_KEY_RIGHT_BRACKET, "]"},
    {GLFW_KEY_MINUS, "-"},
    {GLFW_KEY_EQUAL, "="},
    {GLFW_KEY_BACKSLASH, "\\"},
    {GLFW_KEY_GRAVE_ACCENT, "`"},
    {GLFW_KEY_KP_0, "Keypad0"},
    {GLFW_KEY_KP_1, "Keypad1"},
    {GLFW_KEY_KP_2, "Keypad2"},
    {GLFW_KEY_KP_3, "Keypad3"},
    {GLFW_KEY_KP_4, "Keypad4"},
    {GLFW_KEY_KP_5, "Keypad5"},
    {GLFW_KEY_KP_6, "Keypad6"},
    {GLFW_KEY_KP_7, "Keypad7"},
    {GLFW_KEY_KP_8, "Keypad8"},
    {GLFW_KEY_KP_9, "Keypad9"},
    {GLFW_KEY_KP_ENTER, "KeypadEnter"},
};

struct ActionNames {
    const char* shown;
    const char* entry;
    int key;
};

// The rows must stay in the order of the Action enum, which indexes them: Jump is 3, the "jump"
// row.
const ActionNames kActions[KeyBindings::kActionCount] = {
    {"run", "key_run", GLFW_KEY_UP},
    {"turn left", "key_turn_left", GLFW_KEY_LEFT},
    {"turn right", "key_turn_right", GLFW_KEY_RIGHT},
    {"jump", "key_jump", GLFW_KEY_SPACE},
    {"start", "key_start", GLFW_KEY_S},
    {"pause", "key_pause", GLFW_KEY_P},
};

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

KeyBindings::KeyBindings() {
    reset();
}

void KeyBindings::reset() {
    for (int a = 0; a < kActionCount; ++a) {
        keys[a] = defaultKey(static_cast<Action>(a));
    }
}

int KeyBindings::inPlaceOf(int defaultKey) const {
    for (int a = 0; a < kActionCount; ++a) {
        // Compared with the defaults, not the current bindings: with Run moved to W, Up gives W,
        // while W itself matches no default and comes back unchanged.
        if (kActions[a].key == defaultKey) {
            return keys[a];
        }
    }
    return defaultKey;
}

bool KeyBindings::assign(const std::array<int, kActionCount>& all) {
    for (int a = 0; a < kActionCount; ++a) {
        if (keyName(all[a]).empty() || reserved(all[a])) {
            return false;
        }
        // Looking only at earlier entries covers each pair once. Nothing is stored until the whole
        // array has passed.
        for (int b = 0; b < a; ++b) {
            if (all[a] == all[b]) {
                return false;
            }
        }
    }
    keys = all;
    return true;
}

int KeyBindings::defaultKey(Action action) {
    return kActions[action].key;
}

const char* KeyBindings::actionName(Action action) {
    return kActions[action].shown;
}

const char* KeyBindings::entryName(Action action) {
    return kActions[action].entry;
}

std::optional<KeyBindings::Action> KeyBindings::actionOf(int key) const {
    for (int a = 0; a < kActionCount; ++a) {
        if (keys[a] == key) {
            return static_cast<Action>(a);
        }
    }
    return std::nullopt;
}

bool KeyBindings::reserved(int key) {
    // E, G, M and O have names, so only this test refuses them; Escape, Enter and the F-keys
    // already fail for want of a name.
    return key == GLFW_KEY_ESCAPE || key == GLFW_KEY_ENTER || key == GLFW_KEY_E ||
           key == GLFW_KEY_G || key == GLFW_KEY_M || key == GLFW_KEY_O ||
           (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F25);
}

std::string KeyBindings::bind(Action action, int key) {
    const std::string name = keyName(key);
    if (name.empty()) {
        return "That key cannot be used";
    }
    if (reserved(key)) {
        return name + " is kept for its own command";
    }
    const std::optional<Action> holder = actionOf(key);
    // An action may be given the key it already has.
    if (holder && *holder != action) {
        return name + " is taken by " + actionName(*holder);
    }
    keys[action] = key;
    return "";
}

std::string KeyBindings::keyName(int key) {
    if ((key >= GLFW_KEY_A && key <= GLFW_KEY_Z) || (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)) {
        return std::string(1, static_cast<char>(key)); // GLFW's codes are the ASCII capitals
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == key) {
            return named.name;
        }
    }
    return "";
}

std::optional<int> KeyBindings::keyCode(const std::string& name) {
    // "w" becomes 'W', 87, while "," goes on to the table. Reserved keys are returned too, so
    // parse() tests reserved() itself.
    if (name.size() == 1) {
        const int upper = std::toupper(static_cast<unsigned char>(name[0]));
        if ((upper >= GLFW_KEY_A && upper <= GLFW_KEY_Z) ||
            (upper >= GLFW_KEY_0 && upper <= GLFW_KEY_9)) {
            return upper;
        }
    }
    const std::string wanted = lowered(name);
    for (const NamedKey& named : kNamedKeys) {
        if (lowered(named.name) == wanted) {
            return named.key;
        }
    }
    return std::nullopt;
}
