/*
 * Holds the seven report font roles, their built-in defaults and how they are stored in the
 * settings file, and converts logical fonts into device fonts. load runs readRole for each role; a
 * missing or zero height makes that role take its default and sets fontsDefaulted. save first
 * rereads the file's own values through the same readRole. It writes only keys that differ, except
 * when fontsDefaulted is set, when it writes every key. saveFontRoles skips writing the file when
 * the serialized text is unchanged. createReportFont clamps sizes and, when printing, scales them
 * from screen to device resolution.
 */
#include "reports/ReportFonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "resources/StringTable.h"
#include "store/Document.h"
#include "store/Ini.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr int kDefaultFaceId = 1108; // "System", the face of a role without FaceName
constexpr std::size_t kFaceChars = 31;

// Entries must stay in FontRole order: fontRoleInfo and the constructor index by the role's enum
// value.
constexpr std::array<FontRoleInfo, kFontRoleCount> kRoles = {{
    {FontRole::Text, "TextFont", 1098, 32791, -16, 400, false, 18, 1110},
    {FontRole::Title, "TitleFont", 1099, 32868, -27, 700, false, 22, 1109},
    {FontRole::Date, "DateFont", 1123, 32867, -19, 700, false, 12, 1110},
    {FontRole::Talk, "TalkFont", 1124, 32869, -16, 700, true, 12, 1109},
    {FontRole::Legend, "LegendFont", 1100, 32872, -13, 400, true, 22, 1109},
    {FontRole::Speaker, "SpeakerFont", 1101, 32870, -16, 700, false, 18, 1110},
    {FontRole::Small, "SmallFont", 1172, 32803, -13, 400, false, 34, 1109},
}};

// The settings-file keys of a role.
constexpr const char* kHeight = "Height";
constexpr const char* kWeight = "Weight";
constexpr const char* kItalic = "Italic";
constexpr const char* kUnderline = "Underline";
constexpr const char* kPitch = "PitchAndFamily";
constexpr const char* kFace = "FaceName";
constexpr const char* kCharSet = "CharSet";
constexpr const char* kRgb = "RGB";

// Keeps only the lowest 8 bits, so 257 gives 1 and -1 gives 255.
int lowByte(long v) { return static_cast<int>(static_cast<unsigned long>(v) & 0xFFu); }

// A charSet that is already nonzero is kept, and underline is left as it was. Only the other
// fields are reset to the table's values.
void applyDefault(FontSpec& f, const FontRoleInfo& info, int charSet) {
    if (f.charSet == 0) f.charSet = charSet;
    f.height = info.height;
    f.weight = info.weight;
    f.italic = info.italic;
    f.pitchAndFamily = info.pitchAndFamily;
    f.faceName = std::string(stringText(info.faceId));
    f.colour = 0;
}

// Step 2 of the load for one role; true when the role took its default.
bool readRole(const IniFile& ini, const FontRoleInfo& info, std::string_view tag, bool restore, FontSpec& f) {
    const std::string section(stringText(info.sectionId));
    // When restoring, the file is not read at all; the forced zero height sends every role to its
    // default.
    const long height = restore ? 0 : ini.getInt(section, kHeight, 0);
    if (height == 0) {
        applyDefault(f, info, languageCharSet(tag));
        return true;
    }
    f.height = static_cast<int>(height);
    f.weight = static_cast<int>(ini.getInt(section, kWeight, 0));
    f.italic = lowByte(ini.getInt(section, kItalic, 0)) != 0;
    f.underline = lowByte(ini.getInt(section, kUnderline, 0)) != 0;
    f.pitchAndFamily = lowByte(ini.getInt(section, kPitch, 0));
    f.faceName = leftChars(ini.getString(section, kFace, stringText(kDefaultFaceId)), kFaceChars);
    // The key's default passes iniDefault, so tag "G" gives 161 here, while the default path above
    // gives 0 for the same tag.
    f.charSet = lowByte(ini.getInt(section, kCharSet, languageCharSet(tag, true)));
    f.colour = static_cast<Colour>(ini.getInt(section, kRgb, 0));
    return false;
}

} // namespace

const std::array<FontRoleInfo, kFontRoleCount>& fontRoles() { return kRoles; }

const FontRoleInfo& fontRoleInfo(FontRole role) { return kRoles[static_cast<std::size_t>(role)]; }

std::optional<FontRole> fontRoleOfCommand(int command) {
    for (const FontRoleInfo& r : kRoles)
        if (r.command == command) return r.role;
    return std::nullopt;
}

int languageCharSet(std::string_view tag, bool iniDefault) {
    if (tag == "rus") return 204;
    if (tag == "greek" || (iniDefault && tag == "G")) return 161;
    if (tag == "polish" || tag == "hrvatski" || tag == "cze" || tag == "rom") return 238;
    if (tag == "turkish") return 162;
    return 0;
}

FontSpec listFont() {
    FontSpec f;
    f.height = -13;
    f.weight = 400;
    f.pitchAndFamily = 18;
    f.faceName = std::string(stringText(1110));
    return f;
}

FontSpec stampFont() {
    FontSpec f = listFont();
    f.height = -9;
    return f;
}

ReportFonts::ReportFonts() {
    // A charSet of 0 is passed here, so construction leaves each role's charSet as it was.
    for (const FontRoleInfo& info : kRoles) applyDefault(roles_[static_cast<std::size_t>(info.role)], info, 0);
}

void ReportFonts::load(const IniFile& ini, std::string_view tag, bool restoreDefaults) {
    // Cleared first, so the flag reflects only this load.
    fontsDefaulted = false;
    for (const FontRoleInfo& info : kRoles)
        if (readRole(ini, info, tag, restoreDefaults, (*this)[info.role])) fontsDefaulted = true;
}

void ReportFonts::save(IniFile& ini, std::string_view tag) {
    for (const FontRoleInfo& info : kRoles) {
        FontSpec stored;
        // stored receives the file's current values, which each key is compared against. A role
        // missing from the file sets fontsDefaulted, and only load clears it again.
        if (readRole(ini, info, tag, false, stored)) fontsDefaulted = true;
        const FontSpec& f = (*this)[info.role];
        const std::string section(stringText(info.sectionId));
        // The flag is read per role, so roles before the first defaulted one write only their
        // differing keys, and every role after it writes all of its keys.
        const bool all = fontsDefaulted;
        auto put = [&](const char* key, long value, long old) {
            if (all || value != old) ini.setInt(section, key, value);
        };
        put(kHeight, f.height, stored.height);
        // A zero height writes only Height; the next load then gives that role its default.
        if (f.height == 0) continue;
        put(kWeight, f.weight, stored.weight);
        put(kItalic, f.italic ? 1 : 0, stored.italic ? 1 : 0);
        put(kUnderline, f.underline ? 1 : 0, stored.underline ? 1 : 0);
        put(kPitch, f.pitchAndFamily & 0xFF, stored.pitchAndFamily & 0xFF);
        if (all || f.faceName != stored.faceName) ini.set(section, kFace, leftChars(f.faceName, kFaceChars));
        put(kCharSet, f.charSet & 0xFF, stored.charSet & 0xFF);
        put(kRgb, static_cast<long>(f.colour), static_cast<long>(stored.colour));
    }
}

namespace {
IniFile readSettingsFile(COvDoc& doc) {
    auto bytes = doc.fileSystem().readFile(doc.iniPath());
    // A missing file yields an empty IniFile: every role defaults on load, and save then writes
    // all keys.
    if (!bytes) return IniFile{};
    return IniFile::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}
} // namespace

void loadFontRoles(COvDoc& doc, ReportFonts& fonts, bool restoreDefaults) {
    fonts.load(readSettingsFile(doc), doc.languageTag, restoreDefaults);
}

bool saveFontRoles(COvDoc& doc, ReportFonts& fonts) {
    IniFile ini = readSettingsFile(doc);
    const std::string before = ini.serialize();
    fonts.save(ini, doc.languageTag);
    const std::string after = ini.serialize();
    // The file is not rewritten when serializing shows no change, and this counts as success.
    if (after == before) return true;
    return doc.writeSettingsFile(ini);
}

namespace {
// a × b ÷ c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c) {
    // A zero divisor returns a unchanged instead of dividing.
    if (c == 0) return a;
    const long long p = static_cast<long long>(a) * b;
    // Rounds half away from zero: for 1 × 3 ÷ 2, q is (6 + 2) / 4 = 2. For -13 at 600 over 96 dpi,
    // q is 15696 / 192 = 81, giving -81.
    const long long q = (std::llabs(p) * 2 + c) / (2LL * c);
    return static_cast<int>(p < 0 ? -q : q);
}
} // namespace

FontSpec createReportFont(const FontSpec& logical, bool printing, int screenDpiX, int screenDpiY, int deviceDpiX,
                          int deviceDpiY) {
    FontSpec f = logical;
    // Clamping comes before scaling: a height of -200 becomes -64, which at 600 over 96 dpi prints
    // as -400.
    f.height = std::clamp(f.height, -kLargestReportFont, kLargestReportFont);
    f.width = std::clamp(f.width, -kLargestReportFont, kLargestReportFont);
    if (!printing) return f;
    f.height = mulDiv(f.height, deviceDpiY, screenDpiY);
    f.width = mulDiv(f.width, deviceDpiX, screenDpiX);
    return f;
}

} // namespace orvek
