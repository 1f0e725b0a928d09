#pragma once

namespace qf {

class Node;

/// Takes the "##" markers out of a widget's text, and out of a text field's placeholder. Any other node, or
/// none, is left alone.
void setString(Node* widget);

}  // namespace qf
