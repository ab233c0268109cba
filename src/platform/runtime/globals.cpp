/*
 * Keeps a list of all living shared values, so that they can be found by name, ignoring case. Each
 * one enters itself when constructed and leaves when destroyed; one mutex guards the list and the
 * values.
 */
#include "platform/runtime/globals.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <mutex>

namespace korva {
namespace {

/// Guards the list of shared values and each of their values.
constinit std::mutex mutex;

std::vector<SharedValue*>& sharedValues()
{
    // Created on first use, so globals of other files can register whatever order they are
    // constructed in.
    static std::vector<SharedValue*> all;
    return all;
}

} // namespace

SharedValue::SharedValue(std::string_view name, ValueType type)
    : name_(name), type_(type), value_(Value::blank(type.kind))
{
    const std::scoped_lock lock(mutex);
    sharedValues().push_back(this);
}

SharedValue::~SharedValue()
{
    const std::scoped_lock lock(mutex);
    std::erase(sharedValues(), this);
}

SharedValue* SharedValue::find(std::string_view name)
{
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find_if(
        sharedValues(), [&](const SharedValue* shared) { return equalIgnoringCase(shared->name_, name); });
    return found == sharedValues().end() ? nullptr : *found;
}

Value SharedValue::value() const
{
    const std::scoped_lock lock(mutex);
    return value_;
}

void SharedValue::set(const Value& value)
{
    // Converted before the lock is taken; if that throws, the old value stays.
    Value stored = value.storedAs(type_);
    const std::scoped_lock lock(mutex);
    value_ = std::move(stored);
}

SuiteGlobals GLO;
Global<std::string> AppNameDesc{"AppNameDesc"};

} // namespace korva
