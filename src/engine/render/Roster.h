#pragma once

#include <algorithm>
#include <vector>

/// The components of one kind that are shown, in the order they were shown. They sign in and out themselves.
template <class T>
class Roster {
public:
    static void Add(T& member) { Members().push_back(&member); }
    static void Remove(T& member) { std::erase(Members(), &member); }
    static const std::vector<T*>& All() { return Members(); }

private:
    static std::vector<T*>& Members() {
        static std::vector<T*> members;
        return members;
    }
};
