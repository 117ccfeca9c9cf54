#pragma once

#include "ui/browser/presets/NamingControls.h"

/** Covers the tag cloud while the user names a new pack. The name is kept from one opening to the next. */
class OMB_NewBankOverlay : public juce::Component
{
public:
    /** Given the name as it was typed. The overlay closes when the bank could be made, and says so when not. */
    using CreateBank = std::function<bool (const juce::String&)>;

    explicit OMB_NewBankOverlay (CreateBank);

    void open();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void saveClicked();
    void close();

    const CreateBank createBank;
    NamingControls controls { *this };
};
