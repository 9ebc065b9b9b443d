#pragma once

// The state of a planned week as the schedule summary colours it, and the
// window of weeks that the summary's spin moves.

#include <optional>

#include "platform/Geometry.h"

namespace orvek {

class COvDoc;

namespace weekstatus {
constexpr int nothingPlanned = 0;
constexpr int ready = 1;
constexpr int informationMissing = 2;
constexpr int speakerUnavailable = 3;
constexpr int notConfirmed = 4;
constexpr int conflict = 5;
constexpr int outgoingIncomplete = 6; // an outgoing speaker without talk or congregation
} // namespace weekstatus

// The status of week index x, by the first rule that applies:
// 1. a convention or other event: conflict with an outgoing speaker, else ready;
// 2. nothing planned (and no overseer visit): nothing planned;
// 3-5. the incoming or an outgoing speaker unavailable, or busy otherwise in
//    the week: speaker unavailable / conflict;
// 6. the first outgoing speaker without talk or congregation;
// 7. incoming talk, speaker, chairman, and hospitality and reader where they
//    are scheduled: ready when confirmed, else not confirmed;
// 8. an overseer visit whose kept chairman and hospitality are filled (the
//    hospitality only where it is scheduled): ready;
// 9. otherwise information missing.
int weekStatus(const COvDoc& doc, int weekIndex);

// The fill colour of a status in the summary grid; nullopt for nothing planned.
std::optional<Colour> statusColour(int status);

// Text colours of the summary grid.
constexpr Colour kUnavailableText = rgb(255, 0, 0);
constexpr Colour kConflictText = rgb(200, 2, 200);
constexpr Colour kUnconfirmedText = rgb(0, 0, 255);

// The summary's spin: the first week (WeekNumber) of the window after one
// step back (delta < 0) or forward (delta > 0) of ten weeks, kept between
// baseWeek and currentWeek + 150.
int summaryStep(const COvDoc& doc, int firstWeek, int delta);

// The first week (WeekNumber) of the window, reached from currentWeek with
// the summary's spin, in which the pages list week index x among their 26
// rows; nullopt when no window lists it.
std::optional<int> windowListing(const COvDoc& doc, int weekIndex);

} // namespace orvek
