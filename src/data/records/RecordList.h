#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

/// Records are shared: an item is one and the same object in the store's list, a bag and a window.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

/// The first record whose `column` holds `value`, or none: `FindRecord(items, &ItemDTO::ID, id)`.
template <class Record, class Column, class Value>
std::shared_ptr<Record> FindRecord(const RecordList<Record>& list, Column column, const Value& value) {
    for (const auto& record : list)
        if ((*record).*column == value)
            return record;
    return nullptr;
}

/// As FindRecord, but raises an error when there is none.
template <class Record, class Column, class Value>
std::shared_ptr<Record> RequireRecord(const RecordList<Record>& list, Column column, const Value& value) {
    if (auto record = FindRecord(list, column, value))
        return record;
    if constexpr (std::is_enum_v<Value>)
        throw std::runtime_error(fmt::format("no record for {}", static_cast<int>(value)));
    else
        throw std::runtime_error(fmt::format("no record for {}", value));
}

/// The records that pass the test, in their order.
template <class Record, class Test>
RecordList<Record> FilterRecords(const RecordList<Record>& list, Test test) {
    RecordList<Record> passed;
    for (const auto& record : list)
        if (test(*record))
            passed.push_back(record);
    return passed;
}

/// The records whose `column` holds `value`, in their order.
template <class Record, class Column, class Value>
RecordList<Record> FilterRecords(const RecordList<Record>& list, Column column, const Value& value) {
    return FilterRecords(list, [&](const Record& record) { return record.*column == value; });
}
