#pragma once

namespace qf {

class MsgSendAndRevFunc;
class NMBaseMessage;

namespace MessageRouting {

/// Decodes a received frame by its number and hands it to `receiver`. An unknown one is dropped, and logged
/// the first time that `receiver` hears its number.
void messageExecute(NMBaseMessage& frame, MsgSendAndRevFunc& receiver);

}  // namespace MessageRouting
}  // namespace qf
