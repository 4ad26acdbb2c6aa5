/*
 * Declares the function that registers the interface's component types.
 */
#pragma once

class ComponentRegistry;

void RegisterInterfaceComponents(ComponentRegistry& registry);
