// `orvek-cli pick-talk`, `pick-speaker` and `history` on a demo folder: the
// JSON they print follows the pickers' rules, and bad arguments are refused
// with one line and exit code 2.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/RunCli.h"
#include "store/Dates.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

using test::quote;
using test::runCli;

struct PickCommands : ::testing::Test {
    static void SetUpTestSuite() {
        dir = new test::TempDir("orvek-pick");
        ASSERT_EQ(runCli("demo " + quote(dir->str()) + " --today 2026-12-11").exitCode, 0);
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static nlohmann::json run(const std::string& args) {
        auto r = runCli(args + " --data " + quote(dir->str()) + " --today 2026-12-11");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return nlohmann::json::parse(r.out);
    }
    static int refused(const std::string& args) {
        auto r = runCli(args + " --data " + quote(dir->str()) + " --today 2026-12-11");
        EXPECT_TRUE(test::oneLine(r.err)) << r.err;
        EXPECT_EQ(r.out, "");
        return r.exitCode;
    }
    static inline test::TempDir* dir = nullptr;
    const int currentWeek = weekOfDate(dateString(26, 12, 11));
};

TEST_F(PickCommands, pickTalkListsWhatTheTimeFilterLeaves) {
    auto all = run("pick-talk --week 2026-12-20");
    auto recent = run("pick-talk --week 2026-12-20 --time 5"); // "Ei viimeisinä 2 Vuotena"
    ASSERT_FALSE(recent["talks"].empty());
    EXPECT_LT(recent["talks"].size(), all["talks"].size());
    for (const auto& t : recent["talks"]) {
        EXPECT_GE(t["talkNumber"].get<int>(), 1);
        EXPECT_LE(t["talkNumber"].get<int>(), 200);
        EXPECT_FALSE(t["title"].get<std::string>().empty());
        EXPECT_FALSE(t["numberText"].get<std::string>().empty());
        // Not given in the 104 weeks before this one (up to 52 weeks ahead).
        const int last = t["lastHeldWeek"];
        EXPECT_TRUE(last == 0 || last <= currentWeek - 105) << t;
    }
    EXPECT_FALSE(all["onlyLocalNeeds"]);
    auto needs = run("pick-talk --week 2026-12-20 --local-needs");
    if (needs["onlyLocalNeeds"]) EXPECT_LT(needs["talks"].size(), all["talks"].size());
    else EXPECT_EQ(needs["talks"], all["talks"]); // switched itself off
}

TEST_F(PickCommands, pickSpeakerAndHistoryShowTheListsRows) {
    auto rows = run("pick-speaker --week 2026-12-20")["rows"];
    ASSERT_FALSE(rows.empty());
    int speaker = 0;
    for (const auto& r : rows) {
        const std::string text = r["text"];
        EXPECT_EQ(r["unavailable"].get<bool>(), text.rfind("* ", 0) == 0) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 2) << text;
        if (speaker == 0 && text.back() != '\t') speaker = r["brotherNumber"]; // he has spoken here
    }
    ASSERT_NE(speaker, 0);
    auto history = run("history --speaker " + std::to_string(speaker))["rows"];
    ASSERT_FALSE(history.empty());
    for (std::size_t i = 1; i < history.size(); ++i) EXPECT_GE(history[i - 1]["week"], history[i]["week"]);

    const int congregation = rows[0]["congregationNumber"];
    auto one = run("pick-speaker --week 2026-12-20 --congregation " + std::to_string(congregation))["rows"];
    for (const auto& r : one) EXPECT_EQ(r["congregationNumber"], congregation);
    EXPECT_FALSE(one.empty());
}

TEST_F(PickCommands, badArgumentsAreRefused) {
    EXPECT_EQ(refused("pick-talk --week 2026-13-01"), 2);
    EXPECT_EQ(refused("pick-talk --week 2026-12-20 --time 8"), 2);
    EXPECT_EQ(refused("pick-talk --week 2026-12-20 --speaker 9999"), 2);
    EXPECT_EQ(refused("pick-speaker --week 2026-12-20 --circuit 1"), 2);
    EXPECT_EQ(refused("history"), 2);
    EXPECT_EQ(refused("history --speaker 1 --talk 1"), 2);
}

} // namespace
} // namespace orvek
