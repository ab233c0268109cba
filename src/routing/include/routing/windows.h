// The windows of cost codes and routings.
#pragma once

#include <string>

namespace korva {

void TCostCode();
void FCostCode();
// These three serve the cost code in the MFCC buffer.
void FCostCodeDtl();
void fCostCodeAct();
void TCostCodeTrail();
/// Takes what a copy of rate versions would need, but copies nothing.
void PreCopyRateVesion(const std::string& costCode);

/// The modes of SelectCostAccount.
enum AccountChoice { WorkInProcessAccounts = 0, AllAccounts = 1 };
void SelectCostAccount(int mode);
/// Labor codes only.
void SelectCostCode();

void TMFRoutingHdr();
void FMFRoutingHdr();
// These two serve the routing in the MFR1 buffer.
void FMFRoutingDtl();
void preCopyMFRouting();
// These two serve the operation in the MFR2 buffer.
void FMFRoutingDtlMch();
void preCopyMFRoutingDtl();

/// The modes of SelectMFINItem.
enum RoutingItemChoice { ManufacturedItems = 0, ServiceItems = 2 };
void SelectMFINItem(int mode);
void SelectMFINItemService();
void SelectMFMachine(const std::string& workCenter);
void SelectMFCurrency();
void SelectSupplier_MF();

} // namespace korva
