// dump, summary and demo: the document as a whole.

#include <charconv>
#include <iostream>

#include "app/cli/Command.h"
#include "app/cli/Demo.h"
#include "app/cli/Dump.h"
#include "platform/DataFolder.h"

namespace orvek::cli {

namespace {

// `demo DIR`: refuses a folder that holds data, creates a missing one, and
// writes the demo through a started document on the locked folder.
int runDemo(const std::string& dir, const DemoOptions& options, const std::string& today) {
    std::optional<CivilDate> date;
    if (!today.empty()) {
        date = parseIsoDate(today);
        // A date that does not parse is refused here, before the folder is created or touched.
        if (!date) return fail("--today wants a date YYYY-MM-DD of the years 2000-2099: " + today, kExitRefused);
    }
    std::filesystem::path folder = pathFromUtf8(dir);
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) {
        // Creates every missing parent as well. Failure counts when it returns false or when it
        // sets the error code.
        if (!std::filesystem::create_directories(folder, ec) || ec)
            return fail("cannot create the folder " + dir + ": " + ec.message(), kExitFileError);
    } else if (!std::filesystem::is_directory(folder, ec)) {
        // The path exists but is not a folder, so the demo cannot fill it.
        return fail("not a folder: " + dir, kExitFileError);
    }
    Session session;
    // Take the folder's lock before looking, so that no other program starts
    // on it between the check and the writing (Session::open takes it again).
    if (session.lock.acquire(folder) == DataFolderLock::Result::Locked) {
        // The data check runs only when this call took the lock. With any other result, it goes
        // straight to Session::open, and that call's error decides.
        if (auto name = existingDataFile(folder))
            return fail(dir + " already holds data (" + *name + "); the demo wants a folder without data files",
                        kExitFileError);
    }
    std::string error;
    if (!session.open(folder, date, error)) return fail(error, kExitFileError);
    DemoStats stats;
    if (!writeDemo(*session.doc, options, error, &stats)) return fail(error, kExitFileError);
    // The writing can succeed while the document's host still showed messages. Any shown message
    // makes the demo a failure.
    if (session.host.messagesShown() > 0)
        return fail("the document reported a problem while the demo was written", kExitFileError);
    // Every count comes from the stats that writeDemo filled.
    std::cout << "Demo data written to " << dir << ": " << stats.congregations << " congregations in " << stats.circuits
              << " circuits, " << stats.brothers << " brothers (" << stats.localBrothers << " local), " << stats.weeks
              << " weeks, " << stats.specialEvents << " special weeks\n";
    return kExitOk;
}

} // namespace

void addDocumentCommands(CLI::App& app, Common& common, Commands& commands) {
    auto* dump = app.add_subcommand("dump", "Print the data folder's document as JSON");
    addFolderOptions(dump, common);
    // The callback runs after parsing, so it reads `common` by reference to see the parsed folder
    // options.
    commands.push_back({dump, [&common] {
                            Session session;
                            // A nonzero code from openFolder is returned unchanged as the exit
                            // code.
                            if (int rc = openFolder(common, session)) return rc;
                            // The argument 2 makes nlohmann::json indent by two spaces.
                            std::cout << dumpDocument(*session.doc).dump(2) << '\n';
                            return kExitOk;
                        }});

    auto* summary = app.add_subcommand("summary", "Print a short summary of a data folder");
    addFolderOptions(summary, common);
    commands.push_back({summary, [&common] {
                            Session session;
                            if (int rc = openFolder(common, session)) return rc;
                            const COvDoc& doc = *session.doc;
                            int weeksInUse = 0;
                            // Each week that inUse() reports adds one, so weeksInUse counts weeks,
                            // not duties.
                            for (const auto& w : doc.weeks) weeksInUse += w.inUse();
                            std::cout << "Tietohakemisto: " << pathToUtf8(doc.workingFolder()) << '\n'
                                      << "Oma seurakunta: "
                                      << doc.congregationNameByNumber(doc.settings.ownCongregationNumber, false) << '\n'
                                      << "Seurakuntia: " << doc.congregations.size()
                                      << ", kierroksia: " << doc.circuits.size() << '\n'
                                      << "Veljiä: " << doc.brothers.size()
                                      << ", paikallisia: " << doc.localBrothers.size() << '\n'
                                      << "Viikkoja ajoitettu: " << weeksInUse
                                      << ", erikoisviikkoja: " << doc.specialEvents.size() << '\n';
                            return kExitOk;
                        }});

    // The demo's options live as long as the program's parse, like `common`.
    static std::string demoDir;
    // These are static so the options CLI11 binds to stay valid until the callback runs after
    // parsing.
    static DemoOptions demoOptions;
    // The seed is kept as text and parsed strictly in the callback. When the option is absent, the
    // text "1" is parsed.
    static std::string demoSeed = "1";
    auto* demo = app.add_subcommand("demo", "Write a realistic demo data folder");
    demo->add_option("DIR", demoDir, "Folder to fill; created when missing, refused when it holds data files")
        ->required();
    // CLI11 refuses a scale outside 1..kMaxDemoScale while parsing, before any callback runs.
    demo->add_option("--scale", demoOptions.scale, "Times as many congregations and brothers (1..100)")
        ->check(CLI::Range(1, kMaxDemoScale));
    demo->add_option("--seed", demoSeed,
                     "Seed of the generator, a whole number (default 1); the same seed gives the same files");
    // --today is stored in the shared `common` and reaches runDemo from there.
    demo->add_option("--today", common.today, "Today's date, YYYY-MM-DD (default: the system date)");
    commands.push_back({demo, [&common] {
                            // Read strictly: CLI11 would wrap a negative number around.
                            auto [end, ec] = std::from_chars(demoSeed.data(), demoSeed.data() + demoSeed.size(),
                                                             demoOptions.seed);
                            // Three cases are refused: an empty text, an error from from_chars
                            // (not a number, or too large), and trailing characters. For "12x",
                            // from_chars stops at the x, so end falls short of the text's end.
                            if (demoSeed.empty() || ec != std::errc() || end != demoSeed.data() + demoSeed.size())
                                return fail("--seed wants a whole number from 0 to 18446744073709551615: " + demoSeed,
                                            kExitRefused);
                            return runDemo(demoDir, demoOptions, common.today);
                        }});
}

} // namespace orvek::cli
