// The windows of work centers, machines and tools.
#pragma once

#include <string>

namespace korva {

void TWorkCenter();
void FWorkCenter();
void Select_MFTRType(const std::string& site, const std::string& entity);
void SelectWIPAccount();
/// `type` is a CostCodeType.
void SelectCostCode2(int type);
/// The cost codes of machines; the choice is in the record buffer MFCC1.
void SelectMFCostCode();

/// All machines; also their lookup.
void TMachine();
void FMachine();
/// This and the next work on the work center in the record buffer.
void TMachineinWC();
void FMachine1();

void TMachineSub(const std::string& machine, const std::string& workCenter);
void UpdateMF_MchSubstitute(const std::string& machine, const std::string& workCenter);
/// The other machines of the work center.
void SelectMachine2(const std::string& machine, const std::string& workCenter);

void TTool();
void FToolHdr();
/// A new tool number belongs to the tool in the record buffer.
void FToolDtl();
/// The lots that are still free for the tool whose number FToolDtl last opened on this thread.
void SelectToolNo();
void SelectTool();
void SelectItemTools();
void SelectINUnitSet();
/// Mode 1 offers tool items only, any other the items of every type.
void SelectMFINItemTransfrTool(int mode);

void TToolkit();
void FToolkit();
/// A new line belongs to the toolkit in the record buffer.
void FToolkitDtl();
void SelectMFToolkit();

void SelectINWarehouse();
/// The production locations of all sites.
void SelectMFLocation();
/// All locations.
void SelectMFLocation1();
/// The production locations of one site and entity.
void SelectLocationWIP(const std::string& site, const std::string& entity);

} // namespace korva
