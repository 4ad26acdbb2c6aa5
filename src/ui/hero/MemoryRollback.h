#pragma once

#include "data/Records.h"

#include <functional>
#include <vector>

/// Puts records in memory back as they were when an action that saves them fails halfway, so that memory says what
/// the rolled-back files say and a second try does not count the first one's gains again. Keep what the action will
/// change, run it, then Commit.
class MemoryRollback {
public:
    MemoryRollback() = default;
    MemoryRollback(const MemoryRollback&) = delete;
    MemoryRollback& operator=(const MemoryRollback&) = delete;
    ~MemoryRollback() {
        if (_isCommitted)
            return;
        for (auto step = _restore.rbegin(); step != _restore.rend(); ++step)
            (*step)();
    }

    template <class Value>
    void Keep(Value& value) {
        _restore.push_back([&value, copy = value] { value = copy; });
    }

    /// The list as it stands, and each of its records.
    template <class Record>
    void KeepRecords(RecordList<Record>& records) {
        Keep(records);
        for (const auto& record : records)
            Keep(*record);
    }

    void Commit() { _isCommitted = true; }

private:
    std::vector<std::function<void()>> _restore;
    bool _isCommitted = false;
};
