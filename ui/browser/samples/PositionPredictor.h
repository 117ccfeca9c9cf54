#pragma once

/** Turns a play position that moves in steps, once per audio block, into smooth motion at the display's rate. */
class PositionPredictor
{
public:
    /** Call once per frame with the latest report, from 0 to 1. Answers where the cursor belongs now. */
    float smoothPosition (bool playing, float position, double nowMilliseconds);

private:
    void takeReport (float position, double now);

    bool following = false, speedKnown = false;
    float reported = 0.0f;
    double reportTime = 0.0, lastCallTime = 0.0;
    double output = 0.0;
    double speed = 0.0; ///< Position per millisecond.
};
