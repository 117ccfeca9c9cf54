#pragma once

#include "dsp/distortion/circuits/CircuitChannel.h"
#include "dsp/distortion/circuits/ToneStack.h"
#include "dsp/distortion/circuits/TriodeTableLoader.h"

/** Gives back, at the host's rate, the bass that the tone stack takes. */
using LowShelf = DirectForm<1>;

/** The "Tube" distortion: a triode gain stage, a tone stack and a low shelf. Crunch turns up both bass and treble.
    It is silent while the library lacks its tables.
*/
class TriodeCircuit
{
public:
    /** Not for the audio thread, which may go on processing meanwhile. */
    void loadTables() { loader.loadTables(); }

    StereoSample process (StereoSample input, const CircuitContext&) noexcept;

private:
    struct Channel
    {
        CircuitChannel frame;
        TriodeTable table;
        ToneStack::State toneStack;
        LowShelf shelf;
    };

    bool takeUpTables() noexcept;
    void updatePots (const CircuitContext&) noexcept;
    double amplify (Channel&, double x) const noexcept;
    double processChannel (Channel&, double x, int hostRate) const noexcept;
    double mix (Channel&, double dry, double amplified) const noexcept;

    TriodeTableLoader loader;
    bool tablesLoaded = false;

    CircuitPot drivePot, mixPot, levelPot, bassPot, midPot, treblePot;
    int countdown = 0; ///< Host samples until the pots move again.

    double drive = -1.0, inputGain = 0.0, wetShare = 0.0, outputGain = 0.0;
    ToneStack toneStack;
    int shelfRate = 0;
    FilterCoefficients<1> shelfCoefficients;

    std::array<Channel, 2> channels;
};
