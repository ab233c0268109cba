// A plant with years of documents behind it, in any size. docs/performance.md tells why it has this shape.
#pragma once

#include <cstdint>

namespace korva::bench {

constexpr int EarlierPeriod = 902;
constexpr int CurrentPeriod = 903;

/// In a plant of any size. They are the newest of their kind, and their numbers count on from the other receipts'.
constexpr int WaitingReceipts = 20;

/// Signs in to a plant with so many documents of each kind, and ten times as many items and inventory lines.
/// The lists show both periods.
void usePlant(std::int64_t documents);

/// Takes away the documents made since `usePlant`, and their transfers.
void dropNewDocuments(std::int64_t documents);

} // namespace korva::bench
