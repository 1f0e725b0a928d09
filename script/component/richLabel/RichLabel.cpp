#include "script/component/richLabel/RichLabel.h"

#include "platform/core/Utf8.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"

namespace qf {
namespace {

constexpr std::string_view kLineBreak = "#";
constexpr int kFadeTag = 99;
constexpr double kFadeSeconds = 0.2;

struct Row {
    std::vector<Node*> pieces;
    double height = 0;
};

/// Line breaks are the only pieces that are hidden.
bool breaksLine(const Node& piece) {
    return !piece.visible();
}

std::string_view characterOf(const Node& piece) {
    const auto* text = dynamic_cast<const Text*>(&piece);
    return text ? std::string_view{text->text()} : std::string_view{};
}

/// Alphabets and their punctuation take one or two bytes a character. Chinese takes three.
bool isInWord(const Node& piece) {
    const std::string_view character = characterOf(piece);
    return (!character.empty() && character.size() <= 2 && character != " ") || character == "’";
}

/// The room that must be left on the line for the piece at `index`: at the start of a word, that of the whole
/// word, unless no line could hold it.
double roomNeeded(std::span<const std::unique_ptr<Node>> pieces, std::size_t index, double limit) {
    const double own = pieces[index]->bounds().width;
    if (index > 0 && isInWord(*pieces[index - 1])) return own;

    double word = 0;
    for (; index < pieces.size() && isInWord(*pieces[index]); ++index) {
        word += pieces[index]->bounds().width;
    }
    return word > limit ? own : std::max(word, own);
}

/// Hangs the rows one under the other from the origin, and returns their whole height.
double stackRows(const std::vector<Row>& rows) {
    double height = 0;
    for (const Row& row : rows) {
        for (Node* piece : row.pieces) {
            piece->setY(-height - row.height / 2);
        }
        height += row.height;
    }
    return height;
}

}  // namespace

RichLabel::RichLabel(Params params) : params_(std::move(params)), container_(&add()) {
    build();
}

std::unique_ptr<Node> RichLabel::cloneSelf() const {
    return std::unique_ptr<Node>(new RichLabel(*this));
}

void RichLabel::cloneChildrenOf(const Node& original) {
    for (const auto& child : original.children()) {
        Node& copy = addChild(child->clone());
        if (child.get() == static_cast<const RichLabel&>(original).container_) container_ = &copy;
    }
    playEnded();
}

void RichLabel::setLabelString(std::string text) {
    if (text == params_.text) return;
    params_.text = std::move(text);
    typing_.cancel();
    container_->removeAllChildren();
    build();
}

void RichLabel::build() {
    const RichRun defaults{
        .fontName = params_.fontName, .fontSize = params_.fontSize, .fontColor = params_.fontColor};
    for (const RichRun& run : parseRichText(params_.text, defaults)) {
        addPieces(run);
    }
    placePieces();
}

void RichLabel::addPieces(const RichRun& run) {
    for (const std::string_view character : splitCharacters(run.text)) {
        const bool shows = character != kLineBreak;
        auto& piece = container_->add<Text>(std::string{shows ? character : ""}, run.fontSize, run.fontName);
        piece.setColor(run.fontColor);
        piece.setVisible(shows);
    }
    if (!run.text.empty() || run.image.empty()) return;

    // A path that leaves the content folders counts as missing, and what is missing has no size.
    auto image = std::make_unique<Image>(run.image);
    image->setScale(run.scale);
    if (image->size() != Size{}) container_->addChild(std::move(image));
}

void RichLabel::placePieces() {
    const double limit = params_.dimensions.width;
    std::vector<Row> rows(1);
    double x = 0;
    labelSize_ = {};
    for (std::size_t index = 0; index < pieces().size(); ++index) {
        const auto& piece = pieces()[index];
        const Size box = piece->bounds().size();
        const bool overflows = limit > 0 && x + roomNeeded(pieces(), index, limit) > limit;
        // A space hangs over the end of its line rather than indent the next.
        const bool hangs = overflows && characterOf(*piece) == " ";
        const bool breaks = breaksLine(*piece) || (overflows && !hangs);
        const bool fillsRow = breaks && rows.back().pieces.empty();
        if (breaks && !fillsRow) {
            rows.emplace_back();
            x = 0;
        }
        piece->setX(x + box.width / 2);
        rows.back().pieces.push_back(piece.get());
        rows.back().height = std::max(rows.back().height, box.height);
        if (fillsRow) {
            rows.emplace_back();
        } else {
            x += box.width;
        }
        if (!hangs) labelSize_.width = std::max(labelSize_.width, x);
    }
    labelSize_.height = stackRows(rows);
}

void RichLabel::playFadeInAnim(double wordPerSec) {
    playEnded();
    if (pieces().empty() || !(wordPerSec > 0)) return;
    for (const auto& piece : pieces()) {
        piece->setOpacity(0);
    }
    typed_ = 0;
    const double duration = static_cast<double>(pieces().size()) / wordPerSec;
    typing_ = every(0, [this, duration, elapsed = kTimeSlack](double seconds) mutable {
        elapsed += seconds;
        type(std::min(elapsed / duration, 1.0));
    });
}

void RichLabel::type(double share) {
    const std::size_t count = pieces().size();
    const auto due = static_cast<std::size_t>(static_cast<double>(count - 1) * share) + 1;
    for (; typed_ < due; ++typed_) {
        pieces()[typed_]->run(act::fadeIn(kFadeSeconds), kFadeTag);
    }
    if (due == count) typing_.cancel();
}

void RichLabel::playEnded() {
    typing_.cancel();
    for (const auto& piece : pieces()) {
        piece->stopActions(kFadeTag);
        piece->setOpacity(kOpaque);
    }
}

}  // namespace qf
