#include "exchange/ScheduleExport.h"

#include <algorithm>
#include <span>

#include "platform/FileSystem.h"
#include "resources/StringTable.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr const char* kFileName = "ptsched.txt";
constexpr int kConvention = 1117;    // "Konventti"
constexpr int kOverseerVisit = 1118; // "KV Vierailu"
constexpr int kOtherEvent = 1014;    // "Erikoistapahtumat"
constexpr int kExported = 1286;      // "Aikataulu on viety ... %1\ptsched.txt."
// The Week field: the own meeting day, numeric month, with the year.
constexpr int kWeekStyle = 26;

// Kept exactly as other programs read it by position (33 names; the week
// lines have 37 fields).
constexpr const char* kHeader =
    "Week\tInTalkTitle\tInSpeaker\tInSpkPhone\tInSpeakerCong\tChairman\tReader\tHospitality\t"
    "OutSpeaker\tOutCong\tOutTime\tOutTalk\tOutSpeaker2\tOutCong2\tOutTime2\tOutTalk2\t"
    "OutSpeaker3\tOutCong3\tOutTime3\tOutTalk3\tOutSpeaker4\tOutCong4\tOutTime4\tOutTalk4\t"
    "OutSpeaker5\tOutCong5\tOutTime5\tOutTalk5\tOutSpeaker6\tOutCong6\tOutTime6\tOutTalk6\tInTalk";

std::string eventText(int id) { return std::string(stringText(id)); }

void weekLine(COvDoc& doc, int x, std::string& out) {
    const WeekRecord r = doc.weekRecord(x);
    const bool convention = r.flags & weekflag::convention;
    const bool overseer = r.flags & weekflag::overseerVisit;
    const bool event = r.flags & (weekflag::convention | weekflag::overseerVisit | weekflag::otherEvent);
    SpecialEventRecord ev;
    if (event)
        if (std::size_t row = doc.specialEventRow(x)) ev = doc.specialEvents[row - 1];

    auto field = [&out](const std::string& s) {
        out += s;
        out += '\t';
    };
    field(doc.weekDateText(x + 1, kWeekStyle));
    std::string title;
    if (event) {
        title = ev.theme;
        if (title.empty() || convention) title = ev.title;
        if (title.empty()) title = eventText(convention ? kConvention : overseer ? kOverseerVisit : kOtherEvent);
    } else {
        title = doc.talkText(r.inTalk, false, false);
    }
    field(title);
    if (overseer)
        field(ev.title.empty() ? eventText(kOverseerVisit) : ev.title);
    else
        field(doc.brotherNameByNumber(r.inSpeaker, false));
    field(doc.brotherPhone(r.inSpeaker));
    field(doc.congregationNameByNumber(r.inSpeakerCongregation, false));
    field(doc.brotherNameByNumber(r.chairman, false));
    field(doc.brotherNameByNumber(r.reader, false));
    field(doc.hostNameByNumber(r.hospitality));
    // Six outgoing slots, then the sixth once more: the week lines carry 37
    // fields under the header's 33 names, and the readers of the file count on it.
    for (std::size_t k = 0; k <= WeekRecord::kOutSlots; ++k) {
        const std::size_t slot = std::min<std::size_t>(k, WeekRecord::kOutSlots - 1);
        field(doc.brotherNameByNumber(r.outSpeaker[slot], false));
        field(doc.congregationNameByNumber(r.outCongregation[slot], false));
        field(doc.meetingTimeForWeek(r.outCongregation[slot], x));
        field(doc.talkNumberText(r.outTalk[slot]));
    }
    out += doc.talkNumberText(r.inTalk);
    out += "\r\n";
}

} // namespace

std::string scheduleExportBytes(COvDoc& doc, int firstWeek, int weekCount) {
    std::string text = kHeader;
    text += "\r\n\r\n";
    for (int i = 0; i < weekCount; ++i) weekLine(doc, firstWeek + i, text);
    // The editors refuse characters Windows-1252 cannot hold, so the
    // conversion keeps every character.
    return utf8ToCp1252Lossy(text);
}

std::filesystem::path scheduleExportPath(const COvDoc& doc) { return doc.workingFolder() / kFileName; }

bool exportSchedule(COvDoc& doc, int firstWeek, int weekCount, const std::filesystem::path& target) {
    if (weekCount <= 0) return true;
    const std::filesystem::path path = target.empty() ? scheduleExportPath(doc) : target;
    const std::string bytes = scheduleExportBytes(doc, firstWeek, weekCount);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (doc.fileSystem().writeFileAtomic(path, std::span(data, bytes.size())) != WriteError::None) {
        doc.reportWriteFailure(path);
        return false;
    }
    // The message names the folder followed by "\\ptsched.txt"; it is shown
    // with the file's own path, in the platform's form.
    std::string pattern(stringText(kExported));
    const std::string tail = std::string("%1\\") + kFileName;
    if (std::size_t at = pattern.find(tail); at != std::string::npos) pattern.replace(at, tail.size(), "%1");
    const std::string message = substitute(pattern, pathToUtf8(path));
    doc.host().showMessage(message, Icon::Information);
    return true;
}

} // namespace orvek
