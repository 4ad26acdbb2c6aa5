#pragma once

class ComponentRegistry;

/// Makes this floor's components known to content.
void RegisterCombatComponents(ComponentRegistry& registry);
