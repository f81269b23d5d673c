/*
 * Supplies the GPU programs for lit meshes, shell grass, sprites and particles as constant source
 * strings. A vertex string hands its `out` values to a fragment string by name, so a rename on one
 * side has to be made on the other. kMeshFragment and kGrassFragment call ShadowAt and Lit without
 * defining them, so kLighting has to stand before either in the assembled source. Uniform names
 * and attribute locations are the contract with the code that sets them: a changed name compiles
 * here but no longer receives its value.
 */
#pragma once
// The renderer's GLSL, without a #version line: Renderer prepends kDesktopHeader (OpenGL 3.3 core); the phone
// build prepends an OpenGL ES 3.0 header instead, so the bodies keep to what both languages share (explicit
// attribute locations, no implicit int/float conversions, precision set by the header).

namespace ShaderSources {

// GLSL accepts nothing but blanks and comments ahead of #version, so the header goes first; its
// newline keeps the directive apart from the text that follows.
inline constexpr const char* kDesktopHeader = "#version 330 core\n";
// ES fragment shaders have no default float precision, so a body that declares a float without
// these lines would not compile. High precision also keeps the world positions and the grass hash
// usable.
inline constexpr const char* kEmbeddedHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Shared by the lit meshes and the grass: sun, ambient and the soft round shadows of nearby objects.
inline constexpr const char* kLighting = R"(
uniform vec3 uSunDirection; // towards the sun, unit length
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uShadows[16]; // x, z, radius, world y of the underside
uniform int uShadowCount;

// 1 in the open, down to 0.5 at the middle of a shadow. Only surfaces below an object are darkened (unless
// `anyHeight`), so the object does not shade its own sides.
float ShadowAt(vec3 world, bool anyHeight) {
    float light = 1.0;
    for (int i = 0; i < uShadowCount; ++i) {
        vec4 s = uShadows[i];
        if (!anyHeight && world.y > s.w + 0.05) continue;
        float d = length(world.xz - s.xy);
        light = min(light, 1.0 - 0.55 * (1.0 - smoothstep(s.z * 0.45, s.z, d)));
    }
    return light;
}

vec3 Lit(vec3 albedo, vec3 normal, float shadow) {
    float diffuse = max(dot(normal, uSunDirection), 0.0);
    return albedo * (uAmbient + uSunColor * diffuse * shadow) * mix(1.0, shadow, 0.5);
}
)";

// Sends the world position along for the shadow lookup and the water ripples. The normal leaves
// here unnormalised: interpolation across a triangle shortens it anyway, so kMeshFragment
// normalises per pixel. kSpriteFragment declares the same three inputs, so it can be paired with
// this shader too.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uBaseColor;
uniform sampler2D uMainTex;
uniform int uHasTexture; // 0 none, 1 "_MainTex" tints the colour, 2 the trailer's load "_Color"
uniform vec2 uTextureScale;
uniform int uWater;
uniform float uTime; // seconds of game time
out vec4 fragColor;
void main() {
    vec4 base = uBaseColor;
    if (uHasTexture == 1) base.rgb *= texture(uMainTex, vUv * uTextureScale).rgb;
    if (uHasTexture == 2) {
        // The trailer's load: painted texels are grass colours; texels no grass has reached yet are still
        // black and show the load's own colour instead.
        vec3 load = texture(uMainTex, vUv * uTextureScale).rgb;
        if (max(load.r, max(load.g, load.b)) > 0.002) base.rgb = load;
    }
    vec3 normal = normalize(vNormal);
    if (uWater == 1) {
        float ripple = sin(vWorld.x * 1.7 + uTime * 1.3) * sin(vWorld.z * 2.1 - uTime * 0.9);
        ripple = 0.5 + 0.5 * ripple;
        base.rgb *= mix(vec3(0.16, 0.42, 0.70), vec3(0.45, 0.74, 0.92), ripple * ripple);
        normal = normalize(vec3(0.15 * ripple, 1.0, 0.1 * (1.0 - ripple)));
    }
    fragColor = vec4(Lit(base.rgb, normal, ShadowAt(vWorld, false)), base.a);
}
)";

// One instance per shell: instance 0 is the ground, the highest instance the tips of the tallest blades.
inline constexpr const char* kGrassVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform int uShells;
uniform float uGrassHeight; // world units
uniform vec3 uPlayerPos;    // world
uniform float uTime;
out vec2 vUv;
out vec3 vWorld;
out vec2 vGround; // where the blade stands, before it bends
out float vShell; // 0 at the ground, 1 at the top shell
void main() {
    float shell = uShells > 1 ? float(gl_InstanceID) / float(uShells - 1) : 0.0;
    vec4 world = uModel * vec4(aPosition, 1.0);
    vGround = world.xz;
    world.y += shell * uGrassHeight;
    float bend = shell * shell;
    vec2 away = world.xz - uPlayerPos.xz;
    float distance = length(away);
    if (distance > 0.0001) {
        float push = 1.0 - smoothstep(0.4, 2.6, distance);
        world.xz += away / distance * push * bend * uGrassHeight * 1.6;
        world.y -= push * bend * uGrassHeight * 0.5;
    }
    world.x += sin(uTime * 1.6 + world.z * 0.7 + world.x * 0.3) * 0.025 * bend;
    world.z += cos(uTime * 1.3 + world.x * 0.6) * 0.02 * bend;
    vUv = aUv;
    vWorld = world.xyz;
    vShell = shell;
    gl_Position = uViewProjection * world;
}
)";

// The blade cell comes from vGround, taken before bending, so all shells agree on a blade's id and
// height however far it leans. Blades thin towards the tip: with a hash of 0.5 the height is 0.8,
// so shell 0.4 is halfway up and keeps pixels within 0.2875 of a cell from the centre. Shell 0
// never discards and closes the ground. With 32 shells the stubble fills one to three layers.
// Shadows ignore height here, since a shell above a caster's underside would otherwise stay lit
// inside its shadow.
inline constexpr const char* kGrassFragment = R"(
in vec2 vUv;
in vec3 vWorld;
in vec2 vGround;
in float vShell;
uniform sampler2D uGrassTexture;
uniform sampler2D uCutTexture;
uniform int uHasGrassTexture;
uniform int uHasCutTexture;
uniform vec4 uBaseColor;
uniform float uDensity; // blades per world unit
out vec4 fragColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

void main() {
    vec3 grass = uHasGrassTexture == 1 ? texture(uGrassTexture, vUv).rgb : vec3(0.30, 0.62, 0.20);
    grass *= uBaseColor.rgb;
    bool standing = uHasCutTexture == 0 || texture(uCutTexture, vUv).r < 0.5;

    vec2 cell = vGround * uDensity;
    vec2 id = floor(cell);
    vec2 inCell = fract(cell) - 0.5;
    float bladeHeight = 0.6 + 0.4 * Hash(id);

    // Mowed ground: the grass colour darkened towards earth, in broad stripes like a striped lawn.
    float stripe = mod(floor(vGround.x / 1.5), 2.0) < 1.0 ? 1.0 : 0.9;
    vec3 mowed = mix(grass * 0.55, vec3(0.40, 0.33, 0.18), 0.38) * stripe;

    vec3 albedo;
    if (vShell == 0.0) {
        albedo = standing ? grass * 0.42 : mowed;
    } else if (standing) {
        float along = vShell / bladeHeight;
        if (along > 1.0) discard;
        if (length(inCell) * 2.0 > (1.0 - along) * 1.15) discard;
        albedo = grass * mix(0.45, 1.12, along);
    } else {
        // A short stubble keeps the mowed ground from looking painted on.
        if (vShell > 0.1 * bladeHeight || length(inCell) > 0.32) discard;
        albedo = mowed * 1.08;
    }
    float shadow = ShadowAt(vWorld, true);
    fragColor = vec4(Lit(albedo, vec3(0.0, 1.0, 0.0), shadow), 1.0);
}
)";

// Sprites are unlit pictures without alpha: black is taken as transparent, the tint's alpha fades the rest.
inline constexpr const char* kSpriteFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec4 uBaseColor;
out vec4 fragColor;
void main() {
    vec3 picture = texture(uMainTex, vUv).rgb;
    float coverage = smoothstep(0.02, 0.12, max(picture.r, max(picture.g, picture.b)));
    if (coverage <= 0.0) discard;
    fragColor = vec4(picture * uBaseColor.rgb, uBaseColor.a * coverage);
}
)";

// Camera-facing round particles, one instance each; the quad's corners come from gl_VertexID.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1) - 0.5, float((gl_VertexID >> 1) & 1) - 0.5);
    vec3 world = iPositionSize.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * iPositionSize.w;
    vColor = iColor;
    vCorner = corner;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// vCorner runs from -0.5 to 0.5 on both axes, so the test cuts the quad to its inscribed circle,
// whose diameter is the particle's size; the quad's corners, at about 0.71, are dropped.
inline constexpr const char* kParticleFragment = R"(
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
    if (length(vCorner) > 0.5) discard;
    fragColor = vColor;
}
)";

} // namespace ShaderSources
