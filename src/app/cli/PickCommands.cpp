// pick-talk, pick-speaker and history: what the talk picker, the speaker
// picker and the history views list, read from the dialog models themselves
// opened on the command line's host.

#include "app/cli/Command.h"
#include "schedule/SpeakerHistory.h"
#include "schedule/SpeakerPicker.h"
#include "schedule/TalkHistory.h"
#include "schedule/TalkPicker.h"

namespace orvek::cli {

namespace {

// Parsed options shared by pick-talk, pick-speaker and history. A zero in any number means the
// option was not given.
struct PickArgs {
    std::string week;
    int speaker = 0;
    int talk = 0;
    int congregation = 0;
    int circuit = 0;
    int topic = 0;
    int time = 0;
    bool localNeeds = false;
};

// Opens a dialog model on the host without a modal loop, as a test does.
void open(Dialog& d, Host& host) {
    // attach comes before init, so the dialog's initialisation already has the host to talk to.
    d.attach(host);
    d.init();
}

// The row of a list or combo box whose item data is `data`; -1 when none.
int rowWithData(const Control& c, std::intptr_t data) {
    // A linear scan that returns the first match. Callers decide what to do with -1.
    for (int i = 0; i < c.count(); ++i)
        if (c.itemData(i) == data) return i;
    return -1;
}

// The checks of the arguments shared by the pickers; kExitOk when they hold.
int checkWeek(const std::string& text, int& weekIndex) {
    // weekIndexOfDate returns an empty optional for a malformed date or one outside the supported
    // years. The index is zero-based; the outputs add 1.
    auto x = weekIndexOfDate(text);
    if (!x) return fail("--week wants a date YYYY-MM-DD of the years 2000-2099: " + text, kExitRefused);
    weekIndex = *x;
    return kExitOk;
}

// Each key is looked up only when it is non-zero. A talk of 0 passes as "no talk", so the accepted
// range is 0..256.
int checkKeys(const COvDoc& doc, const PickArgs& a) {
    if (a.speaker != 0 && doc.findBrother(a.speaker) == kNotFound)
        return fail("no brother has the number " + std::to_string(a.speaker), kExitRefused);
    if (a.congregation != 0 && doc.findCongregation(a.congregation) == 0)
        return fail("no congregation has the number " + std::to_string(a.congregation), kExitRefused);
    if (a.circuit != 0 && doc.findCircuit(a.circuit) == 0)
        return fail("no circuit has the number " + std::to_string(a.circuit), kExitRefused);
    if (a.talk < 0 || a.talk > 256) return fail("a talk number is 1..256: " + std::to_string(a.talk), kExitRefused);
    // Topics are found by scanning doc.topics for a matching topicNumber.
    if (a.topic != 0 && std::none_of(doc.topics.begin(), doc.topics.end(),
                                     [&](const TopicRecord& t) { return t.topicNumber == a.topic; }))
        return fail("no topic has the number " + std::to_string(a.topic), kExitRefused);
    return kExitOk;
}

// Reads the week, opens the folder and checks the keys; kExitOk when all hold.
int openForWeek(const Common& common, const PickArgs& a, Session& session, int& weekIndex) {
    // The week is parsed before the folder is opened, so a bad date fails without reading any
    // data.
    if (int rc = checkWeek(a.week, weekIndex)) return rc;
    if (int rc = openFolder(common, session)) return rc;
    return checkKeys(*session.doc, a);
}

int runPickTalk(const Common& common, const PickArgs& a) {
    int weekIndex = 0;
    Session session;
    if (int rc = openForWeek(common, a, session, weekIndex)) return rc;
    COvDoc& doc = *session.doc;
    TalkPickerOptions o;
    o.speakerFilter = a.speaker;
    o.congregationFilter = a.congregation;
    o.topicNumber = a.topic;
    o.timeFilter = a.time;
    o.onlyLocalNeeds = a.localNeeds;
    o.set = doc.wishList.wanted;
    o.weekIndex = weekIndex;
    CTalkPicker picker(doc, o);
    open(picker, session.host);
    nlohmann::json talks = nlohmann::json::array();
    // Talks are listed in the picker's own order after init. A talk number that findTalk does not
    // know gets empty text and title.
    for (int t : picker.listedTalks()) {
        const std::size_t row = doc.findTalk(t);
        talks.push_back({{"talkNumber", t},
                         {"numberText", row == kNotFound ? std::string() : doc.talks[row].numberText},
                         {"title", row == kNotFound ? std::string() : doc.talks[row].title},
                         {"lastHeldWeek", doc.lastWeekOfTalk(t, 0)}});
    }
    // Reports the picker's state after it opened, not the --local-needs flag as given.
    printJson({{"onlyLocalNeeds", picker.onlyLocalNeeds()}, {"talks", talks}});
    return kExitOk;
}

int runPickSpeaker(const Common& common, const PickArgs& a) {
    int weekIndex = 0;
    Session session;
    if (int rc = openForWeek(common, a, session, weekIndex)) return rc;
    COvDoc& doc = *session.doc;
    SpeakerPickerOptions o;
    o.talkFilter = a.talk;
    o.weekIndex = weekIndex;
    CSpeakerPicker picker(doc, o);
    open(picker, session.host);
    // Choose the circuit and the congregation in their boxes, as the user does.
    if (a.circuit != 0) picker.select(1038, rowWithData(picker.control(1038), a.circuit));
    if (a.congregation != 0) {
        // The congregation box's item data is the congregation's row, findCongregation minus one.
        // An entry of 0 is rejected as well as -1.
        const int entry = rowWithData(picker.control(1037),
                                      static_cast<std::intptr_t>(doc.findCongregation(a.congregation) - 1));
        if (entry <= 0) return fail("the congregation " + std::to_string(a.congregation) + " is not in the circuit "
                                        + std::to_string(a.circuit), kExitRefused);
        picker.select(1037, entry);
    }
    nlohmann::json rows = nlohmann::json::array();
    // Each row's item data indexes doc.brothers; the text is what the list shows.
    for (const Control::Item& i : picker.control(1096).items()) {
        const BrotherSummary& b = doc.brothers[static_cast<std::size_t>(i.data)];
        rows.push_back({{"brotherNumber", b.brotherNumber},
                        {"congregationNumber", b.congregationNumber},
                        {"unavailable", !doc.isAvailable(b.brotherNumber, weekIndex + 1)},
                        {"text", i.text}});
    }
    printJson({{"rows", rows}});
    return kExitOk;
}

int runHistory(const Common& common, const PickArgs& a) {
    // Exactly one of --speaker and --talk must be given. Both zero fail here; both given are also
    // excluded by the option set-up.
    if ((a.speaker == 0) == (a.talk == 0)) return fail("history wants either --speaker N or --talk N", kExitRefused);
    Session session;
    if (int rc = openFolder(common, session)) return rc;
    COvDoc& doc = *session.doc;
    // Keys are checked only after the folder is opened, since they are looked up in the document.
    if (int rc = checkKeys(doc, a)) return rc;
    nlohmann::json rows = nlohmann::json::array();
    auto collect = [&](const Control& list) {
        for (const Control::Item& i : list.items())
            rows.push_back({{"week", static_cast<int>(i.data & 0xFFFF) + 1}, {"text", i.text}});
    };
    if (a.speaker != 0) {
        // checkKeys has already ensured the brother exists, so the row is valid.
        const int row = static_cast<int>(doc.findBrother(a.speaker));
        CSpeakerHistory view(doc, row);
        open(view, session.host);
        // The view may move its selection away from the requested row. When it does, the brother
        // is not in its list and the run is refused.
        if (view.chosenRow() != row)
            return fail("the speaker history does not list the brother " + std::to_string(a.speaker) +
                            " (a brother of the own congregation who gives no talk)",
                        kExitRefused);
        collect(view.control(1103));
    } else {
        TalkHistoryOptions o;
        o.talkFilter = a.talk;
        CTalkHistory view(doc, o);
        open(view, session.host);
        collect(view.control(1103));
    }
    printJson({{"rows", rows}});
    return kExitOk;
}

} // namespace

// Each subcommand is paired with a lambda that runs it. All of them read the one static PickArgs.
void addPickCommands(CLI::App& app, Common& common, Commands& commands) {
    static PickArgs args;

    auto* talk = app.add_subcommand("pick-talk", "List what the talk picker offers for a week");
    addFolderOptions(talk, common);
    talk->add_option("--week", args.week, "A date YYYY-MM-DD in the week")->required();
    talk->add_option("--speaker", args.speaker, "Only talks this brother (brotherNumber) gives");
    talk->add_option("--congregation", args.congregation, "Only talks a brother of this congregation gives");
    talk->add_option("--topic", args.topic, "Only talks of this topic (topicNumber)");
    // The time entry is range-checked by CLI11 before any run starts.
    talk->add_option("--time", args.time, "The time filter's entry 0-7")->check(CLI::Range(0, kTimeFilterEntries - 1));
    talk->add_flag("--local-needs", args.localNeeds, "Start with only the local needs' talks");
    commands.push_back({talk, [&common] { return runPickTalk(common, args); }});

    auto* speaker = app.add_subcommand("pick-speaker", "List what the speaker picker offers for a week");
    addFolderOptions(speaker, common);
    speaker->add_option("--week", args.week, "A date YYYY-MM-DD in the week")->required();
    speaker->add_option("--talk", args.talk, "Only brothers who give this talk");
    speaker->add_option("--circuit", args.circuit, "Only this circuit's congregations (circuitNumber)");
    speaker->add_option("--congregation", args.congregation, "Only this congregation (congregationNumber)");
    commands.push_back({speaker, [&common] { return runPickSpeaker(common, args); }});

    auto* history = app.add_subcommand("history", "List a brother's or a talk's history of incoming talks");
    addFolderOptions(history, common);
    auto* bySpeaker = history->add_option("--speaker", args.speaker, "The brother (brotherNumber)");
    auto* byTalk = history->add_option("--talk", args.talk, "The talk (talkNumber)");
    // --speaker and --talk cannot be given together.
    bySpeaker->excludes(byTalk);
    commands.push_back({history, [&common] { return runHistory(common, args); }});
}

} // namespace orvek::cli
