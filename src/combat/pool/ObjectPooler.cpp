/*
 * Builds one pool for each kind of text, projectile and effect, and lends copies out by template
 * name. A copy is taken hidden, and counts as lent only from the moment it is shown. Leaving a
 * room resets and hides every surviving copy and brings it home, whoever was using it.
 */
#include "combat/pool/ObjectPooler.h"

#include "combat/pool/ParticleEffect.h"
#include "combat/pool/WorldText.h"
#include "combat/skills/Projectile.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace {

// Works for any component with a Reset. Copies destroyed elsewhere are skipped, and one that was
// hung on another node returns to the pooler, so that it does not go down with that node.
template <class Pooled>
void Recall(const ObjectPool& pool, Node& home) {
    for (const Ref<Node>& object : pool.Objects()) {
        if (!object)
            continue;
        object->Require<Pooled>().Reset();
        object->SetActive(false);
        if (object->Parent() != &home)
            object->SetParent(&home, Keep::Local);
    }
}

} // namespace

ObjectPooler* ObjectPooler::Find() {
    return Scene::FindWithTag<ObjectPooler>("ObjectPooler");
}

void ObjectPooler::Describe(Fields& fields) {
    fields("WorldTextPrefab", WorldTextPrefab);
    fields("WorldTextPoolSize", WorldTextPoolSize);
    fields("ProjectilePrefabs", ProjectilePrefabs);
    fields("ProjectilePoolSize", ProjectilePoolSize);
    fields("ParticleEffectPrefabs", ParticleEffectPrefabs);
    fields("ParticleEffectPoolSize", ParticleEffectPoolSize);
}

// Sizes and prefab lists must be filled in by now. When two prefabs share a name, try_emplace
// keeps the first pool and ignores the second.
void ObjectPooler::OnCreate() {
    _worldTextPool.emplace(WorldTextPoolSize, GetNode(), Template<>(WorldTextPrefab.Path()));
    for (const auto& prefab : ProjectilePrefabs)
        _projectilesPools.try_emplace(prefab.Name(), ProjectilePoolSize, GetNode(), Template<>(prefab.Path()));
    for (const auto& prefab : ParticleEffectPrefabs)
        _particleEffectsPools.try_emplace(prefab.Name(), ParticleEffectPoolSize, GetNode(), Template<>(prefab.Path()));
}

// Needs OnCreate to have run, as the pool does not exist before it.
WorldText& ObjectPooler::GetWorldTextObject() {
    return _worldTextPool->GetObject().Require<WorldText>();
}

Projectile& ObjectPooler::GetProjectile(const std::string& name) {
    return TakeFrom(_projectilesPools, name).Require<Projectile>();
}

ParticleEffect& ObjectPooler::GetParticleEffect(const std::string& name) {
    return TakeFrom(_particleEffectsPools, name).Require<ParticleEffect>();
}

ParticleEffect& ObjectPooler::ShowEffect(const std::string& name, const Vec3& position,
                                         const std::function<void(ParticleEffect&)>& prepare) {
    ParticleEffect& effect = GetParticleEffect(name);
    effect.GetNode().SetPosition(position);
    // Before showing, or a copy with a life of 2 that was last used 30 seconds ago would hide
    // itself on its next frame.
    effect.Reset();
    // After the placing, so the callback may move the effect or give it another parent.
    if (prepare)
        prepare(effect);
    effect.GetNode().SetActive(true);
    return effect;
}

void ObjectPooler::LeaveRoom() {
    Recall<WorldText>(*_worldTextPool, GetNode());
    for (const auto& [name, pool] : _projectilesPools)
        Recall<Projectile>(pool, GetNode());
    for (const auto& [name, pool] : _particleEffectsPools)
        Recall<ParticleEffect>(pool, GetNode());
}

Node& ObjectPooler::TakeFrom(Pools& pools, const std::string& name) {
    // Uses find, since a misspelt name should fail loudly and not create an entry.
    const auto pool = pools.find(name);
    if (pool == pools.end())
        throw std::runtime_error("the ObjectPooler has no pool called \"" + name + "\"");
    return pool->second.GetObject();
}
