/*
 * Opens a box that owns a holder, which in turn owns the content, so that closing can destroy the
 * content at once and leave the emptied box for JUCE to delete later.
 */
#include "ui/frame/window/CallOut.h"

#include "ui/frame/Fade.h"

/** What the box owns in place of the content, so that the content can be taken from it. */
struct CallOut::Holder : juce::Component
{
    explicit Holder (std::unique_ptr<juce::Component> newContent) : content (std::move (newContent))
    {
        // The box sizes itself around the holder, which therefore needs the content's size.
        setBounds (content->getLocalBounds());
        addAndMakeVisible (*content);
    }

    std::unique_ptr<juce::Component> content;
};

CallOut::CallOut() = default;

CallOut::~CallOut()
{
    close();
}

void CallOut::open (std::unique_ptr<juce::Component> content, juce::Rectangle<int> targetArea, juce::Component& parent)
{
    constexpr int fadeInMilliseconds = 200;

    close();
    content->setName ("background");

    auto newHolder = std::make_unique<Holder> (std::move (content));
    // Taken before the move. It turns null by itself once the box has deleted the holder.
    holder = newHolder.get();

    auto& box = juce::CallOutBox::launchAsynchronously (std::move (newHolder), targetArea, &parent);
    box.setDismissalMouseClicksAreAlwaysConsumed (true);
    box.setAlpha (0.0f);
    getAnimator().animateComponent (&box, box.getBounds(), 1.0f, fadeInMilliseconds, false, 0.6, 1.0);
}

void CallOut::close()
{
    if (holder == nullptr)
        return;

    holder->content.reset();

    auto& box = *holder->getParentComponent();
    box.exitModalState (0);
    // The box is deleted only later, so it is hidden until then.
    box.setVisible (false);
}
