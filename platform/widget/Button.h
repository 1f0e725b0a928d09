#pragma once

#include <array>

#include "platform/render/TextLayout.h"
#include "platform/widget/TextHolder.h"
#include "platform/widget/Widget.h"

namespace qf {

class Armature;
class Picture;

enum class ButtonState { Normal, Pressed, Disabled };

/// A picture with a title, anchored at its centre. Touchable, bright and highlighted are three separate
/// switches: the first is about input alone, the other two about the look alone.
class Button : public Widget, public TextHolder {
public:
    static constexpr double kDefaultFontSize = 24;
    static constexpr double kDefaultTitleMargin = 10;

    explicit Button(std::string_view image = {}, std::string title = {});

    [[nodiscard]] std::string_view kind() const override { return "button"; }

    /// Sets touchable and bright together, and takes the highlight off.
    void setEnabled(bool enabled);
    [[nodiscard]] bool enabled() const { return touchable() && bright_; }

    /// A button that is not bright has the Disabled look.
    [[nodiscard]] bool bright() const { return bright_; }
    void setBright(bool bright) { change(bright_, bright); }
    /// A highlighted button keeps the Pressed look, bright or not.
    [[nodiscard]] bool highlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { change(highlighted_, highlighted); }
    /// How it looks just now.
    [[nodiscard]] ButtonState state() const;

    /// A state without a picture shows the normal one, darker or gray. A button that has no size yet takes
    /// that of its normal picture.
    void setImage(ButtonState state, std::string_view path);
    void setImages(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    [[nodiscard]] const std::string& image(ButtonState state = ButtonState::Normal) const;

    /// The title. It is centred between the margins, and set smaller when it would not fit.
    [[nodiscard]] const std::string& text() const override { return title_; }
    void setText(std::string text) override;
    void setFont(std::string_view name);
    void setFontSize(double size);
    void setTitleMargins(double left, double right);
    [[nodiscard]] Size titleSize() const { return layout_.size(); }

    /// A state without a colour of its own follows the normal one.
    void setTitleColor(ButtonState state, Color color);
    void setTitleColor(Color color) { setTitleColor(ButtonState::Normal, color); }
    [[nodiscard]] Color titleColor(ButtonState state = ButtonState::Normal) const;

    /// The effect that glows over the button while it is held, stretched to the button; "" for none. Its
    /// movements are "anxia-tongyong" once on the press, then "xunhuan-tongyong" while held, and for the
    /// special kind "anxia-teshu", "xunhuan-teshu" and, at rest, "daiji-teshu". A dull button does not glow.
    /// An effect that does not exist is reported, and the button works without a glow.
    void setPressGlow(std::string_view effect);
    [[nodiscard]] const std::string& pressGlow() const { return glowEffect_; }
    /// The special kind glows while it rests too, to say that there is something to claim.
    void setEffectByType(bool special);
    /// Null for a button without a glow.
    [[nodiscard]] const Armature* glow() const { return glow_; }

protected:
    Button(const Button& other);

    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void cloneChildrenOf(const Node& original) override;
    void onSizeChanged() override;
    void react(const Touch& touch) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Face {
        std::string path;
        const Picture* picture = nullptr;
        std::optional<Color> titleColor;
    };

    [[nodiscard]] const Face& face(ButtonState state) const {
        return faces_[static_cast<std::size_t>(state)];
    }
    [[nodiscard]] Face& face(ButtonState state) { return faces_[static_cast<std::size_t>(state)]; }
    void typeset();
    void drawFace(DrawList& list, const DrawState& state, ButtonState look) const;
    void drawAfterglow(DrawList& list, DrawState state);
    void glowOn(const Touch& touch);
    void listenToGlow();
    void fitGlow();
    void restGlow();

    std::array<Face, 3> faces_;
    std::string title_;
    TextFormat format_;
    TextLayout layout_;
    double leftMargin_ = kDefaultTitleMargin;
    double rightMargin_ = kDefaultTitleMargin;
    std::optional<double> releasedAt_;
    std::string glowEffect_;
    /// A child of the button, above the others.
    Armature* glow_ = nullptr;
    bool special_ = false;
    bool bright_ = true;
    bool highlighted_ = false;
};

}  // namespace qf
