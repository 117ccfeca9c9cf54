/*
 * Opens real editors on instruments and checks their size, their zoom and what remains when they
 * close at an awkward moment. The design measures 960 by 700 and is scaled by a zoom factor, which
 * is kept in the processor's settings, so it outlives the editor and decides the size of the next
 * one. Several tests close with a menu, a drag, a fade or a preset load under way and then run the
 * message loop, where late callbacks would show up. The Linux tests at the end deal with the
 * choice of OpenGL, and two of them wait past the delay after which it is asked for.
 */
#include "core/settings/ModelManager.h"
#include "library/presets/PresetManager.h"
#include "tests/support/FactoryLibrary.h"
#include "tests/support/HostLog.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "tests/support/TemporaryLibrary.h"
#include "ui/frame/Actions.h"
#include "ui/frame/controls/ParameterKnob.h"
#include "ui/frame/window/OpenGLSupport.h"
#include "ui/panels/effects/CompressorPanel.h"

#include <gtest/gtest.h>
#include <juce_opengl/juce_opengl.h>

namespace
{
// A component with no look-and-feel of its own or from a parent answers with JUCE's default one,
// so a parentless component reveals what the default is.
bool hasOwnLookAndFeel (juce::Component& component)
{
    return dynamic_cast<LookAndFeel_OMB*> (&component.getLookAndFeel()) != nullptr;
}

// A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
void letAnimationsEnd()
{
    ASSERT_TRUE (runMessageLoopUntil ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }));
}
} // namespace

TEST (Editor, OpensAtTheStoredZoomAndNeverAtAnAbsurdOne)
{
    // The factor is held between 0.5 and 2, and text that gives no usable number, "nan" and "inf"
    // included, ends at 0.5. For 1.3 the height is 909 and not 910, because the product in float
    // falls just short and is truncated.
    const std::tuple<const char*, int, int> cases[] {
        { "1.0", 960, 700 },     { "0.7", 672, 490 }, { "1.3", 1248, 909 }, { "2.0", 1920, 1400 },
        { "", 480, 350 },        { "big", 480, 350 }, { "-3", 480, 350 },   { "nan", 480, 350 },
        { "1e300", 1920, 1400 }, { "inf", 480, 350 }, { "5", 1920, 1400 },
    };

    Instrument instrument;
    auto& settings = instrument.processor.getModelManager();

    for (const auto& [stored, width, height] : cases)
    {
        settings.savedSettings.setValue (Setting::zoomFactor, stored);
        const auto editor = openEditor (instrument.processor);

        EXPECT_EQ (editor->getWidth(), width) << stored;
        EXPECT_EQ (editor->getHeight(), height) << stored;
        // Opening also writes the corrected factor back: after "5" the setting reads 2.
        EXPECT_NEAR (settings.getNumber (Setting::zoomFactor), width / 960.0, 1e-6) << stored;
    }
}

TEST (Editor, TheResizeCornerScalesTheContentInProportionAndWithinLimits)
{
    OpenEditor open;
    auto& editor = *open.editor;
    auto& corner = findChild<juce::ResizableCornerComponent> (editor);
    Mouse mouse (editor);

    // Each drag starts from the size the last one left. From 1920 by 1400 the third asks for 120
    // by 100 and stops at the lower limit.
    const std::tuple<Mouse::Position, int, int> drags[] { { { 480.0f, 350.0f }, 1440, 1050 },
                                                          { { 1500.0f, 1500.0f }, 1920, 1400 },
                                                          { { -1800.0f, -1300.0f }, 480, 350 } };

    for (const auto& [offset, width, height] : drags)
    {
        mouse.drag (corner, offset, { { 15.0f, 15.0f } });

        EXPECT_EQ (editor.getWidth(), width);
        EXPECT_EQ (editor.getHeight(), height);
        EXPECT_EQ (editor.getLocalPoint (&open.window(), juce::Point (960, 700)), juce::Point (width, height));
    }

    open.close();
    EXPECT_EQ (openEditor (open.instrument.processor)->getWidth(), 480);
}

TEST (Editor, AHostsWindowOfAnotherShapeShowsTheWholeDesignInItsMiddle)
{
    // Wider and taller than the design, as hosts have given it, and the design's own shape with its height truncated,
    // whose zoom stays the width's. The zoom that opens the next editor is otherwise the one the design is drawn at.
    const std::tuple<int, int, float> shapes[] {
        { 1452, 734, 734.0f / 700.0f }, { 2400, 700, 1.0f }, { 960, 1400, 1.0f },
        { 700, 1200, 700.0f / 960.0f }, { 1248, 909, 1.3f },
    };

    OpenEditor open;
    auto& editor = *open.editor;
    auto& settings = open.instrument.processor.getModelManager();

    for (const auto& [width, height, storedZoom] : shapes)
    {
        SCOPED_TRACE (juce::String (width) + " by " + juce::String (height));
        editor.setSize (width, height);
        ASSERT_EQ (editor.getBounds(), juce::Rectangle (0, 0, width, height));

        // At 1452 by 734 the height limits the zoom to about 1.049; the design is then about
        // 1006.6 wide, which leaves some 222.7 on either side and nothing above or below.
        const auto topLeft = editor.getLocalPoint (&open.window(), juce::Point (0.0f, 0.0f));
        const auto bottomRight = editor.getLocalPoint (&open.window(), juce::Point (960.0f, 700.0f));
        const auto left = topLeft.x, top = topLeft.y;
        const auto right = (float) width - bottomRight.x, bottom = (float) height - bottomRight.y;

        EXPECT_GE (std::min ({ left, top, right, bottom }), -0.01f);
        EXPECT_NEAR (left, right, 0.01f);
        EXPECT_NEAR (top, bottom, 0.01f);
        EXPECT_NEAR (std::min (left, top), 0.0f, 0.01f) << "as large as it fits";
        EXPECT_NEAR (settings.getNumber (Setting::zoomFactor), storedZoom, 1e-6);
    }
}

TEST (Editor, ClosingOneOfTwoLeavesTheOtherItsLookAndFeel)
{
    OpenEditor first, second;
    juce::Component hostsOwn;

    first.close();
    EXPECT_TRUE (hasOwnLookAndFeel (second.window()));

    second.close();
    EXPECT_FALSE (hasOwnLookAndFeel (hostsOwn));
}

TEST (Editor, ClosingItUnderAMenuOrACallOutLeavesNothingBehind)
{
    // What is clicked, one after the other: a menu may also open inside a call-out.
    const std::vector<std::vector<const char*>> openers {
        { "Menu" }, { "?" }, { "glide" }, { "settings" }, { "settings", "interface zoom" }
    };

    for (const auto& clicks : openers)
    {
        SCOPED_TRACE (clicks.back());

        {
            OpenEditor open;
            Mouse mouse (*open.editor);

            for (const auto* name : clicks)
                mouse.click (findChild (open.window(), name));

            // Each click must have opened exactly one modal component, so the zoom menu inside the
            // settings makes two.
            ASSERT_EQ (juce::Component::getNumCurrentlyModalComponents(), (int) clicks.size());

            // JUCE deletes the box later, by when the processor has gone too.
            const auto boxes = findChildren<juce::CallOutBox> (open.window());
            // A safe pointer turns null when its component is deleted. It has to be taken before
            // the editor closes; where no call-out opened it is null from the start, and the check
            // below passes by itself.
            const juce::Component::SafePointer content (boxes.empty() ? nullptr : &findChild (*boxes[0], "background"));

            open.close();
            EXPECT_TRUE (content == nullptr);
        }

        // By now the instrument is destroyed, so a callback still queued by the menu or box runs
        // without it. The modal count must also return to 0, or the next pass would count wrongly.
        letAnimationsEnd();
        dispatchPendingMessages();
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    }
}

TEST (Editor, ClosingItDuringADragAndAFadeEndsTheGesture)
{
    OpenEditor open;
    HostLog host (open.instrument.parameter (ParameterId::compressorRatio));
    Mouse mouse (*open.editor);

    mouse.press (findChild<OMB_ParameterKnob> (findChild<OMB_CompressorPanel> (open.window())));
    mouse.moveBy ({ 0.0f, -20.0f });
    open.request (Action::showWelcomePanel);
    ASSERT_EQ (host.take(), "begin value");

    open.close();
    // The button is still down although the knob has gone. The move must add no further value,
    // only the end that a host needs to close the gesture.
    mouse.moveBy ({ 0.0f, -20.0f });
    letAnimationsEnd();
    EXPECT_EQ (host.take(), "end");
}

TEST (Editor, ClosingItDuringAPresetLoadLetsTheLoadFinish)
{
    installFactoryLibrary();

    OpenEditor open;
    auto& presets = open.instrument.processor.getPresetManager();
    const MessageLog messages (presets, Delivery::asynchronous);

    // Messages from the start are delivered first, so that they can't be mistaken for the end of
    // the load.
    dispatchPendingMessages();
    const auto changesBefore = messages.count (MessageType::presetChangeEnded);

    presets.selectFilteredPreset (3);
    open.instrument.render (open.instrument.blockSize);
    open.close();

    ASSERT_TRUE (runMessageLoopUntil ([&] { return messages.count (MessageType::presetChangeEnded) > changesBefore; }));
    EXPECT_EQ (presets.getCurrentFilteredIndex(), 3);
}

TEST (Editor, TellsTheRasterisersThatRunOnTheProcessorFromGraphicsProcessors)
{
    // The mere word LLVM proves nothing: a Radeon driver names it too, as its shader compiler.
    const std::pair<const char*, bool> cases[] {
        { "llvmpipe (LLVM 15.0.6, 256 bits)", true },
        { "softpipe", true },
        { "Software Rasterizer", true },
        { "Gallium 0.4 on swrast", true },
        { "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false },
        { "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
        { "NVIDIA GeForce GTX 1080/PCIe/SSE2", false },
        { "virgl (NVIDIA GeForce RTX 3060)", false },
        { "", false },
    };

    for (const auto& [renderer, onTheProcessor] : cases)
        EXPECT_EQ (isSoftwareRenderer (renderer), onTheProcessor) << renderer;
}

#if JUCE_LINUX
TEST (Editor, OpenGLIsRefusedWhereTheXServerCannotBeAsked)
{
    const ScopedEnvironmentVariable display ("DISPLAY", "no server");
    EXPECT_EQ (findOpenGLRenderer(), std::nullopt);
}

TEST (Editor, AnInstrumentWithItsEditorOpenThroughOpenGLsMomentWritesNothingIntoTheHome)
{
    // Whatever the instrument keeps is in its library, which lies outside the home here.
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    // Path, size and modification time go into the list, so a new, removed or rewritten entry
    // changes it. Sorting is needed because a directory is read in no fixed order.
    const auto listing = [&home]
    {
        juce::StringArray entries;

        for (const auto& entry : juce::RangedDirectoryIterator (home, true, "*", juce::File::findFilesAndDirectories))
            entries.add (entry.getFile().getRelativePathFrom (home) + " " + juce::String (entry.getFileSize()) + " "
                         + juce::String (entry.getModificationTime().toMilliseconds()));

        entries.sort (false);
        return entries.joinIntoString ("\n");
    };
    const auto before = listing();

    {
        // The instrument is made after the first listing and destroyed before the second, so its
        // start and its closing are covered too.
        OpenEditor open;
        open.instrument.processor.getModelManager().savedSettings.setValue (Setting::openGlDisabled, false);
        const Mouse onShow (*open.editor);

        runMessageLoopFor (2500); // OpenGL is asked for after 1.8 s.
        open.editor->setZoomFactor (1.2f);
    }

    EXPECT_EQ (listing(), before);
}

TEST (Editor, KeepsItsOwnRendererWhereOpenGLWouldRunOnTheProcessor)
{
    // The virtual screen that the tests run on draws OpenGL with Mesa's rasteriser.
    const auto renderer = findOpenGLRenderer();
    // Without a software renderer here the last check would prove nothing about the choice, so the
    // test stops first.
    ASSERT_TRUE (renderer.has_value());
    ASSERT_TRUE (isSoftwareRenderer (*renderer)) << *renderer;

    Instrument instrument;
    instrument.processor.getModelManager().savedSettings.setValue (Setting::openGlDisabled, false);
    VeldoAudioProcessorEditor editor (instrument.processor);
    const Mouse onShow (editor);

    // The wait outlasts the delay, so a missing context means it was refused and not merely late.
    runMessageLoopFor (2500); // OpenGL would be attached after 1.8 s.
    EXPECT_EQ (juce::OpenGLContext::getContextAttachedTo (editor), nullptr);
}
#endif
