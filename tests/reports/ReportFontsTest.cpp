// The report fonts in the settings file: defaults, the keys read and
// written, foreign lines kept, byte values unsigned, and printer scaling.

#include <gtest/gtest.h>

#include "reports/ReportFixture.h"
#include "reports/ReportFonts.h"
#include "resources/StringTable.h"
#include "store/Document.h"
#include "store/Ini.h"
#include "store/Text.h"

namespace orvek {
namespace {

// The text is converted to cp1252 before parsing so that section names such as "Päiväyksen fontti"
// match the stored keys.
IniFile iniOf(const std::string& utf8) { return IniFile::parse(utf8ToCp1252Lossy(utf8)); }

// An empty file leaves every role at its defaults and sets fontsDefaulted. The save that follows
// must write all eight keys in each role's section.
TEST(ReportFonts, aFreshFileGetsEveryKeyOfEveryRole) {
    ReportFonts fonts;
    IniFile ini;
    fonts.load(ini, "finnish", false);
    EXPECT_TRUE(fonts.fontsDefaulted);
    EXPECT_EQ(fonts[FontRole::Title].height, -27);
    EXPECT_EQ(fonts[FontRole::Title].faceName, "Arial");
    EXPECT_TRUE(fonts[FontRole::Talk].italic);
    EXPECT_EQ(fonts[FontRole::Speaker].weight, 700);
    EXPECT_EQ(fonts[FontRole::Small].pitchAndFamily, 34);
    fonts.save(ini, "finnish");
    for (const FontRoleInfo& info : fontRoles()) {
        const std::string section(stringText(info.sectionId));
        for (const char* key :
             {"Height", "Weight", "Italic", "Underline", "PitchAndFamily", "FaceName", "CharSet", "RGB"})
            EXPECT_TRUE(ini.get(section, key).has_value()) << section << " " << key;
    }
    EXPECT_EQ(ini.get("Päiväyksen fontti", "Height"), "-19");
    EXPECT_EQ(ini.get("Legend Fontti", "FaceName"), "Arial");
}

// The file holds a foreign section, a comment, an unknown key "Oma" and a [Fontti] role with
// height 0.
TEST(ReportFonts, storedRolesAreReadAndOnlyChangedKeysWritten) {
    const std::string text =
        "; oma kommentti\r\n[Muu]\r\nAvain=1\r\n"
        "[Aihe Fontti]\r\nHeight=-40\r\nWeight=400\r\nItalic=1\r\nUnderline=0\r\nPitchAndFamily=34\r\n"
        "FaceName=Verdana Extra Wide Condensed Display Face\r\nCharSet=-52\r\nRGB=255\r\nOma=x\r\n"
        "[Fontti]\r\nHeight=0\r\nWeight=900\r\nFaceName=Courier New\r\n";
    IniFile ini = iniOf(text);
    ReportFonts fonts;
    fonts.load(ini, "finnish", false);
    const FontSpec& title = fonts[FontRole::Title];
    EXPECT_EQ(title.height, -40);
    EXPECT_EQ(title.weight, 400);
    EXPECT_TRUE(title.italic);
    EXPECT_EQ(title.faceName, "Verdana Extra Wide Condensed Di"); // cut to 31 characters
    // -52 keeps its low byte: -52 & 0xFF = 204.
    EXPECT_EQ(title.charSet, 204);                                // the low byte
    EXPECT_EQ(title.colour, 255u);
    // Height 0: the whole role takes its default, the other keys are ignored.
    EXPECT_EQ(fonts[FontRole::Text].weight, 400);
    EXPECT_EQ(fonts[FontRole::Text].faceName, "Times New Roman");
    EXPECT_TRUE(fonts.fontsDefaulted);

    // A file with every role stored: only what changed is written, and the
    // foreign lines and keys stay.
    ReportFonts all;
    IniFile full;
    all.load(full, "finnish", false);
    all.save(full, "finnish");
    full.set("Muu", "Avain", "1");
    const std::string before = full.serialize();
    ReportFonts again;
    again.load(full, "finnish", false);
    EXPECT_FALSE(again.fontsDefaulted);
    again.save(full, "finnish");
    // Saving fonts that are unchanged must give back exactly the same text.
    EXPECT_EQ(full.serialize(), before);
    again[FontRole::Speaker].charSet = 204;
    again[FontRole::Speaker].colour = 0x102030;
    again.save(full, "finnish");
    EXPECT_EQ(full.get("Puhuja Fontti", "CharSet"), "204");
    // Colours are written in decimal: 0x102030 = 1048576 + 8192 + 48 = 1056816.
    EXPECT_EQ(full.get("Puhuja Fontti", "RGB"), "1056816");
    EXPECT_EQ(full.get("Muu", "Avain"), "1");
    // Only the two lines of those keys changed.
    IniFile old = IniFile::parse(before);
    ASSERT_EQ(old.lines().size(), full.lines().size());
    int changed = 0;
    // The line counts match, so the lines can be compared pair by pair.
    for (std::size_t i = 0; i < old.lines().size(); ++i) changed += old.lines()[i] != full.lines()[i];
    EXPECT_EQ(changed, 2);
}

TEST(ReportFonts, restoringDefaultsIgnoresTheFileAndKeepsTheCharSet) {
    IniFile ini = iniOf("[Aihe Fontti]\r\nHeight=-40\r\nCharSet=238\r\n");
    ReportFonts fonts;
    fonts.load(ini, "finnish", false);
    EXPECT_EQ(fonts[FontRole::Title].charSet, 238);
    // With true the stored height is ignored. The language only fills a charset that is still 0,
    // so Text gets 204 while Title keeps 238.
    fonts.load(ini, "rus", true);
    EXPECT_EQ(fonts[FontRole::Title].height, -27);
    EXPECT_EQ(fonts[FontRole::Title].charSet, 238); // set only while still 0
    EXPECT_EQ(fonts[FontRole::Text].charSet, 204);
    EXPECT_EQ(languageCharSet("G", true), 161);
    EXPECT_EQ(languageCharSet("G", false), 0);
}

// Without printing the size is unchanged. When printing, the height scales by the fourth
// resolution and the width by the third, rounded: -16 × 300 / 96 = -50, and -16 × 600 / 96 = -100.
TEST(ReportFonts, printingScalesByTheResolutions) {
    FontSpec f;
    f.height = -16;
    f.width = 7;
    EXPECT_EQ(createReportFont(f, false, 96, 96, 600, 600).height, -16);
    const FontSpec p = createReportFont(f, true, 96, 96, 600, 300);
    EXPECT_EQ(p.height, -50);
    EXPECT_EQ(p.width, 44); // 7 × 600 / 96 = 43.75
    EXPECT_EQ(createReportFont(f, true, 96, 96, 600, 600).height, -100);
}

// A settings file with an absurd font size (as fuzzing made one) draws at the
// largest size: before, the page arithmetic overflowed.
TEST(ReportFonts, fontsAreDrawnAtMostFortyEightPointsTall) {
    // The screen values are clamped to kLargestReportFont. On paper the clamped size scales like
    // any other: -400 at 600 dpi and 200 at 300 dpi, keeping the sign. Heights inside the limit,
    // such as -63, pass through unchanged.
    FontSpec f;
    f.height = -2000000000;
    f.width = 2000000000;
    const FontSpec screen = createReportFont(f, false, 96, 96, 96, 96);
    EXPECT_EQ(screen.height, -kLargestReportFont);
    EXPECT_EQ(screen.width, kLargestReportFont);
    const FontSpec paper = createReportFont(f, true, 96, 96, 600, 600);
    EXPECT_EQ(paper.height, -400);
    EXPECT_EQ(paper.width, 400);
    f.height = 500;
    EXPECT_EQ(createReportFont(f, true, 96, 96, 300, 300).height, 200);
    f.height = -63;
    EXPECT_EQ(createReportFont(f, false, 96, 96, 96, 96).height, -63);
}

// Uses the document's own settings file. After writes to it are made to fail, the save reports
// false and the host message names the file.
TEST(ReportFonts, theDocumentsSettingsFileRoundTrips) {
    test::ReportFixture r;
    ReportFonts fonts;
    loadFontRoles(r.doc(), fonts, false);
    fonts[FontRole::Date].faceName = "Liberation Serif";
    ASSERT_TRUE(saveFontRoles(r.doc(), fonts));
    ReportFonts read;
    loadFontRoles(r.doc(), read, false);
    EXPECT_EQ(read[FontRole::Date].faceName, "Liberation Serif");
    EXPECT_FALSE(read.fontsDefaulted);
    r.f.fs.failWritesTo(r.doc().iniPath());
    read[FontRole::Date].height = -30;
    EXPECT_FALSE(saveFontRoles(r.doc(), read));
    EXPECT_NE(r.f.host.lastMessage().find("orvek.ini"), std::string::npos);
}

} // namespace
} // namespace orvek
