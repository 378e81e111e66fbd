// The interface, on the screen or in the world.
uniform mat4 uToClip;
uniform vec4 uArea;  // What is kept in the world, where no scissor can do it: min and max.

VARYING vec2 vUv;
VARYING vec4 vColour;
VARYING vec2 vPoint;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;

void main() {
  gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
  vUv = aUv;
  vColour = aColour;
  vPoint = aPosition;
}

#else
uniform sampler2D uTexture;

void main() {
#ifdef CUT_OUT
  if (vPoint != clamp(vPoint, uArea.xy, uArea.zw)) discard;
#endif
#ifdef TEXTURED
  fragColour = texture(uTexture, vUv) * vColour;
#else
  fragColour = vColour;
#endif
}
#endif
