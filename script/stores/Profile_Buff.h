#pragma once

#include <optional>
#include <vector>

#include "script/network/server2client/City.h"
#include "script/stores/DropLog.h"
#include "script/stores/RecordTable.h"
#include "script/stores/Store.h"

namespace qf {

using BuffRecord = WireBuff;

/// The city's buffs, one of each effect that the effect sheet lists. One counts only until its end time,
/// though it stays in the list until the next list or the next of its effect.
class Profile_Buff final : public Store {
public:
    Profile_Buff();
    void clear() override { buffs_.reset(); }

    /// Expired buffs included.
    [[nodiscard]] Records<BuffRecord> getBuffList() const;

    /// The running buff, or null.
    [[nodiscard]] Shared<BuffRecord> getBuffById(int buffId) const { return findRunning(buffId); }

    /// The running buff's value, or 0.
    [[nodiscard]] double getEffectValue(int buffId) const;

private:
    void setBuffList(const GetBuffListBackMessage& message);
    void updateBuff(const UpdateBuffMessage& message);
    [[nodiscard]] std::shared_ptr<BuffRecord> findRunning(int buffId) const;

    std::optional<std::vector<std::shared_ptr<BuffRecord>>> buffs_;
    DropLog dropped_{"the buffs"};
};

}  // namespace qf
