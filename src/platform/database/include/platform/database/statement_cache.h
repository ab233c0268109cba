// The prepared statements of one connection; when it is full, the one unused for longest makes room.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace korva {

template <typename Statement>
class StatementCache {
public:
    [[nodiscard]] Statement* find(std::string_view key)
    {
        const auto found = byKey_.find(key);
        if (found == byKey_.end())
            return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->second;
    }

    /// Answers the statement that had to go, if any.
    std::optional<Statement> makeRoom()
    {
        if (entries_.size() < Capacity)
            return std::nullopt;
        std::optional<Statement> oldest = std::move(entries_.back().second);
        byKey_.erase(entries_.back().first);
        entries_.pop_back();
        return oldest;
    }

    Statement& add(std::string key, Statement statement)
    {
        entries_.emplace_front(std::move(key), std::move(statement));
        byKey_.emplace(entries_.front().first, entries_.begin());
        return entries_.front().second;
    }

private:
    static constexpr std::size_t Capacity = 256;
    using Entries = std::list<std::pair<std::string, Statement>>;

    Entries entries_; ///< most recently used first
    std::unordered_map<std::string_view, typename Entries::iterator> byKey_;
};

} // namespace korva
