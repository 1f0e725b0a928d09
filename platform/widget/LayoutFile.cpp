/*
 * Turns the XML of a layout into a tree of blueprints, each with a ready-made model node, and a
 * timeline of curves. Parser walks the elements: for each, makerOf() picks the function that
 * builds the model, readCommon() sets what all kinds share, and the children follow by recursion.
 * Attributes reads the values and clears the parser's one sound_ flag at a bad number or colour,
 * as curve() does at a bad curve; parse() then returns null for the whole file. Makers may change
 * a blueprint's lengths and resize function, so these are used only after the maker has run.
 */
#include "platform/widget/LayoutFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <pugixml.hpp>

#include "platform/armature/Armature.h"
#include "platform/core/ParseExactly.h"
#include "platform/core/StringMap.h"
#include "platform/widget/Button.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/Image.h"
#include "platform/widget/LoadingBar.h"
#include "platform/widget/PageView.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Slider.h"
#include "platform/widget/Text.h"
#include "platform/widget/TextField.h"

namespace qf {
namespace {

// Bounds what numbers() accepts, which also keeps the cast in integer() within the range of int.
constexpr double kMaxMagnitude = 1e6;
constexpr double kOutlineWidth = 2;

/// One element's attributes, by type. A value that makes no sense counts as absent, and spoils the file.
class Attributes {
public:
    Attributes(pugi::xml_node element, bool& sound) : element_(element), sound_(sound) {}

    // A missing attribute reads as the empty string. The result is a copy, since the XML document
    // is gone once parse() returns.
    [[nodiscard]] std::string text(const char* name) const { return element_.attribute(name).value(); }
    [[nodiscard]] bool is(const char* name, std::string_view word) const {
        return word == element_.attribute(name).value();
    }
    // The default stands in for a missing attribute only; a value that is there but not understood
    // reads as false.
    [[nodiscard]] bool flag(const char* name, bool otherwise = false) const {
        return element_.attribute(name).as_bool(otherwise);
    }

    /// The value paired with the word; the first is the default.
    template <class Enum, std::size_t Count>
    [[nodiscard]] Enum choice(const char* name,
                              const std::pair<std::string_view, Enum> (&words)[Count]) const {
        // An unknown word gets the default just as a missing one does, and leaves sound_ alone.
        return lookUp(words, element_.attribute(name).value()).value_or(words[0].second);
    }

    [[nodiscard]] std::vector<double> numbers(const char* name) const {
        std::vector<double> values;
        const std::string_view rest = element_.attribute(name).value();
        // from_chars() skips no blanks itself, and only blanks are skipped after a value. So "1 2"
        // gives two numbers, while "1,2" or a leading blank spoils the file.
        for (const char* at = rest.begin(); at != rest.end();) {
            double value = 0;
            const auto [end, error] = std::from_chars(at, rest.end(), value);
            // Written as a negation so that NaN, for which every comparison is false, is refused
            // too. One bad value drops the whole list, not just itself.
            if (error != std::errc{} || !(std::abs(value) <= kMaxMagnitude)) {
                sound_ = false;
                return {};
            }
            values.push_back(value);
            at = std::find_if(end, rest.end(), [](char letter) { return letter != ' '; });
        }
        return values;
    }

    [[nodiscard]] std::optional<double> number(const char* name) const {
        const std::vector<double> values = numbers(name);
        return values.empty() ? std::nullopt : std::optional(values.front());
    }
    [[nodiscard]] int integer(const char* name, int otherwise) const {
        // The cast cuts the fraction off: "2.9" gives 2 and "-2.9" gives -2.
        return static_cast<int>(number(name).value_or(otherwise));
    }
    [[nodiscard]] Vec2 pair(const char* name, Vec2 otherwise) const {
        const std::vector<double> values = numbers(name);
        // One number serves for both axes: "2" gives {2, 2}, and "1 2" gives {1, 2}.
        return values.empty() ? otherwise : Vec2{values.front(), values.back()};
    }
    [[nodiscard]] std::optional<LayoutLength> length(const char* name) const {
        std::vector<double> values = numbers(name);
        if (values.empty()) return std::nullopt;
        // Fills up with zeros or cuts off the surplus. "100 0.5" becomes a value of 100 that gains
        // 0.5 for each unit of the root's growth and nothing for the screen's.
        values.resize(3);
        return LayoutLength{values[0], values[1], values[2]};
    }

    /// "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] std::optional<Color> color(const char* name) const {
        const std::string_view hex = element_.attribute(name).value();
        if (hex.empty()) return std::nullopt;
        // std::size() counts the literal's closing null, which makes up for the "#": 9 here, and 7
        // for the form without alpha.
        const bool hasAlpha = hex.size() == std::size("rrggbbaa");
        const auto value = parseExactly<std::uint32_t>(hex.substr(1), kHexadecimal);
        if (!value || (!hasAlpha && hex.size() != std::size("rrggbb"))) {
            sound_ = false;
            return std::nullopt;
        }
        // With alpha, the colour is in the upper three bytes and the alpha in the lowest:
        // "#ff000080" splits into ff0000 and 80, an opacity of 128.
        return hasAlpha ? Color::rgb(*value >> 8).withAlpha(static_cast<std::uint8_t>(*value))
                        : Color::rgb(*value);
    }

private:
    pugi::xml_node element_;
    // A reference to the parser's flag, so that the const readers can clear it. Nothing sets it
    // back to true.
    bool& sound_;
};

template <class Kind, class... Args>
Kind& makeModel(Blueprint& blueprint, Args&&... args) {
    auto model = std::make_unique<Kind>(std::forward<Args>(args)...);
    // Taken before the move. It stays good afterwards, because the blueprint takes over the same
    // object, and it keeps the concrete type that the makers need.
    Kind& made = *model;
    blueprint.model = std::move(model);
    return made;
}

double fontSize(const Attributes& from) {
    constexpr double kLargest = 400;
    return std::clamp(from.number("font-size").value_or(Text::kDefaultSize), 1.0, kLargest);
}

HorizontalAlign alignment(const Attributes& from) {
    using enum HorizontalAlign;
    return from.choice<HorizontalAlign>("align", {{"left", Left}, {"center", Center}, {"right", Right}});
}

void makePanel(const Attributes& from, Blueprint& blueprint) {
    // The size is left at zero here; Parser::blueprint() applies the designed one after the maker.
    auto& panel = makeModel<Panel>(blueprint, Size{}, from.color("color"));
    panel.setBackgroundImage(from.text("src"));
    panel.setClipping(from.flag("clip"));
    // Pairs of a share of the width and the opacity there.
    const std::vector<double> fade = from.numbers("fade");
    std::vector<DrawList::FadeStop> stops;
    // A last number without a partner is dropped. Adding to the index, rather than subtracting
    // from the size, keeps an empty list from wrapping around.
    for (std::size_t index = 0; index + 1 < fade.size(); index += 2)
        stops.push_back({fade[index], fade[index + 1]});
    panel.setFade(std::move(stops));
}

void makeImage(const Attributes& from, Blueprint& blueprint) {
    using enum Image::Scaling;
    auto& image = makeModel<Image>(blueprint, from.text("src"));
    // Fixing the size, even at its present value, makes the image keep it when its picture changes
    // later. The designed size itself comes from Parser::blueprint(). With neither length given,
    // the image follows its pictures and "scaling" is not read.
    if (blueprint.width || blueprint.height) {
        image.setFixedSize(
            image.size(),
            from.choice<Image::Scaling>("scaling", {{"stretch", Stretch}, {"fit", Fit}, {"cover", Cover}}));
    }
    image.setFlippedX(from.is("flip", "x") || from.is("flip", "both"));
    image.setFlippedY(from.is("flip", "y") || from.is("flip", "both"));
    image.setGray(from.flag("gray"));
    image.setAdditive(from.flag("additive"));
}

void makeText(const Attributes& from, Blueprint& blueprint) {
    using Up = VerticalAlign;
    auto& text = makeModel<Text>(blueprint, from.text("text"), fontSize(from), from.text("font"));
    text.setColor(from.color("color").value_or(Color{}));
    if (const auto outline = from.color("outline")) text.setOutline(*outline, kOutlineWidth);
    text.setHorizontalAlign(alignment(from));
    text.setVerticalAlign(
        from.choice<Up>("valign", {{"top", Up::Top}, {"center", Up::Center}, {"bottom", Up::Bottom}}));
    text.setMaxWidth(from.number("max-width"));

    // The lengths decide how the text is laid out. Without a width the height is dropped as well,
    // and the text keeps its own size; with both it gets a box; with a width alone it wraps there.
    // The casts rely on resize being called only on this model and its clones.
    if (!blueprint.width) {
        blueprint.height.reset();
    } else if (blueprint.height) {
        blueprint.resize = [](Node& node, Size size) { static_cast<Text&>(node).setBox(size); };
    } else {
        blueprint.resize = [](Node& node, Size size) { static_cast<Text&>(node).setWrapWidth(size.width); };
    }
}

void makeButton(const Attributes& from, Blueprint& blueprint) {
    auto& button = makeModel<Button>(blueprint);
    button.setImages(from.text("src"), from.text("pressed"), from.text("disabled"));
    button.setFont(from.text("font"));
    button.setFontSize(fontSize(from));
    button.setTitleMargins(from.number("indent").value_or(Button::kDefaultTitleMargin),
                           Button::kDefaultTitleMargin);
    button.setText(from.text("text"));
    button.setTitleColor(from.color("color").value_or(Color{}));
    if (const auto color = from.color("pressed-color")) button.setTitleColor(ButtonState::Pressed, *color);
    if (const auto color = from.color("disabled-color")) button.setTitleColor(ButtonState::Disabled, *color);
    // readCommon() reads "enabled" again, to stop touches as well.
    button.setEnabled(from.flag("enabled", true));
    button.setHighlighted(from.flag("highlighted"));
    button.setPressGlow(from.text("glow"));
}

void makeCheckBox(const Attributes& from, Blueprint& blueprint) {
    makeModel<CheckBox>(blueprint, from.text("src"), from.text("mark")).setChecked(from.flag("checked"));
}

void makeSlider(const Attributes& from, Blueprint& blueprint) {
    auto& slider = makeModel<Slider>(blueprint, from.text("track"), from.text("src"), from.text("thumb"));
    slider.setPercent(from.number("percent").value_or(0));
}

void makeBar(const Attributes& from, Blueprint& blueprint) {
    auto& bar = makeModel<LoadingBar>(blueprint, from.text("src"));
    bar.setTrackImage(from.text("track"));
    bar.setPercent(from.number("percent").value_or(0));
    // Any word but "left", or none, leaves the bar unreversed.
    bar.setReversed(from.is("direction", "left"));
}

void makeField(const Attributes& from, Blueprint& blueprint) {
    auto& field = makeModel<TextField>(blueprint);
    // The list is evaluated before setStyle() runs, so a missing placeholder colour can still be
    // taken from the style that the field was made with.
    field.setStyle(
        {.font = from.text("font"),
         .fontSize = fontSize(from),
         .color = from.color("color").value_or(Color{}),
         .placeholder = from.text("placeholder"),
         .placeholderColor = from.color("placeholder-color").value_or(field.style().placeholderColor),
         .align = alignment(from),
         .password = from.flag("password"),
         .multiline = from.flag("multiline"),
         .boxTaps = from.flag("box-taps")});
    field.setText(from.text("text"));
    field.setInputMode(from.flag("numeric") ? InputMode::Numeric : InputMode::Any);
    // Zero, a negative number or no attribute sets no limit. The test comes before the cast, which
    // would turn -1 into a huge length.
    if (const int limit = from.integer("max-length", 0); limit > 0)
        field.setMaxLength(static_cast<std::size_t>(limit));
}

// Shared by scroll views and lists, which are passed as their base.
void readScrolling(const Attributes& from, ScrollView& view) {
    using enum ScrollDirection;
    view.setDirection(from.choice<ScrollDirection>(
        "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}}));
    view.setBounces(from.flag("bounce"));
}

void makeScroll(const Attributes& from, Blueprint& blueprint) {
    auto& scroll = makeModel<ScrollView>(blueprint);
    readScrolling(from, scroll);
    // A single number makes the content square, and a missing one leaves it at zero.
    const Vec2 inner = from.pair("inner", {});
    scroll.setInnerSize({inner.x, inner.y});
}

void makeList(const Attributes& from, Blueprint& blueprint) {
    using enum ListAlignment;
    auto& list = makeModel<ListView>(blueprint);
    readScrolling(from, list);
    list.setSpacing(from.number("gap").value_or(0));
    list.setPadding(from.number("padding").value_or(0));
    list.setAlignment(
        from.choice<ListAlignment>("align", {{"start", Start}, {"center", Center}, {"end", End}}));
}

// Takes the attributes only to match Maker, so that it fits the table in makerOf().
void makePages(const Attributes& /*from*/, Blueprint& blueprint) {
    makeModel<PageView>(blueprint);
}

void makeArmature(const Attributes& from, Blueprint& blueprint) {
    auto& armature = makeModel<Armature>(blueprint, from.text("src"));
    if (const std::string movement = from.text("play"); !movement.empty()) armature.play(movement);
}

void makeEmbed(const Attributes& from, Blueprint& blueprint) {
    makeModel<Node>(blueprint);
    // Only the path is kept. The nested file is not read here, so a broken or circular one does
    // not show in this parse.
    blueprint.nested = from.text("layout");
}

void makeNode(const Attributes& /*from*/, Blueprint& blueprint) {
    makeModel<Node>(blueprint);
}

using Maker = void (*)(const Attributes&, Blueprint&);

Maker makerOf(std::string_view kind) {
    static constexpr std::pair<std::string_view, Maker> kMakers[] = {
        {"panel", makePanel},       {"image", makeImage},   {"text", makeText},   {"button", makeButton},
        {"checkbox", makeCheckBox}, {"slider", makeSlider}, {"bar", makeBar},     {"field", makeField},
        {"scroll", makeScroll},     {"list", makeList},     {"pages", makePages}, {"armature", makeArmature},
        {"embed", makeEmbed}};
    // Catches "node", the element of the root, along with every name that is not in the table.
    return lookUp(kMakers, kind).value_or(makeNode);
}

// Runs after the maker and would overwrite what it set for these properties. Anchor, scale and the
// touch settings fall back on the node's present values, so an image without "anchor" stays
// centred; the others fall back on fixed defaults.
void readCommon(const Attributes& from, Node& node) {
    node.setName(from.text("name"));
    node.setTag(from.integer("tag", Node::kNoTag));
    node.setZOrder(from.integer("z", 0));
    node.setAnchor(from.pair("anchor", node.anchor()));
    node.setScale(from.pair("scale", node.scale()));
    node.setRotation(from.number("rotation").value_or(0));
    node.setVisible(from.flag("visible", true));
    node.setOpacity(from.integer("opacity", Node::kOpaque));
    node.setTint(from.color("tint").value_or(Color{}));
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        // "enabled" set to false wins over "touch" set to true.
        widget->setTouchable(from.flag("touch", widget->touchable()) && from.flag("enabled", true));
        widget->setSwallowsTouches(from.flag("swallow", widget->swallowsTouches()));
    }
}

class Parser {
public:
    [[nodiscard]] bool sound() const { return sound_; }

    // Makes the blueprint of one element and, by recursion, of all below it. The lengths are read
    // before the maker runs because makeImage() and makeText() go by them, and makeText() may drop
    // the height.
    Blueprint blueprint(pugi::xml_node element, int depth) {
        const Attributes from(element, sound_);
        Blueprint result;
        result.x = from.length("x").value_or(LayoutLength{});
        result.y = from.length("y").value_or(LayoutLength{});
        result.width = from.length("width");
        result.height = from.length("height");
        makerOf(element.name())(from, result);
        readCommon(from, *result.model);
        // No growth gives the designed size, and a length that is missing is filled in from the
        // model. A node with neither length is left as its maker made it.
        if (result.width || result.height)
            result.resize(*result.model, result.sizeAt({}, result.model->size()));

        for (const pugi::xml_node child : element.children()) {
            // The root has depth 0 and is not counted, so nodes may lie down to kMaxDepth, with
            // kMaxNodes of them below the root. The test comes before the recursive call, which
            // bounds the stack too.
            if (depth >= LayoutFile::kMaxDepth || ++nodes_ > LayoutFile::kMaxNodes) sound_ = false;
            // A bad value anywhere so far also ends the walk; each outer call then stops at its
            // next child.
            if (!sound_) break;
            result.children.push_back(blueprint(child, depth + 1));
        }
        return result;
    }

    Timeline timeline(pugi::xml_node element) {
        // Without a timeline element pugixml hands over a null node, which has no attributes or
        // children, so the result is a length of 0 and no tracks.
        Timeline result{.length = Attributes(element, sound_).number("length").value_or(0), .tracks = {}};
        for (const pugi::xml_node child : element.children("curve")) {
            const Attributes from(child, sound_);
            // Several curves may name the same node; they gather under that name in the order of
            // the file.
            result.tracks[from.text("node")].push_back(curve(from));
        }
        return result;
    }

private:
    Curve curve(const Attributes& from) {
        const auto channel = channelNamed(from.text("channel"));
        Curve result{.channel = channel.value_or(Curve::Channel{}),
                     .keys = {},
                     .ease = easeNamed(from.text("ease")).value_or(Ease::Linear),
                     .shift = from.number("shift").value_or(0)};
        const std::vector<double> keys = from.numbers("keys");
        // Starts at 1 and looks back, so "0 1 0.5 2" gives the keys {0, 1} and {0.5, 2}, and an
        // odd number at the end is dropped.
        for (std::size_t index = 1; index < keys.size(); index += 2) {
            result.keys.push_back({keys[index - 1], keys[index]});
        }
        // Keys must come in order of time; two at the same time are allowed. A curve without a
        // single whole pair is refused.
        if (!channel || result.keys.empty() || !std::ranges::is_sorted(result.keys, {}, &Curve::Key::time)) {
            sound_ = false;
        }
        return result;
    }

    int nodes_ = 0;
    bool sound_ = true;
};

}  // namespace

Vec2 Blueprint::positionAt(const LayoutGrowth& growth) const {
    return {x.at(growth.root.x, growth.screen.x), y.at(growth.root.y, growth.screen.y)};
}

// Each side is worked out by itself, so one can be designed and the other natural. A screen
// smaller than designed gives negative growth, hence the floor: a width of 100 that gains 1 per
// unit of screen comes to -50 at a growth of -150, and is held at 0.
Size Blueprint::sizeAt(const LayoutGrowth& growth, Size natural) const {
    return {width ? std::max(width->at(growth.root.x, growth.screen.x), 0.0) : natural.width,
            height ? std::max(height->at(growth.root.y, growth.screen.y), 0.0) : natural.height};
}

std::unique_ptr<LayoutFile> LayoutFile::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return nullptr;
    const pugi::xml_node layout = document.child("layout");
    // Only the first node element under the layout is read, as the root.
    if (!layout.child("node")) return nullptr;

    Parser parser;
    auto file = std::make_unique<LayoutFile>();
    file->root = parser.blueprint(layout.child("node"), 0);
    file->timeline = parser.timeline(layout.child("timeline"));
    // Asked last, since the blueprint and the timeline share one parser and either may have
    // cleared the flag. A half-read file is thrown away whole.
    return parser.sound() ? std::move(file) : nullptr;
}

}  // namespace qf
