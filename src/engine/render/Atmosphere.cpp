/*
 * Lists each atmosphere in a shared roster while it is enabled, and lets Current choose among
 * them.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Roster.h"
#include "engine/scene/Fields.h"

void Atmosphere::Describe(Fields& fields) {
    fields("SkyLight", SkyLight);
    fields("GroundLight", GroundLight);
    fields("EyeLight", EyeLight);
    fields("RimLight", RimLight);
    fields("FogColor", FogColor);
    fields("FogDensity", FogDensity);
    fields("Zenith", Zenith);
    fields("Horizon", Horizon);
    fields("Clouds", Clouds);
    fields("Stars", Stars);
}

void Atmosphere::OnEnable() {
    Roster<Atmosphere>::Add(*this);
}

void Atmosphere::OnDisable() {
    Roster<Atmosphere>::Remove(*this);
}

Ambience Atmosphere::Current() {
    const std::vector<Atmosphere*>& shown = Roster<Atmosphere>::All();
    // The last in the roster wins, and defaults serve when it is empty. The cast copies out only
    // the Ambience part.
    return shown.empty() ? Ambience() : static_cast<const Ambience&>(*shown.back());
}
