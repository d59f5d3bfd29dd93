#pragma once

#include "tools/content/Job.h"

// Sounds are synthesised from short recipes, each into "audio/audio_<name>.bundle":
//
//     <sound name="pickup" loop="2.4">
//       <play wave="bell" step="0.08" ring="0.4" gain="0.8">C5 E5 . G5+C6 - | 880</play>
//     </sound>
//
// Each <play> is a line of music, one word to a step: a note, a frequency, several joined by "+", "." for
// a rest or "-" to hold the one before; "|" only helps the eye. Times are seconds.
//
//   wave     sine, triangle, reed, bell, or noise (a band around the frequency)
//   at       when the line starts           repeat   how often it is played
//   ring     how long a note dies away; without it a note is held for its steps
//   attack   how long a note takes to rise  glide    the factor its frequency has changed by at its end
//   wobble   vibrato, as a fraction of the frequency
//
// A sound with `loop` is that long, and what rings past its end comes round again at its start.
namespace tools {

void CompileSounds(Job& job);
// A WAV or Ogg Vorbis file, as it is.
void CompileSoundFile(Job& job);
void CompileMixer(Job& job);

} // namespace tools
