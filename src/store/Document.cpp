/*
 * Holds the program's tables in memory and moves them to and from the data files in the data
 * folder. startUp and reload read each file into its table in a fixed order. Brothers and
 * congregations keep only summaries in memory and read or write single records at their file
 * positions, while the smaller tables are saved whole. Every write goes through writeChecked,
 * which compares the file's noted stamp with the one on disk and asks whether to overwrite, reload
 * or cancel; SaveOperation groups writes so that question is asked once. writeTogether stages
 * several writes in an overlay and installs them together.
 */
#include "store/Document.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/Clock.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Bytes.h"
#include "store/FolderInstall.h"
#include "store/Ini.h"
#include "store/OverlayFileSystem.h"
#include "store/Text.h"

namespace orvek {

namespace fs = std::filesystem;

namespace {

// Default topic of talks 1..230 when talk.dat is created.
constexpr std::array<std::pair<int, std::array<int, 27>>, 10> kDefaultTopics = {{
    {1, {4, 26, 54, 80, 88, 99, 100, 101, 114, 124, 133, 137, 139, 145, 150}},
    {2, {7, 10, 12, 14, 15, 48, 68, 69, 72, 76, 77, 78, 103, 112, 144, 148, 157}},
    {3, {17, 63, 65, 66, 81}},
    {4, {1, 9, 16, 18, 22, 31, 39, 46, 67, 70, 71, 74, 87, 142, 147, 149, 151, 158, 159}},
    {5, {5, 13, 27, 28, 29, 30, 104, 110, 113, 118, 146}},
    {6, {19, 21, 23, 24, 35, 37, 42, 44, 47, 49, 60, 61, 62, 75, 85, 90, 91, 109, 111, 120, 122, 130, 132, 140,
         154, 162}},
    {7, {2, 6, 20, 34, 38, 40, 41, 84, 93, 102, 106, 108, 121, 152, 153, 156}},
    {8, {3, 8, 36, 43, 45, 52, 55, 56, 58, 82, 83, 86, 89, 92, 94, 95, 96, 125, 126, 127, 128, 129, 134, 135, 136,
         155, 161}},
    {9, {32, 50, 57, 73, 105, 117, 141, 143}},
    {10, {11, 25, 33, 51, 53, 59, 64, 79, 97, 98, 107, 115, 116, 119, 123, 131, 138, 160}},
}};

// Talks above 230, and talks in none of the lists, get topic 0.
int defaultTopicOf(int talk) {
    if (talk > 230) return 0;
    for (const auto& [topic, list] : kDefaultTopics)
        for (int t : list)
            if (t == talk) return topic;
    return 0;
}

// Numbers up to 230 print as themselves, and higher ones as "S-" followed by n - 200. For example,
// 233 gives "S-33".
std::string defaultNumberText(int n) { return n <= 230 ? decimal(n) : "S-" + decimal(n - 200); }

TalkRecord defaultTalk(int n) {
    TalkRecord t;
    t.talkNumber = static_cast<std::uint16_t>(n);
    // Talk n's title is the string-table entry n places after firstTalkTitle.
    t.title = std::string(stringText(sid::firstTalkTitle + n));
    t.numberText = defaultNumberText(n);
    t.topics[0] = static_cast<std::uint16_t>(defaultTopicOf(n));
    return t;
}

// The talks table as a missing talk.dat gives it, made once: the string
// table does not change, and every load of a missing or short file fills
// its rows from here.
const std::vector<TalkRecord>& defaultTalks() {
    // Built once, on the first call.
    static const std::vector<TalkRecord> talks = [] {
        std::vector<TalkRecord> v;
        for (std::size_t i = 0; i < COvDoc::kTalkRows; ++i) v.push_back(defaultTalk(static_cast<int>(i) + 1));
        return v;
    }();
    return talks;
}

template <class R>
std::span<const std::uint8_t, R::kSize> recordAt(const Bytes& b, std::size_t i) {
    // There is no bounds check here; callers keep i below wholeRecords<R>(b).
    return std::span<const std::uint8_t, R::kSize>(b.data() + i * R::kSize, R::kSize);
}

template <class R>
std::size_t wholeRecords(const Bytes& b) {
    return b.size() / R::kSize;
}

// Reads a sequential file of records to its end (a trailing partial record
// is ignored), at most `capacity` rows.
template <class R>
std::vector<R> readSequential(FileSystem& fs, const fs::path& p, std::size_t capacity) {
    std::vector<R> rows;
    auto data = fs.readFile(p);
    if (!data) return rows;
    // For example, a 250-byte file of 100-byte records gives 2 rows, and never more than capacity.
    std::size_t n = std::min(wholeRecords<R>(*data), capacity);
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) rows.push_back(R::decode(recordAt<R>(*data, i)));
    return rows;
}

template <class R>
Bytes encodeAll(const std::vector<R>& rows) {
    Bytes out;
    out.reserve(rows.size() * R::kSize);
    for (const auto& r : rows) {
        auto e = r.encode();
        out.insert(out.end(), e.begin(), e.end());
    }
    return out;
}

} // namespace

COvDoc::COvDoc(FileSystem& fs, const Clock& clock, Host& host, fs::path dataFolder)
    : fs_(&fs), clock_(clock), host_(&host), folder_(std::move(dataFolder)) {}

fs::path COvDoc::filePath(int fileNameId) const { return folder_ / pathFromUtf8(stringText(fileNameId)); }

fs::path COvDoc::iniPath() const { return filePath(sid::iniFileName); }

void COvDoc::reportWriteFailure(const fs::path& p) {
    host().showMessage(substitute(stringText(sid::fileWriteFailed), pathToUtf8(p)), Icon::Error);
}

// ---------------------------------------------------- files changed on disk

void COvDoc::noteStamp(int fileNameId) { stamps_[fileNameId] = fs_->fileStamp(filePath(fileNameId)); }

bool COvDoc::changedOnDisk(int fileNameId) {
    auto it = stamps_.find(fileNameId);
    // A file the document has not read yet (before start-up) has no version to keep.
    return it != stamps_.end() && it->second != fs_->fileStamp(filePath(fileNameId));
}

// Nested operations share one counter, and only the outermost one clears the refusal flag. The
// check is skipped once a reload is pending or the user has cancelled. Duplicate ids are asked
// about only once.
COvDoc::SaveOperation::SaveOperation(COvDoc& doc, std::initializer_list<int> fileNameIds) : doc_(doc) {
    if (doc_.operations_++ == 0) doc_.operationRefused_ = false;
    if (doc_.reloadPending_ || doc_.operationCancelled_) return;
    std::vector<int> changed;
    for (int id : fileNameIds)
        if (doc_.changedOnDisk(id) && std::find(changed.begin(), changed.end(), id) == changed.end())
            changed.push_back(id);
    // One question covers every changed file, and its answer sets the flags that later writes
    // read.
    if (!changed.empty()) doc_.askAboutChanges(changed);
}

COvDoc::SaveOperation::~SaveOperation() {
    // The last operation to end resets the cancel and announcement flags.
    if (--doc_.operations_ == 0) doc_.endOperation();
}

void COvDoc::endOperation() {
    operationCancelled_ = false;
    reloadAnnounced_ = false;
}

bool COvDoc::mayWrite(int fileNameId) {
    const bool ok = decideWrite(fileNameId);
    if (!ok) operationRefused_ = true;
    // Outside any operation, each write counts as its own operation, so the flags reset right
    // away.
    if (operations_ == 0) endOperation();
    return ok;
}

bool COvDoc::decideWrite(int fileNameId) {
    if (reloadPending_) {
        // Nothing is written until the files are read again; the first
        // refusal of an operation says why.
        if (!reloadAnnounced_) {
            reloadAnnounced_ = true;
            host().showMessage(std::string(stringText(sid::reloadPendingNotSaved)), Icon::Information);
        }
        return false;
    }
    if (operationCancelled_) return false;
    // Asks only when another program changed the file since its stamp was noted.
    return !changedOnDisk(fileNameId) || askAboutChanges({fileNameId});
}

bool COvDoc::askAboutChanges(const std::vector<int>& fileNameIds) {
    std::vector<std::string> names;
    std::string list;
    // The names are joined with ", ", and the count picks the singular or plural wording.
    for (int id : fileNameIds) {
        names.emplace_back(stringText(id));
        list += (list.empty() ? "" : ", ") + names.back();
    }
    MessageBoxSpec question;
    question.text = substitute(stringText(names.size() == 1 ? sid::fileChangedOne : sid::fileChangedMany), list) +
                    "\n\n" + std::string(stringText(sid::fileChangedChoices));
    question.caption = std::string(stringText(sid::fileChangedCaption));
    question.buttons = Buttons::YesNoCancel;
    question.icon = Icon::Warning;
    // Cancel is the answer that changes nothing, on disk or in memory.
    question.defaultButton = IDCANCEL;
    question.buttonTexts = {std::string(stringText(sid::reloadFromDiskButton)),
                            std::string(stringText(sid::keepMineButton)),
                            std::string(stringText(sid::cancelButton))};
    // Keep mine re-notes the stamps, so the writes that follow pass the check. Reload marks a
    // reload pending, which refuses all writes until reloadIfPending runs. Any other answer,
    // cancel included, refuses the rest of the operation.
    switch (host().askFileChanged(question, names)) {
    case kKeepMineAndOverwrite:
        // The versions on disk are known now: the document's data replaces them.
        for (int id : fileNameIds) noteStamp(id);
        return true;
    case kReloadFromDisk:
        reloadPending_ = true;
        reloadAnnounced_ = true; // the question said what happens
        return false;
    default:
        operationCancelled_ = true;
        return false;
    }
}

bool COvDoc::reloadIfPending() {
    // A reload never runs inside an operation, so no operation sees its tables replaced half way.
    if (!reloadPending_ || operations_ > 0) return false;
    reload();
    // dataChanged is bumped so that the views refresh.
    ++dataChanged;
    return true;
}

bool COvDoc::writeChecked(int fileNameId, bool report, const std::function<WriteError(const fs::path&)>& write) {
    // Returns false when the write is refused or fails. report decides only whether a failure
    // shows a message.
    if (!mayWrite(fileNameId)) return false;
    const fs::path p = filePath(fileNameId);
    const WriteError e = write(p);
    // Whatever is on disk now is the document's own version (a failed
    // whole-file write left the old one, which was current).
    noteStamp(fileNameId);
    if (e == WriteError::None) return true;
    if (report) reportWriteFailure(p);
    return false;
}

bool COvDoc::writeSettingsFile(const IniFile& ini) {
    // The settings file is written without asking. Its stamp is re-noted only if it was current
    // before, so a change made by another program is still seen by the next check.
    const bool current = !changedOnDisk(sid::iniFileName);
    const fs::path p = iniPath();
    const bool ok = writeIni(*fs_, p, ini);
    if (current) noteStamp(sid::iniFileName);
    if (!ok) reportWriteFailure(p);
    return ok;
}

bool COvDoc::roomFor(std::size_t count, std::size_t capacity) {
    // A table is full once count reaches capacity. For example, 305 rows in a table of capacity
    // 305 refuse another row.
    if (count < capacity) return true;
    host().showMessage(substitute(stringText(sid::tableFull), decimal(static_cast<long long>(capacity))),
                       Icon::Warning);
    return false;
}

// ---------------------------------------------------------------- life cycle

bool COvDoc::startUp() {
    dataChanged = 0;
    CivilDate now = clock_.today();
    // baseWeek counts 52 weeks for each year after 2009. For example, 2012 gives 156, and years
    // before 2010 give 0.
    baseWeek = now.year >= 2010 ? static_cast<std::uint16_t>(52 * (now.year - 2009)) : 0;
    languageTag = std::string(stringText(sid::languageTag));
    loadSettings();
    today = todayString(clock_);
    // The two-digit year; for example, 2024 gives 24.
    todayYY = now.year - 2000;
    currentWeek = weekOfDate(today);
    firstShownWeek = currentWeek;
    sortByFirstName = false;
    // A write stopped half way last time (a crash, a power cut) is finished
    // or undone before any file is read.
    recoverFolder(*fs_, folder_);
    if (!allocate()) return true;
    // Renames and the extension conversion run before the loads, so the loads find the files under
    // their current names.
    runRenames();
    convertExtensionFile();
    loadExtensionCount();
    loadBrothers();
    loadCongregations();
    loadCircuits();
    loadHospitality();
    loadTalks();
    loadTopics();
    // Needs the brothers, the congregations and the settings to be loaded first.
    buildLocalBrothers();
    loadWeeks();
    loadUnavailability();
    loadWishList();
    loadSpecialEvents();
    tablesReady_ = true;
    return true;
}

bool COvDoc::reload() {
    // Every load below refills its table whole; the tables keep the memory
    // they hold, so that a reload costs the reading of the files only.
    tablesReady_ = false;
    reloadPending_ = false;
    endOperation();
    if (!allocate()) return false;
    runRenames();
    loadExtensionCount();
    loadBrothers();
    loadCongregations();
    loadCircuits();
    loadHospitality();
    loadTalks();
    loadTopics();
    // Settings are read again before buildLocalBrothers, which selects brothers by the own
    // congregation number.
    loadSettings();
    buildLocalBrothers();
    loadWeeks();
    loadUnavailability();
    loadWishList();
    loadSpecialEvents();
    tablesReady_ = true;
    return true;
}

void COvDoc::shutDown() { releaseTables(); }

void COvDoc::releaseTables() {
    tablesReady_ = false;
    // Assigning empty vectors frees their memory, unlike the clear and resize calls the loads use.
    brothers = {};
    congregations = {};
    circuits = {};
    hosts = {};
    talks = {};
    topics = {};
    weeks = {};
    unavailability = {};
    specialEvents = {};
    localBrothers = {};
    weeksOutsideWindow_ = {};
    wishList = {};
    // With no stamps noted, changedOnDisk reports no change for any file.
    stamps_.clear();
}

bool COvDoc::allocate() {
    // A missing file counts as size 0.
    auto size = [&](int id) { return static_cast<std::size_t>(fs_->fileSize(filePath(id)).value_or(0)); };
    std::size_t speakers = size(datafile::speakers);
    // Capacity is the record count in the file plus headroom. For example, 40 speaker records give
    // 345 rows.
    brothersCapacity = speakers / BrotherRecord::kSize + 305;
    congregationsCapacity = size(datafile::cong) / CongregationRecord::kSize + 305;
    circuitsCapacity = size(datafile::circuit) / CircuitRecord::kSize + 55;
    hostsCapacity = size(datafile::hospital) / HospitalityRecord::kSize + 55;
    topicsCapacity = size(datafile::topic) / TopicRecord::kSize + 105;
    // Unavailability also grows with the brothers: 10 records and 40 brothers give 10 + 80 + 1015
    // = 1105.
    unavailabilityCapacity =
        size(datafile::blackout) / UnavailabilityRecord::kSize + 2 * (speakers / BrotherRecord::kSize) + 1015;
    specialEventsCapacity = size(datafile::special) / SpecialEventRecord::kSize + 105;
    brothers.reserve(brothersCapacity);
    congregations.reserve(congregationsCapacity);
    localBrothers.reserve(kLocalBrothersCapacity);
    // The weeks window and the talks table have fixed sizes; loadWeeks and
    // loadTalks fill every row.
    weeks.reserve(kWindowWeeks);
    talks.reserve(kTalkRows);
    return true;
}

// ------------------------------------------------------------ conversions

void COvDoc::runRenames() {
    // A file under an old name is renamed only while the new name is still absent, so an existing
    // file is not overwritten.
    if (languageTag == "HT") {
        static const std::pair<int, const char*> kOld[] = {
            {datafile::speakers, "Oratè.dat"}, {datafile::cong, "Kong.dat"},
            {datafile::circuit, "Sikonskripsyon.dat"}, {datafile::hospital, "Ospital.dat"},
            {datafile::topic, "Sijè.dat"}, {datafile::history, "Istwa.dat"},
            {datafile::wishlist, "Nou vle.dat"}, {datafile::special, "espesyal.dat"},
        };
        for (const auto& [id, old] : kOld) {
            fs::path to = filePath(id);
            fs::path from = folder_ / pathFromUtf8(old);
            if (!fs_->exists(to) && fs_->exists(from)) fs_->rename(from, to);
        }
    }
    if (languageTag == "italian") {
        fs::path from = folder_ / "oratori.dat";
        fs::path to = filePath(datafile::speakers);
        // Here the old speakers file replaces the current one whenever it is larger, with a
        // missing file counting as 0 bytes.
        if (fs_->fileSize(from).value_or(0) > fs_->fileSize(to).value_or(0)) {
            fs_->remove(to);
            fs_->rename(from, to);
        }
    }
}

void COvDoc::convertExtensionFile() {
    fs::path xtend = filePath(datafile::xtend);
    // Converts only while the extension file is absent. A missing or empty legacy file leaves it
    // absent, and loadExtensionCount then creates it.
    if (fs_->exists(xtend)) return;
    auto legacy = fs_->readFile(folder_ / "extend.dat");
    if (!legacy || wholeRecords<LegacyExtensionRecord>(*legacy) == 0) return;
    Bytes out;
    for (std::size_t i = 0; i < wholeRecords<LegacyExtensionRecord>(*legacy); ++i) {
        auto old = LegacyExtensionRecord::decode(recordAt<LegacyExtensionRecord>(*legacy, i));
        BrotherExtensionRecord r;
        r.ownerBrotherNumber = old.owner;
        r.phone2 = old.phone2;
        r.phone3 = old.phone3;
        r.email = old.email;
        auto e = r.encode();
        out.insert(out.end(), e.begin(), e.end());
    }
    if (fs_->writeFileAtomic(xtend, out) != WriteError::None) reportWriteFailure(xtend);
}

// ------------------------------------------------------------------ loads

void COvDoc::loadExtensionCount() {
    fs::path p = filePath(datafile::xtend);
    noteStamp(datafile::xtend);
    if (auto size = fs_->fileSize(p)) {
        // Counts whole records only; a trailing partial record is not counted.
        xtendRecordsInFile = static_cast<int>(*size / BrotherExtensionRecord::kSize);
        return;
    }
    xtendRecordsInFile = 0;
    // A missing file gets one zeroed record, and its stamp is noted again after the write.
    Bytes zero(BrotherExtensionRecord::kSize, 0);
    if (fs_->writeFileAtomic(p, zero) != WriteError::None) reportWriteFailure(p);
    noteStamp(datafile::xtend);
}

// Reads speakers.dat or cong.dat: every record from position 1 on whose key
// field is set becomes a row; a missing file is created with its zero record.
template <class R, class Row>
int COvDoc::loadNumbered(int fileNameId, std::size_t keyOffset, std::vector<Row>& rows, std::size_t capacity,
                         const std::function<void(const Row&)>& loaded) {
    rows.clear();
    fs::path p = filePath(fileNameId);
    noteStamp(fileNameId);
    auto data = fs_->readFile(p);
    if (!data) {
        Bytes zero(R::kSize, 0);
        if (fs_->writeFileAtomic(p, zero) != WriteError::None) reportWriteFailure(p);
        noteStamp(fileNameId);
        return 1;
    }
    std::size_t n = wholeRecords<R>(*data);
    // Position 0 is skipped because it is the zero record; a record with a zero key is a free
    // slot.
    for (std::size_t pos = 1; pos < n && rows.size() < capacity; ++pos) {
        auto rec = recordAt<R>(*data, pos);
        if (bytes::getU16(rec, keyOffset) == 0) continue;
        // The file position is kept in the row, so that single records can later be read and
        // written in place.
        rows.push_back(Row::fromRecord(R::decode(rec), static_cast<std::uint16_t>(pos)));
        if (loaded) loaded(rows.back());
    }
    // The count includes the zero record and the free slots. A missing file returns 1, for the
    // zero record just written.
    return static_cast<int>(n);
}

void COvDoc::loadBrothers() {
    speakersRecordsInFile = loadNumbered<BrotherRecord>(datafile::speakers, 204, brothers, brothersCapacity, {});
    if (brothers.size() > 1) sortBrothers();
}

void COvDoc::setOwnMeetingDays(const CongregationSummary& c) {
    // Days 1 to 7 become offsets 0 to 6; a day of 0 or above 7 falls back to 6.
    auto offset = [](std::uint8_t day) -> std::uint8_t { return day == 0 || day > 7 ? 6 : day - 1; };
    ownMeetingDayOdd = offset(c.meetingDayOdd);
    ownMeetingDayEven = offset(c.meetingDayEven);
}

void COvDoc::loadCongregations() {
    congRecordsInFile = loadNumbered<CongregationRecord, CongregationSummary>(
        datafile::cong, 174, congregations, congregationsCapacity, [this](const CongregationSummary& c) {
            // Meeting days come from the congregation whose number matches the settings, taken
            // while loading.
            if (c.congregationNumber == settings.ownCongregationNumber) setOwnMeetingDays(c);
        });
    if (congregations.size() > 1) sortCongregations();
}

void COvDoc::loadCircuits() {
    noteStamp(datafile::circuit);
    circuits = readSequential<CircuitRecord>(*fs_, filePath(datafile::circuit), circuitsCapacity);
    if (circuits.size() > 1) sortCircuits();
}

void COvDoc::loadHospitality() {
    noteStamp(datafile::hospital);
    hosts = readSequential<HospitalityRecord>(*fs_, filePath(datafile::hospital), hostsCapacity);
    if (hosts.size() > 1) sortHosts();
}

void COvDoc::loadTalks() {
    // Every row is set below: from the file or from the defaults.
    talks.resize(kTalkRows);
    noteStamp(datafile::talk);
    auto data = fs_->readFile(filePath(datafile::talk));
    // At most kTalkRows records are read; any further ones are ignored.
    std::size_t n = data ? std::min(wholeRecords<TalkRecord>(*data), kTalkRows) : 0;
    for (std::size_t i = 0; i < n; ++i) talks[i] = TalkRecord::decode(recordAt<TalkRecord>(*data, i));
    // Rows the file does not hold (a missing or short file) get the defaults.
    std::copy(defaultTalks().begin() + static_cast<std::ptrdiff_t>(n), defaultTalks().end(),
              talks.begin() + static_cast<std::ptrdiff_t>(n));
    if (!data) return;
    // Only file rows 160 to 229 (talks 161 to 230) are adjusted. A number text starting with 'S'
    // becomes the plain number, and a blank title takes the string-table title when that entry is
    // not blank.
    for (std::size_t i = 160; i < 230 && i < n; ++i) {
        TalkRecord& t = talks[i];
        if (!t.numberText.empty() && t.numberText[0] == 'S') t.numberText = decimal(t.talkNumber);
        if (trimText(t.title).empty()) {
            std::string def = std::string(stringText(sid::firstTalkTitle + t.talkNumber));
            if (t.talkNumber >= 1 && t.talkNumber <= 256 && !trimText(def).empty()) t.title = def;
        }
    }
}

void COvDoc::loadTopics() {
    fs::path p = filePath(datafile::topic);
    noteStamp(datafile::topic);
    // A missing file gives ten default topics, numbered 1 to 10; an existing but empty file gives
    // none.
    if (fs_->exists(p)) {
        topics = readSequential<TopicRecord>(*fs_, p, topicsCapacity);
    } else {
        topics.clear();
        for (int i = 0; i < 10; ++i)
            topics.push_back({std::string(stringText(sid::firstTopicName + i)), static_cast<std::uint16_t>(i + 1)});
    }
    if (!topics.empty()) sortTopics();
}

void COvDoc::loadWeeks() {
    // Every week of the window empty, numbered, in one pass.
    weeks.resize(kWindowWeeks);
    weeksOutsideWindow_.clear();
    for (int i = 0; i < kWindowWeeks; ++i) {
        weeks[i] = WeekRecord{};
        // Row i holds week baseWeek + i + 1.
        weeks[i].week = static_cast<std::uint16_t>(baseWeek + i + 1);
    }
    noteStamp(datafile::history);
    auto data = fs_->readFile(filePath(datafile::history));
    if (!data) return;
    const int last = baseWeek + kWindowWeeks; // the window's last week number
    // After a record is placed, c ends one below its week. For example, with baseWeek 100, record
    // 105 sets c to 104 and fills row 4, a second 105 overwrites row 4, and a later 103 is
    // skipped.
    int c = baseWeek;
    for (std::size_t i = 0; i < wholeRecords<WeekRecord>(*data); ++i) {
        WeekRecord r = WeekRecord::decode(recordAt<WeekRecord>(*data, i));
        int w = r.week;
        if (w == 0) continue;
        if (w <= baseWeek || w > last) {
            // Outside the window: kept for the file only, ascending, the
            // later of two records for one week winning.
            auto& out = weeksOutsideWindow_;
            // A record below the last one kept is dropped.
            if (!out.empty() && out.back().week == w) out.back() = r;
            else if (out.empty() || out.back().week < w) out.push_back(r);
            continue;
        }
        if (w > c + 1) c = std::min(w - 1, baseWeek + kWindowWeeks - 1);
        if (w != c + 1) continue;
        // A week enters the table with inUse set when it holds data, as
        // putWeek does: a record that holds data without the bit (not one
        // this program writes) would otherwise show in the schedule and be
        // dropped by the next save.
        if (r.holdsData()) r.flags |= weekflag::inUse;
        weeks[static_cast<std::size_t>(c - baseWeek)] = r;
    }
}

void COvDoc::loadUnavailability() {
    unavailability.clear();
    unavailabilityChanged = false;
    noteStamp(datafile::blackout);
    auto data = fs_->readFile(filePath(datafile::blackout));
    if (!data) return;
    for (std::size_t i = 0; i < wholeRecords<UnavailabilityRecord>(*data); ++i) {
        auto r = UnavailabilityRecord::decode(recordAt<UnavailabilityRecord>(*data, i));
        // Only entries that have a brother and fall in the current week or later are loaded, up to
        // the capacity.
        if (r.brotherNumber != 0 && r.week >= currentWeek && unavailability.size() < unavailabilityCapacity)
            unavailability.push_back(r);
    }
}

void COvDoc::loadWishList() {
    wishList = {};
    noteStamp(datafile::wishlist);
    auto data = fs_->readFile(filePath(datafile::wishlist));
    // A file shorter than one wish list leaves the empty default.
    if (data && data->size() >= WishList::kSize) wishList = WishList::decode(recordAt<WishList>(*data, 0));
}

void COvDoc::loadSpecialEvents() {
    noteStamp(datafile::special);
    specialEvents = readSequential<SpecialEventRecord>(*fs_, filePath(datafile::special), specialEventsCapacity);
}

void COvDoc::reloadWeeksAndEvents() {
    loadWeeks();
    loadSpecialEvents();
}

// --------------------------------------------------------- record access

template <class R>
std::optional<R> COvDoc::readRecordAt(int fileNameId, int position) const {
    // Position 0 (the zero record), negative positions and short reads all give nothing.
    if (position <= 0) return std::nullopt;
    auto data = fs_->readAt(filePath(fileNameId), static_cast<std::uint64_t>(position) * R::kSize, R::kSize);
    if (!data || data->size() < R::kSize) return std::nullopt;
    return R::decode(recordAt<R>(*data, 0));
}

std::optional<BrotherRecord> COvDoc::readBrotherAt(int position) const {
    return readRecordAt<BrotherRecord>(datafile::speakers, position);
}

int COvDoc::readBrother(std::size_t row, BrotherRecord& out) const {
    out = BrotherRecord{};
    if (row >= brothers.size()) return 0;
    const BrotherSummary& s = brothers[row];
    auto r = readBrotherAt(s.recordPosition);
    if (!r) return 0;
    out = *r;
    // out holds the record even when its number does not match the row, but the position is
    // returned only on a match; otherwise the result is 0.
    return r->brotherNumber == s.brotherNumber ? s.recordPosition : 0;
}

bool COvDoc::writeBrother(int position, const BrotherRecord& r) {
    if (position <= 0) {
        host().showMessage(std::string(stringText(sid::positionZeroRefused)), Icon::Error);
        return false;
    }
    auto bytes = r.encode();
    if (!writeChecked(datafile::speakers, true, [&](const fs::path& p) {
            return fs_->writeAt(p, static_cast<std::uint64_t>(position) * BrotherRecord::kSize, bytes);
        }))
        return false;
    // Writing past the end grows the known count. For example, writing position 10 in a 10-record
    // file makes the count 11.
    if (position >= speakersRecordsInFile) speakersRecordsInFile = position + 1;
    return true;
}

std::optional<CongregationRecord> COvDoc::readCongregationAt(int position) const {
    return readRecordAt<CongregationRecord>(datafile::cong, position);
}

int COvDoc::readCongregation(std::size_t row, CongregationRecord& out) const {
    out = CongregationRecord{};
    if (row >= congregations.size()) return 0;
    const CongregationSummary& s = congregations[row];
    auto r = readCongregationAt(s.recordPosition);
    if (!r) return 0;
    out = *r;
    return r->congregationNumber == s.congregationNumber ? s.recordPosition : 0;
}

bool COvDoc::writeCongregation(int position, const CongregationRecord& r, bool reportFailure) {
    // Unlike writeBrother, this refuses position 0 without a message.
    if (position <= 0) return false;
    auto bytes = r.encode();
    if (!writeChecked(datafile::cong, reportFailure, [&](const fs::path& p) {
            return fs_->writeAt(p, static_cast<std::uint64_t>(position) * CongregationRecord::kSize, bytes);
        }))
        return false;
    if (position >= congRecordsInFile) congRecordsInFile = position + 1;
    return true;
}

int COvDoc::readExtension(int n, int owner, BrotherExtensionRecord& out) const {
    out = BrotherExtensionRecord{};
    if (n <= 0) return 0;
    auto data = fs_->readAt(filePath(datafile::xtend), static_cast<std::uint64_t>(n - 1) * BrotherExtensionRecord::kSize,
                           BrotherExtensionRecord::kSize);
    if (!data || data->size() < BrotherExtensionRecord::kSize) return 0;
    auto r = BrotherExtensionRecord::decode(recordAt<BrotherExtensionRecord>(*data, 0));
    // An owner of 0 never matches, so a free slot is never read as owned.
    if (owner == 0 || r.ownerBrotherNumber != owner) return 0;
    out = r;
    return 1;
}

int COvDoc::storeExtension(const BrotherExtensionRecord& r) {
    if (r.ownerBrotherNumber == 0) return 0;
    int n = 0;
    if (auto data = fs_->readFile(filePath(datafile::xtend))) {
        int whole = static_cast<int>(wholeRecords<BrotherExtensionRecord>(*data));
        // The first free slot (owner 0) among the counted records is reused. Otherwise the record
        // is appended as number xtendRecordsInFile + 1.
        for (int k = 1; k <= std::min(xtendRecordsInFile, whole); ++k) {
            if (bytes::getU16(*data, static_cast<std::size_t>(k - 1) * BrotherExtensionRecord::kSize) == 0) {
                n = k;
                break;
            }
        }
    }
    bool appended = n == 0;
    if (appended) n = ++xtendRecordsInFile;
    int written = rewriteExtension(n, r);
    if (written <= 0) {
        // A failed append takes the number back. The result is -1 for a refused or failed write,
        // and 0 for an invalid number or owner.
        if (appended) --xtendRecordsInFile;
        return written < 0 ? -1 : 0;
    }
    return n;
}

int COvDoc::rewriteExtension(int n, const BrotherExtensionRecord& r) {
    // Only numbers 1 to xtendRecordsInFile may be written, and number n sits at byte (n - 1) *
    // kSize.
    if (n <= 0 || r.ownerBrotherNumber == 0 || n > xtendRecordsInFile) return 0;
    auto bytes = r.encode();
    return writeChecked(datafile::xtend, true, [&](const fs::path& p) {
        return fs_->writeAt(p, static_cast<std::uint64_t>(n - 1) * BrotherExtensionRecord::kSize, bytes);
    }) ? 1 : -1;
}

bool COvDoc::freeExtension(int n, int owner) {
    BrotherExtensionRecord existing;
    // A slot that owner does not own is left alone and counts as success.
    if (readExtension(n, owner, existing) != 1) return true;
    // Zeroing the record sets its owner to 0, so storeExtension reuses the slot.
    std::array<std::uint8_t, BrotherExtensionRecord::kSize> zero{};
    return writeChecked(datafile::xtend, true, [&](const fs::path& p) {
        return fs_->writeAt(p, static_cast<std::uint64_t>(n - 1) * BrotherExtensionRecord::kSize, zero);
    });
}

WeekRecord COvDoc::weekRecord(int weekIndex) const {
    // Weeks outside the window, and any week before loadWeeks has sized the table, read as empty
    // records.
    if (!inWindow(weekIndex) || weeks.size() != kWindowWeeks) return WeekRecord{};
    return weeks[static_cast<std::size_t>(weekIndex - baseWeek)];
}

void COvDoc::putWeek(WeekRecord r, int weekIndex) {
    if (!inWindow(weekIndex) || weeks.size() != kWindowWeeks) return;
    r.week = static_cast<std::uint16_t>(weekIndex + 1);
    // The inUse flag follows holdsData, matching how loadWeeks marks the records it reads.
    if (r.holdsData()) r.flags |= weekflag::inUse;
    else r.flags &= static_cast<std::uint16_t>(~weekflag::inUse);
    weeks[static_cast<std::size_t>(weekIndex - baseWeek)] = r;
}

// ------------------------------------------------------------------ saves

bool COvDoc::saveFile(int fileNameId, std::span<const std::uint8_t> data) {
    return writeChecked(fileNameId, true, [&](const fs::path& p) { return fs_->writeFileAtomic(p, data); });
}

bool COvDoc::writeTogether(const std::function<void()>& change) {
    // A nested call runs inside the outer overlay; only the outermost call installs the files.
    if (writingTogether_) {
        change();
        return true;
    }
    FileSystem& disk = *fs_;
    // Writes made by change land in memory; the disk is untouched until change returns.
    OverlayFileSystem staged(disk);
    {
        struct Back {
            COvDoc& doc;
            FileSystem& disk;
            ~Back() {
                doc.fs_ = &disk;
                doc.writingTogether_ = false;
            }
        } back{*this, disk};
        fs_ = &staged;
        writingTogether_ = true;
        change();
    }
    // The stamps noted while writing into memory are the overlay's; whatever
    // happens below, the files written are known again by their stamps on disk,
    // so that the next save does not take the document's own writes for
    // another program's.
    struct Renote {
        COvDoc& doc;
        OverlayFileSystem& staged;
        ~Renote() {
            for (auto& entry : doc.stamps_)
                if (staged.wrote(doc.filePath(entry.first))) doc.noteStamp(entry.first);
        }
    } renote{*this, staged};
    // The data files go in together; anything written elsewhere on its own.
    std::vector<std::string> names;
    std::map<std::string, const Bytes*> bytes;
    for (const auto& [p, data] : staged.writtenFiles()) {
        // Files directly in the data folder are installed as one set. The trailing empty component
        // makes both sides compare as folder paths.
        if ((p.parent_path() / "").lexically_normal() == (folder_ / "").lexically_normal()) {
            names.push_back(pathToUtf8(p.filename()));
            bytes[names.back()] = data;
        } else if (disk.writeFileAtomic(p, *data) != WriteError::None) {
            reportWriteFailure(p);
            // A failure here returns before any data file is installed.
            return false;
        }
    }
    if (!names.empty()) {
        auto failed = installFiles(disk, folder_, names, [&](const std::string& n, const fs::path& copy) {
            // A staged copy counts as written only if its size on disk matches the staged bytes.
            return disk.writeFileAtomic(copy, *bytes[n]) == WriteError::None &&
                   disk.fileSize(copy) == bytes[n]->size();
        });
        if (failed) {
            reportWriteFailure(*failed);
            return false;
        }
    }
    // Removals made in the overlay are applied last, and only to paths that are still files.
    for (const auto& p : staged.removedFiles())
        if (disk.entryKind(p) == EntryKind::File) disk.remove(p);
    return true;
}

bool COvDoc::saveCircuits() { return saveFile(datafile::circuit, encodeAll(circuits)); }
bool COvDoc::saveHospitality() { return saveFile(datafile::hospital, encodeAll(hosts)); }
bool COvDoc::saveTopics() { return saveFile(datafile::topic, encodeAll(topics)); }
bool COvDoc::saveTalks() { return saveFile(datafile::talk, encodeAll(talks)); }
bool COvDoc::saveSpecialEvents() { return saveFile(datafile::special, encodeAll(specialEvents)); }

bool COvDoc::saveWishList() {
    auto e = wishList.encode();
    return saveFile(datafile::wishlist, e);
}

bool COvDoc::saveWeeks() {
    std::vector<WeekRecord> out;
    // Records before the window come first, then the window's used weeks, then the records after
    // it, so the file stays in ascending week order.
    out.reserve(weeksOutsideWindow_.size() + weeks.size());
    for (const auto& r : weeksOutsideWindow_)
        if (r.week <= baseWeek) out.push_back(r);
    for (const auto& r : weeks)
        if (r.inUse()) out.push_back(r);
    for (const auto& r : weeksOutsideWindow_)
        if (r.week > baseWeek) out.push_back(r);
    return saveFile(datafile::history, encodeAll(out));
}

bool COvDoc::saveUnavailability() {
    // Skipped unless a change was flagged. Records with brother number 0 are left out of the file.
    if (!unavailabilityChanged || unavailability.empty()) return true;
    std::vector<UnavailabilityRecord> kept;
    for (const auto& r : unavailability)
        if (r.brotherNumber != 0) kept.push_back(r);
    if (!saveFile(datafile::blackout, encodeAll(kept))) return false;
    unavailabilityChanged = false;
    return true;
}

bool COvDoc::saveRoles() {
    // One operation covers all the writes, so a changed speakers file is asked about only once.
    SaveOperation operation(*this, {datafile::speakers});
    bool ok = true;
    for (const auto& e : localBrothers) {
        auto r = readBrotherAt(brothers.size() > e.row ? brothers[e.row].recordPosition : 0);
        if (!r || r->brotherNumber != e.brotherNumber) continue;
        // Only the low 8 bits of roles are stored.
        r->roles = static_cast<std::uint8_t>(e.roles & 0xFF);
        // Every local brother is attempted even after a failure, and ok becomes false if any write
        // fails.
        ok = writeBrother(brothers[e.row].recordPosition, *r) && ok;
    }
    return ok;
}

// --------------------------------------------------------- local brothers

void COvDoc::buildLocalBrothers() {
    localBrothers.clear();
    // Offset 6 is kept unless the own congregation is found.
    ownMeetingDayOdd = ownMeetingDayEven = 6;
    // findCongregation's result is one above the row, and 0 means not found.
    if (std::size_t own = findCongregation(settings.ownCongregationNumber)) setOwnMeetingDays(congregations[own - 1]);
    if (settings.ownCongregationNumber == 0) return;
    auto data = fs_->readFile(filePath(datafile::speakers));
    for (std::size_t row = 0; row < brothers.size() && localBrothers.size() < kLocalBrothersCapacity; ++row) {
        const BrotherSummary& b = brothers[row];
        if (b.congregationNumber != settings.ownCongregationNumber) continue;
        LocalBrotherEntry e;
        e.brotherNumber = b.brotherNumber;
        e.row = static_cast<std::uint16_t>(row);
        // Roles come from the single read of the whole file. A record past the file's end leaves
        // the entry's roles at their default.
        std::size_t off = static_cast<std::size_t>(b.recordPosition) * BrotherRecord::kSize + 201;
        if (data && off < data->size()) e.roles = (*data)[off];
        localBrothers.push_back(e);
    }
}

} // namespace orvek
