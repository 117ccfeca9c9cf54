#pragma once

/** Puts the tables of the "Tube" distortion into the current library. Call it before the instrument is prepared. */
void installTriodeTables();
