#pragma once

#include <array>

namespace qf {

/// The tags of the nodes on which screens live. They are children of a scene's ui layer.
enum class LayerTag {
    bgTag = 201,
    headTag = 202,
    uiTag = 203,
    topTag = 204,
    leftTag = 205,
    rightTag = 206,
    uiSecondTag = 207,
    uiThirdTag = 208,
    windowTag = 209,
    windowTopTag = 210,
    tipsTag = 211,
    lvUpTag = 212,
    loadingTag = 213,
    attrFloatTag = 214,
    guideTag = 215,
    animationTag = 216,
    /// Questions that must be answered before the game goes on, over the tutorial too.
    questionTag = 217,

    // The battle scene's, which are also its drawing order.
    bgLayerTag = 301,
    starLayerTag = 302,
    battleLayerTag = 303,
    effectLayerTag = 304,
    chatLayerTag = 305,
    battleResuletTag = 306,
};

inline constexpr int kUiLayerTag = 999;

/// Carried by the title of a pop-up, so that what is drawn over the screens, as a toast, can keep off it.
inline constexpr int kTitleTag = 223;

/// Carried by a list that lies over a screen and is read while toasts come, as the home's running jobs, so
/// that a toast keeps off it too.
inline constexpr int kToastKeepOffTag = 224;

/// The game scene's layers from back to front, which is not the order of their numbers.
inline constexpr std::array kGameLayers{
    LayerTag::bgTag,       LayerTag::topTag,       LayerTag::headTag,     LayerTag::leftTag,
    LayerTag::rightTag,    LayerTag::uiTag,        LayerTag::uiSecondTag, LayerTag::uiThirdTag,
    LayerTag::windowTag,   LayerTag::windowTopTag, LayerTag::tipsTag,     LayerTag::lvUpTag,
    LayerTag::loadingTag,  LayerTag::attrFloatTag, LayerTag::guideTag,    LayerTag::animationTag,
    LayerTag::questionTag,
};

}  // namespace qf
