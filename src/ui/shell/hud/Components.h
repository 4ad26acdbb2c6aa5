/*
 * Declares the one call that registers the HUD's component types.
 */
#pragma once

class ComponentRegistry;

void RegisterHudComponents(ComponentRegistry& registry);
