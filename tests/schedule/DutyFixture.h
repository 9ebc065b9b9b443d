#pragma once

// A started document with an own congregation and helpers to put local
// brothers with roles, hosts and week assignments into it.

#include <string>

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
    int local(const std::string& first, const std::string& last, std::uint16_t roles,
              std::uint8_t status = 0) {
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
    int host(const std::string& name) { return doc().addHost({name, 0}); }

    // The week index `offset` weeks after the current week's index.
    int week(int offset) const { return f.doc->currentWeek - 1 + offset; }
    WeekRecord at(int weekIndex) const { return f.doc->weekRecord(weekIndex); }
    template <class Edit>
    void edit(int weekIndex, Edit change) {
        WeekRecord r = doc().weekRecord(weekIndex);
        change(r);
        doc().putWeek(r, weekIndex);
    }

    DocFixture f;
    int own = 0;
    int other = 0;
};

} // namespace orvek::test
