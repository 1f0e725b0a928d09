#pragma once

#include <string>
#include <string_view>

#include "platform/core/Scheduler.h"
#include "script/network/server2client/City.h"
#include "script/rules/city/Resources.h"
#include "script/stores/Store.h"

namespace qf {

/// The city's place, name and eight resource amounts. All zero and empty until they have arrived.
using CityRecord = GetCityInfoBackMessage;

/// The home city and its resources.
class Profile_City final : public Store {
public:
    Profile_City();
    void clear() override { city_ = {}; }

    /// Galaxy ids count from 1, so a city that has arrived always has one.
    [[nodiscard]] bool hasCityData() const { return city_.galaxyId > 0; }
    [[nodiscard]] const CityRecord& getCityData() const { return city_; }

    /// 0 for anything but the city's own eight resources.
    [[nodiscard]] Long getResourceByType(ResourceType type) const;

    [[nodiscard]] static std::string getResourceBigIcon(ResourceType type);
    [[nodiscard]] static std::string getResourceSmallIcon(ResourceType type, std::string_view variant = "1");

private:
    void setCityData(const GetCityInfoBackMessage& message);
    void setCityName(const ChangeCityNameBackMessage& message);
    void updateResource(const UpdateResMessage& message);

    CityRecord city_;
    /// The one request of the city that waits: each answer, whoever asked, puts it off anew.
    Timer refresh_;
};

}  // namespace qf
