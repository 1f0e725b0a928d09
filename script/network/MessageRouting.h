#pragma once

namespace qf {

class MsgSendAndRevFunc;
class NMBaseMessage;

namespace MessageRouting {

/// Decodes a received frame by its number and hands it to `receiver`. An unknown one is logged and dropped.
void messageExecute(NMBaseMessage& frame, MsgSendAndRevFunc& receiver);

}  // namespace MessageRouting
}  // namespace qf
