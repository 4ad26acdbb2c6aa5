#pragma once

class ComponentRegistry;

/// Makes this floor's components known to content.
void RegisterItemComponents(ComponentRegistry& registry);
