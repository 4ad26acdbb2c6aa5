/*
 * Declares the call that enters the rendering components in a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);
