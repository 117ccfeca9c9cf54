/*
 * Damages the attributes of a saved state at random, loads it into one running instrument round
 * after round, and checks that the sound stays finite and that no file appears beside the library.
 * Each round starts from a copy of the same original, which is loaded at the end and compared with
 * the state that comes back.
 */
#include "library/presets/WrappedXml.h"
#include "tests/support/FactoryLibrary.h"
#include "tests/support/Instrument.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/support/TriodeFixture.h"

#include <gtest/gtest.h>

namespace
{
/** What a damaged or hostile document may hold in place of any attribute. */
const char* const hostileValues[] {
    "nan", "inf", "-inf", "1e39", "-1e39", "-1", "2", "", "x", "99999999999", "0x7fffffff", "../../../outside",
};

// nextInt (oneIn) gives 0 to oneIn - 1, so 4 replaces about a quarter of the attributes and 1
// replaces each of them. The elements themselves stay as they are.
void mutate (juce::XmlElement& element, juce::Random& random, int oneIn)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
        if (random.nextInt (oneIn) == 0)
            element.setAttribute (element.getAttributeName (i),
                                  hostileValues[random.nextInt (static_cast<int> (std::size (hostileValues)))]);

    for (auto* child : element.getChildIterator())
        mutate (*child, random, oneIn);
}

juce::StringArray filesBesideTheLibrary()
{
    const auto root = libraryFile();
    juce::StringArray paths;

    for (const auto& file : root.getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, true))
        if (file != root && ! file.isAChildOf (root))
            paths.add (file.getFullPathName());

    return paths;
}
} // namespace

TEST (MutatedState, DamagedAttributesLeaveAnInstrumentThatPlaysFinitelyAndWritesNothingElsewhere)
{
    installFactoryLibrary();
    installTriodeTables();
    Instrument instrument;

    // A state that holds a sample, so that its record's fields are damaged too.
    ASSERT_TRUE (instrument.engine().loadSampleByIndex (0));
    const auto state = instrument.getState();
    const auto original = omb::unwrapXml (state.getData(), state.getSize());
    ASSERT_NE (original, nullptr);
    // Listed after the factory files are installed, so that only the rounds can change it.
    const auto before = filesBesideTheLibrary();
    juce::Random random (7);

    for (int round = 0; round < 40; ++round)
    {
        SCOPED_TRACE (round);
        juce::XmlElement damaged (*original);
        mutate (damaged, random, round < 20 ? 4 : 1);
        instrument.setState (omb::wrapXml (damaged));

        // Ends what an earlier round may have left sounding, so that each round is judged by its
        // own state.
        instrument.engine().allNotesOff();
        instrument.noteOn (30 + round);
        instrument.noteOff (30 + round, 4800);
        const auto sound = instrument.renderSeconds (0.2);
        ASSERT_TRUE (isFinite (sound.left) && isFinite (sound.right));
    }

    EXPECT_EQ (filesBesideTheLibrary(), before);

    // And the original still comes back whole.
    instrument.setState (omb::wrapXml (*original));
    const auto restoredState = instrument.getState();
    const auto restored = omb::unwrapXml (restoredState.getData(), restoredState.getSize());
    // With false, the attributes may stand in another order.
    EXPECT_TRUE (restored->isEquivalentTo (original.get(), false));
}
