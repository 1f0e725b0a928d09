#pragma once

namespace qf {

/// Asks for everything that fills the stores after a login. The requests leave together, in one write.
void sendStartBurst();

}  // namespace qf
