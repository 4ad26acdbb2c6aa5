#pragma once

#include "combat/pool/ObjectPool.h"
#include "engine/assets/AssetList.h"

#include <optional>

class ParticleEffect;
class Projectile;
class WorldText;

/// Lends out everything short-lived that a fight shows: damage numbers, projectiles and effects.
class ObjectPooler : public Component {
public:
    Template<WorldText> WorldTextPrefab;
    int WorldTextPoolSize = 0;
    AssetList<Template<Projectile>> ProjectilePrefabs;
    int ProjectilePoolSize = 0;
    AssetList<Template<ParticleEffect>> ParticleEffectPrefabs;
    int ParticleEffectPoolSize = 0;

    /// The one of this scene, if there is one.
    static ObjectPooler* Find();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    // Each comes hidden. A name is a template's without its folder; one that has no pool is an error.
    WorldText& GetWorldTextObject();
    Projectile& GetProjectile(const std::string& name);
    ParticleEffect& GetParticleEffect(const std::string& name);

    /// Takes an effect, places it, starts its life, lets `prepare` adjust it, and shows it.
    ParticleEffect& ShowEffect(const std::string& name, const Vec3& position,
                               const std::function<void(ParticleEffect&)>& prepare = {});

    /// Recalls everything.
    void LeaveRoom();

private:
    using Pools = std::map<std::string, ObjectPool>;

    static Node& TakeFrom(Pools& pools, const std::string& name);

    std::optional<ObjectPool> _worldTextPool;
    Pools _projectilesPools;
    Pools _particleEffectsPools;
};
