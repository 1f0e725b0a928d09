#pragma once

#include <optional>
#include <string>

#include "script/quillfen/mail/control/Mail_Content_1Control.h"
#include "script/quillfen/mail/model/LineStyle.h"

namespace qf {

struct LineRowArgs {
    LineStyle ADType = LineStyle::Reader;
    std::optional<std::string> text1, text2, value1, value2;
};

class Mail_Content_1Logic final : public PartLogic<Mail_Content_1Control, LineRowArgs> {
public:
    void updateView(const LineRowArgs& line) override;
};

}  // namespace qf
