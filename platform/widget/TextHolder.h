#pragma once

#include <string>

namespace qf {

/// What every widget that shows a text offers: a text's words, a button's title, a field's input.
class TextHolder {
public:
    [[nodiscard]] virtual const std::string& text() const = 0;
    virtual void setText(std::string text) = 0;

protected:
    virtual ~TextHolder() = default;
};

}  // namespace qf
