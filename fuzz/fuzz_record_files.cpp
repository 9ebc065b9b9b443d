// A data folder of arbitrary files opened by the document, used the way a
// user would use it, saved and loaded again.
//
// Input: the data folder of FuzzFolder.h.

#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "store/Document.h"
#include "store/Text.h"

namespace {

using namespace orvek;
using orvek::fuzz::require;

template <class Row, class KeyOf> bool sortedByName(const std::vector<Row>& rows, KeyOf keyOf) {
    // compareNames orders by nameSortKey: each row's key is made once.
    std::string last, key;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        key = nameSortKey(keyOf(rows[i]));
        if (i > 0 && last > key) return false;
        last.swap(key);
    }
    return true;
}

// Whether two week tables are equal. A week record is nothing but integers
// without padding, so equal bytes are equal records; comparing the window's
// 1000 records field by field was a tenth of a run.
static_assert(std::has_unique_object_representations_v<WeekRecord>);
bool sameWeeks(const std::vector<WeekRecord>& a, const std::vector<WeekRecord>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(WeekRecord)) == 0;
}

void lookups(COvDoc& doc, fuzz::FuzzInput& in) {
    for (std::size_t row = 0; row <= doc.brothers.size(); ++row) {
        std::string name = doc.brotherName(row, true);
        doc.brotherName(row, false);
        if (row < doc.brothers.size()) {
            int number = doc.brothers[row].brotherNumber;
            doc.brotherNameByNumber(number, true);
            doc.brotherPhone(number);
            doc.isUntilFurtherNotice(number);
            doc.assignmentsAhead(number);
            doc.isLocalOutgoingSpeaker(row);
            require(doc.findBrother(number) != kNotFound, "a loaded brother is found by his number");
            require(doc.findBrotherByName(name) >= 0, "a loaded brother is found by his name");
            BrotherRecord r;
            doc.readBrother(row, r);
        }
    }
    for (std::size_t row = 0; row <= doc.congregations.size(); ++row) {
        doc.congregationName(row, true);
        doc.congregationName(row, false);
        if (row < doc.congregations.size()) {
            int number = doc.congregations[row].congregationNumber;
            int day = 0;
            doc.congregationNameByNumber(number, true);
            doc.meetingTimeForWeek(number, doc.currentWeek);
            doc.meetingDayDiffers(number, doc.currentWeek, day);
            doc.countBrothersOfCongregation(number);
            CongregationRecord r;
            doc.readCongregation(row, r);
        }
    }
    for (std::size_t row = 0; row <= doc.circuits.size(); ++row) doc.circuitName(row);
    for (std::size_t row = 0; row <= doc.hosts.size(); ++row) doc.hostName(row, false);
    for (const auto& c : doc.circuits) doc.circuitNameByNumber(c.circuitNumber);
    for (const auto& h : doc.hosts) doc.hostNameByNumber(h.hospitalityNumber);

    // Talks by the edge numbers and by numbers from the input.
    std::array<int, 12> talkNumbers = {-1, 0, 1, 255, 256, 257};
    for (std::size_t k = 6; k < talkNumbers.size(); ++k) talkNumbers[k] = k % 2 ? in.i32() : in.u16() % 300;
    for (int n : talkNumbers) {
        std::string text = doc.talkText(n, n & 1, n & 2);
        std::size_t row = doc.findTalk(n);
        require(row == kNotFound || doc.talks[row].talkNumber == n, "findTalk returns a row of that number");
        require(row != kNotFound || text.empty(), "an unknown talk has no text");
        doc.talkNumberText(n);
    }

    // Dates of the window's ends and of weeks from the input, in a style from
    // the input (the date rules themselves have their own target).
    int flags = in.byte();
    int code = in.byte() % 9;
    std::array<int, 10> weeks = {doc.baseWeek + 1, doc.baseWeek + COvDoc::kWindowWeeks};
    for (std::size_t k = 2; k < weeks.size(); ++k) weeks[k] = doc.baseWeek + 1 + in.u16() % COvDoc::kWindowWeeks;
    for (int w : weeks) {
        require(!doc.weekDateText(w, flags, code).empty(), "every week of the window has a date");
        doc.yearParity(w - 1);
        doc.meetingTimeForWeek(doc.settings.ownCongregationNumber, w - 1);
    }
    for (const auto& e : doc.specialEvents) doc.specialEventRow(e.weekIndex);
    for (int k = 0; k < 4; ++k) {
        int brother = in.u16();
        int week = doc.baseWeek + in.u16() % (COvDoc::kWindowWeeks + 2);
        doc.assignmentInWeek(brother, week, in.byte() % 5);
        doc.isAvailable(brother, week);
        doc.unavailableWeeks(brother, 0, nullptr);
    }
}

void sorts(COvDoc& doc) {
    doc.sortBrothers();
    doc.sortCongregations();
    doc.sortCircuits();
    doc.sortHosts();
    doc.sortTopics();
    require(sortedByName(doc.brothers, [](const BrotherSummary& b) { return b.lastName + ", " + b.firstName; }),
            "brothers sorted");
    require(sortedByName(doc.congregations, [](const CongregationSummary& c) -> const std::string& { return c.name; }),
            "congregations sorted");
    require(sortedByName(doc.circuits, [](const CircuitRecord& c) -> const std::string& { return c.name; }), "circuits sorted");
    require(sortedByName(doc.hosts, [](const HospitalityRecord& h) -> const std::string& { return h.name; }), "hosts sorted");
    require(sortedByName(doc.topics, [](const TopicRecord& t) -> const std::string& { return t.name; }), "topics sorted");
    doc.buildLocalBrothers();
}

// The tables as saved, kept from run to run so that taking them reuses the
// memory of the last run's copy.
struct Tables {
    std::vector<WeekRecord> weeks;
    std::vector<TalkRecord> talks;
    std::vector<TopicRecord> topics;
    std::vector<SpecialEventRecord> specialEvents;
    std::vector<CircuitRecord> circuits;
    std::vector<HospitalityRecord> hosts;
    WishList wishList;
    Settings settings;

    // Frees the rows of the tables whose length the input decides (see
    // FuzzFolder::finish).
    void clear() {
        topics.clear();
        specialEvents.clear();
        circuits.clear();
        hosts.clear();
    }

    void take(const COvDoc& d) {
        weeks = d.weeks;
        talks = d.talks;
        topics = d.topics;
        specialEvents = d.specialEvents;
        circuits = d.circuits;
        hosts = d.hosts;
        wishList = d.wishList;
        settings = d.settings;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzFolder folder;
    static Tables before;
    fuzz::FuzzInput in(data, size);
    const fuzz::WrittenFiles written = folder.fill(in);
    COvDoc& doc = folder.doc;
    require(doc.startUp(), "start-up succeeds");
    require(doc.tablesReady(), "tables are ready after start-up");
    require(doc.weeks.size() == COvDoc::kWindowWeeks, "the weeks window is whole");
    require(doc.talks.size() == COvDoc::kTalkRows, "the talks table is whole");

    // The frames used the whole input; its bytes once more give the numbers
    // the lookups ask for.
    fuzz::FuzzInput choices(data, size);
    lookups(doc, choices);
    sorts(doc);

    // Save and reload only the tables whose files the input wrote: a table
    // built from defaults (a missing file) is the same on every run, and
    // encoding, decoding and comparing the 256 default talks and the 1000
    // weeks of the window three times over cost most of a run.
    auto wrote = [&](int fileId) { return fuzz::wroteDataFile(written, fileId); };
    const bool settingsWritten = fuzz::wroteSettings(written);
    bool saved = false;
    auto save = [&](bool when, bool (COvDoc::*saveTable)(), const char* what) {
        if (!when) return;
        require((doc.*saveTable)(), what);
        saved = true;
    };
    save(wrote(datafile::history), &COvDoc::saveWeeks, "weeks saved");
    save(wrote(datafile::talk), &COvDoc::saveTalks, "talks saved");
    save(wrote(datafile::topic), &COvDoc::saveTopics, "topics saved");
    save(wrote(datafile::special), &COvDoc::saveSpecialEvents, "special events saved");
    save(wrote(datafile::circuit), &COvDoc::saveCircuits, "circuits saved");
    save(wrote(datafile::hospital), &COvDoc::saveHospitality, "hosts saved");
    save(wrote(datafile::wishlist), &COvDoc::saveWishList, "wish list saved");
    save(settingsWritten, &COvDoc::saveSettings, "settings saved");
    if (!saved) {
        folder.finish();
        return 0;
    }
    before.take(doc);

    require(doc.reload(), "reload succeeds");
    require(sameWeeks(doc.weeks, before.weeks), "weeks reload as saved");
    require(doc.talks == before.talks, "talks reload as saved");
    require(doc.topics == before.topics, "topics reload as saved");
    require(doc.specialEvents == before.specialEvents, "special events reload as saved");
    require(doc.circuits == before.circuits, "circuits reload as saved");
    require(doc.hosts == before.hosts, "hosts reload as saved");
    require(doc.wishList == before.wishList, "wish list reloads as saved");
    require(doc.settings == before.settings, "settings reload as saved");

    // A second round changes nothing more: the files are now the program's own.
    doc.reloadWeeksAndEvents();
    require(sameWeeks(doc.weeks, before.weeks) && doc.specialEvents == before.specialEvents, "weeks and events reload");
    before.clear();
    folder.finish();
    return 0;
}
