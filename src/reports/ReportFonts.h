#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/Canvas.h"

namespace orvek {

class COvDoc;
class IniFile;

// The seven report fonts the user can choose, each with its text colour.
enum class FontRole { Text, Title, Date, Talk, Legend, Speaker, Small };
constexpr int kFontRoleCount = 7;

struct FontRoleInfo {
    FontRole role;
    const char* name; // the role's name in code and in the command line's layout output
    int sectionId;    // string of the settings-file section
    int command;      // the "Fonttityyli" command that chooses it
    int height, weight;
    bool italic;
    int pitchAndFamily;
    int faceId; // string of the default face
};

// The roles in their load and save order (Text, Title, Date, Talk, Legend, Speaker, Small).
const std::array<FontRoleInfo, kFontRoleCount>& fontRoles();
const FontRoleInfo& fontRoleInfo(FontRole role);
std::optional<FontRole> fontRoleOfCommand(int command);

// The character set of a language tag; `iniDefault` also maps "G" to Greek,
// as the default of a CharSet key does.
int languageCharSet(std::string_view languageTag, bool iniDefault = false);

// The two fixed fonts: the checklist and workbook grids, and the date stamp.
FontSpec listFont();
FontSpec stampFont();

// The report fonts of one run, shared by the view and every builder.
class ReportFonts {
public:
    ReportFonts();
    const FontSpec& operator[](FontRole role) const { return roles_[static_cast<std::size_t>(role)]; }
    FontSpec& operator[](FontRole role) { return roles_[static_cast<std::size_t>(role)]; }

    // Reads every role from the settings file; a role without a height (or
    // every role when restoring) takes its built-in default.
    void load(const IniFile& ini, std::string_view languageTag, bool restoreDefaults);
    // Writes the keys that differ from the file's (every key once the fonts
    // were defaulted, so that a fresh file gets them all).
    void save(IniFile& ini, std::string_view languageTag);

    // Set when a role took its default: the next save writes every key.
    bool fontsDefaulted = false;

private:
    std::array<FontSpec, kFontRoleCount> roles_;
};

// Reads or writes the fonts through the document's settings file. The save
// shows message 1231 when the file cannot be written.
void loadFontRoles(COvDoc& doc, ReportFonts& fonts, bool restoreDefaults);
bool saveFontRoles(COvDoc& doc, ReportFonts& fonts);

// The largest height and width of a report font, in the screen's pixels
// (48 points): the tallest week of the schedule (its heading, six visiting
// speakers) still fits on a page below the widest top margin. A settings
// file may hold any number; a far larger one overflowed the page arithmetic.
constexpr int kLargestReportFont = 64;

// The device font of a logical font: its height and width within
// kLargestReportFont, unchanged on screen; when printing, the height scaled
// by the device's vertical resolution over the screen's and the width by the
// horizontal ones (rounded to the nearest unit), so that a font keeps its
// size on paper.
FontSpec createReportFont(const FontSpec& logical, bool printing, int screenDpiX, int screenDpiY, int deviceDpiX,
                          int deviceDpiY);

} // namespace orvek
