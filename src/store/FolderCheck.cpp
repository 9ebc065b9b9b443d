/*
 * Audits a data folder without changing it. checkDataFolder starts a document over an in-memory
 * overlay, so that every write made during startup stays off disk. A Checker then compares the raw
 * files on the real disk with the tables the document loaded. shapes must run first because it
 * reads each data file into data_, which the later passes use; settings runs last because it calls
 * saveSettings and so writes into the overlay. Each problem becomes a finding of kind, file,
 * record, field and value, and findingCode maps the kind to a fixed text code.
 */
#include "store/FolderCheck.h"

#include <map>
#include <set>

#include "resources/StringTable.h"
#include "store/Bytes.h"
#include "store/Document.h"
#include "store/Records.h"
#include "store/Text.h"

namespace orvek {

namespace fs = std::filesystem;

namespace {

// Reads through to the real folder; every write, rename and removal stays in
// memory, so that the document can start as usual without changing a file.
class OverlayFileSystem : public FileSystem {
public:
    explicit OverlayFileSystem(FileSystem& base) : base_(base) {}

    std::optional<Bytes> readFile(const fs::path& p) override {
        std::string k = key(p);
        // A removed path reads as absent even if the real file exists, and a written path returns
        // the in-memory bytes.
        if (removed_.count(k)) return std::nullopt;
        if (auto it = written_.find(k); it != written_.end()) return it->second;
        return base_.readFile(p);
    }
    std::optional<Bytes> readAt(const fs::path& p, std::uint64_t offset, std::size_t length) override {
        std::string k = key(p);
        // Untouched files are read straight from the base. Otherwise the slice is cut from the
        // in-memory copy: an offset past the end gives empty bytes and a short tail is clipped.
        if (!removed_.count(k) && !written_.count(k)) return base_.readAt(p, offset, length);
        auto all = readFile(p);
        if (!all) return std::nullopt;
        if (offset >= all->size()) return Bytes{};
        auto from = all->begin() + static_cast<std::ptrdiff_t>(offset);
        auto n = std::min<std::size_t>(length, all->size() - offset);
        return Bytes(from, from + static_cast<std::ptrdiff_t>(n));
    }
    std::optional<std::uint64_t> fileSize(const fs::path& p) override {
        std::string k = key(p);
        if (removed_.count(k)) return std::nullopt;
        if (auto it = written_.find(k); it != written_.end()) return it->second.size();
        return base_.fileSize(p);
    }
    bool exists(const fs::path& p) override { return fileSize(p).has_value() || base_.exists(p); }
    WriteError writeFileAtomic(const fs::path& p, std::span<const std::uint8_t> data) override {
        std::string k = key(p);
        // A write also cancels an earlier removal of the same path.
        written_[k] = Bytes(data.begin(), data.end());
        removed_.erase(k);
        return WriteError::None;
    }
    WriteError writeAt(const fs::path& p, std::uint64_t offset, std::span<const std::uint8_t> data) override {
        // Writing past the end pads the gap with zero bytes; for example, 4 bytes at offset 10 of
        // a 6-byte file give a 14-byte file.
        Bytes all = readFile(p).value_or(Bytes{});
        if (all.size() < offset + data.size()) all.resize(static_cast<std::size_t>(offset + data.size()));
        std::copy(data.begin(), data.end(), all.begin() + static_cast<std::ptrdiff_t>(offset));
        return writeFileAtomic(p, all);
    }
    bool rename(const fs::path& from, const fs::path& to) override {
        // Copies the bytes to the new path, then marks the old one removed. A missing source fails
        // without touching the target.
        auto data = readFile(from);
        if (!data) return false;
        writeFileAtomic(to, *data);
        return remove(from);
    }
    bool remove(const fs::path& p) override {
        std::string k = key(p);
        written_.erase(k);
        removed_.insert(k);
        return true;
    }
    // Sync and folder operations report success without doing anything.
    bool syncFolder(const fs::path&) override { return true; }
    std::optional<EntryKind> entryKind(const fs::path& p) override {
        std::string k = key(p);
        if (removed_.count(k)) return std::nullopt;
        if (written_.count(k)) return EntryKind::File;
        return base_.entryKind(p);
    }
    std::optional<std::vector<FolderEntry>> listFolder(const fs::path& p) override { return base_.listFolder(p); }
    bool createFolder(const fs::path&) override { return true; }
    bool createFolders(const fs::path&) override { return true; }
    bool removeFolder(const fs::path&) override { return true; }
    std::optional<std::uint64_t> freeSpace(const fs::path& p) override { return base_.freeSpace(p); }

    // Whether the document wrote `p` (in memory).
    bool wrote(const fs::path& p) const { return written_.count(key(p)) > 0; }

private:
    // Paths are keyed by lexical normalisation only, so "a/./b" and "a/b" share one entry.
    static std::string key(const fs::path& p) { return p.lexically_normal().string(); }

    FileSystem& base_;
    std::map<std::string, Bytes> written_;
    std::set<std::string> removed_;
};

// Pairs a data file id with its fixed record size.
struct DataFile {
    int id;
    std::size_t recordSize;
};

// Every data file that shapes sizes, in the order the report lists them.
constexpr DataFile kFiles[] = {
    {datafile::speakers, BrotherRecord::kSize},        {datafile::cong, CongregationRecord::kSize},
    {datafile::circuit, CircuitRecord::kSize},         {datafile::hospital, HospitalityRecord::kSize},
    {datafile::talk, TalkRecord::kSize},               {datafile::topic, TopicRecord::kSize},
    {datafile::history, WeekRecord::kSize},            {datafile::blackout, UnavailabilityRecord::kSize},
    {datafile::wishlist, WishList::kSize},             {datafile::special, SpecialEventRecord::kSize},
    {datafile::xtend, BrotherExtensionRecord::kSize},
};

template <class R>
R recordOf(const Bytes& data, std::uint64_t i) {
    // Decodes record i; callers keep i below size / kSize so the span stays inside data.
    return R::decode(std::span<const std::uint8_t, R::kSize>(data.data() + i * R::kSize, R::kSize));
}

// Gathers the findings of one check run.
class Checker {
public:
    // The key sets come from the document's loaded tables, so references are checked against the
    // rows the document loaded, not against the raw files.
    Checker(FileSystem& disk, COvDoc& doc, FolderCheckReport& report) : disk_(disk), doc_(doc), report_(report) {
        for (const auto& b : doc.brothers) brothers_.insert(b.brotherNumber);
        for (const auto& c : doc.congregations) congregations_.insert(c.congregationNumber);
        for (const auto& h : doc.hosts) hosts_.insert(h.hospitalityNumber);
    }

    void shapes(OverlayFileSystem& overlay) {
        for (const auto& f : kFiles) {
            CheckedFile c;
            fs::path p = doc_.filePath(f.id);
            c.name = std::string(stringText(f.id));
            c.recordSize = f.recordSize;
            // Files are read from the real disk, not the overlay. A file that is absent there but
            // was written into the overlay during startup is listed as one the program would
            // create.
            if (auto data = disk_.readFile(p)) {
                c.present = true;
                c.size = data->size();
                // Example: a 200-byte file with 64-byte records has 3 whole records and 8 trailing
                // bytes, reported against record 3 with value 8.
                c.records = data->size() / f.recordSize;
                c.trailingBytes = data->size() % f.recordSize;
                if (c.trailingBytes) add(FindingKind::PartialRecord, c.name, c.records, {}, long(c.trailingBytes));
                data_[f.id] = std::move(*data);
            } else if (overlay.wrote(p)) {
                report_.wouldCreate.push_back(c.name);
            }
            report_.files.push_back(c);
        }
        // More talk rows than kTalkRows, or more than one wish list, are reported with the excess
        // count as the value.
        if (std::uint64_t n = records(datafile::talk, TalkRecord::kSize); n > COvDoc::kTalkRows)
            add(FindingKind::BeyondCapacity, name(datafile::talk), COvDoc::kTalkRows, {}, long(n - COvDoc::kTalkRows));
        if (std::uint64_t n = records(datafile::wishlist, WishList::kSize); n > 1)
            add(FindingKind::BeyondCapacity, name(datafile::wishlist), 1, {}, long(n - 1));
        // Own-congregation brothers are counted from the loaded table; with no own congregation
        // number set, none are counted.
        std::size_t local = 0;
        for (const auto& b : doc_.brothers)
            if (doc_.settings.ownCongregationNumber != 0 && b.congregationNumber == doc_.settings.ownCongregationNumber)
                ++local;
        if (local > COvDoc::kLocalBrothersCapacity)
            add(FindingKind::BeyondCapacity, name(datafile::speakers), 0, "own congregation",
                long(local - COvDoc::kLocalBrothersCapacity));
    }

    void brothers() {
        const Bytes& data = data_[datafile::speakers];
        // Record 0 is skipped, and record i is expected to hold brother number i. Empty records
        // with number 0 are ignored. The congregation file below is checked the same way.
        for (std::uint64_t i = 1; i < data.size() / BrotherRecord::kSize; ++i) {
            auto r = recordOf<BrotherRecord>(data, i);
            if (r.brotherNumber == 0) continue;
            if (r.brotherNumber != i)
                add(FindingKind::MisplacedRecord, name(datafile::speakers), i, "brotherNumber", r.brotherNumber);
            congregation(datafile::speakers, i, "congregationNumber", r.congregationNumber);
        }
        const Bytes& congs = data_[datafile::cong];
        for (std::uint64_t i = 1; i < congs.size() / CongregationRecord::kSize; ++i) {
            auto r = recordOf<CongregationRecord>(congs, i);
            if (r.congregationNumber != 0 && r.congregationNumber != i)
                add(FindingKind::MisplacedRecord, name(datafile::cong), i, "congregationNumber", r.congregationNumber);
        }
    }

    void weeks() {
        const Bytes& data = data_[datafile::history];
        const int first = doc_.baseWeek + 1, last = doc_.baseWeek + COvDoc::kWindowWeeks;
        for (std::uint64_t i = 0; i < data.size() / WeekRecord::kSize; ++i) {
            auto w = recordOf<WeekRecord>(data, i);
            if (w.week == 0) continue;
            // Only weeks inside the document's window, baseWeek + 1 through baseWeek +
            // kWindowWeeks, are compared with the loaded week at index week - first. For example,
            // with baseWeek 100, week 101 sits at index 0.
            if (w.week >= first && w.week <= last) {
                // The record as the weeks table would hold it.
                WeekRecord held = w;
                // The inUse flag is set on a record that holds data before comparing, so a
                // difference in that flag alone is not reported as a dropped week.
                if (held.holdsData()) held.flags |= weekflag::inUse;
                if (doc_.weeks[static_cast<std::size_t>(w.week - first)] != held)
                    add(FindingKind::DroppedWeek, name(datafile::history), i, "week", w.week);
            }
            // The reference checks apply to every record, inside the window or not.
            auto at = [&](const char* field, std::uint16_t v) { return std::pair{field, v}; };
            for (auto [field, v] : {at("inSpeaker", w.inSpeaker), at("chairman", w.chairman), at("reader", w.reader)})
                brother(datafile::history, i, field, v);
            congregation(datafile::history, i, "inSpeakerCongregation", w.inSpeakerCongregation);
            if (w.hospitality != 0 && !hosts_.count(w.hospitality))
                add(FindingKind::MissingHost, name(datafile::history), i, "hospitality", w.hospitality);
            talk(datafile::history, i, "inTalk", w.inTalk);
            // Each outgoing slot is checked for speaker, congregation and talk, with the slot
            // index appended to the field name, such as "outTalk[1]".
            for (int s = 0; s < WeekRecord::kOutSlots; ++s) {
                std::string slot = "[" + std::to_string(s) + "]";
                brother(datafile::history, i, "outSpeaker" + slot, w.outSpeaker[s]);
                congregation(datafile::history, i, "outCongregation" + slot, w.outCongregation[s]);
                talk(datafile::history, i, "outTalk" + slot, w.outTalk[s]);
            }
        }
    }

    void unavailability() {
        const Bytes& data = data_[datafile::blackout];
        for (std::uint64_t i = 0; i < data.size() / UnavailabilityRecord::kSize; ++i)
            brother(datafile::blackout, i, "brotherNumber", recordOf<UnavailabilityRecord>(data, i).brotherNumber);
    }

    // Each later row whose name an earlier row of the same table already has,
    // by the program's own duplicate-name rule.
    void duplicateNames() {
        // replaceAllowed is passed as true so the row itself is not skipped, and kSilentCheck
        // returns the first matching row plus one without a message. A row is reported only when
        // that first match lies before it. Example: rows 0 "North" and 3 " north " give match 1
        // for row 3, so row 3 is reported; row 0 matches itself and is not. Blank names are
        // skipped.
        auto scan = [&](int fileId, std::size_t rows, auto nameOf, auto check) {
            for (std::size_t i = 0; i < rows; ++i) {
                std::string n = nameOf(i);
                if (trimText(n).empty()) continue;
                int match = (doc_.*check)(n, true, kSilentCheck);
                if (match > 0 && static_cast<std::size_t>(match - 1) < i)
                    add(FindingKind::DuplicateName, name(fileId), 0, "name", 0, trimText(n));
            }
        };
        scan(datafile::speakers, doc_.brothers.size(), [&](std::size_t i) { return doc_.brotherName(i, false); },
             &COvDoc::checkBrotherName);
        scan(datafile::cong, doc_.congregations.size(), [&](std::size_t i) { return doc_.congregations[i].name; },
             &COvDoc::checkCongregationName);
        scan(datafile::circuit, doc_.circuits.size(), [&](std::size_t i) { return doc_.circuits[i].name; },
             &COvDoc::checkCircuitName);
        scan(datafile::hospital, doc_.hosts.size(), [&](std::size_t i) { return doc_.hosts[i].name; },
             &COvDoc::checkHostName);
        scan(datafile::topic, doc_.topics.size(), [&](std::size_t i) { return doc_.topics[i].name; },
             &COvDoc::checkTopicName);
    }

    // The settings as the program would write them back on its first save.
    void settings(OverlayFileSystem& overlay) {
        // Runs only when the INI file exists on disk. saveSettings writes into the overlay the
        // document was built on, and any difference from the disk bytes means the first save would
        // rewrite the file. A refused save leaves the overlay equal to the disk, so nothing is
        // reported.
        fs::path p = doc_.iniPath();
        auto before = disk_.readFile(p);
        if (!before) return;
        doc_.saveSettings();
        if (overlay.readFile(p) != before)
            add(FindingKind::SettingsRewritten, pathToUtf8(p.filename()), 0, {}, 0);
    }

private:
    std::string name(int fileId) const { return std::string(stringText(fileId)); }
    // data_[fileId] inserts an empty entry for a file that was absent, so its count is 0 and the
    // record loops skip it.
    std::uint64_t records(int fileId, std::size_t size) { return data_[fileId].size() / size; }

    void add(FindingKind kind, std::string file, std::uint64_t record, std::string field, long value,
             std::string text = {}) {
        report_.findings.push_back({kind, std::move(file), record, std::move(field), value, std::move(text)});
    }
    // In these three helpers, 0 means no reference and is never reported; talk numbers fail only
    // above kTalkRows.
    void brother(int fileId, std::uint64_t record, const std::string& field, std::uint16_t v) {
        if (v != 0 && !brothers_.count(v)) add(FindingKind::MissingBrother, name(fileId), record, field, v);
    }
    void congregation(int fileId, std::uint64_t record, const std::string& field, std::uint16_t v) {
        if (v != 0 && !congregations_.count(v)) add(FindingKind::MissingCongregation, name(fileId), record, field, v);
    }
    void talk(int fileId, std::uint64_t record, const std::string& field, std::uint16_t v) {
        if (v > COvDoc::kTalkRows) add(FindingKind::TalkOutOfRange, name(fileId), record, field, v);
    }

    FileSystem& disk_;
    COvDoc& doc_;
    FolderCheckReport& report_;
    std::map<int, Bytes> data_;
    std::set<int> brothers_, congregations_, hosts_;
};

} // namespace

// A kind outside the listed values gives "unknown".
const char* findingCode(FindingKind kind) {
    switch (kind) {
    case FindingKind::PartialRecord: return "partial-record";
    case FindingKind::BeyondCapacity: return "beyond-capacity";
    case FindingKind::MisplacedRecord: return "misplaced-record";
    case FindingKind::DroppedWeek: return "dropped-week";
    case FindingKind::MissingCongregation: return "missing-congregation";
    case FindingKind::MissingBrother: return "missing-brother";
    case FindingKind::MissingHost: return "missing-host";
    case FindingKind::TalkOutOfRange: return "talk-out-of-range";
    case FindingKind::DuplicateName: return "duplicate-name";
    case FindingKind::SettingsRewritten: return "settings-rewritten";
    }
    return "unknown";
}

FolderCheckReport checkDataFolder(FileSystem& fs, const Clock& clock, Host& host, const fs::path& folder) {
    FolderCheckReport report;
    // The overlay is declared before doc and so outlives it, which is needed because doc writes
    // through it.
    OverlayFileSystem overlay(fs);
    COvDoc doc(overlay, clock, host, folder);
    // startUp runs as it would at a normal launch, with every write landing in the overlay.
    doc.startUp();
    // Checker takes raw bytes from the real fs and tables from the started doc; the passes below
    // run in the order they depend on.
    Checker check(fs, doc, report);
    check.shapes(overlay);
    check.brothers();
    check.weeks();
    check.unavailability();
    check.duplicateNames();
    check.settings(overlay);
    return report;
}

} // namespace orvek
