/*
 * Loads all templates and scenes and returns the distinct error messages in sorted order. Loads
 * that are deferred meanwhile join the same queue, so their errors are caught too.
 */
#include "playtest/ContentCheck.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"

#include <deque>
#include <set>

namespace playtest {

namespace {

using Checks = std::deque<std::function<void()>>;

void AddTemplates(Checks& checks) {
    for (const std::string& name : Templates::List(""))
        checks.emplace_back([name] { Templates::Get(name); });
}

void AddScenes(Checks& checks) {
    for (const std::string& name : Assets::List("scenes/", ".yaml"))
        checks.emplace_back([name] { Templates::Build(name, Assets::ReadData("scenes/" + name + ".yaml")); });
}

} // namespace

std::vector<std::string> CheckContent() {
    Checks checks;
    checks.emplace_back([&checks] { AddTemplates(checks); });
    AddScenes(checks);

    std::set<std::string> faults;
    Assets::OnDeferred = [&checks](std::function<void()> load) { checks.push_back(std::move(load)); };
    // A check may add further ones while it runs. A deque leaves its elements in place when it
    // grows at the end, and the check is removed only after it has returned.
    for (; !checks.empty(); checks.pop_front()) {
        try {
            checks.front()();
        } catch (const std::exception& error) {
            faults.insert(error.what());
        }
    }
    // The callback refers to the local queue and must not outlive it.
    Assets::OnDeferred = nullptr;
    return {faults.begin(), faults.end()};
}

} // namespace playtest
