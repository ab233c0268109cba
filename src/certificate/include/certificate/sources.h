// The item conversions and finished-goods receipts that a certificate may be made for, and what it takes from them.
#pragma once

#include "platform/database/query.h"

namespace korva {

/// What a source document made.
struct Goods {
    std::string item;
    std::string unit;
};

/// The inventory transactions in INT4, with their types in VQT.
[[nodiscard]] Query inventoryTransactions();
/// Of a row of INT4. A blank number names none.
[[nodiscard]] Condition isTransaction(const std::string& number);
/// The lines in INT2 of the transaction of that number.
[[nodiscard]] Query linesOfTransaction(const std::string& number);

// Of a row of inventoryTransactions(): the signed-in user may certify it on that day.
[[nodiscard]] Condition isConversionUpTo(Date day);
[[nodiscard]] Condition isProductionUpTo(Date day);

/// Of a row of INT4: an approved finished-goods receipt of production that no certificate, but a void one, names.
[[nodiscard]] Condition receiptWaitsForCertificate();

/// The certificates that are not void and name the row of INT4.
[[nodiscard]] Query certificatesOfTransaction();

[[nodiscard]] bool mayCertifyConversion(const std::string& number, Date day);
/// Nothing when the conversion has no such line, or the line is not one that it made.
[[nodiscard]] std::optional<Goods> findConvertedGoods(const std::string& conversion, int line);
[[nodiscard]] bool isLotOfLine(const std::string& lot, const std::string& conversion, int line);

[[nodiscard]] bool mayCertifyReceipt(const std::string& number, Date day);
/// Whether a certificate other than `except` has taken the receipt and is not void.
[[nodiscard]] bool receiptIsTaken(const std::string& number, int except);

} // namespace korva
