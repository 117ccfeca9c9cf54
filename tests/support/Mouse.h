#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A hand on the mouse. Its events enter JUCE where a window's do, so they are hit-tested, counted into double-clicks
    and held by the pressed component just as a user's are. Positions are in the named component's own coordinates.

    The components sit in a window that no screen shows, which other windows and the real pointer cannot disturb.
    Only Component::isMouseOver asks for the real pointer; isMouseOverOrDragging follows this one. Needs a display.
*/
class Mouse
{
public:
    using Position = juce::Point<float>;

    /** Puts the whole tree that holds the component on show, for as long as the mouse lives. */
    explicit Mouse (juce::Component&);
    ~Mouse();

    // Whole gestures. Without a position they aim at the component's centre. Keys are held down throughout.
    void click (juce::Component&, std::optional<Position> = {}, juce::ModifierKeys keys = {});
    void rightClick (juce::Component&, std::optional<Position> = {});
    void doubleClick (juce::Component&, std::optional<Position> = {});
    void drag (juce::Component&, Position offset, std::optional<Position> from = {});

    /** A positive amount turns the wheel away from the user. */
    void wheel (juce::Component&, float amount, std::optional<Position> = {});

    // Single steps. A move between press and release is a drag.
    void moveTo (juce::Component&, std::optional<Position> = {});
    void moveBy (Position offset);
    void press (juce::Component&, std::optional<Position> = {},
                juce::ModifierKeys = juce::ModifierKeys::leftButtonModifier);
    void release();
    void leave();

private:
    class Window;

    void send();

    std::unique_ptr<Window> window;
    Position position;
    juce::ModifierKeys held;
    juce::int64 clock = juce::Time::currentTimeMillis();
};
