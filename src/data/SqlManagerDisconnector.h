/*
 * Collects the database managers at creation and closes those that still exist at destruction.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/storage/SqlManager.h"

/// Closes the databases of its node when that is destroyed.
class SqlManagerDisconnector : public Component {
public:
    // The search runs once, so a manager added below the node later is not closed here.
    void OnCreate() override {
        for (SqlManager* manager : GetNode().GetComponentsInChildren<SqlManager>())
            _sqlManagers.emplace_back(manager);
    }

    void OnDestroy() override {
        for (SqlManager* manager : _sqlManagers)
            if (manager)
                manager->Close();
    }

private:
    std::vector<Ref<SqlManager>> _sqlManagers;
};
