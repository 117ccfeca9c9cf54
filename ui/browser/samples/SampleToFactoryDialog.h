#pragma once

#include "ui/browser/Dialog.h"
#include "ui/frame/controls/SimpleButtons.h"

class OMB_EditorInterface;
class OMB_Sample;

/** Renames the loaded sample and files it under a tag, or deletes it from the library. Message thread only.

    It only ever acts on the sample that it was opened for. When the library refuses a change, it says so and stays
    as it is.
*/
class OMB_SampleToFactoryDialog : public Dialog
{
public:
    explicit OMB_SampleToFactoryDialog (OMB_EditorInterface&);

private:
    void addLabels();
    void addControls();
    void setUpEditMode (const OMB_Sample&);

    void addToFactoryClicked();
    void deleteSampleClicked();
    void showSuccess();

    /** Null once the host has loaded another sample, or none. */
    std::shared_ptr<OMB_Sample> findEditedSample() const;

    OMB_EditorInterface& editor;
    juce::String editedUuid;

    juce::Label title, instructions, tagCaption, nameCaption, successCaption, result, failure;
    DialogComboBox tagBox;
    DialogTextField nameField;
    AccentButton saveButton { "Add To Factory" };
    OMB_TextButton deleteButton { "delete sample" };
};
