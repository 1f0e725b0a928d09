#pragma once

namespace qf {

enum class MailType { Mail1 = 1, Mail2, Mail3, Mail4, Mail5, Mail6, Mail7 };

/// The most mails that the mail box keeps.
inline constexpr int MailMaxNum = 200;

}  // namespace qf
