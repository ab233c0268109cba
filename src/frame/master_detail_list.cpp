#include "frame/master_detail_list.h"

namespace korva {

MasterDetailList::MasterDetailList(const char* securityName, Browse master, Browse detail, const Column& link)
    : ListWindow({securityName, MasterDetailRights}, std::move(master)), lines(std::move(detail))
{
    lines.follow(list, {link}, list.table().primaryKey().columns);
    govern("InsertDtl", {lines.insertButton});
    govern("ChangeDtl", {lines.changeButton});
    govern("DeleteDtl", {lines.deleteButton});
}

} // namespace korva
