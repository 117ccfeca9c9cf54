/*
 * Carries the last report forward at an estimated speed, and pulls the output a little towards
 * that line on each call. While no speed is known, the output is simply the report.
 */
#include "ui/browser/samples/PositionPredictor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// In milliseconds
constexpr double longestFrame = 50.0, shortestReportGap = 1.0, longestReportGap = 250.0;

// A report further from the prediction than this much playing is a loop going round, or a new note.
constexpr double jumpMilliseconds = 120.0, smallestJump = 0.01;

constexpr double speedSmoothing = 0.15, driftCorrection = 0.08;
} // namespace

float PositionPredictor::smoothPosition (bool playing, float position, double now)
{
    // After a stall of 400 ms the output advances by only 50 ms of playing, and the drift
    // correction makes up the rest gradually.
    const auto frame = std::clamp (now - std::exchange (lastCallTime, now), 0.0, longestFrame);

    if (! playing || ! following)
    {
        following = playing;
        speedKnown = false;
        reported = playing ? position : 0.0f;
        reportTime = now;
        output = reported;
        return reported;
    }

    if (position != reported)
        takeReport (position, now);
    else if (now - reportTime > longestReportGap)
        speedKnown = false;

    if (speedKnown)
    {
        output += speed * frame;
        output += (reported + speed * (now - reportTime) - output) * driftCorrection;
    }
    else
    {
        output = position;
    }

    return static_cast<float> (std::clamp (output, 0.0, 1.0));
}

void PositionPredictor::takeReport (float position, double now)
{
    const auto gap = now - reportTime;
    const auto error = std::abs (position - (reported + speed * gap));

    // At a speed of 0.0005 the limit is 0.06, so a report 0.2 off moves the output there at once.
    // The speed is kept, as a jump says nothing about it.
    if (speedKnown && error > std::max (std::abs (speed) * jumpMilliseconds, smallestJump))
    {
        output = position;
    }
    else if (gap > shortestReportGap && gap < longestReportGap)
    {
        const auto measured = (position - reported) / gap;
        speed = speedKnown ? speed + (measured - speed) * speedSmoothing : measured;
        speedKnown = true;
    }

    reported = position;
    reportTime = now;
}
