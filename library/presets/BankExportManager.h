#pragma once

#include "core/messaging/MessageBroadcaster.h"
#include "library/presets/PackResult.h"

#include <juce_gui_basics/juce_gui_basics.h>

class OMB_ProcessorInterface;

/** Imports and exports banks as packs, and replaces their cover images. Message thread.

    It announces bankImageChanged.
*/
class OMB_BankExportManager : public OMB_MessageBroadcaster
{
public:
    explicit OMB_BankExportManager (OMB_ProcessorInterface&);
    ~OMB_BankExportManager() override;

    /** These ask for a file and show the outcome in an alert. A dismissed chooser does nothing. A bank is given by its
        folder, as two banks may share a name. */
    void importPackWithChooser();
    void exportPackWithChooser (const juce::File& bankFolder);
    void chooseBankImage (const juce::File& bankFolder);

    /** The same without any window. An import gives the name of the bank that the pack holds. */
    PackResult importPack (const juce::File& pack, juce::String& name);
    PackResult exportPack (const juce::File& bankFolder, const juce::File& pack);
    PackResult setBankImage (const juce::File& bankFolder, const juce::File& imageFile);

    static void showPackResult (PackResult, const juce::String& name, const juce::File& pack = {});

private:
    void importChosenPack (const juce::File&);

    OMB_ProcessorInterface& processor;

    // Made on first use, as a host may construct the processor where no component can be.
    std::unique_ptr<juce::ImagePreviewComponent> imagePreview;
    std::unique_ptr<juce::FileChooser> exportChooser, importChooser, imageChooser;

    JUCE_DECLARE_NON_COPYABLE (OMB_BankExportManager)
};
