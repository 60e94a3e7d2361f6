#pragma once
// A log of the start-up's steps, each with the time since the process was created, for finding
// where start-up time goes. It writes only when the environment variable ZARVO_TIMING_LOG names a
// file, and never changes what the program does.
namespace zarvo {

void MarkStartStep(const char* step);
double MillisecondsSinceProcessCreation();

}  // namespace zarvo
