/*
 * Stands between the game and a settings screen that exists only once use() has been called. Until
 * then the forwarding calls do nothing or return false, and settings() answers with defaults.
 * Pointer heights are turned into entry numbers on their way to the screen.
 */
#include "view/SettingsMenu.h"

#include "settings/KeyBindings.h"
#include "settings/Settings.h"
#include "view/SettingsScreen.h"

#include <GLFW/glfw3.h>

// Defined here, where SettingsScreen is a complete type: the unique_ptr needs that to delete it.
SettingsMenu::SettingsMenu() = default;
SettingsMenu::~SettingsMenu() = default;

// `playerSettings` must not be null, as the new screen copies from it at once. windowNow() has an
// effect only after this call.
void SettingsMenu::use(Settings* playerSettings, const std::string& file) {
    player = playerSettings;
    screen = std::make_unique<SettingsScreen>(player, file);
}

bool SettingsMenu::open() {
    if (screen == nullptr) {
        return false;
    }
    screen->show();
    return true;
}

void SettingsMenu::windowNow(int width, int height, bool fullScreen) {
    if (screen != nullptr) {
        screen->windowNow(width, height, fullScreen);
    }
}

bool SettingsMenu::isOpen() const {
    return screen != nullptr && screen->isOpen();
}

bool SettingsMenu::press(int key) {
    if (!isOpen()) {
        return false;
    }
    if (key == GLFW_KEY_ESCAPE) {
        // Set before the key goes on, since the same press may close the screen.
        escapeHeld = true;
    }
    return screen->press(key);
}

void SettingsMenu::keep() {
    if (screen != nullptr) {
        screen->keep();
    }
}

int SettingsMenu::entryAt(float y, float glyphHeight) {
    return SettingsScreen::entryAt(y, glyphHeight);
}

bool SettingsMenu::onPanel(float x, float y, const orvel::scene::Text& text) const {
    return isOpen() && screen->panel(text).contains(x, y);
}

void SettingsMenu::point(float y, float glyphHeight) {
    if (isOpen()) {
        screen->point(entryAt(y, glyphHeight));
    }
}

bool SettingsMenu::click(float y, float glyphHeight, int direction) {
    return isOpen() && screen->click(entryAt(y, glyphHeight), direction);
}

const Settings& SettingsMenu::settings() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Settings defaults;
    return player != nullptr ? *player : defaults;
}

HelpOverlay::Keys SettingsMenu::helpKeys() const {
    const KeyBindings& keys = settings().keys;
    HelpOverlay::Keys names;
    names.run = KeyBindings::keyName(keys.key(KeyBindings::Run));
    names.turnLeft = KeyBindings::keyName(keys.key(KeyBindings::TurnLeft));
    names.turnRight = KeyBindings::keyName(keys.key(KeyBindings::TurnRight));
    names.jump = KeyBindings::keyName(keys.key(KeyBindings::Jump));
    names.pause = KeyBindings::keyName(keys.key(KeyBindings::Pause));
    return names;
}
