#pragma once

#include "script/quillfen/mail/control/Mail_Content_10Control.h"

namespace qf {

/// The captions over the lost ships: the reader's left, the other side's right.
class Mail_Content_10Logic final : public PartLogic<Mail_Content_10Control> {};

}  // namespace qf
