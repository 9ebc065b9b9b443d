/*
 * Checks the help guide's HTML pages on disk against the help-topic mapping: each menu command,
 * listed dialog, panel button and dialog template must map through helpTopicFile to a page that
 * exists, with any anchor it names. guide() reads the help folder once into a static Guide of page
 * texts and anchor sets, and topicProblem splits a topic at '#' and looks both halves up there.
 * Other tests read the pages themselves: links stay inside the guide, each page has a title, a
 * charset and a link to index.html, no outside resource except the style sheet, lower-case ASCII
 * names and valid UTF-8, and the helpFiles list matches the folder exactly.
 */
#include "resources/HelpTopics.h"

#include "resources/DialogTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef ORVEK_SOURCE_DIR
#error "ORVEK_SOURCE_DIR must name the source folder"
#endif

namespace orvek {
namespace {

namespace fs = std::filesystem;

// Built from the compile-time ORVEK_SOURCE_DIR, so the tests read the source tree; the #error
// above stops the build when that name is not defined.
fs::path helpFolder() { return fs::path(ORVEK_SOURCE_DIR) / "src" / "resources" / "help"; }

// Reads the whole file in binary mode, so line ends and UTF-8 bytes come back unchanged; a file
// that cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The guide as read from disk: every HTML file with its anchors and links.
struct Guide {
    std::map<std::string, std::string> text;              // file name -> content
    std::map<std::string, std::set<std::string>> anchors; // file name -> name="" / id="" values
};

const Guide& guide() {
    // Built on the first call and kept for the whole run. Only .html files are read, so the style
    // sheet has no entry here.
    static const Guide g = [] {
        Guide out;
        // Captures the quoted value of each name= or id= attribute, in any letter case and with
        // blanks allowed around '='; the value must not be empty.
        const std::regex anchor(R"re(\b(?:name|id)\s*=\s*"([^"]+)")re", std::regex::icase);
        for (const auto& entry : fs::directory_iterator(helpFolder())) {
            if (entry.path().extension() != ".html") continue;
            const std::string name = entry.path().filename().string();
            const std::string content = readFile(entry.path());
            // The set is created even for a page without anchors, so the anchors.at(file) call in
            // topicProblem finds every file that text holds.
            auto& set = out.anchors[name];
            for (std::sregex_iterator it(content.begin(), content.end(), anchor), end; it != end; ++it)
                set.insert((*it)[1].str());
            out.text.emplace(name, content);
        }
        return out;
    }();
    return g;
}

// Splits at the first '#': "a.html#b" gives ("a.html", "b"), a topic without '#' gives the whole
// topic and an empty anchor, and "#b" gives an empty file part.
std::pair<std::string, std::string> splitTopic(std::string_view topic) {
    const auto hash = topic.find('#');
    if (hash == std::string_view::npos) return {std::string(topic), {}};
    return {std::string(topic.substr(0, hash)), std::string(topic.substr(hash + 1))};
}

// Empty when the topic names an existing file (and anchor); else what is wrong.
// The style sheet every page links.
constexpr const char* kStyleSheet = "ohje.css";

// An anchor part that is empty, as in "a.html#", is not checked at all. For "#x" the file part is
// empty, and the message quotes the whole topic.
std::string topicProblem(std::string_view topic) {
    const auto [file, anchor] = splitTopic(topic);
    const auto& g = guide();
    if (file.empty()) return "no file in \"" + std::string(topic) + "\"";
    if (!g.text.count(file)) return "missing file " + file;
    if (!anchor.empty() && !g.anchors.at(file).count(anchor)) return "missing anchor " + std::string(topic);
    return {};
}

// Every command of the main window's menu, grouped like the menus.
const std::vector<int>& menuCommands() {
    // The grouping follows the menus named in the comments. The tests only iterate over the list
    // or turn it into a set, so the order changes nothing but the order of failures.
    static const std::vector<int> commands = {
        // Tiedosto (with the pop-up "Varmistus ja palautus")
        57607,
        57609,
        57606,
        32990,
        32829,
        32876,
        32860,
        32861,
        32787,
        57665,
        // Muokkaa
        32844,
        32768,
        32848,
        32851,
        32845,
        32782,
        32849,
        32865,
        // Ajoitus
        32874,
        32850,
        32854,
        32855,
        32856,
        32857,
        // Näytä (with the pop-up "Sopimukset")
        32866,
        32877,
        32878,
        32859,
        32858,
        32875,
        32880,
        32883,
        32885,
        32887,
        32888,
        32890,
        32891,
        32893,
        32894,
        32895,
        32896,
        32991,
        // Fonttityyli
        32868,
        32867,
        32869,
        32872,
        32870,
        32791,
        32803,
        32813,
        // Asetukset
        32864,
        // Ohje
        57666,
        57667,
        57669,
        57664,
    };
    return commands;
}

// Dialog templates with a topic of their own.
const std::vector<int>& dialogIds() {
    // 122 and 123 are also panel button numbers; the test on plain panel numbers relies on that
    // overlap.
    static const std::vector<int> ids = {100, 122, 123, 126, 131, 136, 139, 141, 143, 144, 145, 146,
                                         147, 148, 149, 154, 156, 157, 158, 161, 162, 164, 165, 167,
                                         168, 169, 170, 172, 173, 174, 176, 181, 182, 183, 185};
    return ids;
}

// The main-menu panel's buttons and the commands each of them runs.
const std::map<int, std::vector<int>>& panelButtons() {
    // Keys go through panelButtonContext. A button that lists several commands expects all of them
    // to share one page file, though the anchors may differ.
    static const std::map<int, std::vector<int>> buttons = {
        {122, {32866}},
        {130, {32877}},
        {131, {32878}},
        {128, {32883, 32885}},
        {119, {32887, 32888, 32890, 32891}},
        {132, {32880}},
        {129, {32859, 32858, 32875}},
        {117, {32874}},
        {115, {32850}},
        {124, {32857}},
        {125, {32854}},
        {126, {32855}},
        {127, {32856}},
        {109, {32844}},
        {114, {32768}},
        {121, {32848}},
        {123, {32851}},
        {118, {32845}},
        {120, {32782}},
        {116, {32849}},
        {110, {57665}},
    };
    return buttons;
}

// Every menu command must resolve to an existing page. Only 57666 may fall back to the contents
// file, and it must map exactly there, with 57667 mapping to the index.
TEST(HelpTopics, everyMenuCommandHasAPageThatExists) {
    for (int command : menuCommands()) {
        const std::string_view topic = helpTopicFile(command);
        EXPECT_EQ(topicProblem(topic), "") << "command " << command;
        if (command != 57666) {
            EXPECT_NE(topic, kHelpContentsFile) << "command " << command << " has no topic";
        }
    }
    EXPECT_EQ(helpTopicFile(57666), kHelpContentsFile);
    EXPECT_EQ(helpTopicFile(57667), kHelpIndexFile);
}

// Reads each "constexpr int NAME = N;" in the shell's Commands.h and requires its number to be in
// menuCommands and to map to a valid topic. The test is skipped when the header is absent, and the
// final count check fails if the pattern matched nothing, so a changed declaration style cannot
// pass silently.
TEST(HelpTopics, everyCommandOfTheShellHasAPage) {
    const fs::path header = fs::path(ORVEK_SOURCE_DIR) / "src" / "shell" / "Commands.h";
    if (!fs::exists(header)) GTEST_SKIP() << "src/shell/Commands.h is not there yet";
    const std::string text = readFile(header);
    const std::regex constant(R"re(constexpr\s+int\s+(\w+)\s*=\s*(\d+)\s*;)re");
    const std::set<int> menu(menuCommands().begin(), menuCommands().end());
    int count = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it, ++count) {
        const int command = std::stoi((*it)[2].str());
        EXPECT_TRUE(menu.count(command)) << (*it)[1] << " = " << command << " is not covered by the guide";
        EXPECT_EQ(topicProblem(helpTopicFile(command)), "") << (*it)[1];
    }
    EXPECT_GT(count, 0);
}

// Unlike a menu command, no listed dialog may fall back to the contents file.
TEST(HelpTopics, everyListedDialogHasAPageThatExists) {
    for (int id : dialogIds()) {
        const std::string_view topic = helpTopicFile(id);
        EXPECT_EQ(topicProblem(topic), "") << "dialog " << id;
        EXPECT_NE(topic, kHelpContentsFile) << "dialog " << id << " has no topic";
    }
}

// Only the file part is compared, so a button's topic may carry a different anchor from its
// command's.
TEST(HelpTopics, panelButtonsShowThePageOfTheirCommand) {
    for (const auto& [button, commands] : panelButtons()) {
        const std::string_view topic = helpTopicFile(panelButtonContext(button));
        EXPECT_EQ(topicProblem(topic), "") << "button " << button;
        for (int command : commands)
            EXPECT_EQ(splitTopic(topic).first, splitTopic(helpTopicFile(command)).first)
                << "button " << button << ", command " << command;
    }
}

// A button number that is not also a dialog id must resolve the same way raw and through
// panelButtonContext. For 122 and 123, which are both, only the wrapped number reaches the
// button's page.
TEST(HelpTopics, plainPanelNumbersThatAreNoDialogReadAsButtons) {
    const std::set<int> dialogs(dialogIds().begin(), dialogIds().end());
    for (const auto& [button, commands] : panelButtons()) {
        if (!dialogs.count(button)) {
            EXPECT_EQ(helpTopicFile(button), helpTopicFile(panelButtonContext(button))) << button;
        }
    }
    // Where the numbers meet, the dialog wins.
    EXPECT_EQ(helpTopicFile(122), "seurakunnat.html");
    EXPECT_EQ(helpTopicFile(panelButtonContext(122)), "aikataulu.html");
    EXPECT_EQ(helpTopicFile(123), "asetukset.html");
    EXPECT_EQ(helpTopicFile(panelButtonContext(123)), "paikalliset-tarpeet.html");
}

// Negatives, zero, unmapped numbers and panelButtonContext of numbers that are not buttons all
// fall back to the contents file.
TEST(HelpTopics, unknownContextsShowTheContents) {
    for (int id : {0, -1, 1, 99, 111, 112, 113, 133, 999, 32769, 40000, 65535, panelButtonContext(0),
                   panelButtonContext(111), panelButtonContext(5000)})
        EXPECT_EQ(helpTopicFile(id), kHelpContentsFile) << id;
}

TEST(HelpTopics, everyLinkLeadsToAnExistingPageAndAnchor) {
    // Captures each href value, even an empty one. A value with ':' counts as an outside link; the
    // style sheet is checked as a file on disk, since guide() does not read it; and "#x" is
    // resolved against the page it appears on.
    const std::regex href(R"re(\bhref\s*=\s*"([^"]*)")re", std::regex::icase);
    for (const auto& [file, content] : guide().text) {
        int links = 0;
        for (std::sregex_iterator it(content.begin(), content.end(), href), end; it != end; ++it, ++links) {
            const std::string target = (*it)[1].str();
            EXPECT_EQ(target.find(':'), std::string::npos) << file << ": outside link " << target;
            if (target == kStyleSheet) {
                EXPECT_TRUE(fs::exists(helpFolder() / kStyleSheet)) << file;
                continue;
            }
            const std::string resolved = target.front() == '#' ? file + target : target;
            EXPECT_EQ(topicProblem(resolved), "") << file << ": " << target;
        }
        // Each page needs at least one href, and the style-sheet link counts.
        EXPECT_GT(links, 0) << file;
    }
}

// Plain case-sensitive searches, so a page with href='index.html' or charset=UTF-8 would fail.
TEST(HelpTopics, everyPageLeadsBackToTheContents) {
    for (const auto& [file, content] : guide().text) {
        EXPECT_NE(content.find("href=\"index.html\""), std::string::npos) << file;
        EXPECT_NE(content.find("<title>"), std::string::npos) << file;
        EXPECT_NE(content.find("charset=utf-8"), std::string::npos) << file;
    }
}

// The exact style-sheet tag is removed first, then the text is lower-cased and searched for banned
// fragments. Any other link tag stays and fails, including the same one with its attributes in
// another order.
TEST(HelpTopics, thePagesAreSelfContained) {
    for (const auto& [file, content] : guide().text) {
        EXPECT_NE(content.find("href=\"ohje.css\""), std::string::npos) << file << " does not use the style sheet";
        // The one outside file a page may use is the guide's style sheet.
        std::string lower = std::regex_replace(content, std::regex(R"re(<link rel="stylesheet" type="text/css" href="ohje\.css">)re"), "");
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const char* banned : {"<script", "<img", "<link", "<iframe", "<object", "src=\"", "url("})
            EXPECT_EQ(lower.find(banned), std::string::npos) << file << " uses " << banned;
    }
}

TEST(HelpTopics, everyFileIsListedAndEveryListedFileExists) {
    // helpFiles must list each page once and nothing else. Comparing in both directions catches
    // pages left out and names whose file is gone. Because guide() holds only .html files, a
    // listed style sheet would be reported missing.
    const auto files = helpFiles();
    const std::set<std::string_view> listed(files.begin(), files.end());
    EXPECT_EQ(listed.size(), files.size()) << "a file is listed twice";
    for (const auto& [file, content] : guide().text) EXPECT_TRUE(listed.count(file)) << file << " is not listed";
    for (std::string_view file : files) EXPECT_TRUE(guide().text.count(std::string(file))) << file << " is missing";
    EXPECT_TRUE(listed.count(kHelpContentsFile));
    EXPECT_TRUE(listed.count(kHelpIndexFile));
}

TEST(HelpTopics, fileNamesArePlainLowerCaseAscii) {
    // Walks every entry in the folder, not only pages. Anything other than an .html file or the
    // style sheet fails, and names may use only a-z, 0-9, '-' and '.'.
    for (const auto& entry : fs::directory_iterator(helpFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(entry.path().extension() == ".html" || name == kStyleSheet)
            << name << " does not belong in the guide's folder";
        for (char c : name)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.') << name;
    }
}

TEST(HelpTopics, pagesAreValidUtf8) {
    for (const auto& [file, content] : guide().text) {
        std::size_t i = 0;
        bool ok = true;
        while (ok && i < content.size()) {
            const auto b = static_cast<unsigned char>(content[i]);
            // The lead byte sets the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3
            // and 11110xxx gives 4. A stray continuation byte or a byte from 0xF8 up gives 0 and
            // fails.
            std::size_t len = b < 0x80             ? 1
                              : (b & 0xE0) == 0xC0 ? 2
                              : (b & 0xF0) == 0xE0 ? 3
                              : (b & 0xF8) == 0xF0 ? 4
                                                   : 0;
            if (len == 0 || i + len > content.size()) ok = false;
            // Each following byte must have the form 10xxxxxx, and a sequence cut off by the end
            // of the file fails before this check runs.
            for (std::size_t k = 1; ok && k < len; ++k)
                ok = (static_cast<unsigned char>(content[i + k]) & 0xC0) == 0x80;
            i += len;
        }
        EXPECT_TRUE(ok) << file << " at byte " << i;
    }
}

TEST(HelpTopics, dialogTemplatesNameExistingTopics) {
    // Covers every template that allDialogTemplates returns, whether or not its id is in
    // dialogIds.
    for (const DialogTemplate* t : allDialogTemplates()) {
        EXPECT_EQ(topicProblem(helpTopicFile(t->id)), "") << "template " << t->id;
    }
}

} // namespace
} // namespace orvek
