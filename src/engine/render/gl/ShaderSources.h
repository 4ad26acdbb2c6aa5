#pragma once

/// The game's GLSL. Colours arrive as the square roots of linear light, which is close enough to sRGB and far cheaper.
namespace ShaderSources {

inline constexpr const char* MESH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tangent;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 surface;

uniform mat4 viewProjection, toWorld;
uniform vec4 uvTransform; // scale, offset
uniform vec4 tint;
uniform vec4 baseSurface; // gloss, glow, metal, bump

out vec4 vPositionU;
out vec4 vNormalV;
out vec4 vTangent;
out vec4 vColor;
out vec3 vSurface;

void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    vec2 mapped = uv * uvTransform.xy + uvTransform.zw;
    float unscale = inversesqrt(dot(toWorld[0].xyz, toWorld[0].xyz));
    gl_Position = viewProjection * world;
    vPositionU = vec4(world.xyz, mapped.x);
    vNormalV = vec4(normalize(mat3(toWorld) * normal), mapped.y);
    vTangent = vec4(mat3(toWorld) * tangent.xyz * (unscale * baseSurface.w), tangent.w);
    vColor = color * tint;
    vSurface = surface.xyz * vec3(1.0, MAX_GLOW, 1.0);
}
)";

/// Variants: LIGHTS (how many), DISCARDS (cut-outs and the dissolve).
inline constexpr const char* LIT_FRAGMENT = R"(
in vec4 vPositionU;
in vec4 vNormalV;
in vec4 vTangent;
in vec4 vColor;
in vec3 vSurface;

uniform sampler2D colorMap, normalMap, shadeMap, grain;
uniform float alphaCutoff;
uniform vec4 baseSurface;
uniform vec4 lightPlaces[LIGHTS]; // position, 1 / range squared
uniform vec4 lightColors[LIGHTS]; // linear colour, 1 if it casts shadows
uniform vec4 shadeTransform;
uniform vec4 fog; // colour, density
uniform vec4 dissolve; // edge colour, cut-off
uniform vec3 eye, skyLight, groundLight, eyeLight, rimLight, flash;
uniform vec2 toScreenCenter;

out vec4 pixel;

const float SHARPEN = -0.4;
const float WALL_CLEARANCE = 0.42; // A wall reads the shade of the air in front of it.
const float LIGHT_RADIUS = 0.3;    // Lets a torch spill over the wall that it hangs on.
const float EYE_FALLOFF = 0.035;
const float VIGNETTE = 0.27;

vec3 toneMap(vec3 light) {
    return sqrt(light * (2.2 * light + 0.42) / (light * (2.15 * light + 1.15) + 0.36));
}

void main() {
    vec3 position = vPositionU.xyz;
    vec2 uv = vec2(vPositionU.w, vNormalV.w);
    vec3 smoothNormal = vNormalV.xyz;
    vec4 bump = texture(normalMap, uv, SHARPEN);
    vec4 texel = texture(colorMap, uv, SHARPEN);
    vec3 albedo = texel.rgb * vColor.rgb;
    albedo *= albedo;
    vec3 emitted = albedo * ((vSurface.y + baseSurface.y * bump.a) * 2.5) + flash;
#ifdef DISCARDS
    float left = textureLod(grain, (position.xy + position.z * vec2(0.7, 0.4)) * 0.45, 0.0).a - dissolve.w;
    if (left < 0.0 || texel.a < alphaCutoff) discard;
    float edge = max(1.0 - left * 12.0, 0.0);
    albedo *= min(left * 5.0, 1.0);
    emitted = emitted * min(left * 5.0, 1.0) + dissolve.rgb * (edge * edge * 5.0);
#endif

    vec2 slope = bump.xy * 2.0 - 1.0;
    vec3 normal = normalize(smoothNormal + vTangent.xyz * slope.x +
                            cross(smoothNormal, vTangent.xyz) * (slope.y * vTangent.w));

    // Red is the light that reaches the floor, green the light at head height, blue the open sky over the floor.
    vec3 shades = texture(shadeMap, (position.xz + smoothNormal.xz * WALL_CLEARANCE) * shadeTransform.xy +
                                        shadeTransform.zw).rgb;
    float height = clamp(position.y * 1.1 - 0.3, 0.0, 1.0);
    float shadow = 1.0 - mix(shades.r, shades.g, height);
    float openness = mix(shades.b, 1.0, height) * vColor.a;

    vec3 direct = vec3(0.0);
    vec3 toLights = vec3(0.0, 1e-6, 0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = lightPlaces[i].xyz - position;
        float square = dot(toLight, toLight);
        float reach = max(1.0 - square * lightPlaces[i].w, 0.0);
        float strength = reach * reach * max(dot(normal, toLight) + LIGHT_RADIUS, 0.0) / (square + 1.0);
        strength *= 1.0 - shadow * lightColors[i].w;
        direct += lightColors[i].rgb * strength;
        toLights += toLight * strength;
    }

    vec3 toEye = eye - position;
    float eyeSquare = dot(toEye, toEye);
    toEye *= inversesqrt(eyeSquare);
    float facing = max(dot(normal, toEye), 0.0);
    vec3 lantern = eyeLight * (facing / (1.0 + eyeSquare * EYE_FALLOFF));
    vec3 mirrored = normal * (2.0 * facing) - toEye;
    vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5);

    // One glint for all the lights, from where their light comes on average, and a broad one for the eye's own.
    float gloss = vSurface.x + baseSurface.x * texel.a;
    float metal = min(vSurface.z + baseSurface.z, 1.0);
    vec2 glint = vec2(max(dot(mirrored, toLights) * inversesqrt(dot(toLights, toLights)), 0.0), facing);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= mix(vec2(1.0), glint * glint * 4.0, min(gloss, 1.0));
    vec3 shine = (direct * glint.x + lantern * glint.y) * gloss + ambient * (metal * 3.0 * max(mirrored.y + 0.3, 0.0));
    shine *= mix(vec3(0.22), albedo + 0.08, metal);

    float grazing = 1.0 - facing;
    grazing *= grazing * grazing;
    shine += (ambient + direct * 0.15) * (grazing * gloss * gloss); // What is wet mirrors its surroundings.
    vec3 rim = (rimLight + direct * rimLight.b) * grazing;
    vec3 diffuse = direct * (0.35 + 0.65 * openness) + (ambient + lantern) * openness;
    vec3 light = albedo * diffuse * (1.0 - 0.45 * metal) + (shine + rim * (albedo + 0.12)) * openness;

    light = mix(fog.rgb, light, 1.0 / (1.0 + eyeSquare * fog.w)) + emitted;
    vec2 fromCenter = gl_FragCoord.xy * toScreenCenter - 1.0;
    pixel = vec4(toneMap(light * (1.0 - VIGNETTE * dot(fromCenter, fromCenter))), 1.0);
}
)";

inline constexpr const char* UNLIT_FRAGMENT = R"(
in vec4 vPositionU;
in vec4 vNormalV;
in vec4 vColor;

uniform sampler2D colorMap;
uniform vec2 blending; // how much alpha counts, how much the surface hides

out vec4 pixel;

void main() {
    vec4 texel = texture(colorMap, vec2(vPositionU.w, vNormalV.w)) * vColor;
    pixel = vec4(texel.rgb, blending.y) * mix(1.0, texel.a, blending.x);
}
)";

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

inline constexpr const char* SKY_VERTEX = R"(
uniform mat4 toDirection;

out vec3 vDirection;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.99999, 1.0);
    vDirection = (toDirection * vec4(corner, 1.0, 1.0)).xyz;
}
)";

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
