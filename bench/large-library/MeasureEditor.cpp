/*
 * Plays a fixed round of user actions on a live instrument and prints how long each took. run
 * builds the instrument and its editor, passes each action to Figures as a labelled step, and
 * prints the table after both are gone. Helpers such as drawAgain dispatch the waiting messages
 * and paint into an image inside the timed step, so layout and drawing count towards its figure.
 * The steps of a round build on each other: the browser or menu that one opens is what the next
 * ones use. Helpers throw when something expected is absent, and main turns that into a failing
 * exit code.
 */
#include "library/folders/FileManager.h"
#include "library/presets/PresetManager.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "ui/browser/presets/PresetBrowserDialog.h"
#include "ui/browser/presets/TagButton.h"
#include "ui/browser/samples/SampleComboBox.h"
#include "ui/frame/Actions.h"
#include "ui/frame/window/MainWindow.h"

#include <iomanip>
#include <iostream>
#include <map>
#include <set>

/*  Times what a user waits for in the editor, on whatever library BRONTAL_LIBRARY names: each step from the request to
    the moment the window has been drawn again. Needs a display (scripts/with-desktop.sh gives one). No preset or
    sample is changed, but the instrument writes its settings into the library.

    Usage: BRONTAL_LIBRARY=FOLDER brontal_measure_editor [ROUNDS]
*/

namespace
{
using Clock = std::chrono::steady_clock;

// Groups durations by label, so a step repeated over the rounds becomes one row of the table.
class Figures
{
public:
    template <typename Step>
    void time (const std::string& what, Step&& step)
    {
        const auto start = Clock::now();
        step();
        // Read before the figures are stored, so that the map lookup and any allocation stay out
        // of the measurement. A step that throws records nothing.
        const auto end = Clock::now();
        figures[what].push_back (std::chrono::duration<double, std::milli> (end - start).count());
        order.push_back (what);
    }

    void print() const
    {
        std::cout << std::left << std::setw (44) << "step" << std::right << std::setw (10) << "first" << std::setw (10)
                  << "median" << std::setw (10) << "max"
                  << "   (ms)\n";

        // order holds a label once for every timing. The set lets only its first occurrence
        // through, which lists the rows in the order the steps first ran.
        for (std::set<std::string> printed; const auto& what : order)
        {
            if (! printed.insert (what).second)
                continue;

            // Sorted as a copy, after the first value has been read. Timings of 9, 3 and 5 print
            // first 9, median 5 and max 9; an even number of timings gives the upper of the two
            // middle ones.
            auto values = figures.at (what);
            const auto first = values.front();
            std::sort (values.begin(), values.end());
            std::cout << std::left << std::setw (44) << what << std::right << std::fixed << std::setprecision (1)
                      << std::setw (10) << first << std::setw (10) << values[values.size() / 2] << std::setw (10)
                      << values.back() << '\n';
        }
    }

private:
    std::map<std::string, std::vector<double>> figures;
    std::vector<std::string> order;
};

/** What the screen would show next. */
void drawAgain (juce::Component& window)
{
    // Messages go first, as they can still change what is to be drawn. The snapshot then paints at
    // once, without waiting for the system to ask for a repaint, and its image is dropped.
    dispatchPendingMessages();
    window.createComponentSnapshot (window.getLocalBounds(), false);
}

void openSampleMenu (OMB_SampleComboBox& sampleBox)
{
    sampleBox.showPopup();
    dispatchPendingMessages();

    // The open menu is found as the current modal component. If there is none, the step simply
    // ends without a drawing.
    if (auto* menu = juce::Component::getCurrentlyModalComponent())
        menu->createComponentSnapshot (menu->getLocalBounds(), false);
}

/** As a user's pointer would, through what JUCE tells screen readers of the open menu. */
void openSubMenu (const juce::String& name)
{
    auto* menu = juce::Component::getCurrentlyModalComponent();

    for (auto* child : menu != nullptr ? findChildren<juce::Component> (*menu) : std::vector<juce::Component*>())
    {
        if (auto* item = child->getAccessibilityHandler(); item != nullptr && item->getTitle() == name)
        {
            item->getActions().invoke (juce::AccessibilityActionType::showMenu);
            // The sub-menu's window has to exist before it can be looked up on the desktop, where
            // it is taken to be the last component.
            dispatchPendingMessages();

            auto& desktop = juce::Desktop::getInstance();
            auto* subMenu = desktop.getComponent (desktop.getNumComponents() - 1);
            subMenu->createComponentSnapshot (subMenu->getLocalBounds(), false);
            return;
        }
    }

    // Reached when no menu is open as well as when no item bears the name.
    throw std::runtime_error ("The sample menu has no sub-menu " + name.toStdString());
}

/** The position of one of the presets that come with the instrument, another in each round. */
int findInstalledPreset (const OMB_PresetManager& presets, int round)
{
    std::vector<int> installed;

    // The index counts every filtered preset and not just the installed ones, because the result
    // is used as a row of the whole list. With installed presets at 4 and 7, round 3 picks 3 % 2 =
    // 1, which is row 7.
    for (int index = 0; const auto* entry : presets.getFilteredPresets())
    {
        if (entry->bank == "Factory")
            installed.push_back (index);

        ++index;
    }

    if (installed.empty())
        throw std::runtime_error ("The library has no installed presets");

    return installed[static_cast<size_t> (round) % installed.size()];
}

OMB_PresetListBox* findShownList (juce::Component& window)
{
    const auto lists = findChildren<OMB_PresetListBox> (window);
    return lists.empty() ? nullptr : lists.front();
}

void run (int rounds)
{
    Figures figures;
    // Declared before the editor, so that an exception destroys the editor first, while the
    // processor it was opened on still exists.
    std::unique_ptr<Instrument> instrument;
    std::unique_ptr<VeldoAudioProcessorEditor> editor;

    figures.time ("start the instrument", [&] { instrument = std::make_unique<Instrument>(); });
    figures.time ("open the editor", [&] { editor = openEditor (instrument->processor); });

    auto& window = editor->getMainWindow();
    auto& presets = instrument->processor.getPresetManager();
    Mouse mouse (*editor);
    figures.time ("draw the editor", [&] { drawAgain (window); });

    const auto request = [&] (const char* action)
    {
        // The action is delivered by a direct call, so its handler runs within the timed step.
        findChild<VDMainWindow> (*editor).actionListenerCallback (action);
        drawAgain (window);
    };
    const auto rescan = [&]
    {
        presets.rescanPresets();
        drawAgain (window);
    };
    const auto finishChange = [&]
    {
        // A preset change counts as finished once a block has been rendered and the processor is
        // no longer suspended. The outcome of the wait is ignored, and the window is drawn either
        // way.
        instrument->render (instrument->blockSize);
        std::ignore = runMessageLoopUntil ([&] { return ! instrument->processor.isProcessingSuspended(); });
        drawAgain (window);
    };

    for (int round = 0; round < rounds; ++round)
    {
        figures.time ("open the preset browser", [&] { request (Action::showPresetBrowser); });
        // Looked up anew in each round, since the browser has been closed in between.
        auto* list = findShownList (window);

        if (list == nullptr)
            throw std::runtime_error ("The preset browser did not open");

        const auto changeTo = [&] (int row)
        {
            list->selectRow (row);
            finishChange();
        };

        // A row far away, so that each round has another bank and another sample.
        const auto count = presets.getNumFilteredPresets();
        // From row 10 of 90 this goes to 10 + 30 + 1 = 41. The extra 1 still moves the selection
        // in a list of two, and the max avoids a modulo by zero in an empty one.
        const auto farRow = (presets.getCurrentFilteredIndex() + count / 3 + 1) % std::max (count, 1);
        figures.time ("change preset, browser open", [&] { changeTo (farRow); });

        // Their samples are seconds long, where the generated ones are short.
        figures.time ("change to an installed preset", [&] { changeTo (findInstalledPreset (presets, round)); });

        const auto clickTag = [&] (const juce::String& tag)
        {
            mouse.click (findChild<OMB_TagButton> (window, tag));
            drawAgain (window);
        };
        // One of the bank names that addPresets gives. Clicking the same tag a second time takes
        // the filter off, so the steps that follow see the full list again.
        figures.time ("filter by a bank", [&] { clickTag ("Collection 3"); });
        figures.time ("show every bank again", [&] { clickTag ("Collection 3"); });

        figures.time ("rescan, browser open", rescan);
        // The same action opens and closes the browser, so these calls must stay paired for the
        // labels to be true.
        figures.time ("close the preset browser", [&] { request (Action::showPresetBrowser); });

        figures.time ("change preset, browser closed",
                      [&]
                      {
                          presets.selectAdjacentPreset (false);
                          finishChange();
                      });
        figures.time ("rescan, browser closed", rescan);

        figures.time ("open the save-as dialog", [&] { request (Action::showSaveAsDialog); });
        figures.time ("close the save-as dialog", [&] { request (Action::hidePanel); });

        auto& sampleBox = findChild<OMB_SampleComboBox> (window);
        figures.time ("open the sample menu", [&] { openSampleMenu (sampleBox); });
        // Needs the menu that the step before left open, and a tag of this name in the library.
        figures.time ("open a tag's sub-menu", [&] { openSubMenu ("Kicks"); });
        figures.time ("close the sample menu",
                      [&]
                      {
                          sampleBox.hidePopup();
                          dispatchPendingMessages();
                      });
    }

    // presets belongs to the instrument, so the count is read before the instrument goes.
    std::cout << presets.getNumFilteredPresets() << " presets, " << rounds << " rounds\n";
    figures.time ("close the editor", [&] { editor.reset(); });
    figures.time ("end the instrument", [&] { instrument.reset(); });

    // Printed last, so that the two closing steps have their rows too.
    figures.print();
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    // Text that is not a number reads as 0 and is raised to one round.
    const auto rounds = argc > 1 ? std::max (1, std::atoi (argv[1])) : 5;

    // The instrument writes its settings into the library, which must not be the user's own.
    if (juce::SystemStats::getEnvironmentVariable (OMB_FileManager::rootVariable, {}).isEmpty())
    {
        std::cerr << "Usage: BRONTAL_LIBRARY=FOLDER brontal_measure_editor [ROUNDS]\n";
        return EXIT_FAILURE;
    }

    try
    {
        // Whatever run built is destroyed before the handler below runs, and so while JUCE is
        // still initialised.
        run (rounds);
    }
    catch (const std::exception& failure)
    {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }

    return EXIT_SUCCESS;
}
