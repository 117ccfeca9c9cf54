#pragma once

#include <span>
#include <vector>

/** Test signals, and the measurements that tests make of rendered audio. */
using Signal = std::vector<float>;
using SignalView = std::span<const float>;

Signal makeSine (double hertz, double sampleRate, int numSamples, double amplitude = 1.0);

/** The part of a signal from one sample up to another, or to its end. */
SignalView slice (SignalView, int start, int end = -1);

double measureRms (SignalView);
double measureMean (SignalView);
double measurePeak (SignalView);

/** The amplitude of the sine of that frequency in the signal. Needs a few cycles, but not a whole number. */
double measureAmplitude (SignalView, double hertz, double sampleRate);

/** From the spacing of the rising zero crossings; 0 with fewer than two. */
double measureFrequency (SignalView, double sampleRate);

/** The largest difference between two signals; infinite when their lengths differ or a sample is not finite. */
double maxDifference (SignalView, SignalView);

bool isFinite (SignalView);
double toDecibels (double gain);
