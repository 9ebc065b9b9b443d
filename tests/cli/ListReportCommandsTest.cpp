// `orvek-cli report` with the list kinds on a demo folder: each kind gives
// pages whose texts stay on their page, and the choices a kind cannot be
// drawn for are refused with exit 2.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/RunCli.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

using test::quote;
using test::runCli;

struct ListReportCli : test::SharedDemoFolder<ListReportCli> {};

TEST_F(ListReportCli, everyListKindLaysOutItsPages) {
    const auto file = *folder / "layout.json";
    for (const std::string kind :
         {"speaker-talks", "speaker-talks --congregation 2", "talk-speakers", "local-speakers", "coordinators",
          "exchange --congregation 5", "arrangements --brother 3", "phone-list --weeks 8", "outgoing"}) {
        auto r = runCli("report " + kind + " " + data() + "--layout " + quote(file.string()));
        ASSERT_EQ(r.exitCode, 0) << kind << ": " << r.err;
        const auto layout = nlohmann::json::parse(test::readText(file));
        ASSERT_EQ(nlohmann::json::parse(r.out)["pages"], layout["pages"].size()) << kind;
        for (const auto& page : layout["pages"]) {
            EXPECT_GE(page["items"].size(), 2u) << kind; // never a page with only its title
            for (const auto& item : page["items"]) {
                EXPECT_GE(item["y"].get<double>(), 0.0) << kind;
                EXPECT_LE(item["y"].get<double>(), 11.0) << kind;
            }
        }
    }
}

// The letter to this week's visiting speaker and the reminder to the local
// brother in an outgoing slot of the same week: each one page, addressed to
// the brother the week names.
TEST_F(ListReportCli, letterAndReminderAreAddressedToTheWeeksSpeakers) {
    auto dump = runCli("dump " + data());
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const auto doc = nlohmann::json::parse(dump.out);
    const int current = doc["currentWeek"];
    auto fullName = [&](int number) {
        for (const auto& b : doc["brothers"])
            if (b["brotherNumber"] == number)
                return b["firstName"].get<std::string>() + " " + b["lastName"].get<std::string>();
        return std::string("?");
    };
    // The demo's current week (that of 2026-12-11) has both kinds of visit.
    nlohmann::json week;
    for (const auto& w : doc["weeks"])
        if (w["week"] == current) week = w;
    ASSERT_FALSE(week.is_null());
    const int slot = [&] {
        for (int k = 0; k < 6; ++k)
            if (week["outSpeaker"][k] != 0) return k;
        return -1;
    }();
    ASSERT_NE(week["inSpeaker"], 0);
    ASSERT_GE(slot, 0);

    const auto file = *folder / "letter.json";
    for (const auto& [args, brother] :
         {std::pair{std::string("letter"), week["inSpeaker"].get<int>()},
          std::pair{"reminder --slot " + std::to_string(slot + 1), week["outSpeaker"][slot].get<int>()}}) {
        auto r = runCli("report " + args + " --week 2026-12-11 " + data() + "--layout " + quote(file.string()));
        ASSERT_EQ(r.exitCode, 0) << args << ": " << r.err;
        const auto layout = nlohmann::json::parse(test::readText(file));
        ASSERT_EQ(layout["pages"].size(), 1u) << args;
        bool named = false;
        for (const auto& item : layout["pages"][0]["items"])
            named = named || item["text"].get<std::string>().find(fullName(brother)) != std::string::npos;
        EXPECT_TRUE(named) << args << " does not name " << fullName(brother);
    }
}

TEST_F(ListReportCli, choicesTheReportCannotBeDrawnForAreRefused) {
    const std::string out = "--layout " + quote((*folder / "x.json").string());
    for (const std::string args :
         {"speaker-talks --congregation 999", "speaker-talks --circuit 999", "exchange", "exchange --congregation 1",
          "arrangements", "arrangements --brother 9999", "talk-speakers --congregation 2", "outgoing --brother 3",
          "coordinators --weeks 3", "letter", "reminder --week 2026-12-19", "reminder --week 2026-12-19 --slot 7",
          "letter --week 2026-12-19 --slot 1", "outgoing --week 2026-12-19", "reminder --week 2030-01-05 --slot 6",
          "letter --week 2030-01-05"}) {
        auto r = runCli("report " + args + " " + data() + out);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_FALSE(r.err.empty()) << args;
    }
}

} // namespace
} // namespace orvek
