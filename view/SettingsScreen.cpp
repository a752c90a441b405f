/*
 * Edits a Settings object in place through a column of entries with one message line below. Keys,
 * pointer and clicks move `current` or end in change(), which writes the new value at once and
 * tells the caller whether to apply it. A key entry only sets `waiting`, and the next press then
 * goes to takeKey(). Drawing runs from lines() through placedLines() to the panel and band, and
 * entryAt() works the same layout backwards. keep() writes the file only when the settings differ
 * from the copy in `kept`.
 */
#include "view/SettingsScreen.h"

#include "passes/Text.h"

#include <GLFW/glfw3.h>
#include <algorithm>
#include <utility>

namespace {

struct WindowSize {
    int width;
    int height;
};

// The window sizes offered, smallest first.
const WindowSize kWindowSizes[] = {{640, 480},   {800, 600},  {1024, 768}, {1280, 720},
                                   {1280, 1024}, {1366, 768}, {1600, 900}, {1920, 1080},
                                   {2560, 1440}, {3840, 2160}};
constexpr int kWindowSizeCount = sizeof kWindowSizes / sizeof kWindowSizes[0];

// Where the lines sit: the title, the first entry, the distance between entries (fractions of
// the window's height from the top).
constexpr float kTitleY = 0.05f;
// placedLines(), entryAt() and chosenBand() all build on this and the spacing, so the letters, the
// band behind them and the height the pointer hits move together.
constexpr float kFirstEntryY = 0.13f;
constexpr float kEntrySpacing = 0.045f;
constexpr float kTitleScale = 1.0f;

const char* const kTitle = "SETTINGS";
const char* const kHint = "Arrows or mouse choose and change - Enter, O or Esc close";

std::string percent(int value) {
    return std::to_string(value) + "%";
}

// `value` moved by `step` in `direction`, kept within [lowest, highest].
int stepped(int value, int direction, int step, int lowest, int highest) {
    // From 5, direction -1 and step 10 give -5, which a lowest of 0 turns into 0.
    return std::clamp(value + direction * step, lowest, highest);
}

// The place of the offered size nearest above or at `width` x `height`.
int sizeIndex(int width, int height) {
    for (int i = 0; i < kWindowSizeCount; ++i) {
        if (kWindowSizes[i].width * kWindowSizes[i].height >= width * height) {
            return i;
        }
    }
    return kWindowSizeCount - 1;
}

const char* modeName(bool fullScreen) {
    return fullScreen ? "full screen" : "window";
}

std::string sizeName(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

KeyBindings::Action actionOf(int entry) {
    // Plain subtraction: RunKey gives 0 and PauseKey 5, so the key entries must follow the values
    // of KeyBindings::Action in the same order and without gaps.
    return static_cast<KeyBindings::Action>(entry - SettingsScreen::RunKey);
}

bool isKeyEntry(int entry) {
    return entry >= SettingsScreen::RunKey && entry <= SettingsScreen::PauseKey;
}

} // namespace

// `settings` must not be null and must outlive the screen. The copy in `kept` is the state that
// later changes are measured against.
SettingsScreen::SettingsScreen(Settings* settings, std::string file)
    : settings(settings), file(std::move(file)), kept(*settings) {}

void SettingsScreen::show() {
    open = true;
    waiting = false;
    note.clear();
}

void SettingsScreen::windowNow(int width, int height, bool fullScreen) {
    nowWidth = width;
    nowHeight = height;
    nowFullScreen = fullScreen;
}

void SettingsScreen::close() {
    open = false;
    waiting = false;
    note.clear();
    keep();
}

void SettingsScreen::keep() {
    // Only what was changed here is written: a change another game kept meanwhile stays.
    if (*settings != kept && settings->save(file, &kept)) {
        kept = *settings;
    }
}

bool SettingsScreen::press(int key) {
    if (!open) {
        return false;
    }
    // Tested ahead of the waiting branch, so Escape never reaches takeKey() as a key to bind: one
    // press ends the wait, a second closes the screen.
    if (key == GLFW_KEY_ESCAPE) {
        if (waiting) {
            waiting = false;
            note.clear();
        } else {
            close();
        }
        return false;
    }
    // While a key is awaited, the arrows, Enter and O are candidates for the binding too and do
    // not steer the screen.
    if (waiting) {
        return takeKey(key);
    }
    switch (key) {
    case GLFW_KEY_UP:
        // Adding kEntryCount keeps the remainder from going negative: from entry 0, (0 + 16 - 1) %
        // 16 is 15, the last entry.
        current = (current + kEntryCount - 1) % kEntryCount;
        note.clear();
        return false;
    case GLFW_KEY_DOWN:
        current = (current + 1) % kEntryCount;
        note.clear();
        return false;
    case GLFW_KEY_LEFT:
        return change(-1);
    case GLFW_KEY_RIGHT:
        return change(+1);
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER:
    case GLFW_KEY_O:
        // Each change was already reported when it was made, so closing has nothing new for the
        // caller to apply.
        close();
        return false;
    default:
        return false;
    }
}

int SettingsScreen::entryAt(float y, float glyphHeight) {
    // A line's glyphs stand on a baseline one glyph height below its y and reach about 0.7 of
    // the scaled height above it; each entry takes the band of one spacing around their middle.
    const float middle = glyphHeight * (1.0f - 0.35f * kFontScale);
    // The added half puts the letters' middle at the centre of a band. With glyphHeight 0.05,
    // `middle` is 0.0395, and y = 0.2 gives 0.0305 / 0.045 + 0.5, about 1.18, so entry 1.
    const float place = (y - kFirstEntryY - middle) / kEntrySpacing + 0.5f;
    // Checked before the cast, which cuts towards zero: a place of -0.4 would otherwise count as
    // entry 0.
    if (place < 0.0f || place >= static_cast<float>(kEntryCount)) {
        return -1;
    }
    return static_cast<int>(place);
}

void SettingsScreen::point(int entry) {
    // takeKey() binds to `current`, so moving it during a wait would give the key to another
    // action. A pointer resting on the chosen entry changes nothing, which leaves a refusal
    // readable.
    if (!open || waiting || entry < 0 || entry >= kEntryCount || entry == current) {
        return;
    }
    current = entry;
    note.clear();
}

bool SettingsScreen::click(int entry, int direction) {
    if (!open || entry < 0 || entry >= kEntryCount) {
        return false;
    }
    // This click is used up by ending the wait; `current` stays where it was. A click beside the
    // entries has returned above and leaves the wait standing.
    if (waiting) {
        waiting = false;
        note.clear();
        return false;
    }
    current = entry;
    return change(direction);
}

bool SettingsScreen::takeKey(int key) {
    // Cleared before the key is tried, so a refused key ends the wait too and the entry must be
    // started again for another try.
    waiting = false;
    const KeyBindings::Action action = actionOf(current);
    const std::string refusal = settings->keys.bind(action, key);
    // bind() answers with the reason for a refusal, and an empty string means the key was taken.
    if (!refusal.empty()) {
        note = refusal;
        return false;
    }
    note.clear();
    return true;
}

bool SettingsScreen::change(int direction) {
    // The old message goes first, because ResetKeys and the key entries set their own below.
    note.clear();
    Settings& s = *settings;
    // The default branch is meant for RunKey to PauseKey alone: a new entry of another kind needs
    // its own case, or it would wait for a key.
    switch (current) {
    case WindowMode:
        // With two states both directions do the same; the other on/off entries work this way too.
        s.fullScreen = !s.fullScreen;
        break;
    case WindowSize: {
        const int index = std::clamp(sizeIndex(s.windowWidth, s.windowHeight) + direction, 0,
                                     kWindowSizeCount - 1);
        s.windowWidth = kWindowSizes[index].width;
        s.windowHeight = kWindowSizes[index].height;
        break;
    }
    case MouseSpeed:
        s.mouseSpeed = stepped(s.mouseSpeed, direction, kMouseStep, Settings::kSlowestMouse,
                               Settings::kFastestMouse);
        break;
    case InvertMouse:
        s.invertMouse = !s.invertMouse;
        break;
    case MusicVolume:
        s.musicVolume = stepped(s.musicVolume, direction, kVolumeStep, 0, Settings::kLoudest);
        break;
    case EffectsVolume:
        s.effectsVolume = stepped(s.effectsVolume, direction, kVolumeStep, 0, Settings::kLoudest);
        break;
    case Sound:
        s.soundOn = !s.soundOn;
        break;
    case ResetKeys:
        s.keys.reset();
        note = "Keys reset";
        break;
    case MarkHarmfulMice:
        s.markHarmfulMice = !s.markHarmfulMice;
        break;
    case TextSize:
        s.textSize = stepped(s.textSize, direction, kTextStep, Settings::kSmallestText,
                             Settings::kLargestText);
        break;
    default: // a key: the next key pressed is its new one
        waiting = true;
        note = std::string("Press the key for ") + KeyBindings::actionName(actionOf(current));
        // No setting has changed yet; takeKey() returns true once a key is accepted.
        return false;
    }
    return true;
}

std::string SettingsScreen::lineFor(int entry) const {
    const Settings& s = *settings;
    if (isKeyEntry(entry)) {
        const KeyBindings::Action action = actionOf(entry);
        std::string name = KeyBindings::actionName(action);
        // Turns 'r' into 'R' by shifting it from 'a' to 'A', which needs a name that starts with a
        // lower-case ASCII letter.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        const bool asked = waiting && entry == current;
        return name + " key: " + (asked ? "..." : KeyBindings::keyName(s.keys.key(action)));
    }
    switch (entry) {
    case WindowMode:
        return std::string("Window mode (next start): ") + modeName(s.fullScreen) +
               (nowWidth > 0 ? std::string(" - now ") + modeName(nowFullScreen) : "");
    case WindowSize:
        return "Window size (next start): " + sizeName(s.windowWidth, s.windowHeight) +
               (nowWidth > 0 ? " - now " + sizeName(nowWidth, nowHeight) : "");
    case MouseSpeed:
        return "Mouse speed: " + percent(s.mouseSpeed);
    case InvertMouse:
        return std::string("Invert mouse: ") + (s.invertMouse ? "yes" : "no");
    case MusicVolume:
        return "Music volume: " + percent(s.musicVolume);
    case EffectsVolume:
        return "Effects volume: " + percent(s.effectsVolume);
    case Sound:
        return std::string("Sound: ") + (s.soundOn ? "on" : "off");
    case ResetKeys:
        return "Reset keys";
    case MarkHarmfulMice:
        return std::string("Mark harmful mice: ") + (s.markHarmfulMice ? "yes" : "no");
    case TextSize:
        return "Text size: " + percent(s.textSize);
    default:
        return "";
    }
}

std::vector<std::string> SettingsScreen::lines() const {
    std::vector<std::string> all;
    all.reserve(kEntryCount + 1);
    for (int entry = 0; entry < kEntryCount; ++entry) {
        all.push_back((entry == current ? "> " : "  ") + lineFor(entry));
    }
    // Exactly one line follows the entries, message or hint, and placedLines() relies on it being
    // the last.
    all.push_back(note.empty() ? kHint : note);
    return all;
}

bool SettingsScreen::Area::contains(float pointX, float pointY) const {
    return pointX >= x && pointX <= x + width && pointY >= y && pointY <= y + height;
}

bool SettingsScreen::inactive(int entry) const {
    return !settings->soundOn && (entry == MusicVolume || entry == EffectsVolume);
}

std::vector<orvel::scene::PlacedLine>
SettingsScreen::placedLines(const orvel::scene::Text& text) const {
    const std::vector<std::string> all = lines();
    // The entries share one left edge, that of the widest, so the column stays put as
    // values change length; the hint below them is centred.
    float left = 1.0f;
    // The message or hint is measured as well, so a wide one moves the entries' left edge, and
    // with it the panel's.
    for (const std::string& line : all) {
        left = std::min(left, text.centredX(line, kFontScale));
    }
    std::vector<orvel::scene::PlacedLine> placed;
    placed.push_back({kTitle, text.centredX(kTitle, kTitleScale), kTitleY, kTitleScale});
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool last = i + 1 == all.size();
        // Entry 15 stands at 0.13 + 15 * 0.045 = 0.805, and the line below at 0.13 + 16 * 0.045 +
        // 0.02 = 0.87.
        const float y =
            kFirstEntryY + kEntrySpacing * static_cast<float>(i) + (last ? 0.02f : 0.0f);
        placed.push_back({all[i], last ? text.centredX(all[i], kFontScale) : left, y, kFontScale});
    }
    return placed;
}

SettingsScreen::Area
SettingsScreen::panelAround(const std::vector<orvel::scene::PlacedLine>& placed,
                            float glyphHeight) {
    Area area;
    // The first entry's x is read below, so a title alone gives an empty area.
    if (placed.size() < 2) {
        return area;
    }
    area.x = std::max(0.0f, placed[1].x - kPanelMargin);
    area.y = std::max(0.0f, kTitleY - kPanelMargin);
    // Leaves the same room on both sides: x = 0.2 gives a width of 0.6.
    area.width = 1.0f - 2.0f * area.x;
    // The lower edge less the top. With the last line at 0.87 and glyphs of 0.05 that is 0.95 -
    // 0.02 = 0.93.
    area.height = placed.back().y + glyphHeight + kPanelMargin - area.y;
    return area;
}

namespace {

float glyphHeightOf(const orvel::scene::Text& text) {
    // Glyphs of 36 pixels in a window 720 high give 0.05, the unit that entryAt() and
    // panelAround() work in.
    return static_cast<float>(text.pixelHeight) / static_cast<float>(text.height);
}

} // namespace

SettingsScreen::Area SettingsScreen::panel(const orvel::scene::Text& text) const {
    // Worked out from the lines as they read now, so the area the pointer can use follows their
    // widths.
    return panelAround(placedLines(text), glyphHeightOf(text));
}

SettingsScreen::Area SettingsScreen::chosenBand(const Area& panel, float glyphHeight) const {
    // As entryAt() finds it: one spacing around the middle of the entry's letters.
    const float middle = kFirstEntryY + kEntrySpacing * static_cast<float>(current) +
                         glyphHeight * (1.0f - 0.35f * kFontScale);
    // For entry 2 and glyphs of 0.05 the middle is 0.2595 and the band runs from 0.237 to 0.282,
    // the heights for which entryAt() gives 2.
    return Area{panel.x, middle - 0.5f * kEntrySpacing, panel.width, kEntrySpacing};
}

void SettingsScreen::draw(orvel::scene::Text* text) const {
    const std::vector<orvel::scene::PlacedLine> placed = placedLines(*text);
    const float glyphHeight = glyphHeightOf(*text);
    const Area area = panelAround(placed, glyphHeight);
    text->drawPanel(area.x, area.y, area.width, area.height,
                    glm::vec4(kPanelShade, kPanelShade, kPanelShade, kPanelAlpha));
    const Area band = chosenBand(area, glyphHeight);
    // Drawn after the panel, so that it lightens it, and before the lines, so that the letters
    // stay on top.
    text->drawPanel(band.x, band.y, band.width, band.height,
                    glm::vec4(kBandShade, kBandShade, kBandShade, kBandAlpha));
    // Each line takes its colour from this copy. Dimming the current colour instead would shade
    // the second of the two neighbouring volume entries twice.
    const glm::vec4 colour = text->textColor;
    // Index 0 is the title, 1 to 16 are entries 0 to 15, and 17 is the message or hint, which asks
    // for entry 16 and is not dimmed.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // The title comes first, then one line per entry.
        const bool dimmed = i >= 1 && inactive(static_cast<int>(i) - 1);
        text->textColor =
            dimmed ? glm::vec4(glm::vec3(kInactiveShade) * glm::vec3(colour), colour.a) : colour;
        text->drawLine(placed[i]);
    }
    // The Text belongs to the caller, who gets it back with the colour it came with.
    text->textColor = colour;
}
