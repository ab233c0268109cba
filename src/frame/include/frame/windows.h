// The windows of the production set-up and the small masters.
#pragma once

#include <string>

namespace korva {

void TVQReason();
/// `kind` is the ReasonKind of a new row, and decides which fields show.
void FVQReason(int kind);
void SelectVQPeriodID();

void TMFTrType();
void FTMFTRType();
/// This and the next work on the type in the record buffer.
void FTMFTRTypeUsers();
void TMFNumbering();
/// `numbering` is the type's Numbering, as a digit.
void FTMFNumbering(const std::string& numbering, int periodID);
void CopyUserMF(const std::string& sourceType);
void SelectMFTRType();
void SelectLocationNonQA();
void SelectLocationTransferType();
void SelectMFProject();
void Select_CalendarID();
void SelectMFWorkCenter();

void MFSetDefault();
void MFChangePeriod();

void ExceptionLog();
/// Shows the lines that DBA::VQ_InsertTempExceptionLog copied under that number.
void BrowseExceptionLog(int sessionID);

void TVQItemTax();
void FVQItemTax();
/// `itemID` is the item of a new row.
void FVQItemTaxDtl(const std::string& itemID);

void TVQDetailMF1Master();
void UpdateVQDetailMF1();
void TVQDetailMF2Master();
void UpdateVQDetailMF2();
void TVQDetailMF3Master();
void UpdateVQDetailMF3();
void TVQDetailMF4Master();
void UpdateVQDetailMF4();

} // namespace korva
