#pragma once
// "skyvane map --from HH:MM --to HH:MM --every MINUTES": the map's last press
// drawn at a run of instants, each frame captioned with its instant, written
// as numbered frames, one animated WebP or one animated PNG.

#include <QImage>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "map_options.h"

// One frame's instant: a date and the minute of its day, Universal Time.
struct FrameInstant {
  options::IsoDate date;
  int32_t minuteOfDay = 0;  // 0 to 1439
};

// The instants of an animation that starts on `date`: from animation.from
// to animation.to (on the next day when to is earlier than from; the same
// instant: one frame), every animation.everyMinutes, both ends included when
// they fall on the step.
std::vector<FrameInstant> AnimationInstants(const options::IsoDate& date,
                                            const MapAnimation& animation);

// The hours text that the press reads as exactly that hour and minute
// ("18.1666667" is 18:10): the press takes hour and minute from the decimal
// digits as written, so the fraction is written rounded up to 7 digits.
std::string FrameHoursText(int32_t minuteOfDay);

// The caption of a frame: "2026-08-12 18:10 UT".
QString FrameCaption(const FrameInstant& instant);

// Writes the caption into the frame's top left corner, black on white,
// where the map leaves a margin above the longitudes.
void DrawFrameCaption(QImage* frame, const QString& caption);

// Draws every frame of request (request.animation set) and writes them.
// Returns the exit status as skyvane map does, with its one-line messages on
// stderr: 0 written, 1 a press or the writing failed (nothing written when a
// press fails), 2 bad usage (an unknown shower code).
int RunMapAnimation(const MapRequest& request);
