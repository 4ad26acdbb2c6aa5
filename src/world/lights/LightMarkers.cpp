/*
 * Names the settings of the light markers for Fields; CandleLight has none and so needs no
 * Describe.
 */
#include "world/lights/LightMarkers.h"

#include "engine/scene/Fields.h"

void TorchLight::Describe(Fields& fields) {
    fields("Size", Size);
}

void CandleFlame::Describe(Fields& fields) {
    fields("Size", Size);
}

void EnvironmentLight::Describe(Fields& fields) {
    fields("Range", Range);
    fields("Intensity", Intensity);
    fields("Color", Color);
}
