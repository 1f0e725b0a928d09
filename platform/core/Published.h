#pragma once

#include <utility>

namespace qf {

/// Points a global `l_` alias at a service that lives elsewhere, until this object is destroyed.
template <class Service>
class Alias {
public:
    Alias(Service*& alias, Service& service) : alias_(alias), previous_(std::exchange(alias, &service)) {}
    Alias(const Alias&) = delete;
    Alias& operator=(const Alias&) = delete;
    ~Alias() { alias_ = previous_; }

private:
    Service*& alias_;
    Service* previous_;
};

/// Owns a service and keeps its global `l_` alias pointing at it.
///
///     Published<Lang> lang{l_lang, files};
template <class Service>
class Published {
public:
    template <class... Args>
    explicit Published(Service*& alias, Args&&... args)
        : service_(std::forward<Args>(args)...), alias_(alias, service_) {}

    Service* operator->() { return &service_; }
    const Service* operator->() const { return &service_; }
    Service& operator*() { return service_; }
    const Service& operator*() const { return service_; }

private:
    Service service_;
    Alias<Service> alias_;
};

}  // namespace qf
