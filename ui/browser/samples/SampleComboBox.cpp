#include "ui/browser/samples/SampleComboBox.h"

#include "core/engine/LevelManagerInterface.h"
#include "icons/dropDownArrow.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleManager.h"
#include "ui/browser/samples/SampleMenuItem.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

OMB_SampleComboboxLnF::OMB_SampleComboboxLnF()
    : arrow (Icons::tinted (*Icons::dropDownArrow(), Palette::sampler, Palette::inactive))
{
}

void OMB_SampleComboboxLnF::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto bounds = label.getLocalBounds();

    using Placement = juce::RectanglePlacement;
    arrow->drawWithin (g, bounds.withWidth (2 * arrow->getWidth()).toFloat(),
                       Placement::xRight | Placement::yMid | Placement::onlyIncreaseInSize, 1.0f);

    g.setFont (Fonts::getCircularFont14());
    g.setColour (Palette::sampler);
    g.drawFittedText (label.getText(), getLabelBorderSize (label).subtractedFrom (bounds),
                      juce::Justification::centredLeft, 1);
}

OMB_SampleComboBox::OMB_SampleComboBox (OMB_EditorInterface& editorToUse, const juce::String& name)
    : juce::ComboBox (name), editor (editorToUse)
{
    // A click gives it the keys that it steps with. The others pass it by, and still play the instrument.
    setWantsKeyboardFocus (true);
    setLookAndFeel (&look);
}

OMB_SampleComboBox::~OMB_SampleComboBox()
{
    // An open menu draws with the look-and-feel, which goes before the base class does.
    hidePopup();
    setLookAndFeel (nullptr);
}

void OMB_SampleComboBox::showSample (const OMB_SampleInfo& record)
{
    show (record.name, record.uuid, false);
}

void OMB_SampleComboBox::showMissingSample (const OMB_SampleInfo& record)
{
    show (record.name, record.uuid, true);
}

void OMB_SampleComboBox::showNoSample (const juce::String& text)
{
    show (text, {}, false);
}

void OMB_SampleComboBox::show (const juce::String& text, const juce::String& uuid, bool isMissing)
{
    shownUuid = uuid;
    shownAsMissing = isMissing;

    if (const auto id = getSelectedId(); id != 0)
        lastSelectedId = id;

    // With items in place, JUCE would select the first one of that text, which may be another sample. An open menu
    // still needs them for its answer.
    if (! isPopupActive())
        clear (juce::dontSendNotification);

    setText (text, juce::dontSendNotification);
}

void OMB_SampleComboBox::rebuildMenu()
{
    auto& store = *OMB_PersistentStore::getInstance();
    menu = SampleMenu::build (editor.getSampleManager().getSamples(), editor.getLevelManager().getSampleTags(),
                              store.getFavoriteUuids(), store.getRecentSamples());

    const auto text = getText();
    clear (juce::dontSendNotification);
    setText (text, juce::dontSendNotification);

    addItems();
    selectShownSample();
}

void OMB_SampleComboBox::addItems()
{
    addSubMenu (menu.recent);
    addSubMenu (menu.favourites);
    addSeparator();

    for (const auto& tag : menu.tags)
        addSubMenu (tag);

    if (editor.getLevelManager().isSampleLoaded())
    {
        addSeparator();
        getRootMenu()->addItem (menu.clearId, "Clear current sample");
    }

    addSeparator();
    getRootMenu()->addItem (menu.importId, "Import samples");
}

void OMB_SampleComboBox::addSubMenu (const SampleMenu::TagSubMenuPair& contents)
{
    juce::PopupMenu subMenu;

    for (const auto& row : contents.rows)
    {
        if (row.isRecent || row.isMissing)
            subMenu.addItem (row.id, row.text);
        else
            subMenu.addCustomItem (row.id, std::make_unique<OMB_SampleMenuItem> (editor, row.record, row.isFavourite),
                                   nullptr, row.text);
    }

    getRootMenu()->addSubMenu (contents.name, std::move (subMenu));
}

void OMB_SampleComboBox::selectShownSample()
{
    // A favourite has two rows. The arrow keys go on from the one that they came to, or they would go round in circles.
    const auto* row = menu.findRow (lastSelectedId);

    if (row == nullptr || row->isRecent || row->record.uuid != shownUuid)
        row = menu.findTaggedRow (shownUuid);

    // A selected row cannot be chosen again, which a sample whose file has come back must be.
    if (row != nullptr && (row->isMissing || ! shownAsMissing))
        setSelectedId (row->id, juce::dontSendNotification);
}

void OMB_SampleComboBox::showPopup()
{
    rebuildMenu();
    juce::ComboBox::showPopup();
}

bool OMB_SampleComboBox::keyPressed (const juce::KeyPress& key)
{
    using Key = juce::KeyPress;

    if (key == Key::upKey || key == Key::downKey)
        previewRequested = step (key == Key::upKey ? -1 : 1);
    else if (key == Key::leftKey || key == Key::rightKey)
        step (key == Key::leftKey ? -1 : 1);
    else
        return juce::ComboBox::keyPressed (key);

    return true;
}

bool OMB_SampleComboBox::step (int direction)
{
    rebuildMenu();

    const auto index = getSelectedItemIndex() + direction;

    if (! juce::isPositiveAndBelow (index, getNumItems()))
        return false;

    setSelectedItemIndex (index);
    return true;
}
