#pragma once

class ComponentRegistry;

/// Makes this floor's components known to content.
void RegisterShellComponents(ComponentRegistry& registry);
