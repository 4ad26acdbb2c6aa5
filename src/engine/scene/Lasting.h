#pragma once

#include "engine/scene/Scene.h"

/// The base of a service of which there is one, across all scenes: the first one created lasts, and a later one
/// destroys its own node. Each needs a node of its own.
template <class Service, class Base = Component>
class Lasting : public Base {
public:
    static inline Ref<Service> Instance;

    void OnCreate() final {
        if (Instance) {
            this->GetNode().DestroyNow();
            return;
        }
        Instance = static_cast<Service*>(this);
        Scene::KeepAcrossLoads(this->GetNode());
        OnInstanceCreate();
    }

    /// OnCreate, for the one that lasts. A duplicate gets no callback but OnDestroy.
    virtual void OnInstanceCreate() {}
};
