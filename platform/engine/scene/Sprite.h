// A node that shows a picture. It is anchored at its centre at first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Shader;

/// The margins of a picture that keep their size when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

class Sprite : public Widget {
public:
    Sprite();
    explicit Sprite(const std::string& name);

    /// A frame of a loaded sheet, or a file; "" shows nothing. Setting the same name again costs a comparison.
    void setTexture(const std::string& name);
    const std::string& textureName() const { return m_textureName; }
    void setPicture(Picture picture);
    const Picture& picture() const { return m_picture; }

    /// A sprite takes the size of each picture it is given, until this stretches them all to one size.
    void setFixedSize(Size size);
    void setSize(Size size) override { setFixedSize(size); }
    /// Stretches only the middle of the picture.
    void setInsets(Insets insets) { m_insets = insets; }
    const Insets& insets() const { return m_insets; }

    void setAdditive(bool additive) { m_additive = additive; }
    bool isAdditive() const { return m_additive; }
    /// Mirrors the picture but not the children.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    bool isFlipX() const { return m_flipX; }
    /// Shows this share of the width, from the left (from the right if flipped). With insets the picture is squeezed
    /// and keeps both its ends; without, it is cut.
    void setFill(float fraction);
    float fill() const { return m_fill; }

    /// Null goes back to plain drawing.
    void setShader(std::shared_ptr<Shader> shader) { m_shader = std::move(shader); }
    Shader* shader() const { return m_shader.get(); }

    void draw(Canvas& canvas, const DrawState& state) override;
    std::string describe() const override { return m_textureName; }

private:
    Picture m_picture;
    std::string m_textureName;
    std::shared_ptr<Shader> m_shader;
    Insets m_insets;
    float m_fill = 1;
    bool m_hasFixedSize = false;
    bool m_additive = false;
    bool m_flipX = false;
};

using Image = Sprite;

namespace act {

/// For a sprite: shows each of the pictures in turn, once. With `restore` it ends on the picture it began with.
ActionRef frames(std::vector<std::string> pictures, float secondsEach, bool restore = false);

}  // namespace act
}  // namespace engine
