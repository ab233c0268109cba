// The windows of calendars, shifts, employees and scenarios.
#pragma once

namespace korva {

void TCalendar();
void FCalendar();
/// A new line joins the calendar in the record buffer.
void FCalendarDetail();
/// The row belongs to the line with that sequence, on the calendar and date of the day line in the record buffer.
void FCalendarActQty(int sequence);
/// Copies the calendar in the record buffer.
void preCopyCalendar();
/// Copies the week of the day line in the record buffer.
void preCopyWeekCalendar();

void TTime();
void FTime();
/// Offers working time only.
void SelectTime();

void TMFShift();
void FMFShift();
/// A new line joins the log entry in the record buffer.
void FMFShiftDtl();

void TMFEmployee();
void FMFEmployee();

void TScenario();
void FScenario();
/// A new block joins the scenario in the record buffer.
void FScenarioPlanPeriod();
void Select_ScenarioID();

} // namespace korva
