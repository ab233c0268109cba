/*
 * Issues document numbers made of the transaction type, a sequence set and a counter padded with
 * zeros. The set follows from the type's numbering and the period, and MFN keeps the next counter
 * for each type and set. GetNewMFNo locks the type's numbering, skips numbers that documents
 * already bear and stores the counter after the one it issues, all in one transaction.
 */
#include "platform/routines/numbering.h"

#include "platform/database/write.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/schema/certificate.h"
#include "platform/schema/inspection.h"
#include "platform/schema/precalc.h"
#include "platform/schema/system.h"

namespace korva {

namespace {

constexpr int NumberLength = 15;
constexpr int SequenceSetLength = 4;

// Looks in the tables of all four kinds of document, whatever the type, so a number used by one
// kind is not issued to another.
bool isTaken(const std::string& number)
{
    const Columns documentNumbers{INIIS.LaNo, INICAH.TrNo, INPC.TrNo, MFOH2.TrNo};
    for (const ColumnRef column : documentNumbers) {
        if (from(column->table()).where(*column == number).any())
            return true;
    }
    return false;
}

Record numberedType(const std::string& code)
{
    const std::optional<Record> type = findRow(MFTT, {code});
    if (!type)
        throw DatabaseError("There is no transaction type \"" + code + "\".");
    if (!issuesNumbers(type->value(MFTT.Numbering).as<Numbering>()))
        throw DatabaseError("The documents of transaction type " + code + " are numbered by hand.");
    return *type;
}

std::string sequenceSetOf(const Record& type, int periodID)
{
    const auto numbering = type.value(MFTT.Numbering).as<Numbering>();
    const std::optional<std::string> set = DeriveSequenceSet(numbering, periodID);
    // A periodic set is computed from the id alone, so the period's existence has to be checked
    // here. Continuous numbering needs no period.
    if (!set || (numbering == Numbering::Periodic && !findRow(VQP, {periodID})))
        throw DatabaseError("There is no period " + std::to_string(periodID) + '.');
    return *set;
}

std::string documentNumber(const Record& type, const std::string& set, int counter)
{
    const std::string digits = std::to_string(counter);
    const std::string number = type[MFTT.TrType] + set + paddedLeft(digits, type[MFTT.CL], '0');
    // With a counter length of 3, 999 is the last number and 1000 is refused.
    if (std::ssize(digits) > type[MFTT.CL])
        throw DatabaseError("Number " + digits + " does not fit the counter length of transaction type "
                            + type[MFTT.TrType] + '.');
    if (lengthOf(number) > NumberLength)
        throw DatabaseError("The number " + number + " is longer than " + std::to_string(NumberLength)
                            + " characters.");
    return number;
}

} // namespace

int MaxCounterLength(std::string_view type, Numbering numbering)
{
    // A type of two characters leaves 15 - 2 - 4 = 9 digits for the counter, or 13 with continuous
    // numbering.
    const int setLength = numbering == Numbering::Continuous ? 0 : SequenceSetLength;
    return NumberLength - static_cast<int>(lengthOf(clipped(type))) - setLength;
}

bool issuesNumbers(Numbering numbering)
{
    // Relies on the order of the enumerators: those that issue numbers lie between Continuous and
    // YYYY.
    return numbering >= Numbering::Continuous && numbering <= Numbering::YYYY;
}

std::optional<std::string> DeriveSequenceSet(Numbering numbering, int periodID)
{
    if (numbering == Numbering::Continuous)
        return "";
    // The last four digits of the id: period 202403 gives 2403.
    if (numbering == Numbering::Periodic)
        return format(periodID % 10000, "@n04");

    const std::optional<Record> period = findRow(VQP, {periodID});
    if (!period)
        return std::nullopt;
    const int year = (*period)[VQP.YearID];
    // Year 2024 with month code 3 gives 2403.
    if (numbering == Numbering::YYMM)
        return format(year % 100, "@n02") + format((*period)[VQP.MonthCode], "@n02");
    return format(year, "@n_4");
}

std::string DBA::GetNewMFNo(std::string_view typeCode, int periodID)
{
    const std::string code = clipped(typeCode);
    return atomically([&] {
        // A named lock, since the counter may have no row to lock yet.
        lockUntilCommit("MF_Numbering " + code);
        const Record type = numberedType(code);
        const std::string set = sequenceSetOf(type, periodID);

        // A set that has no row yet starts at 1.
        int counter =
            std::max(1, from(MFN).where(MFN.TrType == code && MFN.SeqSet == set).forUpdate().value(MFN.NextNo));
        // If 7 is stored and documents bear 7 and 8, then 9 is issued and 10 stored. The loop ends
        // at the latest when documentNumber() refuses a counter that has grown too long.
        while (isTaken(documentNumber(type, set, counter)))
            ++counter;
        upsert(MFN, {{MFN.TrType, code}, {MFN.SeqSet, set}, {MFN.NextNo, counter + 1}});
        return documentNumber(type, set, counter);
    });
}

} // namespace korva
