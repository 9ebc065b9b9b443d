/*
 * Answers lookups over the document's in-memory tables of brothers, congregations, circuits,
 * hosts, talks, special events, unavailability and weeks, and keeps those tables sorted, checked
 * for duplicate names and supplied with new keys. The lookups follow two conventions. findBrother
 * and findTalk return a row index or kNotFound. findCongregation, findCircuit, findHost,
 * localBrotherRow and specialEventRow return the row plus one, so 0 means absent. Every name check
 * goes through checkName, which can ask the user through host() unless it is called with
 * kSilentCheck. The week and date helpers build a DateContext from the current settings on every
 * call and hand it to the free functions of the same names.
 */
#include <algorithm>
#include <numeric>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

// Stable sort of a table by a text key (the order of compareNames), with
// the keys computed once. keyOf may return a reference to the row's own
// text, which saves a copy of every name.
template <class Row, class KeyOf>
void sortByName(std::vector<Row>& rows, KeyOf keyOf) {
    // Tables of zero or one row are already in order. The keys are built once into a parallel
    // vector and an index permutation is sorted, so nameSortKey runs n times rather than on every
    // comparison. stable_sort keeps rows with equal keys in their old relative order.
    if (rows.size() < 2) return;
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const auto& r : rows) keys.push_back(nameSortKey(keyOf(r)));
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    // Each row is moved out exactly once, following the sorted permutation, and the new vector
    // then replaces the old one.
    for (std::size_t i : order) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

// Strips only one leading '~', so "~~A" becomes "~A"; an empty name comes back empty.
std::string withoutTilde(const std::string& name) {
    return !name.empty() && name[0] == '~' ? name.substr(1) : name;
}

// A linear search that returns the position plus one, so 0 means not found. Key 0 is never looked
// up and also gives 0, and when keys repeat the first row wins.
template <class Row, class KeyOf>
std::size_t findRowPlusOne(const std::vector<Row>& rows, int key, KeyOf keyOf) {
    if (key == 0) return 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (keyOf(rows[i]) == key) return i + 1;
    return 0;
}

// The lowest key from `first` to `last` that no row uses, else last + 1.
template <class Row, class KeyOf>
int lowestFreeKey(const std::vector<Row>& rows, int first, int last, KeyOf keyOf) {
    // Requires last >= first, since the flag vector has last - first + 1 entries, and keys outside
    // the range are ignored. Example: keys 30001, 30002 and 30004 mark slots 0, 1 and 3, so the
    // scan returns 30003. With every key from 30001 to 30999 taken it returns 31000.
    std::vector<bool> used(static_cast<std::size_t>(last - first + 1), false);
    for (const auto& r : rows) {
        int k = keyOf(r);
        if (k >= first && k <= last) used[static_cast<std::size_t>(k - first)] = true;
    }
    for (int k = first; k <= last; ++k)
        if (!used[static_cast<std::size_t>(k - first)]) return k;
    return last + 1;
}

} // namespace

// ---------------------------------------------------------------- brothers

std::string COvDoc::brotherName(std::size_t row, bool lastFirst) const {
    // Returns "Last, First" when lastFirst is set and "First Last" otherwise; an out-of-range row
    // gives an empty string.
    if (row >= brothers.size()) return {};
    const BrotherSummary& b = brothers[row];
    return lastFirst ? b.lastName + ", " + b.firstName : b.firstName + " " + b.lastName;
}

std::string COvDoc::brotherNameByNumber(int brotherNumber, bool lastFirst) const {
    std::size_t row = findBrother(brotherNumber);
    return row == kNotFound ? std::string() : brotherName(row, lastFirst);
}

// Matches only the exact "Last, First" text, case and spacing included. It returns a row index or
// -1, not kNotFound as findBrother does.
int COvDoc::findBrotherByName(std::string_view text) const {
    for (std::size_t i = 0; i < brothers.size(); ++i)
        if (brotherName(i, true) == text) return static_cast<int>(i);
    return -1;
}

std::size_t COvDoc::findBrother(int brotherNumber) const {
    // Number 0 means no brother and never matches.
    if (brotherNumber == 0) return kNotFound;
    for (std::size_t i = 0; i < brothers.size(); ++i)
        if (brothers[i].brotherNumber == brotherNumber) return i;
    return kNotFound;
}

// The phone comes from the full record read by readBrother, not from the summary row. An unknown
// number and a failed read both give an empty string.
std::string COvDoc::brotherPhone(int brotherNumber) {
    std::size_t row = findBrother(brotherNumber);
    if (row == kNotFound) return {};
    BrotherRecord r;
    return readBrother(row, r) ? r.phone : std::string();
}

int COvDoc::brotherNumberAt(std::size_t row) const { return row < brothers.size() ? brothers[row].brotherNumber : 0; }

bool COvDoc::isLocalOutgoingSpeaker(std::size_t row) const {
    // False for a row out of range or a brother marked until further notice. Otherwise it is true
    // only when he has a local-brother entry whose roles include the outgoing-speaker bit.
    if (row >= brothers.size() || brothers[row].untilFurtherNotice()) return false;
    std::size_t e = localBrotherRow(brothers[row].brotherNumber);
    return e != 0 && (localBrothers[e - 1].roles & role::outgoingSpeaker);
}

bool COvDoc::isUntilFurtherNotice(int brother) const {
    std::size_t row = findBrother(brother);
    return row != kNotFound && brothers[row].untilFurtherNotice();
}

std::size_t COvDoc::localBrotherRow(int brotherNumber) const {
    return findRowPlusOne(localBrothers, brotherNumber, [](const LocalBrotherEntry& e) { return e.brotherNumber; });
}

int COvDoc::countLocalWithRole(int roleBit) const {
    // Counts the local brothers whose roles have bit roleBit set; for example, roleBit 3 tests
    // (roles >> 3) & 1. A roleBit outside 0 to 15 counts none.
    return static_cast<int>(std::count_if(localBrothers.begin(), localBrothers.end(), [&](const LocalBrotherEntry& e) {
        return roleBit >= 0 && roleBit < 16 && ((e.roles >> roleBit) & 1);
    }));
}

int COvDoc::countBrothersOfCongregation(int congregationNumber) const {
    return static_cast<int>(std::count_if(brothers.begin(), brothers.end(), [&](const BrotherSummary& b) {
        return b.congregationNumber == congregationNumber;
    }));
}

// ----------------------------------------------------------- congregations

std::size_t COvDoc::findCongregation(int congregationNumber) const {
    return findRowPlusOne(congregations, congregationNumber,
                          [](const CongregationSummary& c) { return c.congregationNumber; });
}

std::string COvDoc::congregationName(std::size_t row, bool withPrefix) const {
    if (row >= congregations.size()) return {};
    if (!withPrefix) return congregations[row].name;
    // With the prefix, the text is the localised congregation word, then " - ", then the name.
    return std::string(stringText(sid::congregationWord)) + " - " + congregations[row].name;
}

std::string COvDoc::congregationNameByNumber(int congregationNumber, bool withPrefix) const {
    std::size_t r = findCongregation(congregationNumber);
    // r is the row plus one, hence r - 1; a missing congregation gives an empty string.
    return r ? congregationName(r - 1, withPrefix) : std::string();
}

std::string COvDoc::meetingTimeForYear(int congregationNumber, int year) const {
    std::size_t r = findCongregation(congregationNumber);
    if (!r) return {};
    const auto& c = congregations[r - 1];
    // Odd years take the odd-year time and even years the even-year time. meetingTimeForWeek makes
    // the same choice from yearParity of a week index.
    return year % 2 ? c.meetingTimeOdd : c.meetingTimeEven;
}

std::string COvDoc::meetingTimeForWeek(int congregationNumber, int weekIndex) const {
    std::size_t r = findCongregation(congregationNumber);
    if (!r) return {};
    const auto& c = congregations[r - 1];
    return yearParity(weekIndex) ? c.meetingTimeOdd : c.meetingTimeEven;
}

// Writes the congregation's meeting day for the week's year parity into day and reports whether it
// differs from the own congregation's day for the same parity. If the congregation is unknown, day
// is left untouched and the result is false. If the own congregation is unknown, its day counts as
// 0, so any nonzero day differs.
bool COvDoc::meetingDayDiffers(int congregationNumber, int weekIndex, int& day) const {
    std::size_t r = findCongregation(congregationNumber);
    if (!r) return false;
    int parity = yearParity(weekIndex);
    const auto& c = congregations[r - 1];
    day = parity ? c.meetingDayOdd : c.meetingDayEven;
    std::size_t own = findCongregation(settings.ownCongregationNumber);
    int ownDay = 0;
    if (own) ownDay = parity ? congregations[own - 1].meetingDayOdd : congregations[own - 1].meetingDayEven;
    return day != ownDay;
}

int COvDoc::contactOfCongregation(int congregationNumber) const {
    // Returns the brother number stored as the talk coordinator, or 0 when the congregation is
    // unknown.
    std::size_t r = findCongregation(congregationNumber);
    return r ? congregations[r - 1].talkCoordinatorBrother : 0;
}

// -------------------------------------------------------- circuits, hosts

int COvDoc::findCircuitByName(std::string_view text) const {
    // An exact, case-sensitive match that returns the circuit number of the first match rather
    // than a row, and 0 when nothing matches.
    for (const auto& c : circuits)
        if (c.name == text) return c.circuitNumber;
    return 0;
}

std::string COvDoc::circuitName(std::size_t row) const { return row < circuits.size() ? circuits[row].name : ""; }

std::size_t COvDoc::findCircuit(int circuitNumber) const {
    return findRowPlusOne(circuits, circuitNumber, [](const CircuitRecord& c) { return c.circuitNumber; });
}

std::string COvDoc::circuitNameByNumber(int circuitNumber) const {
    std::size_t r = findCircuit(circuitNumber);
    return r ? circuits[r - 1].name : std::string();
}

std::string COvDoc::hostName(std::size_t row, bool raw) const {
    if (row >= hosts.size()) return {};
    // raw keeps a leading '~' that is part of the stored name; otherwise it is dropped.
    return raw ? hosts[row].name : withoutTilde(hosts[row].name);
}

std::string COvDoc::hostNameByNumber(int hospitalityNumber) const {
    std::size_t r = findHost(hospitalityNumber);
    return r ? hostName(r - 1, false) : std::string();
}

std::size_t COvDoc::findHost(int hospitalityNumber) const {
    return findRowPlusOne(hosts, hospitalityNumber, [](const HospitalityRecord& h) { return h.hospitalityNumber; });
}

// ------------------------------------------------------------------ talks

std::size_t COvDoc::findTalk(int talkNumber) const {
    // Only talk numbers 1 to 256 are accepted; any other number gives kNotFound without looking at
    // the table.
    if (talkNumber < 1 || talkNumber > 256) return kNotFound;
    // Talk n is row n - 1 of talk.dat; a file that holds it elsewhere (or
    // twice) is searched from the start. The catalogues look up every talk
    // for every line, so the common case must not scan the table.
    const auto own = static_cast<std::size_t>(talkNumber - 1);
    if (own < talks.size() && talks[own].talkNumber == talkNumber) return own;
    for (std::size_t i = 0; i < talks.size(); ++i)
        if (talks[i].talkNumber == talkNumber) return i;
    return kNotFound;
}

std::string COvDoc::talkText(int talkNumber, bool withNumber, bool withWord) const {
    std::size_t row = findTalk(talkNumber);
    if (row == kNotFound) return {};
    const TalkRecord& t = talks[row];
    std::string out;
    // Example with both flags set and a numberText of "12": the localised talk word, " - ", the
    // title, then " ( 12 ) ", including the trailing space.
    if (withWord) out = std::string(stringText(sid::talkWord)) + " - ";
    out += t.title;
    if (withNumber) out += " ( " + t.numberText + " ) ";
    return out;
}

std::string COvDoc::talkNumberText(int talkNumber) const {
    std::size_t row = findTalk(talkNumber);
    return row == kNotFound ? std::string() : talks[row].numberText;
}

std::size_t COvDoc::specialEventRow(int weekIndex) const {
    // Returns the first special event on weekIndex as its row plus one, or 0 when that week has
    // none.
    for (std::size_t i = 0; i < specialEvents.size(); ++i)
        if (specialEvents[i].weekIndex == weekIndex) return i + 1;
    return 0;
}

// ---------------------------------------------------------- unavailability

bool COvDoc::addUnavailableWeek(int brother, int week) {
    // The changed flag is raised first, so it is set even when the table is full and the add
    // fails.
    unavailabilityChanged = true;
    auto b = static_cast<std::uint16_t>(brother);
    auto w = static_cast<std::uint16_t>(week);
    for (auto& r : unavailability) {
        // The first row that is empty, lies more than one week before currentWeek, or already
        // holds this brother and week is overwritten in place, so stale rows are recycled before
        // the table grows. Example: with currentWeek 100, a row for week 98 is reused and a row
        // for week 99 is kept.
        if (r.brotherNumber == 0 || r.week < currentWeek - 1 || (r.brotherNumber == b && r.week == w)) {
            r = UnavailabilityRecord{};
            r.brotherNumber = b;
            r.week = w;
            return true;
        }
    }
    // A new row is appended only when no row could be reused, and only while roomFor allows it
    // under unavailabilityCapacity; otherwise the result is false.
    if (!roomFor(unavailability.size(), unavailabilityCapacity)) return false;
    UnavailabilityRecord r;
    r.brotherNumber = b;
    r.week = w;
    unavailability.push_back(r);
    return true;
}

void COvDoc::removeUnavailableWeek(int brother, int week) {
    unavailabilityChanged = true;
    // Every matching row is reset, not only the first.
    for (auto& r : unavailability)
        if (r.brotherNumber == brother && r.week == week) r = UnavailabilityRecord{};
}

int COvDoc::unavailableWeeks(int brother, int limit, std::vector<int>* out) const {
    // A limit of zero or below means 55. Brother 0 matches nothing, so the count is 0 and out, if
    // given, stays empty.
    if (limit <= 0) limit = 55;
    if (out) out->clear();
    int n = 0;
    for (const auto& r : unavailability) {
        if (brother == 0 || r.brotherNumber != brother) continue;
        // The limit stops both the count and the list, so out never holds more than limit weeks.
        if (n >= limit) break;
        if (out) out->push_back(r.week);
        ++n;
    }
    return n;
}

bool COvDoc::isAvailable(int brother, int week) const {
    return std::none_of(unavailability.begin(), unavailability.end(), [&](const UnavailabilityRecord& r) {
        // Rows whose brotherNumber is 0 are empty slots and never make anyone unavailable.
        return r.brotherNumber != 0 && r.brotherNumber == brother && r.week == week;
    });
}

// ----------------------------------------------------------- assignments

int COvDoc::assignmentInWeek(int brotherNumber, int weekIndex, int skipKind) const {
    // Checks the kinds in a fixed order: outgoing speaker, incoming speaker, chairman, reader. It
    // returns the first that holds, and skipKind removes one kind from the search. Example: a
    // brother who is both chairman and reader gets kChairmanAssignment, and gets kReaderAssignment
    // when kChairmanAssignment is skipped.
    if (brotherNumber == 0) return kNoAssignment;
    WeekRecord w = weekRecord(weekIndex);
    if (skipKind != kOutgoingSpeaker &&
        std::find(w.outSpeaker.begin(), w.outSpeaker.end(), brotherNumber) != w.outSpeaker.end())
        return kOutgoingSpeaker;
    if (skipKind != kIncomingSpeaker && w.inSpeaker == brotherNumber) return kIncomingSpeaker;
    if (skipKind != kChairmanAssignment && w.chairman == brotherNumber) return kChairmanAssignment;
    if (skipKind != kReaderAssignment && w.reader == brotherNumber) return kReaderAssignment;
    return kNoAssignment;
}

int COvDoc::assignmentsAhead(int brotherNumber) const {
    int n = 0;
    // Scans the 55 weeks from currentWeek to currentWeek + 54 and counts each week with any
    // assignment once, however many roles the brother holds in it.
    for (int x = currentWeek; x < currentWeek + 55; ++x)
        if (assignmentInWeek(brotherNumber, x, kNoAssignment) != kNoAssignment) ++n;
    return n;
}

// ------------------------------------------------------------------ sorts

void COvDoc::sortBrothers() {
    // The key follows sortByFirstName, giving "First Last" or "Last, First". It is built fresh for
    // each row, so this lambda returns by value, unlike the reference-returning keys below.
    bool firstFirst = sortByFirstName;
    sortByName(brothers, [firstFirst](const BrotherSummary& b) {
        return firstFirst ? b.firstName + " " + b.lastName : b.lastName + ", " + b.firstName;
    });
    // Once tablesReady_ is set, the local-brother table is rebuilt after the brothers are
    // reordered; before that the sort leaves it alone.
    if (tablesReady_) buildLocalBrothers();
}

void COvDoc::sortCongregations() {
    // Returning a const reference lets sortByName read the stored name without copying it.
    sortByName(congregations, [](const CongregationSummary& c) -> const std::string& { return c.name; });
}
void COvDoc::sortCircuits() {
    sortByName(circuits, [](const CircuitRecord& c) -> const std::string& { return c.name; });
}
void COvDoc::sortHosts() {
    sortByName(hosts, [](const HospitalityRecord& h) -> const std::string& { return h.name; });
}
void COvDoc::sortTopics() {
    sortByName(topics, [](const TopicRecord& t) -> const std::string& { return t.name; });
}

// ---------------------------------------------------- duplicate-name checks

int COvDoc::checkName(std::string_view name, bool replaceAllowed, std::size_t editedRow, std::size_t rows,
                      const std::function<std::string(std::size_t)>& nameOf, bool mayReplace) {
    // Both sides are trimmed and compared ignoring case. The edited row is skipped only when
    // replacing is not allowed, so with replaceAllowed set a row can match itself.
    std::string wanted = trimText(name);
    for (std::size_t i = 0; i < rows; ++i) {
        if (i == editedRow && !replaceAllowed) continue;
        std::string found = nameOf(i);
        if (!equalsIgnoreCase(trimText(found), wanted)) continue;
        // There are three results: 0 for no match, the matching row plus one, or -1 when the user
        // is asked about replacing and does not answer Yes.
        int match = static_cast<int>(i) + 1;
        // With kSilentCheck the first match is returned with no message; the folder check calls it
        // this way.
        if (editedRow == kSilentCheck) return match;
        std::string text = found + " " + std::string(stringText(sid::nameExists)) + "\n\n";
        // The user is asked only when both the table's mayReplace and this call's replaceAllowed
        // are set. Otherwise a warning is shown and the match is still returned.
        if (mayReplace && replaceAllowed) {
            text += stringText(sid::replaceWithNew);
            return host().messageBox({text, {}, Buttons::YesNo, Icon::Question, IDNO, {}}) == IDYES ? match : -1;
        }
        host().showMessage(text, Icon::Warning);
        return match;
    }
    return 0;
}

int COvDoc::checkCongregationName(std::string_view name, bool replaceAllowed, std::size_t editedRow) {
    return checkName(name, replaceAllowed, editedRow, congregations.size(),
                     [&](std::size_t i) { return congregations[i].name; }, true);
}

int COvDoc::checkBrotherName(std::string_view name, bool replaceAllowed, std::size_t editedRow) {
    // Brothers are compared in "First Last" form, whatever the display order.
    return checkName(name, replaceAllowed, editedRow, brothers.size(),
                     [&](std::size_t i) { return brotherName(i, false); }, true);
}

int COvDoc::checkCircuitName(std::string_view name, bool replaceAllowed, std::size_t editedRow) {
    return checkName(name, replaceAllowed, editedRow, circuits.size(), [&](std::size_t i) { return circuits[i].name; },
                     false);
}

int COvDoc::checkHostName(std::string_view name, bool replaceAllowed, std::size_t editedRow) {
    // Both the entered name and every stored host name lose one leading '~', so "~North" and
    // "North" count as the same host.
    return checkName(withoutTilde(trimText(name)), replaceAllowed, editedRow, hosts.size(),
                     [&](std::size_t i) { return withoutTilde(hosts[i].name); }, false);
}

int COvDoc::checkTopicName(std::string_view name, bool replaceAllowed, std::size_t editedRow) {
    return checkName(name, replaceAllowed, editedRow, topics.size(), [&](std::size_t i) { return topics[i].name; },
                     false);
}

// --------------------------------------------------------------- new keys

int COvDoc::newCircuitNumber() const {
    // New circuit and hospitality numbers come from 30001 to 30999 and topic numbers from 1 to 99.
    // The lowest gap is reused, and a full range yields last + 1.
    return lowestFreeKey(circuits, 30001, 30999, [](const CircuitRecord& c) { return c.circuitNumber; });
}
int COvDoc::newHospitalityNumber() const {
    return lowestFreeKey(hosts, 30001, 30999, [](const HospitalityRecord& h) { return h.hospitalityNumber; });
}
int COvDoc::newTopicNumber() const {
    return lowestFreeKey(topics, 1, 99, [](const TopicRecord& t) { return t.topicNumber; });
}

// ---------------------------------------------------------- weeks, dates

DateContext COvDoc::dateContext() const {
    // The context is built fresh on every call, so dates always follow the current settings and
    // language tag. Nonzero setting bytes become true.
    DateContext c;
    c.serviceYear = settings.serviceYear != 0;
    c.dayFirstDates = settings.dayFirstDates != 0;
    c.languageTag = languageTag;
    c.todayYY = todayYY;
    c.ownDayOdd = ownMeetingDayOdd;
    c.ownDayEven = ownMeetingDayEven;
    return c;
}

std::string COvDoc::weekDateText(int w, int flags, int code) const {
    return orvek::weekDateText(dateContext(), w, flags, code);
}

std::string COvDoc::formatDate(std::string_view d, int flags, int code) const {
    return orvek::formatDate(dateContext(), d, flags, code);
}

// Callers treat a nonzero result as the odd-year case when they pick meeting fields.
int COvDoc::yearParity(int weekIndex) const { return orvek::yearParity(dateContext(), weekIndex); }

} // namespace orvek
