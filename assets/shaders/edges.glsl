// Smooths jagged edges by blurring along them, where multisampling costs too much.
uniform vec2 uPixel;  // The size of one, in texture coordinates.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vec2 corner = CoveringCorner();
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}

#else
uniform sampler2D uTexture;

// Unfiltered, which is much the cheaper.
float BrightnessAt(int x, int y) {
  ivec2 pixel = clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), ivec2(1.0 / uPixel - 0.5));
  return Brightness(texelFetch(uTexture, pixel, 0).rgb);
}

void main() {
  vec4 corners = vec4(BrightnessAt(-1, -1), BrightnessAt(1, -1), BrightnessAt(-1, 1), BrightnessAt(1, 1));
  vec2 along = vec2(dot(corners, vec4(1, 1, -1, -1)), dot(corners, vec4(-1, 1, -1, 1)));
  // The nearer an edge runs to an axis, the longer its steps; faint ones are left alone.
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.08), -2.0, 2.0) * smoothstep(0.04, 0.12, length(along));
  vec2 reach = 0.35 * along * uPixel;
  fragColour = 0.5 * (textureLod(uTexture, vUv + reach, 0.0) + textureLod(uTexture, vUv - reach, 0.0));
}
#endif
