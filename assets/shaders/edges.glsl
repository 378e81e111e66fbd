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

vec4 Near(vec2 pixels) { return texture(uTexture, vUv + pixels * uPixel); }

void main() {
  vec4 corners = vec4(Brightness(Near(vec2(-0.5, -0.5)).rgb), Brightness(Near(vec2(0.5, -0.5)).rgb),
                      Brightness(Near(vec2(-0.5, 0.5)).rgb), Brightness(Near(vec2(0.5, 0.5)).rgb));
  vec2 along = vec2(dot(corners, vec4(1, 1, -1, -1)), dot(corners, vec4(-1, 1, -1, 1)));
  // The nearer an edge runs to an axis, the longer its steps; faint ones are left alone.
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -4.0, 4.0) * smoothstep(0.03, 0.1, length(along));

  vec4 narrow = 0.5 * (Near(along / 6.0) + Near(-along / 6.0));
  vec4 wide = 0.5 * narrow + 0.25 * (Near(along / 2.0) + Near(-along / 2.0));
  vec4 beyond = sign(corners - Brightness(wide.rgb));
  fragColour = abs(dot(beyond, vec4(1.0))) > 3.5 ? narrow : wide;
}
#endif
