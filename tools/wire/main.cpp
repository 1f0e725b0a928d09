/*
 * Writes the generated guide to standard output, for redirection into a file.
 */
#include <fmt/core.h>

#include "tools/wire/ProtocolGuide.h"

int main() {
    fmt::print("{}", qf::wire::protocolGuide());
}
