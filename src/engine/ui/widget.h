#pragma once
// On-screen widgets. Every widget has a rectangle on a 1280x720 landscape canvas
// (origin top left), which the window scales to its size; panels are plain objects
// whose children are widgets, switched by activating the panel. Widgets draw in
// hierarchy order, later ones on top.
#include <functional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 100, height = 40;
};

constexpr float kCanvasWidth = 1280;
constexpr float kCanvasHeight = 720;

class Widget : public Component {
public:
    UiRect rect;
    // Shown only while its object is active in the hierarchy and the component enabled.
    bool visible() const { return isActiveAndEnabled(); }
};

enum class TextAlign { Left, Center, Right };

class Text : public Widget {
public:
    std::string text;
    float fontSize = 28;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    // A dark outline this many canvas units wide keeps big labels legible over any
    // background; 0 draws the soft shadow only.
    float outline = 0;
    // What the screen draws for the text, when it differs from the text itself (the
    // text keeps what the game wrote; only its look changes). Null: the text.
    std::string (*shownAs)(const std::string& text) = nullptr;
    // A number read-out that counts to each new value instead of jumping to it.
    bool countsUp = false;
    // Moving this on makes a counting read-out show its text at once, this time only.
    unsigned showAtOnce = 0;
};

class Image : public Widget {
public:
    Color color = Color::White();
    std::string sprite;       // a named picture the window knows ("coin", "star", ...), or empty for a plain fill
    float fillAmount = 1;     // share of the image drawn from the left (bars)
    bool roundCorners = true;
    float angleDegrees = 0;   // turns a picture about its centre (arrows that point)
};

class Button : public Widget {
public:
    std::string label;
    std::string sprite;  // a named picture drawn in place of the label
    std::function<void()> onClick;
    bool interactable = true;
    Color color = Color::Rgb(40, 44, 52, 0.92f);
    Color labelColor = Color::White();
    float fontSize = 26;
    // The player's press: does nothing unless the button is shown and interactable.
    bool Click();
};

class ToggleGroup;

class Toggle : public Widget {
public:
    std::string label;
    ToggleGroup* group = nullptr;
    std::function<void(bool)> onValueChanged;
    bool interactable = true;
    // Drawn as one segment of a row of choices (side by side, the one on lit) rather
    // than as a box with a tick.
    bool segment = false;

    bool isOn() const { return isOn_; }
    // Turning one toggle of a group on turns the others off; in a group the toggle that
    // is on cannot be turned off by itself.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool Click();  // the player's press: turns it on (or flips it outside a group)
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    bool isOn_ = false;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    void NotifyOn(Toggle* on);
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

class Slider : public Widget {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color fillColor = Color::Rgb(255, 190, 40);
    // A read-out drawn as a filled bar without a knob (the car's stats), not a control.
    bool bar = false;
    std::function<void(Slider&)> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    // Clamps to the range (and rounds for whole numbers); calls the handler on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

private:
    float Constrain(float v) const;
    float value_ = 0;
};

}  // namespace engine
