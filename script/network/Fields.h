/*
 * Turns a record into a run of named write or read calls. writeFields and readFields have the
 * record pass all its members to a lambda, which pairs them with names cut out of kFieldNames at
 * compile time and hands each pair to Field. Field picks the treatment by the member's type: a
 * plain value goes straight to the writer or reader, while nested records and vectors recurse
 * between begin and end calls. RecordView hides the record's type, so code that is no template can
 * write it too.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/network/MessageType.h"

// Walks any record that has WIRE_FIELDS. A format (the frame, the log, JSON) implements the two interfaces
// once and serves every message. The elements of a list have an empty name.
namespace qf {

class FieldWriter {
public:
    virtual ~FieldWriter() = default;

    // The member's declared type picks the overload, so a format can tell a 16-bit field from an
    // int or a Long. An unsigned member would match three overloads equally well and not compile.
    virtual void write(std::string_view name, std::int16_t value) = 0;
    virtual void write(std::string_view name, int value) = 0;
    virtual void write(std::string_view name, Long value) = 0;
    virtual void write(std::string_view name, const std::string& value) = 0;

    virtual void beginList(std::string_view name, std::size_t size) = 0;
    virtual void endList() {}
    virtual void beginRecord(std::string_view /*name*/) {}
    virtual void endRecord() {}
};

class FieldReader {
public:
    virtual ~FieldReader() = default;

    virtual void read(std::string_view name, std::int16_t& value) = 0;
    virtual void read(std::string_view name, int& value) = 0;
    virtual void read(std::string_view name, Long& value) = 0;
    virtual void read(std::string_view name, std::string& value) = 0;

    // No count is handed back here, unlike the writer's beginList, which receives one: the reader
    // keeps track of the list itself and reports its end through nextElement().
    virtual void beginList(std::string_view name) = 0;
    /// Moves on to the list's next element. False ends the list.
    virtual bool nextElement() = 0;
    virtual void beginRecord(std::string_view /*name*/) {}
    virtual void endRecord() {}
};

template <class Record>
concept HasFields = requires {
    Record::kFieldNames;
};

/// How a member of this type is written and read.
template <class Value>
struct Field {
    static void write(FieldWriter& out, std::string_view name, const Value& value) { out.write(name, value); }
    static void read(FieldReader& in, std::string_view name, Value& value) { in.read(name, value); }
};

/// Cuts "a, b, c" into its names.
template <std::size_t Count>
consteval std::array<std::string_view, Count> splitFieldNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    std::size_t start = 0;
    // For "a, b, c" the first pass takes index 0 to 1 and sets start to 2, just past the comma;
    // the second skips the space and takes "b" at index 3. The last name has no comma and ends
    // with the text. Count must equal the number of names in the list.
    for (auto& name : names) {
        while (list[start] == ' ')
            ++start;
        std::size_t end = start;
        while (end < list.size() && list[end] != ',')
            ++end;
        name = list.substr(start, end - start);
        start = end + 1;
    }
    return names;
}

template <HasFields Record>
void writeFields(FieldWriter& out, const Record& record) {
    // Names and values are paired by position alone. The comma fold runs from left to right, so
    // fields go out in the order of WIRE_FIELDS, which is the wire order.
    record.visitFields([&]<class... Values>(const Values&... values) {
        static constexpr auto kNames = splitFieldNames<sizeof...(Values)>(Record::kFieldNames);
        const auto* name = kNames.data();
        (Field<Values>::write(out, *name++, values), ...);
    });
}

template <HasFields Record>
void readFields(FieldReader& in, Record& record) {
    record.visitFields([&]<class... Values>(Values&... values) {
        static constexpr auto kNames = splitFieldNames<sizeof...(Values)>(Record::kFieldNames);
        const auto* name = kNames.data();
        (Field<Values>::read(in, *name++, values), ...);
    });
}

// A message without fields writes nothing, and this overload lets generic callers such as
// RecordView treat it like any other.
inline void writeFields(FieldWriter&, const NoData&) {}
inline void readFields(FieldReader&, NoData&) {}

template <HasFields Record>
struct Field<Record> {
    static void write(FieldWriter& out, std::string_view name, const Record& record) {
        out.beginRecord(name);
        writeFields(out, record);
        out.endRecord();
    }

    static void read(FieldReader& in, std::string_view name, Record& record) {
        in.beginRecord(name);
        readFields(in, record);
        in.endRecord();
    }
};

template <class Element>
struct Field<std::vector<Element>> {
    static void write(FieldWriter& out, std::string_view name, const std::vector<Element>& list) {
        out.beginList(name, list.size());
        for (const Element& element : list)
            Field<Element>::write(out, {}, element);
        out.endList();
    }

    static void read(FieldReader& in, std::string_view name, std::vector<Element>& list) {
        // A record that is read into twice must not keep its old elements, since the loop below
        // appends.
        list.clear();
        in.beginList(name);
        while (in.nextElement())
            Field<Element>::read(in, {}, list.emplace_back());
    }
};

/// Any record, seen only as something that can be written. The record must outlive the view.
class RecordView {
public:
    template <class Record>
    explicit RecordView(const Record& record)
        : record_(&record), write_([](FieldWriter& out, const void* erased) {
              // The lambda captures nothing, so it converts to a plain function pointer. It alone
              // still knows Record, which makes the cast back from void exact.
              writeFields(out, *static_cast<const Record*>(erased));
          }) {}

    void writeTo(FieldWriter& out) const { write_(out, record_); }

private:
    const void* record_;
    void (*write_)(FieldWriter&, const void*);
};

}  // namespace qf
