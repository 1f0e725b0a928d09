#include "tools/wire/Json.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace qf::wire {
namespace {

using Json = nlohmann::ordered_json;

class JsonWriter final : public FieldWriter {
public:
    explicit JsonWriter(LongForm longs) : longs_(longs) {}

    void write(std::string_view name, std::int16_t value) override { slot(name) = value; }
    void write(std::string_view name, int value) override { slot(name) = value; }
    void write(std::string_view name, const std::string& value) override { slot(name) = value; }
    void write(std::string_view name, Long value) override {
        slot(name) = longs_ == LongForm::Signed ? Json(value) : Json(static_cast<std::uint64_t>(value));
    }

    void beginList(std::string_view name, std::size_t) override { open(name, Json::array()); }
    void endList() override { open_.pop_back(); }
    void beginRecord(std::string_view name) override { open(name, Json::object()); }
    void endRecord() override { open_.pop_back(); }

    [[nodiscard]] std::string text() const {
        return root_.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

private:
    Json& slot(std::string_view name) {
        if (open_.empty()) return root_;
        Json& parent = *open_.back();
        return parent.is_array() ? parent.emplace_back() : parent[std::string{name}];
    }

    void open(std::string_view name, Json empty) { open_.push_back(&(slot(name) = std::move(empty))); }

    LongForm longs_;
    Json root_;
    std::vector<Json*> open_;
};

class JsonReader final : public FieldReader {
public:
    JsonReader(const Json& root, LongForm longs, Members members)
        : root_(root), longs_(longs), members_(members) {}

    void read(std::string_view name, std::int16_t& value) override { readInteger(name, value); }
    void read(std::string_view name, int& value) override { readInteger(name, value); }

    void read(std::string_view name, Long& value) override {
        const Json* found = find(name, &Json::is_number_integer, "an integer");
        if (!found) return;
        if (!found->is_number_unsigned()) {
            value = found->get<Long>();
            return;
        }
        const auto bits = found->get<std::uint64_t>();
        if (longs_ == LongForm::Signed && !std::in_range<Long>(bits))
            return complain(name, fmt::format("an integer of {} bytes", sizeof value));
        value = static_cast<Long>(bits);
    }

    void read(std::string_view name, std::string& value) override {
        if (const Json* found = find(name, &Json::is_string, "a text")) value = found->get<std::string>();
    }

    void beginList(std::string_view name) override {
        open_.push_back({find(name, &Json::is_array, "a list")});
    }

    bool nextElement() override {
        Level& list = open_.back();
        if (list.node && list.elementsBegun++ < list.node->size()) return true;
        open_.pop_back();
        return false;
    }

    void beginRecord(std::string_view name) override {
        open_.push_back({find(name, &Json::is_object, "an object")});
    }

    void endRecord() override {
        const Level& record = open_.back();
        if (record.node && record.node->is_object()) {
            if (members_ == Members::OnlyFields) refuseUnknown(record);
            if (problem_ && describeAt_ == open_.size()) {
                *problem_ += fmt::format("; the fields are {}", fieldNames(record));
                describeAt_ = 0;
            }
        }
        open_.pop_back();
    }

    [[nodiscard]] const std::optional<std::string>& problem() const { return problem_; }

private:
    struct Level {
        /// Null inside a member that is missing.
        const Json* node = nullptr;
        std::size_t elementsBegun = 0;
        /// The names of a record's fields, in their order, as they are read.
        std::vector<std::string> fields;
    };

    [[nodiscard]] const Json* find(std::string_view name) {
        if (open_.empty()) return &root_;
        auto& [parent, elementsBegun, fields] = open_.back();
        if (!parent) return nullptr;
        if (parent->is_array()) return &(*parent)[elementsBegun - 1];
        fields.emplace_back(name);
        const auto member = parent->find(std::string{name});
        return member == parent->end() ? nullptr : &*member;
    }

    static std::string fieldNames(const Level& record) {
        return record.fields.empty() ? "none" : fmt::format("{}", fmt::join(record.fields, ", "));
    }

    void refuseUnknown(const Level& record) {
        for (const auto& [member, value] : record.node->items()) {
            if (problem_) return;
            if (std::ranges::find(record.fields, member) != record.fields.end()) continue;
            problem_ = fmt::format("{} is no field; the fields are {}", member, fieldNames(record));
        }
    }

    const Json* find(std::string_view name, bool (Json::*hasType)() const, std::string_view type) {
        const Json* found = find(name);
        if (!found || (found->*hasType)()) return found;
        complain(name, type);
        return nullptr;
    }

    template <class Integer>
    void readInteger(std::string_view name, Integer& value) {
        const Json* found = find(name, &Json::is_number_integer, "an integer");
        if (!found) return;
        const bool fits = found->is_number_unsigned() ? std::in_range<Integer>(found->get<std::uint64_t>())
                                                      : std::in_range<Integer>(found->get<Long>());
        if (!fits) return complain(name, fmt::format("an integer of {} bytes", sizeof value));
        value = found->get<Integer>();
    }

    void complain(std::string_view name, std::string_view expected) {
        if (problem_) return;
        problem_ = fmt::format("{} must be {}", name.empty() ? "the value" : name, expected);
        // The record's fields are named once all have been read.
        if (!name.empty() && !open_.empty() && open_.back().node && open_.back().node->is_object())
            describeAt_ = open_.size();
    }

    const Json& root_;
    LongForm longs_;
    Members members_;
    std::size_t describeAt_ = 0;
    std::vector<Level> open_;
    std::optional<std::string> problem_;
};

}  // namespace

std::string writeJson(const FieldSource& source, LongForm longs) {
    JsonWriter writer{longs};
    source(writer);
    return writer.text();
}

std::optional<std::string> readJson(std::string_view text, const FieldTarget& target, LongForm longs,
                                    Members members) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return "the text is not JSON";
    JsonReader reader{root, longs, members};
    target(reader);
    return reader.problem();
}

}  // namespace qf::wire
