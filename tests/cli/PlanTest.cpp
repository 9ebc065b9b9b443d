// `orvek-cli plan`: a week planned through the local talks page and saved,
// the exchange, and the refusals (one line on stderr, exit 2).

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/cli/CliHost.h"
#include "cli/RunCli.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

using test::CliResult;
using test::oneLine;
using test::quote;
using test::runCli;

constexpr CivilDate kToday{2026, 12, 11};

// A data folder with two congregations, three speakers and a convention week.
struct PlanFolder {
    PlanFolder() {
        Doc d(dir.path());
        CongregationRecord c;
        c.name = "Aura";
        aura = d.doc->addCongregation(c);
        c = {};
        c.name = "Halikko";
        halikko = d.doc->addCongregation(c);
        matti = addBrother(*d.doc, "Matti", "Virtanen", aura, {1, 2});
        pekka = addBrother(*d.doc, "Pekka", "Laine", halikko, {2, 5});
        d.doc->addUnavailableWeek(pekka, d.doc->currentWeek + 3);
        d.doc->saveUnavailability();
        WeekRecord w;
        w.flags = weekflag::convention;
        d.doc->putWeek(w, d.doc->currentWeek - 1 + 5);
        d.doc->saveWeeks();
    }
    static int addBrother(COvDoc& doc, const std::string& first, const std::string& last, int cong,
                          std::vector<int> talks) {
        BrotherRecord r;
        r.firstName = first;
        r.lastName = last;
        r.congregationNumber = static_cast<std::uint16_t>(cong);
        for (int t : talks) r.talks.set(t);
        BrotherExtensionRecord ext;
        return doc.addBrother(r, ext);
    }
    struct Doc {
        LocalFileSystem fs;
        FixedClock clock{kToday};
        std::ostringstream messages;
        CliHost host{messages};
        std::unique_ptr<COvDoc> doc;
        explicit Doc(const std::filesystem::path& p) {
            doc = std::make_unique<COvDoc>(fs, clock, host, p);
            doc->startUp();
        }
    };
    WeekRecord week(int row) {
        Doc d(dir.path());
        return d.doc->weekRecord(d.doc->currentWeek - 1 + row);
    }
    // The date of a row's week (the Monday of it).
    std::string date(int row) {
        Doc d(dir.path());
        const std::string d6 = dateOfWeek(d.doc->currentWeek + row); // YYMMDD of its Monday
        return "20" + d6.substr(0, 2) + "-" + d6.substr(2, 2) + "-" + d6.substr(4, 2);
    }
    CliResult plan(const std::string& args) {
        return runCli("plan --data " + quote(dir.str()) + " --today 2026-12-11 " + args);
    }
    test::TempDir dir{"orvek-plan"};
    int aura = 0, halikko = 0, matti = 0, pekka = 0;
};

TEST(PlanCommand, plansAWeekAndSavesIt) {
    PlanFolder f;
    CliResult r =
        f.plan("--week " + f.date(1) + " --speaker " + std::to_string(f.pekka) + " --talk 5 --asked --confirmed");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto out = nlohmann::json::parse(r.out);
    ASSERT_EQ(out["weeks"].size(), 1u);
    EXPECT_EQ(out["weeks"][0]["brotherNumber"], f.pekka);
    EXPECT_EQ(out["weeks"][0]["congregationNumber"], f.halikko) << "the speaker brings his congregation";
    EXPECT_EQ(out["weeks"][0]["talkNumber"], 5);
    EXPECT_EQ(out["weeks"][0]["confirmed"], true);
    EXPECT_EQ(out["weeks"][0]["reminded"], false);
    const WeekRecord w = f.week(1);
    EXPECT_EQ(w.inSpeaker, f.pekka);
    EXPECT_EQ(w.inTalk, 5);
    EXPECT_NE(w.askedMark, 0);
    EXPECT_NE(w.confirmedMark, 0);

    // A talk only from the local needs at first: the talk picker's filter is switched off as the user would.
    r = f.plan("--week " + f.date(2) + " --talk 1");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(f.week(2).inTalk, 1);

    // The exchange moves the arrangement and clears the marks of both weeks.
    r = f.plan("--week " + f.date(1) + " --swap-with " + f.date(4));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(f.week(4).inSpeaker, f.pekka);
    EXPECT_EQ(f.week(4).askedMark, 0);
    EXPECT_EQ(f.week(1).inSpeaker, 0);

    r = f.plan("--week " + f.date(4) + " --clear");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(f.week(4).inSpeaker, 0);
}

TEST(PlanCommand, refusals) {
    PlanFolder f;
    struct Case {
        std::string args;
        std::string err; // a part of the one line
    };
    const std::string pekka = std::to_string(f.pekka);
    const Case cases[] = {
        {"--week " + f.date(3) + " --speaker " + pekka, "Pekka Laine ei ole käytettävissä"},
        {"--week " + f.date(5) + " --speaker " + pekka, "Konventti"},
        {"--week " + f.date(1) + " --speaker " + std::to_string(f.matti) + " --talk 5", "talk 5"},
        {"--week " + f.date(1) + " --speaker " + pekka + " --congregation " + std::to_string(f.aura), "belongs to"},
        {"--week " + f.date(1) + " --swap-with " + f.date(2), "an exchange starts"},
        {"--week " + f.date(30), "not among them"},
        {"--week 2026-13-01", "--week"},
        {"--week " + f.date(1) + " --speaker 99", "no brother 99"},
    };
    for (const Case& c : cases) {
        CliResult r = f.plan(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_TRUE(oneLine(r.err)) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
    EXPECT_EQ(f.week(1).inSpeaker, 0) << "nothing saved by a refusal";
    EXPECT_EQ(f.week(3).inSpeaker, 0);
}

} // namespace
} // namespace orvek
