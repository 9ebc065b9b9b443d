// The speaker and talk catalogues on a recording canvas at 96 dpi: who is
// listed and in which order, the rows of talk numbers, the talks nobody
// local gives, the congregation block, the talk list's two columns and its
// range, the coordinators, and page counts that match the drawn pages.

#include <gtest/gtest.h>

#include <set>

#include "exchange/CongChoiceDlg.h"
#include "reports/Catalogues.h"
#include "reports/ReportFixture.h"
#include "reports/ReportKinds.h"
#include "reports/ReportView.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::ReportFixture;
using test::textsNamed;
using Call = RecordingCanvas::Call;

struct Catalogues : ::testing::Test {
    Catalogues() {
        COvDoc& d = r.doc();
        // Talks 1..150 with titles; 151 and on blank.
        for (int t = 1; t <= 150; ++t) r.setTalk(t, "Aihe " + std::to_string(t), std::to_string(t));
        for (int t = 151; t <= 256; ++t) r.setTalk(t, "", std::to_string(t));
        std::vector<int> many;
        for (int t = 1; t <= 45; ++t) many.push_back(t);
        prolific = r.f.addBrother("Eero", "Kallio", r.halikko, many);
        servant = r.f.addBrother("Kalle", "Mäki", r.halikko, {12, 150}, brotherstatus::ministerialServant);
        away = r.f.addBrother("Ville", "Salo", r.halikko, {12}, brotherstatus::untilFurtherNotice);
        localSpeaker = r.f.addBrother("Tapio", "Aalto", r.own, {12, 34});
        localOther = r.f.addBrother("Risto", "Berg", r.own, {5});
        // Tapio Aalto speaks elsewhere; Risto Berg does not.
        BrotherRecord rec;
        d.readBrother(d.findBrother(localSpeaker), rec);
        rec.roles |= role::outgoingSpeaker;
        BrotherExtensionRecord ext;
        d.replaceBrother(d.findBrother(localSpeaker), rec, ext);
        d.buildLocalBrothers();
    }
    int draw(ReportType type, RecordingCanvas& c, ReportParams p = {}, int onlyPage = -1) {
        const ReportKind* kind = reportKind(type);
        const int pages = kind->draw(c, r.context(), p, onlyPage);
        EXPECT_EQ(kind->pageCount(r.context(), c, p), pages);
        return pages;
    }
    std::vector<std::string> speakerNames(const RecordingCanvas& c) {
        std::vector<std::string> out;
        for (const Call& call : c.textCalls())
            if (call.font.weight == 700 && call.align == (textalign::bottom | textalign::left) && call.rect.left == 19)
                out.push_back(call.text);
        return out;
    }
    ReportFixture r;
    int prolific = 0, servant = 0, away = 0, localSpeaker = 0, localOther = 0;
};

TEST_F(Catalogues, speakerTalksListsAvailableSpeakersInTableOrderWithTheirTalks) {
    RecordingCanvas c;
    EXPECT_EQ(draw(ReportType::SpeakerTalks, c), 1);
    EXPECT_EQ(textsNamed(c, "Puhujat").size(), 1u);
    // Local brothers only as outgoing speakers; no one marked away.
    EXPECT_EQ(speakerNames(c), (std::vector<std::string>{"Tapio Aalto", "Eero Kallio", "Kalle Mäki ( MS )"}));
    // With no congregation chosen, the heading line names each one's congregation.
    const Call cong = textsNamed(c, "Halikko").front();
    EXPECT_EQ(cong.rect.left, 19 + 240);
    // 45 talks: rows of 20, 20 and 5, a line apart, from 1 inch; 20 columns a third of an inch apart.
    const Call first = textsNamed(c, "1").front();
    const Call twentieth = textsNamed(c, "20").front();
    const Call second = textsNamed(c, "21").front();
    const Call last = textsNamed(c, "45").front();
    EXPECT_EQ(first.rect.left, 19 + 96);
    EXPECT_EQ(twentieth.rect.left, 19 + 96 + 19 * 32);
    EXPECT_EQ(twentieth.rect.top, first.rect.top);
    EXPECT_EQ(second.rect.left, first.rect.left);
    EXPECT_EQ(second.rect.top, first.rect.top + 16);
    EXPECT_EQ(last.rect.top, first.rect.top + 32);
    EXPECT_EQ(last.rect.left, 19 + 96 + 4 * 32);
}

TEST_F(Catalogues, oneCircuitOrOneCongregationNarrowsTheList) {
    ReportParams p;
    p.congregation = r.halikko;
    RecordingCanvas c;
    draw(ReportType::SpeakerTalks, c, p);
    EXPECT_EQ(speakerNames(c), (std::vector<std::string>{"Eero Kallio", "Kalle Mäki ( MS )"}));
    EXPECT_EQ(textsNamed(c, "Halikko").size(), 1u); // the title; no congregation beside the names
    // The congregation block: hall, meeting times of this year and the next.
    EXPECT_EQ(textsNamed(c, "Valtakunnansali").size(), 1u);
    EXPECT_EQ(textsNamed(c, "Valtakunnansali").front().rect.top, 80 + 40);
    int times = 0;
    for (const Call& call : c.textCalls()) times += call.text.rfind("10:00 ( ", 0) == 0;
    EXPECT_EQ(times, 2);

    // A circuit no congregation belongs to lists nobody.
    CircuitRecord circuit;
    circuit.name = "Itä";
    const int east = r.doc().addCircuit(circuit);
    ReportParams q;
    q.circuit = east;
    RecordingCanvas d;
    draw(ReportType::SpeakerTalks, d, q);
    EXPECT_TRUE(speakerNames(d).empty());
    EXPECT_EQ(textsNamed(d, "Puhujat - Itä").size(), 1u);
}

TEST_F(Catalogues, localSpeakersEndWithTheTalksNobodyLocalGives) {
    RecordingCanvas c;
    draw(ReportType::LocalSpeakers, c);
    EXPECT_EQ(textsNamed(c, "Aura").size(), 1u);
    EXPECT_EQ(speakerNames(c), (std::vector<std::string>{"Tapio Aalto", "Risto Berg", "Ei määrätty"}));
    // Every existing talk but 5, 12 and 34 is unassigned; talks without a title are not listed.
    const Call unassigned = textsNamed(c, "Ei määrätty").front();
    std::set<std::string> after;
    for (const Call& call : c.textCalls())
        if (call.rect.top > unassigned.rect.top && call.rect.left >= 19 + 96) after.insert(call.text);
    EXPECT_EQ(after.size(), 147u);
    EXPECT_FALSE(after.count("12"));
    EXPECT_FALSE(after.count("151"));
    EXPECT_TRUE(after.count("150"));

    // When the local brothers give every talk, the entry is left out.
    std::vector<int> all;
    for (int t = 1; t <= 150; ++t) all.push_back(t);
    r.f.addBrother("Aaro", "Aho", r.own, all);
    RecordingCanvas d;
    draw(ReportType::LocalSpeakers, d);
    EXPECT_TRUE(textsNamed(d, "Ei määrätty").empty());
}

TEST_F(Catalogues, talkListGivesEachTalkItsSpeakersInTwoColumns) {
    r.f.addBrother("Aimo", "Rinne", r.halikko, {12});
    RecordingCanvas c;
    draw(ReportType::TalkSpeakers, c);
    EXPECT_EQ(textsNamed(c, "Esitelmäluettelo").front().rect.top, 80);
    // Talk 12: Tapio Aalto (local outgoing), Eero Kallio, Kalle Mäki, Aimo Rinne; not Ville Salo (away).
    const Call talk = textsNamed(c, "Esitelmä 12").front();
    const auto names12 = [&](const std::string& n) {
        for (const Call& call : textsNamed(c, n))
            if (call.rect.top > talk.rect.top && call.rect.top < talk.rect.top + 5 * 16) return call;
        return Call{};
    };
    const Call a = names12("Tapio Aalto ( Aura )");
    const Call b = names12("Eero Kallio ( Halikko )");
    EXPECT_EQ(a.rect.left, 19 + 9);
    EXPECT_EQ(b.rect.left, 19 + 393);
    EXPECT_EQ(a.rect.top, b.rect.top);
    EXPECT_EQ(a.rect.top, talk.rect.top + 16 + 5);
    EXPECT_EQ(names12("Kalle Mäki ( Halikko )").rect.top, a.rect.top + 16);
    EXPECT_EQ(names12("Aimo Rinne ( Halikko )").rect.top, a.rect.top + 16);
    EXPECT_EQ(names12("Aimo Rinne ( Halikko )").rect.left, 19 + 393);
    EXPECT_TRUE(textsNamed(c, "Ville Salo ( Halikko )").empty());
    EXPECT_TRUE(textsNamed(c, "Risto Berg ( Aura )").empty());
    // The range ends before the first blank title from 151 on.
    EXPECT_EQ(textsNamed(c, "Esitelmä 150").size(), 1u);
    EXPECT_TRUE(textsNamed(c, "Esitelmä 151").empty());
}

TEST_F(Catalogues, talkRangesStayInsideTheTable) {
    EXPECT_EQ(talkListCount(r.doc()), 150);
    EXPECT_EQ(highestListedTalk(r.doc()), 200);
    for (int t = 151; t <= 200; ++t) r.setTalk(t, "Aihe " + std::to_string(t), std::to_string(t));
    EXPECT_EQ(talkListCount(r.doc()), 200);
    EXPECT_EQ(highestListedTalk(r.doc()), 200);
    r.setTalk(181, "", "181");
    r.setTalk(182, " ", "182");
    EXPECT_EQ(talkListCount(r.doc()), 180);
    EXPECT_EQ(highestListedTalk(r.doc()), 180);
    RecordingCanvas c;
    draw(ReportType::TalkSpeakers, c);
    EXPECT_TRUE(textsNamed(c, "Esitelmä 201").empty());
}

TEST_F(Catalogues, coordinatorsListEveryCongregationWithItsContact) {
    COvDoc& d = r.doc();
    BrotherRecord rec;
    d.readBrother(d.findBrother(r.speaker), rec);
    rec.address1 = "Kotikatu 1";
    rec.address2 = "21100 Halikko";
    BrotherExtensionRecord ext;
    ext.email = "pekka@example.org";
    ext.phone2 = "02 555 123";
    d.replaceBrother(d.findBrother(r.speaker), rec, ext);
    CongregationRecord cong;
    d.readCongregation(d.findCongregation(r.halikko) - 1, cong);
    cong.talkCoordinatorBrother = static_cast<std::uint16_t>(r.speaker);
    d.replaceCongregation(d.findCongregation(r.halikko) - 1, cong);

    RecordingCanvas c;
    draw(ReportType::Coordinators, c);
    const auto names = speakerNames(c);
    EXPECT_EQ(names, (std::vector<std::string>{"  -", "Pekka Virtanen"}));
    const Call name = textsNamed(c, "Pekka Virtanen").front();
    EXPECT_EQ(textsNamed(c, "040 123").front().rect.top, name.rect.top);
    EXPECT_EQ(textsNamed(c, "040 123").front().rect.left, 19 + 720);
    EXPECT_EQ(textsNamed(c, "Kotikatu 1").front().rect.top, name.rect.top + 24);
    EXPECT_EQ(textsNamed(c, "02 555 123").front().rect.top, name.rect.top + 24);
    EXPECT_EQ(textsNamed(c, "21100 Halikko").front().rect.top, name.rect.top + 40);
    EXPECT_EQ(textsNamed(c, "pekka@example.org").front().rect.left, 19 + 288);
}

// Page counts come from the drawing itself: every entry is drawn, on the
// page the count says, and no page holds only its title.
TEST_F(Catalogues, pageCountsMatchTheDrawingAndNoPageIsEmpty) {
    for (int i = 0; i < 60; ++i) r.f.addCongregation("Srk " + std::to_string(100 + i));
    for (int i = 0; i < 40; ++i) {
        std::vector<int> talks;
        for (int t = 1 + i; t <= 60 + i; ++t) talks.push_back(t);
        r.f.addBrother("Veli", "Nro" + std::to_string(100 + i), i % 2 ? r.halikko : r.own, talks);
    }
    for (ReportType type :
         {ReportType::SpeakerTalks, ReportType::LocalSpeakers, ReportType::TalkSpeakers, ReportType::Coordinators}) {
        RecordingCanvas all;
        const int pages = draw(type, all);
        EXPECT_GT(pages, 1) << static_cast<int>(type);
        int texts = 0;
        for (int p = 0; p < pages; ++p) {
            RecordingCanvas one;
            draw(type, one, {}, p);
            const auto calls = one.textCalls();
            EXPECT_GT(calls.size(), 1u) << "page " << p << " of " << static_cast<int>(type);
            for (const Call& call : calls) {
                EXPECT_GE(call.rect.top, p * 11 * 96);
                EXPECT_LE(call.rect.top, p * 11 * 96 + 80 + 10 * 96) << call.text;
            }
            texts += static_cast<int>(calls.size());
        }
        EXPECT_EQ(texts, static_cast<int>(all.textCalls().size())) << static_cast<int>(type);
    }
    RecordingCanvas c;
    draw(ReportType::Coordinators, c);
    EXPECT_EQ(textsNamed(c, "Srk 159").size(), 1u);
}

// With the widest top margin the body still ends 10 inches below the page
// origin (it ended 10 inches below the body's top, past the paper's edge).
TEST_F(Catalogues, theWidestTopMarginKeepsEveryLineOnItsPage) {
    r.doc().settings.topMargin = 99;
    for (int i = 0; i < 60; ++i) r.f.addCongregation("Srk " + std::to_string(100 + i));
    for (int i = 0; i < 40; ++i) {
        std::vector<int> talks;
        for (int t = 1 + i; t <= 60 + i; ++t) talks.push_back(t);
        r.f.addBrother("Veli", "Nro" + std::to_string(100 + i), i % 2 ? r.halikko : r.own, talks);
    }
    for (ReportType type : {ReportType::SpeakerTalks, ReportType::TalkSpeakers, ReportType::Coordinators}) {
        RecordingCanvas c;
        const int pages = draw(type, c);
        EXPECT_GT(pages, 1) << static_cast<int>(type);
        for (const Call& call : c.textCalls()) EXPECT_LE(call.rect.top % (11 * 96), 10 * 96) << call.text;
    }
}

TEST_F(Catalogues, theSpeakerTalksCommandAsksForTheCongregationAndCancelKeepsTheReport) {
    MainFrame frame(r.doc(), r.f.host);
    COvView& view = frame.view();
    frame.execute(cmd::viewTalkSpeakers);
    ASSERT_EQ(view.kind(), ReportType::TalkSpeakers);

    r.f.host.onChild<CCongChoice>([](CCongChoice& d) { d.press(2); });
    frame.execute(cmd::viewSpeakerTalks);
    EXPECT_EQ(view.kind(), ReportType::TalkSpeakers);

    r.f.host.onChild<CCongChoice>([&](CCongChoice& d) {
        const Control& list = d.control(1136);
        ASSERT_EQ(list.itemText(0), "Kaikki seurakunnat");
        for (int i = 0; i < list.count(); ++i)
            if (list.itemText(i) == "Halikko") d.select(1136, i);
        d.press(1);
    });
    frame.execute(cmd::viewSpeakerTalks);
    EXPECT_EQ(view.kind(), ReportType::SpeakerTalks);
    EXPECT_EQ(view.params.congregation, r.halikko);
    EXPECT_EQ(view.params.circuit, 0);
}

} // namespace
} // namespace orvek
