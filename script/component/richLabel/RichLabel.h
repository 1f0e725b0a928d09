#pragma once

#include "platform/scene/Node.h"
#include "script/component/richLabel/RichMarkup.h"

namespace qf {

/// Shows the markup of parseRichText() one character or image at a time, each a node of its own, and can type
/// them out. "#" breaks the line. Its origin is the text's top left corner.
class RichLabel : public Node {
public:
    static constexpr double kDefaultWordPerSec = 15;

    struct Params {
        std::string fontName = "Arial";
        double fontSize = 20;
        Color fontColor;
        /// Only the width counts: unless it is 0, lines break to stay within it, between words or
        /// between any two Chinese characters.
        Size dimensions;
        std::string text;
    };

    explicit RichLabel(Params params);

    [[nodiscard]] std::string_view kind() const override { return "richtext"; }

    /// Ends any typing.
    void setLabelString(std::string text);
    [[nodiscard]] Size getLabelSize() const { return labelSize_; }
    /// The characters, line breaks and images, in the order of the text.
    [[nodiscard]] std::span<const std::unique_ptr<Node>> pieces() const { return container_->children(); }

    /// Hides the pieces and fades them in one after another.
    void playFadeInAnim(double wordPerSec = kDefaultWordPerSec);
    [[nodiscard]] bool isRunningAmim() const { return typing_.active(); }
    /// Shows every piece at once.
    void playEnded();

    [[nodiscard]] Rect ownBounds() const override { return Rect::of(labelSize_, {0, -labelSize_.height}); }

protected:
    RichLabel(const RichLabel& other) : Node(other), params_(other.params_), labelSize_(other.labelSize_) {}
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void cloneChildrenOf(const Node& original) override;

private:
    void build();
    void addPieces(const RichRun& run);
    void placePieces();
    void type(double share);

    Params params_;
    Node* container_ = nullptr;
    Size labelSize_;
    Timer typing_;
    std::size_t typed_ = 0;
};

}  // namespace qf
