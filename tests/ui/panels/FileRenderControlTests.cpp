/*
 * Drives the recording control through a real editor and processor: clicks arm, disarm and clear,
 * rendered notes supply the sound, and the status text, the drag area and the files in the library
 * show the outcome. Takes are completed on a writer thread and reach the control through the
 * message loop, so the tests wait for a status or a file count and don't read it straight after a
 * click. Most tests follow the order arm, start the note, end the note, since a take begins with
 * the first sound after arming and ends once the sound has died away.
 */
#include "library/recording/AudioFileRender.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"
#include "tests/support/Takes.h"
#include "tests/support/TemporaryLibrary.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"
#include "ui/panels/record/FileRenderControl.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include <csignal>
    #include <sys/resource.h>
#endif

namespace
{
struct FileRenderControl : testing::Test, OpenEditor
{
    VDFileRenderControl& control() { return findChild<VDFileRenderControl> (window()); }
    VDDraggableWaveFile& dragArea() { return findChild<VDDraggableWaveFile> (control()); }
    OMB_AudioFileRender& recorder() { return instrument.processor.getAudioFileRender(); }
    // Counts files only, so a folder that does not exist yet gives 0 as well.
    int countTakes() { return libraryFile ("Recordings").getNumberOfChildFiles (juce::File::findFiles); }

    void click (const juce::String& buttonName)
    {
        Mouse (*editor).click (findChild<juce::Button> (control(), buttonName), Mouse::Position (3, 6));
    }

    // Meant for the failure messages: GoogleTest evaluates what is streamed only when a check has
    // failed, so this gives the text at which the wait ran out.
    juce::String getStatus()
    {
        dispatchPendingMessages();
        return control().getStatusText();
    }

    /** The writer thread completes a take a little after its sound has ended. */
    bool shows (const juce::String& status)
    {
        return runMessageLoopUntil ([&] { return control().getStatusText() == status; }, 5000);
    }

    bool awaitTakes (int count)
    {
        return runMessageLoopUntil ([&] { return countTakes() == count; }, 5000);
    }

    /** Whether the cassette shows, in about that colour. */
    bool showsCassette (juce::Colour colour)
    {
        // Takes only the part of the button where the cassette is drawn, 13 by 8 pixels, so that
        // its other colours cannot match.
        const auto picture = findChild<VDAnimatedRecordButton> (control()).createComponentSnapshot ({ 0, 11, 13, 8 });

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                if (const auto pixel = picture.getPixelAt (x, y);
                    pixel.getAlpha() > 100 && std::abs (pixel.getHue() - colour.getHue()) < 0.03f)
                    return true;

        return false;
    }

    // The note sounds only while blocks are rendered; a tenth of a second gives the recorder
    // something to start on. The note stays held until endNote().
    void startNote()
    {
        instrument.noteOn (36);
        instrument.renderSeconds (0.1);
    }

    // Rendering on into silence is what ends the take. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void endNote()
    {
        instrument.noteOff (36);
        ASSERT_TRUE (instrument.renderUntilSilent());
    }
};
} // namespace

TEST_F (FileRenderControl, FollowsATakeFromArmingToTheFileAndClearsIt)
{
    EXPECT_TRUE (shows ("Sample")) << getStatus();

    click ("Arm");
    EXPECT_TRUE (shows ("Waiting...")) << getStatus();

    startNote();
    EXPECT_TRUE (shows ("Recording")) << getStatus();
    EXPECT_FALSE (dragArea().isVisible());

    endNote();
    EXPECT_TRUE (shows ("Drag File")) << getStatus();
    EXPECT_TRUE (dragArea().isVisible());
    EXPECT_TRUE (dragArea().getFile().existsAsFile());

    click ("Clear");
    EXPECT_TRUE (shows ("Sample")) << getStatus();
    EXPECT_FALSE (dragArea().isVisible());
    EXPECT_TRUE (awaitTakes (0));
}

// Once the record button has been clicked again, the finished take is no longer the control's own: the clear button
// then drops the new take alone and offers the finished one again, and on "Drag File" deletes the take shown.
TEST_F (FileRenderControl, ClearingAfterArmingAgainDropsTheNewTakeAloneAndThenTheOneShown)
{
    click ("Arm");
    startNote();
    endNote();
    ASSERT_TRUE (shows ("Drag File")) << getStatus();
    // A copy, to be compared later with what the drag area offers after further takes have been
    // begun and dropped.
    const auto finished = dragArea().getFile();

    // The new take is dropped once before any sound has come and once in the middle of a note;
    // both must lead back to the finished one.
    for (const auto sounding : { false, true })
    {
        SCOPED_TRACE (sounding ? "sounding" : "waiting");
        click ("Arm");
        ASSERT_TRUE (shows ("Waiting...")) << getStatus();

        if (sounding)
        {
            startNote();
            ASSERT_TRUE (shows ("Recording")) << getStatus();
        }

        click ("Clear");
        EXPECT_FALSE (recorder().isRecordingSound());
        EXPECT_TRUE (shows ("Drag File")) << getStatus();
        EXPECT_TRUE (dragArea().isVisible());
        EXPECT_EQ (dragArea().getFile(), finished);

        // The note is still held after the click. Its remaining sound must not turn into a second
        // file, so the count below has to settle at 1.
        if (sounding)
            endNote();

        EXPECT_TRUE (awaitTakes (1));
        EXPECT_TRUE (finished.existsAsFile());
    }

    click ("Clear");
    EXPECT_TRUE (shows ("Sample")) << getStatus();
    EXPECT_FALSE (dragArea().isVisible());
    EXPECT_TRUE (awaitTakes (0));
}

// The second click on the same button cancels: the status goes back to "Sample" without passing on
// a file, although the note rings on afterwards.
TEST_F (FileRenderControl, DisarmingDuringATakeStopsTheWriterAndDropsIt)
{
    click ("Arm");
    startNote();
    ASSERT_TRUE (shows ("Recording")) << getStatus();

    click ("Arm");
    EXPECT_FALSE (recorder().isRecordingSound());
    endNote();
    EXPECT_TRUE (shows ("Sample")) << getStatus();
    EXPECT_TRUE (awaitTakes (0));
}

TEST_F (FileRenderControl, SaysAtArmingThatRecordingsCannotBeWritten)
{
    // A plain file now bears the folder's name, so no take can be created inside it.
    ASSERT_TRUE (libraryFile ("Recordings").create());

    click ("Arm");
    EXPECT_TRUE (shows ("Can't Write")) << getStatus();
    EXPECT_FALSE (recorder().isArmed());
    // A note played while the recorder is not armed must leave the message standing.
    startNote();
    endNote();
    EXPECT_TRUE (shows ("Can't Write")) << getStatus();

    // With the obstacle gone the next click arms as usual; the earlier failure does not stick.
    ASSERT_TRUE (libraryFile ("Recordings").deleteFile());
    click ("Arm");
    EXPECT_TRUE (shows ("Waiting...")) << getStatus();
}

// Each word that the recorder's end can bring fits where it is shown: beside the file icon and before the clear
// button when there is a take, and beside the record button when there is none.
TEST_F (FileRenderControl, SaysWhatWentWrongWithATakeInWordsThatFitTheControl)
{
    // The recorder's messages are posted by hand here, so a file that merely exists will do as the
    // take.
    const auto take = libraryFile ("take.wav");
    ASSERT_TRUE (take.replaceWithText ("RIFF"));

    const std::tuple<MessageType, TakeProblem, const char*> cases[] {
        { MessageType::recordingWritten, TakeProblem::diskFull, "Disk Full" },
        { MessageType::recordingWritten, TakeProblem::diskTooSlow, "Disk Slow" },
        { MessageType::recordingWritten, TakeProblem::tooLong, "Too Long" },
        { MessageType::recordingDisarmed, TakeProblem::diskFull, "Disk Full" },
        { MessageType::recordingDisarmed, TakeProblem::cannotMakeFile, "Can't Write" },
    };

    for (const auto& [type, problem, text] : cases)
    {
        SCOPED_TRACE (text);
        const auto written = type == MessageType::recordingWritten;
        // A written take is announced with its path and then the problem, a disarming with the
        // problem alone. The message is handled only when the loop runs, which happens inside
        // shows().
        recorder().postMessage (written ? OMB_Message (type, take.getFullPathName(), (int) problem)
                                        : OMB_Message (type, (int) problem),
                                PostMode::asynchronous);
        EXPECT_TRUE (shows (text)) << getStatus();
        EXPECT_EQ (dragArea().isVisible(), written);

        // Where the text starts is written out here in pixels, so a change to the control's layout
        // has to be repeated in these numbers.
        const auto textStart = written ? 36 : 20;
        const auto room =
            (written ? findChild<juce::Button> (control(), "Clear").getX() : control().getWidth()) - textStart;
        EXPECT_LE (Fonts::getCircularFont14().getStringWidthFloat (text), static_cast<float> (room));
    }
}

TEST_F (FileRenderControl, ArmingAsATakeEndsShowsTheTakeAndThenWaitsForTheNext)
{
    if (! SlowDisk::works())
        GTEST_SKIP() << "Only the GNU C library lets the writes be slowed.";

    click ("Arm");
    startNote();
    ASSERT_TRUE (shows ("Recording")) << getStatus();

    // Each write takes a while, so the take is still being completed when the click comes.
    ASSERT_TRUE (actAsATakeIsCompleted (instrument, recorder(), 36, [&] { click ("Arm"); }));

    // The click must not be lost, nor may it discard the take being completed: the recorder is
    // armed again and the finished file is still there.
    EXPECT_TRUE (shows ("Waiting...")) << getStatus();
    EXPECT_TRUE (recorder().isArmed());
    EXPECT_TRUE (dragArea().getFile().existsAsFile());
}

TEST_F (FileRenderControl, ShowsARecorderThatWasArmedBeforeTheEditorOpened)
{
    click ("Arm");
    // Only the editor goes; the processor, and with it the armed recorder, lives on in the
    // instrument. The reopened control sees no click and has to take its status from the recorder.
    close();
    dispatchPendingMessages();

    editor = openEditor (instrument.processor);
    EXPECT_TRUE (shows ("Waiting...")) << getStatus();
}

TEST_F (FileRenderControl, ArmingAgainFromAFinishedTakeRecordsWithTheCassetteHidden)
{
    EXPECT_FALSE (showsCassette (Palette::record));

    click ("Arm");
    EXPECT_TRUE (shows ("Waiting...")) << getStatus();
    EXPECT_TRUE (showsCassette (Palette::sampler));

    startNote();
    EXPECT_TRUE (shows ("Recording")) << getStatus();
    EXPECT_TRUE (showsCassette (Palette::record));

    endNote();
    EXPECT_TRUE (shows ("Drag File")) << getStatus();

    // That click turns the button off again.
    click ("Arm");
    EXPECT_TRUE (shows ("Waiting...")) << getStatus();
    EXPECT_TRUE (showsCassette (Palette::sampler));

    startNote();
    EXPECT_TRUE (shows ("Recording")) << getStatus();
    // The button was on for the first take and is off for this one, and only in the on state does
    // the cassette show while recording.
    EXPECT_FALSE (showsCassette (Palette::record));
}

#if JUCE_LINUX
TEST_F (FileRenderControl, SaysSoWhenAFullDiskCutsATakeShortAndStillOffersIt)
{
    click ("Arm");
    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Files may grow to 20000 bytes at most, which stands in for a full disk. Only the soft limit
    // is lowered, since an ordinary process cannot raise its hard limit again.
    const rlimit small { 20000, usual.rlim_max };
    // A write beyond the limit raises this signal, which by default ends the process. Ignored, it
    // lets the write fail with an error that the recorder can report.
    const auto usualHandler = std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &small);
    startNote();
    endNote();
    // Both settings hold for the whole process, so they are put back before anything else is
    // checked. The limit goes first, while the signal is still ignored.
    setrlimit (RLIMIT_FSIZE, &usual);
    std::signal (SIGXFSZ, usualHandler);

    EXPECT_TRUE (shows ("Disk Full")) << getStatus();
    EXPECT_TRUE (dragArea().isVisible());
    EXPECT_TRUE (dragArea().getFile().existsAsFile());

    click ("Arm");
    EXPECT_TRUE (shows ("Waiting...")) << getStatus();
}
#endif
