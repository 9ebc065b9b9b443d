#pragma once

// A started document with an own congregation and helpers to put local
// brothers with roles, hosts and week assignments into it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "refdata/BrotherList.h"
#include "support/DocFixture.h"

namespace orvek::test {

struct DutyFixture {
    DutyFixture() {
        f.start();
        own = f.addCongregation("Aura");
        other = f.addCongregation("Halikko");
        doc().settings.ownCongregationNumber = own;
        doc().buildLocalBrothers();
    }
    COvDoc& doc() { return *f.doc; }

    // A brother of the own congregation with local role bits (role::...).
    int local(const std::string& first, const std::string& last, std::uint16_t roles, std::uint8_t status = 0) {
        BrotherRecord r;
        r.firstName = first;
        r.lastName = last;
        r.congregationNumber = static_cast<std::uint16_t>(own);
        r.roles = static_cast<std::uint8_t>(roles);
        r.status = status;
        BrotherExtensionRecord ext;
        int n = doc().addBrother(r, ext);
        doc().sortBrothers();
        doc().buildLocalBrothers();
        return n;
    }
    // A visiting speaker of the own congregation who gives these talks.
    int outgoingSpeaker(const std::string& first, const std::string& last, std::vector<int> talks) {
        BrotherRecord r = DocFixture::brotherRecord(first, last, own);
        r.roles = role::outgoingSpeaker;
        for (int t : talks) r.talks.set(t);
        const int n = f.addBrother(r);
        doc().sortBrothers();
        doc().buildLocalBrothers();
        return n;
    }
    int host(const std::string& name) { return doc().addHost({name, 0}); }

    // Plans a week fully: an incoming talk (talk 12 by a speaker of the other
    // congregation), a chairman, a reader, a host and an outgoing speaker.
    struct FullWeek {
        int speaker = 0, chairman = 0, reader = 0, outgoing = 0, host = 0;
    };
    FullWeek planFullWeek(int weekIndex) {
        FullWeek p;
        p.speaker = f.addBrother("Pekka", "Puhuja", other);
        p.chairman = local("Aapo", "Aho", role::chairman);
        p.reader = local("Bertil", "Berg", role::reader);
        p.outgoing = local("Cay", "Carlsson", role::outgoingSpeaker);
        p.host = host("Virtaset");
        edit(weekIndex, [&](WeekRecord& w) {
            w.inSpeaker = static_cast<std::uint16_t>(p.speaker);
            w.inSpeakerCongregation = static_cast<std::uint16_t>(other);
            w.inTalk = 12;
            w.chairman = static_cast<std::uint16_t>(p.chairman);
            w.reader = static_cast<std::uint16_t>(p.reader);
            w.hospitality = static_cast<std::uint16_t>(p.host);
            w.outSpeaker[0] = static_cast<std::uint16_t>(p.outgoing);
        });
        return p;
    }

    // The week index `offset` weeks after the current week's index.
    int week(int offset) const { return f.doc->currentWeek - 1 + offset; }
    WeekRecord at(int weekIndex) const { return f.doc->weekRecord(weekIndex); }
    template <class Edit> void edit(int weekIndex, Edit change) {
        WeekRecord r = doc().weekRecord(weekIndex);
        change(r);
        doc().putWeek(r, weekIndex);
    }

    // The next brothers list opened answers with this brother.
    void willChooseBrother(int brother) {
        f.host.onChild<CBrotherList>([this, brother](CBrotherList& list) {
            const int r = list.listRowOf(static_cast<int>(doc().findBrother(brother)));
            ASSERT_GE(r, 0) << "not listed: " << brother;
            list.selectRow(r);
            list.press(IDOK);
        });
    }

    DocFixture f;
    int own = 0;
    int other = 0;
};

} // namespace orvek::test
