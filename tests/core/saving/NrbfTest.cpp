/*
 * Checks the reader and writer of the save stream: known samples, sharing, refusals, size bounds,
 * truncation and random damage. Raw and Replaced build or alter streams, Refusal turns the
 * reader's answer into text and Listing shows what was read. Damaged input has to end in a
 * FormatError; another exception gets past Refusal and fails the test.
 */
#include "core/saving/nrbf/Nrbf.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/saving/nrbf/Bytes.h"
#include "core/saving/nrbf/Format.h"
#include "engine/ui/text/Characters.h"
#include "support/TestRun.h"

namespace tiptoe::nrbf {
namespace {

/// The samples were written by another serialiser; each has a listing of what it holds.
std::string Sample(const std::string& name) {
    // Binary, so that no line ending is translated. A missing file is reported but does not stop
    // the test, which goes on with an empty text.
    std::ifstream file(TestFile("core/saving/samples") / name, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

// Turns a stored value into the text that the sample listings use, with one overload for each
// type. The type is part of the text, so an Int32 5 and an Int64 5 differ; a change of wording
// here needs new listings.
struct Lister {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "Boolean True" : "Boolean False"; }
    std::string operator()(char16_t value) const { return "Char " + ToUtf8(std::u32string(1, value)); }
    std::string operator()(std::int16_t value) const { return fmt::format("Int16 {}", value); }
    std::string operator()(std::int32_t value) const { return fmt::format("Int32 {}", value); }
    std::string operator()(std::uint32_t value) const { return fmt::format("UInt32 {}", value); }
    std::string operator()(std::int64_t value) const { return fmt::format("Int64 {}", value); }
    std::string operator()(std::uint64_t value) const { return fmt::format("UInt64 {}", value); }
    std::string operator()(float value) const { return fmt::format("Single {}", value); }
    std::string operator()(double value) const { return fmt::format("Double {}", value); }
    std::string operator()(const std::string& value) const { return "String " + value; }
    std::string operator()(const SharedArray<float>& value) const {
        return fmt::format("System.Single[] [{}]", fmt::join(*value, "; "));
    }
    // Covers the arrays of item slots. The name comes from the layout, so two kinds of slot with
    // equal contents still list differently.
    template <class Slot>
    std::string operator()(const SharedArray<Slot>& value) const {
        std::vector<std::string> slots;
        for (const Slot& slot : *value)
            slots.push_back(fmt::format("{},{},{}", slot.Id, slot.ItemGuid, slot.UsageCount));
        return fmt::format("{}[] [{}]", LayoutOf(kSlotKind<Slot>).name, fmt::join(slots, "; "));
    }
};

// One line for an entry, in the order of the dictionary: key, field name, value, such as "a |
// Door.name | String Door.name".
std::string Listing(const SaveDictionary& dictionary) {
    std::string listing;
    for (const auto& [key, record] : dictionary.Entries()) {
        listing += fmt::format("{} | {} | {}\n", key, record->FieldName, std::visit(Lister(), record->Data));
    }
    return listing;
}

// Moves on by one character after a match, so overlapping matches count too.
int Occurrences(std::string_view stream, std::string_view text) {
    int count = 0;
    for (auto at = stream.find(text); at != stream.npos; at = stream.find(text, at + 1)) ++count;
    return count;
}

// Replaces the last occurrence. If `from` does not occur, replace throws out_of_range, so a
// pattern that no longer fits the sample fails the test instead of leaving the stream unchanged.
std::string Replaced(std::string stream, std::string_view from, std::string_view to) {
    return stream.replace(stream.rfind(from), from.size(), to);
}

// The bytes that ByteWriter makes of the values. The argument types matter: '\1' is a single
// character, 1 a whole Int32.
template <class... T>
std::string Raw(T... values) {
    ByteWriter out;
    out.Write(values...);
    return out.Finish();
}

std::string Refusal(std::string_view stream) {
    try {
        Deserialize(stream);
    } catch (const FormatError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(Nrbf, SamplesLoadToTheirListingsAndAreWrittenBackByteForByte) {
    for (const std::string name : {"empty", "every-form"}) {
        const std::string stream = Sample(name + ".snap");
        const SaveDictionary dictionary = Deserialize(stream);
        EXPECT_EQ(Listing(dictionary), Sample(name + ".txt"));
        EXPECT_EQ(Serialize(dictionary), stream);
    }
}

TEST(Nrbf, WhatOccursTwiceIsWrittenOnce) {
    // The usage count is large so that its bytes are unlikely to turn up elsewhere in the stream
    // by chance.
    const ItemState hose{"Hose", "hose-guid", 123456789};
    const auto slots = std::make_shared<std::vector<ItemState>>(std::vector{hose, ItemState(), hose});
    const auto record = std::make_shared<const SaveData>("Door.name", std::string("Door.name"));
    SaveDictionary dictionary;
    dictionary.Set("a", record);
    // Sharing comes in several forms here: one record under two keys, one array in two records,
    // two equal hoses in that array, and one text as both field name and value.
    dictionary.Set("b", record);
    dictionary.Set("c", SaveData{"Door.name", slots});
    dictionary.Set("d", SaveData{"Hose", slots});

    const std::string stream = Serialize(dictionary);
    EXPECT_EQ(Occurrences(stream, "Door.name"), 1);
    EXPECT_EQ(Occurrences(stream, "Hose"), 1);
    EXPECT_EQ(Occurrences(stream, Raw(hose.UsageCount)), 1);

    const SaveDictionary loaded = Deserialize(stream);
    EXPECT_EQ(Listing(loaded), Listing(dictionary));
    // These compare identity, not content: a and b must lead to the same record, and c and d to
    // the same array.
    EXPECT_EQ(loaded.Find("a"), loaded.Find("b"));
    EXPECT_EQ(loaded.Find("c")->Data, loaded.Find("d")->Data);
}

TEST(Nrbf, TextWithoutAUtf8FormIsNotWritten) {
    // 0xD800 is half of a surrogate pair, and C0 80 is an overlong form of the zero character;
    // neither is valid in UTF-8.
    for (const StoredValue& value : {StoredValue(char16_t(0xD800)), StoredValue(std::string("\xC0\x80"))}) {
        SaveDictionary dictionary;
        dictionary.Set("key", SaveData{"field", value});
        EXPECT_THROW(Serialize(dictionary), FormatError);
    }
}

TEST(Nrbf, RefusesWhatNoSaveHolds) {
    using enum RecordType;
    const std::string sample = Sample("every-form.snap");
    const std::string header = Raw(SerializedStreamHeader, 1, -1, kMajorVersion, kMinorVersion);
    // Ids of records within the every-form sample; they have to be changed along with it.
    const ObjectId firstRecord = 7, firstFloats = 0x3F, slots = 0x48;

    // Drops the closing MessageEnd so that records can follow. Each one added has a null field
    // name and the next record as its value, which makes a chain 99,000 deep.
    std::string nested = sample.substr(0, sample.size() - 1);
    for (ObjectId id = 1000; id < 100'000; ++id) nested += Raw(ClassWithId, id, firstRecord, ObjectNull);

    // The field name is written once and referred to a thousand times, so a stream of little more
    // than 10,000 characters stands for ten million.
    SaveDictionary echoes;
    for (int i = 0; i < 1000; ++i) echoes.Set(std::to_string(i), SaveData{std::string(10'000, 'x'), true});

    // Texts that nothing refers to, each a few bytes of the stream and many times that in memory.
    std::string unreferenced = sample.substr(0, sample.size() - 1);
    for (ObjectId id = 1000; id < 300'000; ++id) unreferenced += Raw(BinaryObjectString, id, '\1', 'x');
    // Closes the stream again, so that its size in memory is the reason for the refusal and not a
    // missing end.
    unreferenced += Raw(MessageEnd);

    // The changed names and texts keep their length, so the length in front of them still fits and
    // the reader gets as far as the intended fault. FF FF FF FF 07 is a length of INT32_MAX, seven
    // bits to a byte.
    const std::pair<std::string, std::string_view> cases[] = {
        {Replaced(sample, "Vesk.Inv", "Evil.Inv"), "class that no save holds"},
        {Replaced(sample, "UsageCount", "UsageLimit"), "Unexpected members"},
        {Replaced(sample, "\x05key-1", "\x05key-0"), "repeated"},
        {Replaced(sample, "Hose", "Ho\xFF\xFF"), "not UTF-8"},
        {Replaced(sample, "\x04Hose", "\xFF\xFF\xFF\xFF\x07"), "ends too early"},
        {Replaced(sample, Raw(ArraySinglePrimitive, firstFloats, 2), Raw(ArraySinglePrimitive, firstFloats, INT32_MAX)),
         "more than its size"},
        {Replaced(sample, Raw(slots, kSingleArray, 1, 2), Raw(slots, kSingleArray, 1, INT32_MAX)),
         "more than its size"},
        {Replaced(sample, Raw(MemberReference, slots), Raw(MemberReference, 1)), "stands in the place"},
        {Replaced(sample, Raw(MemberReference, slots), Raw(MemberReference, 999)), "missing"},
        {header + Raw(BinaryObjectString, 1, '\1', 'x', MessageEnd), "stands in the place"},
        {sample + "x", "after the end"},
        {nested, "nested too deeply"},
        {Serialize(echoes), "more than its size"},
        {unreferenced, "more than its size"},
        {std::string(kMostStreamBytes + 1, '\0'), "larger than any save"},
    };
    for (const auto& [stream, reason] : cases) {
        // Looks for the reason as well, because a stream refused on other grounds would not test
        // the check it was made for.
        EXPECT_NE(Refusal(stream).find(reason), std::string::npos) << Refusal(stream) << ", expected: " << reason;
    }
}

TEST(Nrbf, AHouseOfRecordsIsWithinWhatTheReaderAllows) {
    // Far more than the house holds, each of the kinds a save has, so that the bounds leave room for real saves.
    SaveDictionary dictionary;
    const auto slots = std::make_shared<std::vector<ItemState>>(9);
    (*slots)[2] = {"Hose", "0f8fad5b-d9cb-469f-a165-70867728950e", 3};
    for (int i = 0; i < 5000; ++i) {
        const std::string guid = fmt::format("{:08x}-d9cb-469f-a165-70867728950e", i);
        const StoredValue values[] = {i % 2 == 0,    i,    float(i), std::make_shared<std::vector<float>>(3, 1.f),
                                      std::string(), slots};
        // Goes through the six kinds in turn. The float arrays are new in each round, while the
        // slots are one shared array.
        dictionary.Set(guid, SaveData{"Saveable.value", values[i % std::size(values)]});
    }
    const std::string stream = Serialize(dictionary);
    // Makes sure that the stream is large enough for the test to mean something.
    ASSERT_GT(stream.size(), 256'000u);
    EXPECT_EQ(Refusal(stream), "accepted");
}

TEST(Nrbf, EveryTruncationIsRefused) {
    for (const std::string& stream : {Sample("empty.snap"), Sample("every-form.snap")}) {
        // Stops one short of the full size, so even a stream that lacks just its last byte has to
        // be refused.
        for (std::size_t size = 0; size < stream.size(); ++size) {
            // A copy of just that size, so that the sanitizers see a read past its end.
            const std::vector<char> cut(stream.begin(), stream.begin() + size);
            EXPECT_THROW(Deserialize({cut.data(), cut.size()}), FormatError) << size;
        }
    }
}

// Makes one random change. The stream must not be empty, since positions are taken modulo its
// size.
void Mutate(std::string& stream, std::mt19937& random) {
    const std::size_t at = random() % stream.size();
    const std::int32_t edges[] = {0, 1, -1, 255, 65'536, INT32_MAX, INT32_MIN};
    switch (random() % 5) {
        // The shift binds tighter than the exclusive or, so exactly one bit is flipped.
        case 0: stream[at] = static_cast<char>(stream[at] ^ 1 << random() % 8); break;
        case 1: stream[at] = static_cast<char>(random() % 16); break;  // a record type, a count or an id
        // Within the last three bytes there are fewer than four to replace, so the stream grows
        // there.
        case 2: stream.replace(at, 4, Raw(edges[random() % std::size(edges)])); break;
        case 3: stream.erase(at, 1 + random() % 8); break;
        default: {
            const std::size_t from = random() % stream.size();
            stream.insert(at, stream.substr(from, 1 + random() % 40));
        }
    }
}

TEST(Nrbf, MutatedCopiesAreRefusedOrReadAsSomethingThatSavesAgain) {
    const std::string sample = Sample("every-form.snap");
    // A fixed seed gives the same 5000 streams on each run, so a round number in a failure can be
    // reproduced.
    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string stream = sample;
        // One, two or three changes, by turns.
        for (int changes = 1 + round % 3; changes > 0; --changes) Mutate(stream, random);
        if (Refusal(stream) != "accepted") continue;
        ++accepted;
        const SaveDictionary dictionary = Deserialize(stream);
        // Whatever was accepted must come through another save and load with the same contents.
        EXPECT_EQ(Listing(Deserialize(Serialize(dictionary))), Listing(dictionary)) << round;
    }
    // Guards the comparison above: if nearly all the streams were refused, it would hardly be
    // tested.
    EXPECT_GT(accepted, 100);
}

}  // namespace
}  // namespace tiptoe::nrbf
