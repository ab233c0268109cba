// Steps on what lies behind the windows: the database, the user, the globals, the clock and the INI file.
#include "driver/failure.h"
#include "driver/stage.h"
#include "platform/database/write.h"
#include "platform/rights/users.h"
#include "platform/runtime/globals.h"
#include "platform/runtime/ini.h"
#include "platform/runtime/text.h"
#include "platform/schema/system.h"

#include <algorithm>

namespace korva::script {
namespace {

// setIni writes the file that expectIni reads, so both must use this one name.
constexpr std::string_view IniFile = ".\\mf.ini";

/// Nothing for a code such as "007", which is not the number 7.
std::optional<Decimal> numberIn(const std::string& text)
{
    // "0" and "0.5" still count as numbers; "007" and "05" are codes.
    const bool code = text.size() > 1 && text[0] == '0' && text[1] != '.';
    return code ? std::nullopt : Decimal::parse(text);
}

template <typename T>
bool bothAndEqual(const std::optional<T>& left, const std::optional<T>& right)
{
    // Two empty optionals are equal, so without the first test any two words that are not numbers
    // would match.
    return left && left == right;
}

/// The engines type a result differently, so it is compared by what its text means.
bool isWrittenAs(const std::string& word, const Value& value)
{
    // NULL matches only a null value, not a text that happens to read "NULL".
    if (word == "NULL")
        return value.isNull();
    const std::string text = std::holds_alternative<double>(value.content()) ? value.decimal().text() : value.text();
    // Equal text is enough. Otherwise both sides must read as a number, as a timestamp or as a
    // time, and agree in that form. As numbers, "007" and "7" don't match, because numberIn
    // refuses the first.
    return word == text || bothAndEqual(numberIn(word), numberIn(text))
           || bothAndEqual(Timestamp::parse(word), Timestamp::parse(text))
           || bothAndEqual(Time::parse(word), Time::parse(text));
}

void requireValues(const Words& expected, const std::vector<Value>& values)
{
    // The lengths must agree as well, so a missing or an extra value fails.
    if (std::ranges::equal(expected, values, isWrittenAs))
        return;
    Words seen;
    for (const Value& value : values)
        seen.push_back(value.isNull() ? "NULL" : value.text());
    throw Failure(inQuotes(expected), inQuotes(seen));
}

void sql(Stage&, const Words& arguments)
{
    executeScript(arguments[0]);
}

void expectSql(Stage&, const Words& arguments)
{
    std::vector<Value> values;
    // The rows are laid end to end: two rows of two columns are compared with four words, the
    // first row's before the second's. A result without rows matches a step that lists no values.
    for (const std::vector<Value>& row : execute({arguments[0]}).rows)
        values.insert(values.end(), row.begin(), row.end());
    requireValues(wordsFrom(arguments, 1), values);
}

void fail(Stage& stage, const Words& arguments)
{
    // Without a second word the number passed on is 1.
    stage.failures.add(arguments[0], arguments.size() > 1 ? static_cast<int>(numberOf(arguments[1])) : 1);
}

void meanwhile(Stage& stage, const Words& arguments)
{
    stage.failures.addChange(arguments[0], arguments[1]);
}

void hold(Stage& stage, const Words& arguments)
{
    stage.held.hold(arguments[0], arguments[1]);
}

void release(Stage& stage, const Words&)
{
    stage.held.release();
}

/// Another program's trigger, which makes the database turn away every new row of that table.
void refuse(Stage&, const Words& arguments)
{
    // A table name can't be bound as a parameter, so it is quoted and put into the statement's
    // text.
    const std::string table = quotedIdentifier(arguments[0]);
    // SQLite takes the body inside the trigger, while PostgreSQL needs a function for the trigger
    // to call, which must be created first. Both names are fixed and nothing here drops them, so
    // the step works once for each database.
    if (engine() == Engine::SQLite) {
        executeScript("CREATE TRIGGER korva_refused BEFORE INSERT ON " + table
                      + " BEGIN SELECT RAISE(ABORT, 'Refused by the database'); END;");
        return;
    }
    executeScript("CREATE FUNCTION korva_refuse() RETURNS trigger LANGUAGE plpgsql AS "
                  "$$BEGIN RAISE EXCEPTION 'Refused by the database'; END$$;"
                  "CREATE TRIGGER korva_refused BEFORE INSERT ON "
                  + table + " FOR EACH ROW EXECUTE FUNCTION korva_refuse();");
}

/// For the program's own settings, which it reads whenever it connects.
void setEnvironment(Stage&, const Words& arguments)
{
    if (!arguments[0].starts_with("KORVA_"))
        throw Failure("a variable of the program's, KORVA_...", inQuotes(arguments[0]));
    // The last argument replaces a value already set. The variable belongs to the whole process
    // and stays set after the step.
    setenv(arguments[0].c_str(), arguments[1].c_str(), 1);
}

// Finds the table by its prefix in any letter case, then builds the key from the remaining words,
// which must follow the order of the primary key's columns.
void fetch(Stage& stage, const Words& arguments)
{
    for (const Table* table : catalogue()) {
        if (!equalIgnoringCase(table->prefix(), arguments[0]))
            continue;
        const Columns& columns = table->primaryKey().columns;
        // The first word is the prefix, so a key of two columns needs three words.
        if (columns.size() != arguments.size() - 1)
            throw Failure("a key of " + std::to_string(columns.size()) + " values", inQuotes(wordsFrom(arguments, 1)));
        std::vector<Value> key;
        // The key grows by one with each column, so key.size() + 1 steps through the words from
        // the second on. Each value is converted to its column's type.
        for (const ColumnRef& column : columns)
            key.push_back(Value(arguments[key.size() + 1]).storedAs(column->type()));
        return stage.exported.fetchFirst(*table, std::move(key));
    }
    throw Failure("a table's record prefix", inQuotes(arguments[0]));
}

void expectBuffer(Stage& stage, const Words& arguments)
{
    const ExportedWindows::Outcome outcome = stage.exported.outcome();
    const Column* column = findColumn(arguments[0]);
    // The column must exist and its table must have a buffer in the outcome; the test comes first
    // because `at` below would throw without naming the field.
    if (!column || !outcome.buffers.contains(&column->table()))
        throw Failure("a field of a table's first record, such as VQRS:ReasonID", inQuotes(arguments[0]));
    requireValues({arguments[1]}, {outcome.buffers.at(&column->table()).value(*column)});
}

void login(Stage&, const Words& arguments)
{
    const std::string& name = arguments[0];
    // A user that doesn't exist yet is added with the top level, so the lookups below find one. A
    // level given as the second word is applied after that.
    if (!findUser(name))
        addUser({.login = name, .name = name, .level = TopAccessLevel});
    // Only what differs, so that a workstation's role, which may only read the users, signs in as they are.
    if (arguments.size() > 1 && findUser(name).value().level != numberOf(arguments[1]))
        update(VQU, {{VQU.Level, numberOf(arguments[1])}}, VQU.LoginID == name);
    // The globals are set directly, with no login window. The group comes from the stored user.
    GLO.CURRENTLOGIN = name;
    GLO.CURRENTUSERGROUP = findUser(name).value().group;
}

void rights(Stage&, const Words& arguments)
{
    // The rights go to the user now logged in, so a login step has to come before this one.
    storeRights(GLO.CURRENTLOGIN(), arguments[0], static_cast<std::uint32_t>(numberOf(arguments[1])));
}

void config(Stage&, const Words& arguments)
{
    // Kind is fixed at "G", and Scope is "G" too unless a third word gives another.
    upsert(VQC1, {{VQC1.Name, arguments[0]},
                  {VQC1.Kind, "G"},
                  {VQC1.Scope, arguments.size() > 2 ? arguments[2] : "G"},
                  {VQC1.Value, arguments[1]}});
}

SharedValue& globalNamed(const std::string& name)
{
    // The name is tried as written before "Glo:" is put in front, so a global with exactly that
    // name wins. The result refers to the global itself, which is how setGlobal can change it.
    for (const std::string& candidate : {name, "Glo:" + name})
        if (SharedValue* global = SharedValue::find(candidate))
            return *global;
    throw Failure("a global", inQuotes(name));
}

void setGlobal(Stage&, const Words& arguments)
{
    globalNamed(arguments[0]).set(arguments[1]);
}

void expectGlobal(Stage&, const Words& arguments)
{
    // Compared as SQL results are, so numbers and times match by meaning and NULL stands for a
    // null value.
    requireValues({arguments[1]}, {globalNamed(arguments[0]).value()});
}

void setIni(Stage&, const Words& arguments)
{
    PUTINI(arguments[0], arguments[1], arguments[2], IniFile);
}

void expectIni(Stage&, const Words& arguments)
{
    requireEqual(arguments[2], GETINI(arguments[0], arguments[1], "", IniFile));
}

void setClock(Stage&, const Words& arguments)
{
    setToday(dateOf(arguments[0]));
}

} // namespace

// fail, login and config test how many words they got, and fetch checks its own count. The other
// functions read fixed positions or take the rest of the words, so pattern and function have to
// change together.
StepKinds dataSteps()
{
    return {
        {"sql", "STATEMENT", sql},
        {"fail", "TEXT [N]", fail},
        {"meanwhile", "TEXT STATEMENT", meanwhile},
        {"hold", "TABLE CONDITION", hold},
        {"release", "", release},
        {"refuse", "TABLE", refuse},
        {"environment", "NAME VALUE", setEnvironment},
        {"fetch", "PREFIX KEY...", fetch},
        {"login", "LOGIN [LEVEL]", login},
        {"rights", "NAME MASK", rights},
        {"config", "NAME VALUE [SCOPE]", config},
        {"global", "NAME VALUE", setGlobal},
        {"ini", "SECTION KEY VALUE", setIni},
        {"today", "DATE", setClock},
        {"expect sql", "SELECT [VALUE...]", expectSql},
        {"expect buffer", "PREFIX:FIELD VALUE", expectBuffer},
        {"expect global", "NAME VALUE", expectGlobal},
        {"expect ini", "SECTION KEY VALUE", expectIni},
    };
}

} // namespace korva::script
