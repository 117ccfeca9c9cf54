#include "tests/support/Mouse.h"

namespace
{
constexpr int windowSize = 4096;
constexpr int millisecondsBetweenGestures = 2000; // Too long for two clicks to make a double-click.

/** A window that exists only inside JUCE. */
class UnseenPeer final : public juce::ComponentPeer
{
public:
    UnseenPeer (juce::Component& content, int flags) : ComponentPeer (content, flags)
    {
        hiddenWindow.setSize (1, 1);
        hiddenWindow.addToDesktop (windowIsTemporary);
    }

    /** JUCE sets the mouse cursor on a native window, so there has to be one. */
    void* getNativeHandle() const override { return hiddenWindow.getWindowHandle(); }

    juce::Rectangle<int> getBounds() const override { return { windowSize, windowSize }; }
    bool contains (juce::Point<int> point, bool) const override { return getBounds().contains (point); }
    juce::Point<float> localToGlobal (juce::Point<float> point) override { return point; }
    juce::Point<float> globalToLocal (juce::Point<float> point) override { return point; }
    using ComponentPeer::globalToLocal;
    using ComponentPeer::localToGlobal;

    bool isFocused() const override { return true; }
    bool isMinimised() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool setAlwaysOnTop (bool) override { return true; }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setBounds (const juce::Rectangle<int>&, bool) override {}
    void setMinimised (bool) override {}
    void setFullScreen (bool) override {}
    void setIcon (const juce::Image&) override {}
    void setAlpha (float) override {}
    void toFront (bool) override {}
    void toBehind (ComponentPeer*) override {}
    void grabFocus() override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

private:
    juce::Component hiddenWindow;
};

/** A menu or a call-out closes itself unless the process is in front, where a user's click would have brought it. */
void bringProcessToFront()
{
    if (juce::Process::isForegroundProcess())
        return;

    // The window is gone before it can hear of losing the focus again.
    juce::Component window;
    window.setSize (1, 1);
    window.setVisible (true);
    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window.getPeer()->grabFocus();
}
} // namespace

class Mouse::Window final : public juce::Component
{
    juce::ComponentPeer* createNewPeer (int style, void*) override { return new UnseenPeer (*this, style); }

#if JUCE_WINDOWS
public:
    // There the process is in front only while one of its windows is, and a menu closes when it is not. So a tiny
    // window stays in front as long as the mouse, and the test processes with a mouse take turns.
    Window()
    {
        turn.enter();
        front.setSize (1, 1);
        front.setVisible (true);
        front.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        front.toFront (true);
    }

    ~Window() override
    {
        front.removeFromDesktop();
        turn.exit();
    }

private:
    juce::InterProcessLock turn { "Brontal tests in front" };
    juce::Component front;
#endif
};

Mouse::Mouse (juce::Component& component) : window (std::make_unique<Window>())
{
    if (juce::Desktop::getInstance().isHeadless())
        throw std::runtime_error ("This test needs a display: run it through scripts/with-desktop.sh.");

    bringProcessToFront();

    window->setSize (windowSize, windowSize);
    window->addAndMakeVisible (component.getTopLevelComponent());
    window->setVisible (true);
    window->addToDesktop (0);
}

Mouse::~Mouse()
{
    release();
    leave();
}

void Mouse::click (juce::Component& component, std::optional<Position> where, juce::ModifierKeys keys)
{
    press (component, where, keys.withFlags (juce::ModifierKeys::leftButtonModifier));
    release();
}

void Mouse::rightClick (juce::Component& component, std::optional<Position> where)
{
    press (component, where, juce::ModifierKeys::rightButtonModifier);
    release();
}

void Mouse::doubleClick (juce::Component& component, std::optional<Position> where)
{
    click (component, where);
    held = juce::ModifierKeys::leftButtonModifier;
    send();
    release();
}

void Mouse::drag (juce::Component& component, Position offset, std::optional<Position> from)
{
    press (component, from);
    moveBy (offset / 2.0f);
    moveBy (offset / 2.0f);
    release();
}

void Mouse::wheel (juce::Component& component, float amount, std::optional<Position> where)
{
    moveTo (component, where);
    window->getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, position, ++clock,
                                         { 0.0f, amount, false, false, false });
}

void Mouse::moveTo (juce::Component& component, std::optional<Position> where)
{
    position = window->getLocalPoint (&component, where.value_or (component.getLocalBounds().toFloat().getCentre()));
    send();
}

void Mouse::moveBy (Position offset)
{
    position += offset;
    send();
}

void Mouse::press (juce::Component& component, std::optional<Position> where, juce::ModifierKeys buttonsAndKeys)
{
    clock += millisecondsBetweenGestures;
    moveTo (component, where);
    held = buttonsAndKeys;
    send();
}

void Mouse::release()
{
    // Keys are let go only after the button.
    held = held.withoutMouseButtons();
    send();
    held = {};
    juce::ModifierKeys::currentModifiers = held;
}

void Mouse::leave()
{
    position = { -1.0f, -1.0f };
    send();
}

void Mouse::send()
{
    juce::ModifierKeys::currentModifiers = held;
    window->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, held,
                                         juce::MouseInputSource::defaultPressure,
                                         juce::MouseInputSource::defaultOrientation, ++clock);
}
