/*
 * Builds a small planning world on a DocFixture: it starts the fixture, adds two circuits and
 * reads their numbers back from the document, then adds three congregations and six brothers. Each
 * brother has his own talks, status or congregation, so each one can test a single rule. The week
 * member is set from the current week. The helpers edit stored weeks by copying one out, changing
 * it and writing it back.
 */
#pragma once

// A small planning world for the pickers and history views: two circuits,
// three congregations and brothers that each show one rule.

#include <functional>
#include <string>
#include <vector>

#include "support/DocFixture.h"

namespace orvek::test {

using Texts = std::vector<std::string>;

struct PickerFixture {
    PickerFixture() {
        f.start();
        CircuitRecord c;
        c.name = "FI-1";
        doc().addCircuit(c);
        c.name = "FI-2";
        doc().addCircuit(c);
        // The circuit numbers are read from the document's circuit table after adding, because
        // addCircuit assigns them and the fixture copies only the name.
        fi1 = doc().circuits[0].circuitNumber;
        fi2 = doc().circuits[1].circuitNumber;
        aura = f.addCongregation("Aura", fi1);
        halikko = f.addCongregation("Halikko", fi2);
        kaarina = f.addCongregation("Kaarina", fi1);
        // Only Matti carries a status and a notes text, so tests on the service status or the
        // notes column can rely on him alone.
        matti = brother("Matti", "Virtanen", aura, {12, 40}, brotherstatus::ministerialServant, "!! Soita illalla ");
        pekka = brother("Pekka", "Laine", aura, {12});
        olli = brother("Olli", "Outo", halikko, {40});
        ville = brother("Ville", "Vaara", kaarina, {});                                  // gives no talk
        unto = brother("Unto", "Uuno", kaarina, {12}, brotherstatus::untilFurtherNotice); // never listed
        // A congregation number of 0 stands for no congregation.
        niko = brother("Niko", "Nobody", 0, {12});                                       // no congregation
        week = doc().currentWeek + 4;
    }
    COvDoc& doc() { return *f.doc; }
    int brother(const std::string& first, const std::string& last, int cong, std::vector<int> talks,
                std::uint8_t status = 0, const std::string& notes = {}) {
        return f.addBrother(first, last, cong, std::move(talks), status, notes);
    }
    int row(int brotherNumber) { return static_cast<int>(doc().findBrother(brotherNumber)); }
    // The edit works on a copy from weekRecord. Nothing changes in the document until putWeek
    // writes the copy back to index x.
    void change(int x, const std::function<void(WeekRecord&)>& edit) {
        WeekRecord w = doc().weekRecord(x);
        edit(w);
        doc().putWeek(w, x);
    }
    // The incoming talk of week index x.
    void incoming(int x, int speaker, int talk, int congregation = 0) {
        change(x, [&](WeekRecord& w) {
            w.inSpeaker = static_cast<std::uint16_t>(speaker);
            w.inTalk = static_cast<std::uint16_t>(talk);
            w.inSpeakerCongregation = static_cast<std::uint16_t>(congregation);
        });
    }
    std::string date(int weekNumber, int style) { return doc().weekDateText(weekNumber, style); }

    DocFixture f;
    int fi1 = 0, fi2 = 0, aura = 0, halikko = 0, kaarina = 0;
    int matti = 0, pekka = 0, olli = 0, ville = 0, unto = 0, niko = 0;
    int week = 0;
};

} // namespace orvek::test
