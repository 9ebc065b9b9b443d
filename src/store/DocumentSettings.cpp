/*
 * Loads the schedule and display settings from the INI file into settings and writes them back.
 * Most section and key names come from the localised string table. loadSettings replaces the whole
 * Settings struct at once and falls back to fixed defaults for missing keys. saveSettings rereads
 * the current file and overwrites only its own keys, leaving the rest as they were. The own
 * congregation number is written only by saveOwnCongregation.
 */
#include <string>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Ini.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr const char* kCongregationSection = "Congregation";
constexpr const char* kNumberKey = "Number";
constexpr const char* kMeetingTimeSection = "Meeting Time Change";
constexpr const char* kServiceYearKey = "Service Year";
constexpr const char* kAutoCapSection = "AutoCap";

std::string str(int id) { return std::string(stringText(id)); }
// The dial section name is a localised template with "OK" substituted into it.
std::string dialSection() { return substitute(stringText(sid::sectionDial), "OK"); }
// The colour key is the bars key with "*" appended, so it sits in the same section as the bar-mode
// key.
std::string barColourKey() { return str(sid::keyBars) + "*"; }
// Keeps only the low 8 bits, so 300 becomes 44 and -1 becomes 255.
std::uint8_t lowByte(long v) { return static_cast<std::uint8_t>(v & 0xFF); }

} // namespace

void COvDoc::loadSettings() {
    noteStamp(sid::iniFileName);
    IniFile ini = readIni(*fs_, iniPath());
    // Values are gathered in a fresh Settings and assigned at the end, so settings changes in one
    // step.
    Settings s;
    const std::string cong = str(sid::congregationWord);
    const std::string fmt = str(sid::sectionScheduleFormat);
    s.ownCongregationNumber = static_cast<int>(ini.getInt(kCongregationSection, kNumberKey, 0));
    s.dayFirstDates = lowByte(ini.getInt(cong, str(sid::keyDayFirst), 0));
    s.scheduleReaders = lowByte(ini.getInt(cong, str(sid::keyReaders), 0));
    s.scheduleHospitality = lowByte(ini.getInt(cong, str(sid::keyHospitality), 0));
    s.leftMargin = lowByte(ini.getInt(cong, str(sid::keyLeftMargin), 20));
    s.serviceYear = lowByte(ini.getInt(kMeetingTimeSection, kServiceYearKey, 0));
    s.scheduleTitle = ini.getString(fmt, str(sid::keyTitle), stringText(sid::scheduleTitleDefault));
    s.printReaders = lowByte(ini.getInt(fmt, str(sid::keyPrintReaders), 0));
    s.hideTalkNumbers = lowByte(ini.getInt(fmt, str(sid::keyHideTalkNumbers), 0));
    s.hideOutgoingSpeakers = lowByte(ini.getInt(fmt, str(sid::keyHideOutgoing), 0));
    s.barMode = lowByte(ini.getInt(fmt, str(sid::keyBars), 0));
    // The colour keeps all its bits rather than passing through lowByte.
    s.barColour = static_cast<std::uint32_t>(ini.getInt(fmt, barColourKey(), 12632256));
    s.printDates = lowByte(ini.getInt(fmt, str(sid::keyPrintDate), 0));
    s.topMargin = lowByte(ini.getInt(fmt, str(sid::keyTopMargin), 50));
    // The dial switch is off at every start, whatever the file holds.
    s.dialEnabled = 0;
    s.autoCapitals = lowByte(ini.getInt(kAutoCapSection, str(sid::keyEnabled), 1));
    settings = s;
}

bool COvDoc::saveSettings() {
    // Nothing is written and the result is false when mayWrite refuses the file.
    if (!mayWrite(sid::iniFileName)) return false;
    std::filesystem::path p = iniPath();
    IniFile ini = readIni(*fs_, p);
    const Settings& s = settings;
    const std::string cong = str(sid::congregationWord);
    const std::string fmt = str(sid::sectionScheduleFormat);
    ini.setInt(cong, str(sid::keyDayFirst), s.dayFirstDates);
    ini.setInt(cong, str(sid::keyReaders), s.scheduleReaders);
    ini.setInt(cong, str(sid::keyHospitality), s.scheduleHospitality);
    ini.setInt(cong, str(sid::keyLeftMargin), s.leftMargin);
    ini.setInt(kMeetingTimeSection, kServiceYearKey, s.serviceYear);
    ini.set(fmt, str(sid::keyTitle), s.scheduleTitle);
    ini.setInt(fmt, str(sid::keyPrintReaders), s.printReaders);
    ini.setInt(fmt, str(sid::keyHideTalkNumbers), s.hideTalkNumbers);
    ini.setInt(fmt, str(sid::keyHideOutgoing), s.hideOutgoingSpeakers);
    ini.setInt(fmt, str(sid::keyBars), s.barMode);
    ini.setInt(fmt, barColourKey(), static_cast<long>(s.barColour));
    ini.setInt(fmt, str(sid::keyPrintDate), s.printDates);
    ini.setInt(fmt, str(sid::keyTopMargin), s.topMargin);
    // dialEnabled is saved here, but loadSettings ignores the saved value.
    ini.setInt(dialSection(), str(sid::keyEnabled), s.dialEnabled);
    ini.setInt(kAutoCapSection, str(sid::keyEnabled), s.autoCapitals);
    return writeSettingsFile(ini);
}

bool COvDoc::saveOwnCongregation() {
    // Rereads the file and changes only the congregation number key.
    if (!mayWrite(sid::iniFileName)) return false;
    IniFile ini = readIni(*fs_, iniPath());
    ini.setInt(kCongregationSection, kNumberKey, settings.ownCongregationNumber);
    return writeSettingsFile(ini);
}

bool COvDoc::autoCapitalsActive() const {
    if (!settings.autoCapitals) return false;
    const std::string& t = languageTag;
    // Automatic capitals are off for language tags starting with 'G', 'U' or 'f' and for "rus",
    // "turkish" and "greek". An empty tag leaves them on when the setting is on.
    if (!t.empty() && (t[0] == 'G' || t[0] == 'U' || t[0] == 'f')) return false;
    return t != "rus" && t != "turkish" && t != "greek";
}

} // namespace orvek
