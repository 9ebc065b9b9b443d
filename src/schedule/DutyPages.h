#pragma once

#include <string>

#include "schedule/Duties.h"
#include "schedule/ScheduleSheet.h"
#include "schedule/WeekRows.h"

namespace orvek {

// The chairmen, readers and hospitality pages of the schedule sheet share
// one design: 26 weeks with the duty's holder, the manual choice, the
// automatic choice by rotation or the clearing of a run, and (chairmen and
// readers) the availability and conflict markers and the exchange of the
// holders of two weeks. Every change goes into the weeks table at once; the
// sheet saves or reloads.
class CDutyPage : public WeekListPage {
public:
    static constexpr int kNoExchange = -1;

    CDutyPage(CTabSchedule& sheet, Duty duty, int templateId);

    Duty duty() const { return duty_; }
    // The week index whose holder is being exchanged; kNoExchange when none.
    int swapWeek() const { return swapWeek_; }

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onSelectionChange(int id) override;
    void onDoubleClick(int id) override;

private:
    bool markers() const { return duty_ != Duty::hospitality; }
    bool editable(int weekIndex) const;
    bool open(int weekIndex) const;
    int holderOf(int weekIndex) const;
    std::string holderName(int weekIndex) const;
    std::string rowText(int weekIndex);
    void rebuild(bool notify) override;
    void weekSelected() override;
    void updateControls();
    std::string autoButtonText() const;
    std::string legendText() const;
    std::string conflictText() const;
    void autoOrClear();
    void manualChoice();
    void toggleExchange();

    Duty duty_;
    int swapWeek_ = kNoExchange;
};

// Chairmen (dialog 165).
class CChair : public CDutyPage {
public:
    explicit CChair(CTabSchedule& sheet) : CDutyPage(sheet, Duty::chairman, 165) {}
};

// Watchtower readers (dialog 168).
class CReader : public CDutyPage {
public:
    explicit CReader(CTabSchedule& sheet) : CDutyPage(sheet, Duty::reader, 168) {}
};

// Hospitality (dialog 167).
class CHosp : public CDutyPage {
public:
    explicit CHosp(CTabSchedule& sheet) : CDutyPage(sheet, Duty::hospitality, 167) {}
};

} // namespace orvek
