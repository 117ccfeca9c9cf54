/*
 * Lets a sound designer change the tag and name of the sampler's current sample, or delete it. The
 * dialog is laid out with its wording for adding, and switches to editing when a sample is loaded
 * as it opens. From then on it keeps that sample's uuid and checks it against the current sample
 * before each action. A failure leaves the form up with a message, a successful save swaps the
 * form for a confirmation, and a successful deletion closes the dialog.
 */
#include "ui/browser/samples/SampleToFactoryDialog.h"

#include "core/engine/LevelManagerInterface.h"
#include "library/samples/SampleManager.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"

namespace
{
constexpr auto addInstructions =
    "If you're reading this, you're a sound designer! Here you can add a sample to the factory bank.\n\n"
    "1) Select a tag for the sample, this will the heading it will show up under.\n"
    "2) Give it a descriptive display name.\n"
    "3) Press \"Add To Factory\" to copy the audio file to the factory bank.\n";

constexpr auto editInstructions =
    "If you're reading this, you're a sound designer! Here you can edit a sample's meta data.\n\n"
    "1) You can update the main tag.\n"
    "2) You can change the descriptive name.\n"
    "3) Press \"Save\" to save changes you've made.\n"
    "4) \"Delete\" removes a sample from Brontal, there is no going back!!\n";

// Sets the text without telling the label's listeners.
void setText (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
}
} // namespace

OMB_SampleToFactoryDialog::OMB_SampleToFactoryDialog (OMB_EditorInterface& editorToUse)
    : Dialog ({ .box = { 280, 155, 400, 390 }, .cornerSize = 4.0f, .outline = {}, .backdrop = Palette::dialogDim }),
      editor (editorToUse)
{
    addLabels();
    addControls();

    // This comes after the controls are set up, as it overwrites their texts and picks from the
    // tag box's choices. With no sample loaded no uuid is taken over, and both buttons' handlers
    // return at once while it is empty.
    if (const auto sample = editor.getLevelManager().getCurrentSample())
        setUpEditMode (*sample);
}

void OMB_SampleToFactoryDialog::addLabels()
{
    // The bounds share one coordinate space with the dialog's box, which starts at 280, 155, so
    // they are not relative to the box's corner.
    const auto add = [this] (juce::Label& label, const juce::String& text, juce::Rectangle<int> bounds,
                             juce::Colour colour, juce::Justification justification = juce::Justification::centredTop)
    {
        setText (label, text);
        label.setColour (juce::Label::textColourId, colour);
        label.setJustificationType (justification);
        addAt (*this, label, bounds);
    };

    add (title, "Add Imported Sample To Factory", { 290, 175, 390, 20 }, Palette::text, juce::Justification::centred);
    add (instructions, addInstructions, { 290, 195, 380, 120 }, Palette::text, juce::Justification::centredLeft);
    add (tagCaption, "Select a tag for the sample", { 280, 315, 400, 20 }, Palette::accent);
    add (nameCaption, "Set display name", { 280, 395, 400, 20 }, Palette::accent);
    add (successCaption, "Success!", { 280, 375, 400, 20 }, Palette::accent);
    add (result, {}, { 280, 395, 400, 80 }, Palette::accent);
    add (failure, {}, { 280, 515, 400, 20 }, Palette::overload);

    // These two lie over the area of the name caption and the controls, so they stay hidden until
    // showSuccess() has cleared the form away.
    successCaption.setVisible (false);
    result.setVisible (false);
}

void OMB_SampleToFactoryDialog::addControls()
{
    addAt (*this, tagBox, { 350, 345, 260, 30 });
    tagBox.setChoices (editor.getLevelManager().getSampleTags());
    // Starts on the first tag without a notification. setUpEditMode() then selects the sample's
    // own tag.
    tagBox.setSelectedItemIndex (0, juce::dontSendNotification);

    addAt (*this, nameField, { 350, 425, 260, 30 });
    nameField.setTextToShowWhenEmpty ("A Descriptive Name", juce::Colours::white);

    addAt (*this, saveButton, { 350, 475, 120, 30 });
    saveButton.onClick = [this] { addToFactoryClicked(); };

    addAt (*this, deleteButton, 520, 482);
    deleteButton.onClick = [this] { deleteSampleClicked(); };
}

void OMB_SampleToFactoryDialog::setUpEditMode (const OMB_Sample& sample)
{
    const auto record = sample.getInfo();
    // The uuid is kept and not the sample, so that a later change of the current sample can be
    // noticed.
    editedUuid = record.uuid;

    setText (title, "Edit Sample");
    setText (instructions, editInstructions);
    setText (tagCaption, "Update the tag");
    setText (nameCaption, "Update display name");

    tagBox.select (record.primaryTag);
    nameField.setText (record.name, false);
    saveButton.setButtonText ("Save");
}

// Gives null when the sampler is empty or has moved on to another sample since the dialog opened.
// The shared pointer keeps the sample alive while the caller works with it.
std::shared_ptr<OMB_Sample> OMB_SampleToFactoryDialog::findEditedSample() const
{
    auto sample = editor.getLevelManager().getCurrentSample();
    return sample != nullptr && sample->getInfo().uuid == editedUuid ? sample : nullptr;
}

void OMB_SampleToFactoryDialog::addToFactoryClicked()
{
    if (editedUuid.isEmpty())
        return;

    // Refiling acts on whatever sample is current, so the check for the edited one has to come
    // first and skips the call when it fails. Both cases end in the same message, with the form
    // still there for another try.
    if (findEditedSample() && editor.getLevelManager().refileCurrentSample (nameField.getText(), tagBox.getText()))
        showSuccess();
    else
        setText (failure, "The sample could not be saved. Nothing was changed.");
}

void OMB_SampleToFactoryDialog::deleteSampleClicked()
{
    if (editedUuid.isEmpty())
        return;

    const auto sample = findEditedSample();

    // The null test guards the getInfo() call after it.
    if (sample == nullptr || ! editor.getSampleManager().removeSample (sample->getInfo(), true))
    {
        setText (failure, "The sample could not be deleted. Nothing was changed.");
        return;
    }

    // Reached only after the removal has succeeded, so a failed deletion leaves the sample loaded
    // in the sampler.
    editor.getLevelManager().clearSampler (true);
    close();
}

void OMB_SampleToFactoryDialog::showSuccess()
{
    // The failure line is among these, so a message from an earlier attempt does not stay beside
    // the confirmation.
    for (auto* child : std::initializer_list<Component*> { &tagCaption, &tagBox, &nameCaption, &nameField, &saveButton,
                                                           &deleteButton, &failure })
        child->setVisible (false);

    // A sample is filed once for each opening of the dialog.
    saveButton.setEnabled (false);

    // The name and the tag are read from the controls just hidden, which keep their contents.
    setText (result, "Your sample is now showing up as \"" + nameField.getText() + "\" under\nthe tag \""
                         + tagBox.getText() + "\" in the samples menu.");

    successCaption.setVisible (true);
    result.setVisible (true);
}
