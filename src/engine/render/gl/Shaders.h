#pragma once

/// GLSL ES 3.00. Colours are lit as displayed, without a linear space: it is a cartoon, and it is cheaper.
namespace Engine::Gl::Shaders {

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
out vec3 surfaceNormal, toEye, shadowPoint;
out vec2 uv;
void main() {
    vec4 world = model * vec4(position, 1.0);
    surfaceNormal = normalize(mat3(normalMatrix) * normal);
    toEye = eye - world.xyz;
    shadowPoint = (shadowMatrix * vec4(world.xyz + surfaceNormal * shadowOffset, 1.0)).xyz;
    albedo = color * tint;
    uv = texCoord * textureTransform.xy + textureTransform.zw;
    gl_Position = viewProjection * world;
})";

inline constexpr const char* SurfaceFragment = R"(
in vec4 albedo;
in vec3 surfaceNormal, toEye, shadowPoint;
in vec2 uv;
uniform sampler2D baseMap;
uniform sampler2DShadow shadowMap;
uniform vec4 sunlight, shade, rimLight, emission, hazeColor;
uniform vec3 toSun;
uniform vec2 haze;
uniform float gloss, unlit, shadowStrength, coverage, cutBelowEye;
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
    vec3 v = toEye / distance;
    vec3 n = normalize(gl_FrontFacing ? surfaceNormal : -surfaceNormal);
    float facing = dot(n, toSun);

    vec2 fromMiddle = abs(shadowPoint.xy - 0.5);
    float inRange = clamp(10.0 - 20.0 * max(fromMiddle.x, fromMiddle.y), 0.0, 1.0) * shadowStrength;
    float sun = smoothstep(-0.1, 0.4, facing) * mix(1.0, texture(shadowMap, shadowPoint), inRange);

    // Each tone keeps a slope of its own, or forms would go flat inside it.
    vec3 light = mix(shade.rgb * (0.98 + 0.1 * n.y + 0.08 * dot(n, v)), sunlight.rgb * (0.87 + 0.15 * facing), sun);
    float edge = 1.0 - max(dot(n, v), 0.0);
    float shine = max(dot(n, normalize(v + toSun)), 0.0);
    shine *= shine; shine *= shine; shine *= shine; shine *= shine; shine *= shine;
    vec3 glow = rimLight.rgb * edge * edge * edge * (1.0 - n.y * n.y * 0.9) + gloss * shine * sun * 0.6;

    vec3 lit = mix(base.rgb * light + glow * base.a, base.rgb, unlit) + emission.rgb * base.a;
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

inline constexpr const char* DepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 model, viewProjection;
void main() { gl_Position = viewProjection * (model * vec4(position, 1.0)); })";

inline constexpr const char* DepthFragment = "void main() {}";

inline constexpr const char* SkyFragment = R"(
in vec2 uv;
uniform vec3 corner, across, upward;
uniform vec4 zenith, horizon;
out vec4 result;
void main() {
    float low = 1.0 - clamp(normalize(corner + across * uv.x + upward * uv.y).y * 1.7, 0.0, 1.0);
    result = vec4(mix(zenith.rgb, horizon.rgb, low * low * low), 1.0);
})";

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

inline constexpr const char* FlatFragment = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

/// Smooths the stair-steps of edges in a finished picture: it finds which way an edge runs through a pixel, follows it
/// to both ends, and mixes in the pixel across it by how near the end is, and by how much the pixel stands out from
/// its neighbours. On a software rasteriser it costs about half as much as drawing every sample four times.
inline constexpr const char* SmoothFragment = R"(
uniform sampler2D frame;
uniform vec2 texel;
out vec4 result;
ivec2 at, last;
vec3 Pixel(ivec2 offset) { return texelFetch(frame, clamp(at + offset, ivec2(0), last), 0).rgb; }
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
float Luma(ivec2 offset) { return Luma(Pixel(offset)); }
void main() {
    at = ivec2(gl_FragCoord.xy);
    last = textureSize(frame, 0) - 1;
    vec3 centre = Pixel(ivec2(0));
    result = vec4(centre, 1.0);
    float m = Luma(centre);
    float n = Luma(ivec2(0, 1)), s = Luma(ivec2(0, -1)), e = Luma(ivec2(1, 0)), w = Luma(ivec2(-1, 0));
    float high = max(max(max(n, s), max(e, w)), m);
    float contrast = high - min(min(min(n, s), min(e, w)), m);
    if (contrast < max(0.06, 0.15 * high)) return;

    float ne = Luma(ivec2(1, 1)), sw = Luma(ivec2(-1, -1)), nw = Luma(ivec2(-1, 1)), se = Luma(ivec2(1, -1));
    float across = abs(n + s - 2.0 * m) * 2.0 + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float along = abs(e + w - 2.0 * m) * 2.0 + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool runsAcross = across >= along;

    float ahead = runsAcross ? n : e, behind = runsAcross ? s : w;
    ivec2 outward = runsAcross ? ivec2(0, 1) : ivec2(1, 0);
    float neighbour = ahead;
    if (abs(behind - m) > abs(ahead - m)) {
        outward = -outward;
        neighbour = behind;
    }
    float gradient = abs(neighbour - m) * 0.25;
    float edgeLuma = (m + neighbour) * 0.5;

    // Along the seam between this pixel and the one across, where the filter mixes the two.
    vec2 uv = gl_FragCoord.xy * texel, seam = uv + vec2(outward) * texel * 0.5;
    vec2 step = runsAcross ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
    vec2 forward = seam + step, backward = seam - step;
    float forwardEnd = Luma(texture(frame, forward).rgb) - edgeLuma;
    float backwardEnd = Luma(texture(frame, backward).rgb) - edgeLuma;
    const float Strides[4] = float[](1.5, 2.0, 4.0, 8.0);
    for (int i = 0; i < 4; ++i) {
        bool forwardGoes = abs(forwardEnd) < gradient, backwardGoes = abs(backwardEnd) < gradient;
        if (!forwardGoes && !backwardGoes) break;
        if (forwardGoes) {
            forward += step * Strides[i];
            forwardEnd = Luma(texture(frame, forward).rgb) - edgeLuma;
        }
        if (backwardGoes) {
            backward -= step * Strides[i];
            backwardEnd = Luma(texture(frame, backward).rgb) - edgeLuma;
        }
    }
    float toForward = runsAcross ? forward.x - uv.x : forward.y - uv.y;
    float toBackward = runsAcross ? uv.x - backward.x : uv.y - backward.y;
    float nearEnd = toForward < toBackward ? forwardEnd : backwardEnd;
    // Only the end toward which the edge steps away from this pixel's side pulls it across.
    bool steps = (nearEnd < 0.0) != (m < edgeLuma);
    float alongEdge = steps ? 0.5 - min(toForward, toBackward) / (toForward + toBackward) : 0.0;

    float average = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float standsOut = clamp(abs(average - m) / contrast, 0.0, 1.0);
    standsOut = (3.0 - 2.0 * standsOut) * standsOut * standsOut;
    result.rgb = mix(centre, Pixel(outward), max(alongEdge, standsOut * standsOut * 0.75));
})";

}  // namespace Engine::Gl::Shaders
