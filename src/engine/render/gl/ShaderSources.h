/*
 * Holds the shader texts in pairs, where the outs of a vertex stage must match the ins of its
 * fragment stage. The lit pair works out light, glints and haze at the vertices, and its fragment
 * stage only combines them with the maps. FLOOR and DISCARDS add outs as well as ins, so both
 * stages need the same defines; LIT_VERTEX also needs MAX_GLOW defined ahead of it. Lit colours
 * are squared on the way in and rooted again at the end, while the unlit and quad pairs multiply
 * them as they come.
 */
#pragma once

/// The game's GLSL. Colours arrive as the square roots of linear light, which is close enough to sRGB and far cheaper.
namespace ShaderSources {

/// Goes before both of the vertex shaders for meshes.
inline constexpr const char* MESH_INPUTS = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tangent;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 surface;

uniform mat4 viewProjection, toWorld;
uniform vec4 uvTransform; // scale, offset
uniform vec4 tint;
)";

/// The lamps are summed here, at the vertices: a software driver can afford nothing more for each pixel than its
/// textures. The normal map still shades and glints, since each vertex hands on how the light would change with the
/// surface's slope. Variants: FLOOR (reads the shade map for each pixel), DISCARDS (cut-outs and the dissolve). The
/// program that includes it defines LAMP_SLOTS and ADD_LAMPS, one call of addLamp for each slot.
inline constexpr const char* LIT_VERTEX = R"(
uniform sampler2D shadeMap;
uniform vec4 lampPlaces[LAMP_SLOTS]; // position, 1 / range squared
uniform vec4 lampColors[LAMP_SLOTS]; // linear colour, 1 if it casts shadows
uniform vec4 baseSurface;           // gloss, glow, metal, bump
uniform vec4 shadeTransform;
uniform vec4 fog; // colour, density squared
uniform vec3 eye, forward, skyLight, groundLight, eyeLight, rimLight, flash;

out vec4 vUvGradient; // where on the maps; how the light grows with the slope
out vec4 vLight;      // what the colour map is multiplied with; the metal
out vec4 vGlint;      // its colour; how tight it is
out vec4 vGlow;       // with vHaze.w: the slope that glints most
out vec4 vHaze;       // what is added whatever the maps say
#ifdef FLOOR
out vec3 vShadeable;
out vec2 vShadeUv;
#endif
#ifdef DISCARDS
out vec2 vGrainUv;
#endif

const vec3 BRIGHTNESS = vec3(0.4, 0.45, 0.15);
const float WALL_CLEARANCE = 0.42; // A wall reads the shade of the air in front of it.
const float LAMP_RADIUS = 0.35;    // Lets a torch spill over the wall that it hangs on.
const float EYE_FALLOFF = 0.035;
const float GLOW_STRENGTH = 2.5;
const float VIGNETTE = 1.5;

// The unused slots hold lamps of no light, which add nothing.
void addLamp(vec4 lampPlace, vec4 lampColor, vec3 place, vec3 outward, float unshaded,
             inout vec3 direct, inout vec3 shadeable, inout vec3 toLight) {
    vec3 toLamp = lampPlace.xyz - place;
    float square = dot(toLamp, toLamp);
    float reach = max(1.0 - square * lampPlace.w, 0.0);
    float above = max(dot(outward, toLamp) + LAMP_RADIUS, 0.0);
    vec3 arriving = lampColor.rgb * (reach * reach * mix(1.0, unshaded, lampColor.w) / (square + 1.0));
    direct += arriving * above;
    shadeable += arriving * (above * lampColor.w);
    toLight += toLamp * (dot(arriving, BRIGHTNESS) * min(above * 2.0, 1.0));
}

void main() {
    vec3 place = (toWorld * vec4(position, 1.0)).xyz;
    vec3 outward = normalize(mat3(toWorld) * normal);
    vec3 along = normalize(mat3(toWorld) * tangent.xyz + 1e-6);
    mat3 frame = mat3(along, cross(outward, along) * tangent.w, outward);
    gl_Position = viewProjection * vec4(place, 1.0);

    // Red is the light that reaches the floor, green the light at head height, blue the open sky over the floor.
    vec2 shadeUv = (place.xz + outward.xz * WALL_CLEARANCE) * shadeTransform.xy + shadeTransform.zw;
#ifdef FLOOR
    float unshaded = 1.0;
    float openness = color.a;
    vShadeUv = shadeUv;
#else
    vec3 shades = textureLod(shadeMap, shadeUv, 0.0).rgb;
    float height = clamp(place.y * 1.1 - 0.3, 0.0, 1.0);
    float unshaded = mix(shades.r, shades.g, height);
    float openness = mix(shades.b, 1.0, height) * color.a;
#endif

    vec3 direct = vec3(0.0);
    vec3 shadeable = vec3(0.0);
    vec3 toLight = vec3(0.0); // Longer for brighter light.
    ADD_LAMPS

    vec3 toEye = eye - place;
    float eyeSquare = dot(toEye, toEye);
    toEye *= inversesqrt(eyeSquare);
    float facing = max(dot(outward, toEye), 0.0);
    vec3 lantern = eyeLight / (1.0 + eyeSquare * EYE_FALLOFF);
    vec3 ambient = mix(groundLight, skyLight, outward.y * 0.5 + 0.5);
    toLight += toEye * dot(lantern, BRIGHTNESS) + vec3(0.0, dot(skyLight, BRIGHTNESS), 0.0);
    lantern *= facing;

    float gloss = min(surface.x + baseSurface.x, 1.0);
    float metal = min(surface.z + baseSurface.z, 1.0);
    float grazing = pow(1.0 - facing, 3.0);
    float mirroredUp = 2.0 * facing * outward.y - toEye.y;
    float clear = 1.0 / (1.0 + eyeSquare * fog.w);
    float vignette = 1.0 - VIGNETTE * min(1.0 + dot(toEye, forward), 0.33);
    float seen = clear * vignette;
    vec3 albedo = color.rgb * tint.rgb;
    albedo *= albedo;

    float directOpenness = 0.35 + 0.65 * openness;
    vec3 diffuse = direct * directOpenness + (ambient + lantern) * openness;
    vec3 mirrored = (ambient * 3.0 + direct * 0.35) * (max(mirroredUp + 0.3, 0.0) * openness);
    vec3 rim = (rimLight + direct * rimLight.b) * (grazing * openness);
    vec3 wetness = (ambient + direct * 0.15) * (grazing * gloss * gloss * openness);
    vec3 halfway = (normalize(toLight + 1e-6) + toEye) * frame;
    vec2 glintSlope = halfway.xy / max(halfway.z, 0.2);
    vec2 gradient = (toLight * frame).xy / (dot(direct + ambient + lantern, BRIGHTNESS) + 0.25 * length(toLight) + 1e-4);

    float bump = max(baseSurface.w, 0.01);
    vUvGradient = vec4(uv * uvTransform.xy + uvTransform.zw, gradient * (bump * 2.6));
    vLight = vec4(albedo * (mix(diffuse, diffuse * 0.5 + mirrored, metal) + rim) * seen +
                      albedo * (surface.y * MAX_GLOW * GLOW_STRENGTH), metal);
    vGlint = vec4((direct + lantern) * mix(vec3(0.2), albedo, metal) * (gloss * (1.0 + 3.0 * gloss) * openness * seen),
                  mix(1.2, 6.0, gloss * gloss) * 4.0 * bump * bump);
    vGlow = vec4(albedo * (baseSurface.y * GLOW_STRENGTH), glintSlope.x / (2.0 * bump));
    vHaze = vec4((rim * 0.1 + wetness) * seen + fog.rgb * (vignette - seen) + flash, glintSlope.y / (2.0 * bump));
#ifdef FLOOR
    vShadeable = albedo * shadeable * (directOpenness * seen * (1.0 - 0.5 * metal));
#endif
#ifdef DISCARDS
    vGrainUv = (place.xy + place.z * vec2(0.7, 0.4)) * 0.45;
#endif
}
)";

inline constexpr const char* LIT_FRAGMENT = R"(
in vec4 vUvGradient;
in vec4 vLight;
in vec4 vGlint;
in vec4 vGlow;
in vec4 vHaze;
#ifdef FLOOR
in vec3 vShadeable;
in vec2 vShadeUv;
uniform sampler2D shadeMap;
#endif
#ifdef DISCARDS
in vec2 vGrainUv;
uniform sampler2D grain;
uniform float alphaCutoff;
uniform vec4 dissolve; // edge colour, cut-off
#endif

uniform sampler2D colorMap, normalMap;

out vec4 pixel;

vec3 toneMap(vec3 light) {
    return sqrt(light * (2.2 * light + 0.42) / (light * (2.15 * light + 1.15) + 0.36));
}

void main() {
    vec4 texel = texture(colorMap, vUvGradient.xy);
    vec4 relief = texture(normalMap, vUvGradient.xy);
    vec3 albedo = texel.rgb * texel.rgb;
    vec2 slope = relief.xy - 0.5;

    vec2 miss = slope - vec2(vGlow.w, vHaze.w);
    float glint = max(1.0 - dot(miss, miss) * vGlint.w, 0.0);
    glint *= glint;
    glint *= glint * texel.a * mix(1.0, albedo.g, vLight.w);

    vec3 light = vLight.rgb;
#ifdef FLOOR
    vec3 shades = textureLod(shadeMap, vShadeUv, 0.0).rgb;
    light = (light - vShadeable * (1.0 - shades.r)) * shades.b;
    glint *= shades.r;
#endif
    light = albedo * (light * max(1.0 + dot(slope, vUvGradient.zw), 0.15) + vGlow.rgb * relief.a) +
            vGlint.rgb * glint + vHaze.rgb;

#ifdef DISCARDS
    float left = textureLod(grain, vGrainUv, 0.0).a - dissolve.w;
    if (left < 0.0 || texel.a < alphaCutoff) discard;
    float edge = max(1.0 - left * 12.0, 0.0);
    light = light * min(left * 5.0, 1.0) + dissolve.rgb * (edge * edge * 5.0);
#endif
    pixel = vec4(toneMap(abs(light)), 1.0);
}
)";

// Needs MESH_INPUTS in front for its attributes and uniforms. The brackets make this two products
// of a matrix and a vector, cheaper than multiplying the matrices for each vertex. uvTransform
// scales first and then shifts: (2, 2, 0.5, 0) takes uv (0.25, 0.5) to (1, 1). The colour is not
// squared here, unlike in the lit stage, since no light is added to it.
inline constexpr const char* UNLIT_VERTEX = R"(
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = viewProjection * (toWorld * vec4(position, 1.0));
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vColor = color * tint;
}
)";

// One formula serves three ways of blending, with colour already multiplied by alpha, as a blend
// of ONE and ONE_MINUS_SRC_ALPHA expects. Take a texel of 0.8 with alpha 0.5. Blending (0, 1)
// ignores alpha and writes 0.8 with alpha 1, which is solid. (1, 1) writes 0.4 with alpha 0.5,
// which is ordinary transparency. (1, 0) writes 0.4 with alpha 0, which hides nothing and just
// adds its light.
inline constexpr const char* UNLIT_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;

uniform sampler2D colorMap;
uniform vec2 blending; // how much alpha counts, how much the surface hides

out vec4 pixel;

void main() {
    vec4 texel = texture(colorMap, vUv) * vColor;
    pixel = vec4(texel.rgb, blending.y) * mix(1.0, texel.a, blending.x);
}
)";

// Stands alone, without MESH_INPUTS: location 1 is the uv here but the normal there, so the two
// vertex layouts can't be exchanged. There is no toWorld, so corners must already be in the space
// that viewProjection starts from. Both variants of the fragment stage share this text, and the
// plain one simply leaves vUv unread.
inline constexpr const char* QUAD_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
}
)";

/// Variant: TEXTURED.
inline constexpr const char* QUAD_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;

uniform sampler2D picture;

out vec4 pixel;

void main() {
#ifdef TEXTURED
    pixel = texture(picture, vUv, -0.45) * vColor; // The bias keeps the larger of two mipmaps.
#else
    pixel = vColor;
#endif
}
)";

// Makes one triangle out of gl_VertexID alone, so three vertices are drawn without any attributes.
// Its corners (-1, -1), (3, -1) and (-1, 3) cover the whole screen, with no diagonal seam as two
// triangles would have. The depth lies just short of the far plane: behind what was drawn before,
// yet still nearer than a depth buffer cleared to 1. The direction is neither divided by w nor
// normalised, so toDirection must give a usable xyz by itself and the fragment stage sets the
// length.
inline constexpr const char* SKY_VERTEX = R"(
uniform mat4 toDirection;

out vec3 vDirection;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.99999, 1.0);
    vDirection = (toDirection * vec4(corner, 1.0, 1.0)).xyz;
}
)";

// Everything below the horizon has height 0 and so shows the plain horizon colour, without stars
// or clouds. The 0.3 keeps the cloud plane finite at the horizon, and clouds reach full cover only
// from height 0.2. There, billows of 0.6 and wisps of 0.4 sum to 0.544, which smoothstep turns
// into a cover of about 0.25. Stars sit one to a grid cell, with a hash for place and brightness.
// The centre stays within 0.25 to 0.75 of the cell and the radius is about 0.15, so no star is cut
// off at a cell's edge.
inline constexpr const char* SKY_FRAGMENT = R"(
in vec3 vDirection;

uniform sampler2D grain;
uniform vec3 zenith, horizon, clouds;
uniform float stars, drift;

out vec4 pixel;

float starAt(vec3 direction) {
    vec3 grid = direction * 70.0;
    vec3 chance = fract(floor(grid) * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    vec3 offset = fract(grid) - 0.25 - chance * 0.5;
    return max(1.0 - dot(offset, offset) * 45.0, 0.0) * chance.x * chance.y;
}

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    vec2 ceiling = direction.xz / (height + 0.3);
    float billows = textureLod(grain, ceiling * 0.16 + vec2(drift, 0.0), 0.0).a;
    float wisps = textureLod(grain, ceiling * 0.53 + vec2(drift * 2.1, drift), 0.0).a;
    float cover = smoothstep(0.42, 0.8, billows * 0.72 + wisps * 0.28) * min(height * 5.0, 1.0);
    vec3 sky = mix(horizon, zenith, sqrt(height)) + starAt(direction) * stars * height * 1.6;
    pixel = vec4(mix(sky, clouds * (1.45 - billows * 0.9), cover), 1.0);
}
)";

} // namespace ShaderSources
