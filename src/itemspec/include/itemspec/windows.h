// The windows of item specifications, their templates, types and sampling plans.
#pragma once

#include <string>

namespace korva {

void TINItemSpecTpl();
void FINItemSpecTpl();
/// A new line joins the template in the record buffer.
void FINItemSpecTplDtl();
void FCopyTemplate(int source);

void TINItemSpecType();
void fINItemSpecType();

void TINItemSmpl();
void FINItemSmpl();

void TINItemSpec();
/// The specification of one item.
void TINItemSpec2(const std::string& item);
void FINItemSpec();
/// Callers pass the line's LineKind, which makes no difference to the form.
void FINItemSpecDtl(int kind);
void FCopyINItemSpec(const std::string& sourceItem);
void BrowseINItemSpecHist(const std::string& item);

void SelectINItemSpecTpl();
void SelectINVItem();
void SelectCustomers();

} // namespace korva
