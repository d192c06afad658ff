-- The frames of the cards, for every element in every size, and the light that can surround one.
local card_face = require "card_face"

for suffix, size in pairs(card_face.SIZES) do
  for kind in pairs(card_face.ELEMENT_COLORS) do
    bake.picture(("card_%03d_%s.png"):format(kind, suffix), size.width, size.height, card_face.frame(suffix, kind))
  end
end

bake.text("shaders/glow.fsh", [[
uniform vec4 u_outlineColor;
uniform float u_ctime;
uniform float u_threshold;
uniform float u_radius;

// Lights the picture's rim: the more clear pixels lie around a point, the brighter it is.
void main() {
    float around = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.785398;
        vec2 probe = v_uv + vec2(cos(angle), sin(angle)) * u_radius * 0.01;
        bool inside = probe == clamp(probe, 0.0, 1.0);
        around += inside ? texture2D(u_texture, probe).a / 8.0 : 0.0;
    }
    float rim = clamp(2.0 * (u_threshold - around), 0.0, 1.0) * texture2D(u_texture, v_uv).a;
    gl_FragColor = u_outlineColor * rim * u_ctime * v_color;
}
]])
