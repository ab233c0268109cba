// What a control shows and edits: a record field, a global, a variable of the window, or a computed value.
#pragma once

#include "platform/runtime/value.h"

#include <functional>

namespace korva {

template <typename T>
concept Variable = std::is_arithmetic_v<T> || std::is_enum_v<T> || kindOf<T>
!= Kind::Long;

/// Refers to its source, which must outlive it. Controls read it afresh each time the window shows itself.
class Binding {
public:
    /// A record field or a global.
    template <typename Holder>
    requires requires(Holder& holder) { holder.set(holder.value()); }
    Binding(Holder& holder)
        : source_(&holder),
          get_([](const void* source) -> Value { return static_cast<const Holder*>(source)->value(); }),
          set_([](void* source, const Value& value) { static_cast<Holder*>(source)->set(value); })
    {
        if constexpr (requires { holder.type(); })
            type_ = holder.type();
        else
            type_.kind = kindOf<decltype(holder())>;
    }

    template <Variable T>
    requires(!std::is_const_v<T>) Binding(T& variable)
        : source_(&variable),
          type_{kindOf<T>},
          get_([](const void* source) -> Value { return *static_cast<const T*>(source); }),
          set_([](void* source, const Value& value) { *static_cast<T*>(source) = value.as<T>(); })
    {
    }

    /// For showing only. The function runs often, so it asks nothing of the database.
    template <typename Compute>
    requires std::is_invocable_r_v<Value, Compute> &&(!requires(Compute compute) {
        compute.value();
    })Binding(Compute compute)
        : compute_(std::move(compute))
    {
    }

    [[nodiscard]] Value get() const { return compute_ ? compute_() : get_(source_); }
    /// Throws OverflowError for a number that does not fit.
    void set(const Value& value) const { set_(const_cast<void*>(source_), value.storedAs(type_)); }
    [[nodiscard]] const ValueType& type() const { return type_; }
    [[nodiscard]] bool isBoundTo(const void* source) const { return source_ == source; }

private:
    const void* source_ = nullptr;
    ValueType type_;
    Value (*get_)(const void*) = nullptr;
    void (*set_)(void*, const Value&) = nullptr;
    std::function<Value()> compute_;
};

} // namespace korva
