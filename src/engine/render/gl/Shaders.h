/*
 * Holds the source text of the GPU programs for lit surfaces, outlines, depth, sky, quads and the
 * smoothing of edges. A vertex text hands values to its fragment text through variables of the
 * same name, so a name or type must change in both. The surface texts switch features with
 * defines, and SHADOWED has to be given to both halves, since each declares shadowPoint under it.
 * No text has a version line, so one must be put in front before compiling.
 */
#pragma once

/// GLSL ES 3.00. Colours are lit as displayed, without a linear space: it is a cartoon, and it is cheaper.
namespace Engine::Gl::Shaders {

// The shadow is looked up from a point moved along the normal by shadowOffset, which keeps a
// surface from shading itself. toEye is left at full length because the fragment half needs the
// distance for haze and the height for the cut. The texture transform scales, then shifts: scale 2
// and shift 0.5 take 0.25 to 1.
inline constexpr const char* SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoord;
layout(location = 3) in vec4 color;
uniform mat4 model, normalMatrix, viewProjection, shadowMatrix;
uniform vec4 tint, textureTransform;
uniform vec3 eye;
uniform float shadowOffset;
out vec4 albedo;
out vec3 surfaceNormal, toEye;
#ifdef SHADOWED
out vec3 shadowPoint;
#endif
out vec2 uv;
void main() {
    vec4 world = model * vec4(position, 1.0);
    surfaceNormal = normalize(mat3(normalMatrix) * normal);
    toEye = eye - world.xyz;
#ifdef SHADOWED
    shadowPoint = (shadowMatrix * vec4(world.xyz + surfaceNormal * shadowOffset, 1.0)).xyz;
#endif
    albedo = color * tint;
    uv = texCoord * textureTransform.xy + textureTransform.zw;
    gl_Position = viewProjection * world;
})";

// Colours are premultiplied throughout, so light added on top is scaled by base.a. Sunlight rises
// from none at a facing of -0.1 to full at 0.4. Shadows fade out over the map's outer twentieth:
// 0.45 from the middle still counts fully, 0.5 not at all. The five squarings of shine make a 32nd
// power. CUT drops what is less than cutBelowEye under the eye: with the eye at 10 and a cut of 2,
// all above 8. Coverage scales alpha and haze but not the lit colour, so at 0 a premultiplied
// blend adds the surface as light.
inline constexpr const char* SurfaceFragment = R"(
in vec4 albedo;
in vec3 surfaceNormal, toEye;
#ifdef SHADOWED
in vec3 shadowPoint;
#endif
in vec2 uv;
uniform sampler2D baseMap;
uniform sampler2DShadow shadowMap;
uniform vec4 sunlight, shade, rimLight, emission, hazeColor;
uniform vec3 toSun;
uniform vec2 haze;
uniform float gloss, coverage, cutBelowEye;
out vec4 result;
void main() {
    vec4 base = vec4(albedo.rgb * albedo.a, albedo.a);
#ifdef TEXTURED
    base *= texture(baseMap, uv);
#endif
#ifdef CUT
    if (toEye.y < cutBelowEye) discard;
#endif
    float distance = length(toEye);
#ifdef UNLIT
    vec3 lit = base.rgb + emission.rgb * base.a;
#else
    vec3 v = toEye / distance;
    vec3 n = normalize(gl_FrontFacing ? surfaceNormal : -surfaceNormal);
    float facing = dot(n, toSun);

    float sun = smoothstep(-0.1, 0.4, facing);
#ifdef SHADOWED
    vec2 fromMiddle = abs(shadowPoint.xy - 0.5);
    float inRange = clamp(10.0 - 20.0 * max(fromMiddle.x, fromMiddle.y), 0.0, 1.0);
    sun *= mix(1.0, texture(shadowMap, shadowPoint), inRange);
#endif

    // Each tone keeps a slope of its own, or forms would go flat inside it.
    vec3 light = mix(shade.rgb * (0.98 + 0.1 * n.y + 0.08 * dot(n, v)), sunlight.rgb * (0.87 + 0.15 * facing), sun);
    float edge = 1.0 - max(dot(n, v), 0.0);
    vec3 glow = rimLight.rgb * edge * edge * edge * (1.0 - n.y * n.y * 0.9);
#ifdef GLOSSY
    float shine = max(dot(n, normalize(v + toSun)), 0.0);
    shine *= shine; shine *= shine; shine *= shine; shine *= shine; shine *= shine;
    glow += gloss * shine * sun * 0.6;
#endif

    vec3 lit = base.rgb * light + glow * base.a + emission.rgb * base.a;
#endif
    result = vec4(mix(lit, hazeColor.rgb * base.a * coverage, clamp(distance * haze.x + haze.y, 0.0, 1.0)), base.a * coverage);
})";

inline constexpr const char* OutlineVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model, viewProjection;
uniform vec3 eye;
uniform vec2 width;
uniform float range;
void main() {
    vec3 world = (model * vec4(position, 1.0)).xyz;
    // Set back a little, so that it shows round a shape and not in every crease of it.
    vec4 clip = viewProjection * vec4(world + normalize(world - eye) * 0.02, 1.0);
    vec4 along = viewProjection * (model * vec4(normal, 0.0));
    vec2 outward = (along.xy * clip.w - clip.xy * along.w) / width;
    float thinning = clamp(1.3 - 1.3 * clip.w / range, 0.0, 1.0);
    gl_Position = clip + vec4(outward / max(length(outward), 1e-6) * width * thinning * clip.w, 0.0, 0.0);
})";

inline constexpr const char* OutlineFragment = R"(
out vec4 result;
void main() { result = vec4(0.15, 0.1, 0.18, 1.0); })";

// Reads position alone, so it draws meshes whatever their other attributes hold.
inline constexpr const char* DepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 model, viewProjection;
void main() { gl_Position = viewProjection * (model * vec4(position, 1.0)); })";

// Depth is written without any output from here, and the shadow layers have no colour attachment
// to fill.
inline constexpr const char* DepthFragment = "void main() {}";

// The ray is normalised per pixel, so the gradient follows true elevation. Cubing keeps the
// horizon colour low: an upward part of 0.2 gives 0.66, then about 0.29 of the horizon; from about
// 0.59 up it is pure zenith.
inline constexpr const char* SkyFragment = R"(
in vec2 uv;
uniform vec3 corner, across, upward;
uniform vec4 zenith, horizon;
out vec4 result;
void main() {
    float low = 1.0 - clamp(normalize(corner + across * uv.x + upward * uv.y).y * 1.7, 0.0, 1.0);
    result = vec4(mix(zenith.rgb, horizon.rgb, low * low * low), 1.0);
})";

// Positions are already in the world, so there is no model matrix. The edge is passed flat because
// the fragment half compares it with exactly 0, which interpolation could upset.
inline constexpr const char* QuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 texCoordAndEdge;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 uv;
flat out float edge;
out vec4 tint;
void main() {
    uv = texCoordAndEdge.xy;
    edge = texCoordAndEdge.z;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

/// An edge above 0 marks a distance field; one below 0, a plain colour.
inline constexpr const char* QuadFragment = R"(
in vec2 uv;
flat in float edge;
in vec4 tint;
uniform sampler2D picture;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv, -0.6);
    float ink = clamp((texel.a - edge) / max(length(vec2(dFdx(texel.a), dFdy(texel.a))) * 1.2, 0.002) + 0.5, 0.0, 1.0);
    result = tint * (edge == 0.0 ? texel : vec4(edge < 0.0 ? 1.0 : ink));
})";

// Gives what QuadFragment gives for an edge below 0, without reading a texture.
inline constexpr const char* FlatFragment = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

/// Smooths the stair-steps of edges in a finished picture. The means of the four pixels between this one and each of
/// its diagonal neighbours tell which way an edge runs; the pixel becomes a mean of taps along it, near ones only where
/// farther ones would reach across into another shape. The neighbours are read as they are, nine pixels, and only the
/// four taps along the edge are filtered: on the software rasteriser a filtered tap costs about four plain reads.
inline constexpr const char* SmoothFragment = R"(
uniform sampler2D frame;
uniform vec2 texel;
out vec4 result;
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
vec3 At(vec2 offset) { return texture(frame, (gl_FragCoord.xy + offset) * texel).rgb; }
ivec2 here, last;
float LumaOf(int x, int y) { return Luma(texelFetch(frame, clamp(here + ivec2(x, y), ivec2(0), last), 0).rgb); }
void main() {
    here = ivec2(gl_FragCoord.xy);
    last = textureSize(frame, 0) - 1;
    vec3 centre = texelFetch(frame, here, 0).rgb;
    float m = Luma(centre);
    float n = LumaOf(0, 1), s = LumaOf(0, -1), e = LumaOf(1, 0), w = LumaOf(-1, 0);
    float nw = 0.25 * (LumaOf(-1, 1) + n + w + m), ne = 0.25 * (LumaOf(1, 1) + n + e + m);
    float sw = 0.25 * (LumaOf(-1, -1) + s + w + m), se = 0.25 * (LumaOf(1, -1) + s + e + m);
    float low = min(m, min(min(nw, ne), min(sw, se))), high = max(m, max(max(nw, ne), max(sw, se)));
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float damping = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -4.0, 4.0);
    vec3 near = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
    vec3 far = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float farLuma = Luma(far);
    result = vec4(high - low < max(0.05, 0.12 * high) ? centre : farLuma < low || farLuma > high ? near : far, 1.0);
})";

}  // namespace Engine::Gl::Shaders
