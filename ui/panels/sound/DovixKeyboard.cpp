/*
 * Puts two dots on a pair of keyboard pictures for the note that is held: poll fetches the note,
 * getMarks turns it into positions and paint draws them. A released gate is stored as noNote,
 * which lies outside the range that getMarks accepts, so the dots vanish without a separate flag.
 */
#include "ui/panels/sound/DovixKeyboard.h"

#include "core/common/Notes.h"
#include "core/engine/LevelManagerInterface.h"
#include "dsp/control/KeyboardFollow.h"
#include "icons/oneOctave.h"
#include "icons/twoOctaves.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int lowestNote = 24;
constexpr int lowestBassNote = 36;
constexpr int highestNote = 59;

constexpr float twoOctavesX = 140.0f;
constexpr float dotSize = 8.0f;

/** The place of the dot on a key, counted from the lowest C of a picture. */
juce::Point<float> getDotPosition (int key)
{
    // There are 24 entries, so the key must be 0 to 23. The range check in getMarks ensures this:
    // its highest note, 59, gives 59 - 36 = 23.
    constexpr int keyX[] { 1,   8,   17,  24,  33,  49,  56,  65,  72,  81,  88,  97,
                           113, 120, 129, 136, 145, 161, 168, 177, 184, 193, 200, 208 };

    return { (float) keyX[key] + 4.0f, juce::MidiMessage::isMidiNoteBlack (key) ? 28.5f : 56.0f };
}
} // namespace

OMB_DovixKeyboard::OMB_DovixKeyboard (OMB_EditorInterface& editorToUse)
    : PollingView (50), editor (editorToUse), oneOctave (Icons::oneOctave()), twoOctaves (Icons::twoOctaves())
{
    setSize (420, 150);
}

std::optional<OMB_DovixKeyboard::Marks> OMB_DovixKeyboard::getMarks (int midiNote)
{
    if (midiNote < lowestNote || midiNote > highestNote)
        return {};

    const auto dovixNote = getDotPosition (midiNote % notesPerOctave);

    // In the lowest octave both dots belong on the same key.
    if (midiNote < lowestBassNote)
        return Marks { dovixNote, dovixNote.translated (0.0f, -10.0f) };

    // Note 40 is key 4 in both pictures: its dots start at x 37 on the single octave and at 37 +
    // 140 = 177 on the double one.
    return Marks { dovixNote, getDotPosition (midiNote - lowestBassNote).translated (twoOctavesX, 0.0f) };
}

void OMB_DovixKeyboard::poll()
{
    const auto& keyboard = editor.getLevelManager().getModule<OMB_KeyboardFollow> (OMB_ModuleId::keyboardFollow);
    const auto note = keyboard.isGateHeld() ? keyboard.getCurrentNote() : noNote;

    if (std::exchange (currentNote, note) != note)
        repaint();
}

void OMB_DovixKeyboard::paint (juce::Graphics& g)
{
    if (const auto marks = getMarks (currentNote))
    {
        const juce::Rectangle dot (dotSize, dotSize);
        g.setColour (Palette::dovix);
        g.fillEllipse (dot + marks->dovixNote);
        g.setColour (Palette::accent);
        g.fillEllipse (dot + marks->playedNote);
    }

    // The pictures come after the dots, so whatever they paint lies over them.
    oneOctave->drawAt (g, 0.0f, 0.0f, 1.0f);
    twoOctaves->drawAt (g, twoOctavesX, 0.0f, 1.0f);
}
