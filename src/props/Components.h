#pragma once

class ComponentRegistry;

/// Makes this floor's components known to content.
void RegisterPropComponents(ComponentRegistry& registry);
