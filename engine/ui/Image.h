#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace engine {

// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top.
enum class FillMode { None, Horizontal, Vertical, Radial };

constexpr std::string_view EnumNames(FillMode)
{
    return "None Horizontal Vertical Radial";
}

// Shows a sprite, in nine slices when it has borders, or without a sprite a rectangle of plain colour.
// Borders that do not fit shrink evenly, so that round corners stay round.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Shown in place of the sprite, unless null.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& ShownSprite() const { return m_override ? m_override : m_sprite; }

    bool KeepsAspect() const { return m_keepAspect; }
    void SetKeepAspect(bool keep) { SetForQuads(m_keepAspect, keep); }
    void SetFill(FillMode mode, bool reversed = false);
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { SetForQuads(m_fillAmount, Clamp01(amount)); }
    // The pointer passes through where the sprite's alpha is below this.
    void SetHitAlpha(float threshold) { m_hitAlpha = threshold; }

    // The shown sprite's size, or zero.
    Vec2 NaturalSize() const;

    LayoutSize Measure(UiAxis axis) const override;
    bool IsSolidAt(Vec2 local) const override;

protected:
    void BuildQuads(Quads& quads) override;

private:
    struct Slices;

    Rect Area() const;
    Slices Slice() const;
    void AddFilled(Quads& quads, Quad quad) const;
    void ChangeSprite(std::shared_ptr<Sprite>& member, std::shared_ptr<Sprite> sprite);

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_override;
    bool m_keepAspect = false;
    float m_borderScale = 1;
    // Leaves the middle slice out, which spares an outline the cost of filling it.
    bool m_hollow = false;
    FillMode m_fill = FillMode::None;
    bool m_fillReversed = false;
    float m_fillAmount = 1;
    float m_hitAlpha = 0;
};

} // namespace engine
