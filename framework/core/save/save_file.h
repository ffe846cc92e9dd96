// One description of a save file, for reading and for writing alike. A record's describe function names its fields
// once, in the order of the file, and SaveFile runs it either way:
//
//     constexpr SaveFile KENNEL_FILE{"kennel.bin", 2};
//
//     // `auto&` takes the kennel as it is saved (const) and as it is loaded.
//     constexpr auto DescribeDog = [](SaveFields& fields, auto& dog) {
//         fields.Field(dog.name);
//         fields.Field(dog.breed); // an enum, stored as its int32 number
//     };
//     constexpr auto DescribeKennel = [](SaveFields& fields, auto& kennel) {
//         fields.Field(kennel.bones);
//         fields.Retired<std::string>(/*until*/ 1); // version 0 kept a name here
//         fields.List(kennel.dogs, GameSave::MIN_STRING_SIZE + GameSave::INT_SIZE, DescribeDog);
//         fields.Field(kennel.treats, /*since*/ 2);
//     };
//
//     void Kennel::Load() {
//         kennel = {};
//         if (!KENNEL_FILE.Load(kennel, DescribeKennel)) return InitFirstTime();
//         Repair();
//     }
//     void Kennel::Save() const { KENNEL_FILE.Save(kennel, DescribeKennel); }
//
// A field read from a file that is too old to hold it, or read past the end of the file, keeps the value that it had,
// so the record's first-start values are the fallbacks; the second marks the file damaged. See docs/formats/saves.md.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "framework/core/save/game_save.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class SaveFields final {
public:
    // How a damaged file is read. LENIENT: a field that fails keeps the value it had, and reading goes on. STRICT:
    // reading stops at the first field that fails or that Require rejects; from there every field reads as zero, false
    // or empty, and a list keeps only the entries read before (see KeepsEntry).
    enum class Reading { LENIENT, STRICT };

    explicit SaveFields(GameSave& save, Reading mode = Reading::LENIENT, std::string_view fileName = {})
        : save(save), reading(save.GetType() == GameSave::Type::READ), strict(mode == Reading::STRICT),
          fileName(fileName) {}

    bool IsReading() const { return reading; }
    // False once a strict reading has stopped.
    bool IsSound() const { return !rejected && save.CanRead() && !save.IsDamaged(); }
    // The version of the file being read, or the current version when writing.
    int GetVersion() const { return save.GetVersion(); }
    // Whether the file has the fields that came in `version`. A file being written has them all.
    bool Holds(int version) const { return GetVersion() >= version; }

    // A bool, an int32, an int64, a float, a double, a string, an enum (as its int32 number), a DateTime (as its int64
    // binary form; one outside the calendar keeps the value it had), a TimeSpan (as its int64 ticks), or a list of any
    // of these. The file holds it from version `since` on.
    template <class T>
    void Field(T& value, int since = 0) {
        if (!Holds(since)) return;
        if (!reading) return Write(std::as_const(value));
        if constexpr (std::is_const_v<T>)
            ReadIntoConstant();
        else
            value = strict ? StrictRead<T>() : Read(std::as_const(value));
    }

    // A field that must pass valid(value). In a strict file one that does not stops the reading and reads as zero;
    // elsewhere the manager mends what it loaded.
    template <class T, class Valid>
    void Checked(T& value, Valid valid, int since = 0) {
        Field(value, since);
        if constexpr (!std::is_const_v<T>)
            if (reading && Holds(since) && !Require(valid(std::as_const(value)))) value = T{};
    }

    // In a strict reading, stops it unless `inRange`, with an error. Whether reading goes on; always true otherwise.
    bool Require(bool inRange);

    // In a strict reading of a list's entry: the entry is kept when what has been read of it so far is sound, even if
    // the rest is not. Without this call, an entry is kept only when it is read whole.
    void KeepsEntry() {
        if (strict && reading && entryKept && !*entryKept) *entryKept = IsSound();
    }

    // A field that the file holds in another form: store(value) gives what is written, and load(stored) the value that
    // is read. A read that fails leaves `value` as it was.
    template <class Stored, class T, class Store, class Load>
    void As(T& value, Store store, Load load, int since = 0) {
        if (!Holds(since)) return;
        if (!reading) return Write(static_cast<Stored>(store(std::as_const(value))));
        if constexpr (std::is_const_v<T>) {
            ReadIntoConstant();
        } else if (const std::optional<Stored> stored = ReadOrNothing<Stored>()) {
            value = load(*stored);
        }
    }

    // A field that versions from `since` up to, but not including, `until` held. It is read and dropped, and no longer
    // written.
    template <class T>
    void Retired(int until, int since = 0) {
        if (reading && Holds(since) && !Holds(until) && (!strict || IsSound())) Read(T{});
    }

    // The form in which versions before `until` held `value`: reading one of them reads an Old and converts it, with
    // convert(old) or else a cast. The current form is a Field with `since` equal to `until`.
    template <class Old, class T, class Convert = std::nullptr_t>
    void Former(T& value, int until, Convert convert = nullptr) {
        if (!reading || Holds(until)) return;
        if constexpr (std::is_const_v<T>) {
            ReadIntoConstant();
        } else if constexpr (std::is_null_pointer_v<Convert>) {
            value = static_cast<T>(Read(static_cast<Old>(value)));
        } else {
            const std::optional<Old> old = ReadOrNothing<Old>();
            if (old) value = convert(*old);
        }
    }

    // An int32 count, then that many records, each of at least `leastEntrySize` bytes and each described by
    // describe(fields, entry). Reading replaces the list; each entry starts from its default value.
    template <class Entries, class Describe>
    void List(Entries& entries, int leastEntrySize, Describe&& describe, int since = 0) {
        if (!Holds(since)) return;
        if (!reading) {
            save.WriteInt(static_cast<int>(std::size(entries)));
            for (const auto& entry : entries) describe(*this, entry);
            return;
        }
        if constexpr (std::is_const_v<Entries>) {
            ReadIntoConstant();
        } else if (strict) {
            entries.clear();
            for (int left = StrictCount(); left > 0 && IsSound(); --left) {
                std::optional<bool>* outer = std::exchange(entryKept, nullptr);
                std::optional<bool> kept;
                entryKept = &kept;
                describe(*this, entries.emplace_back());
                entryKept = outer;
                if (!kept.value_or(IsSound())) entries.pop_back();
            }
        } else {
            entries.clear();
            for (int left = save.ReadCount(leastEntrySize); left > 0; --left) describe(*this, entries.emplace_back());
        }
    }

    // A map, which the file holds as a list of its entries: describe(fields, entry) names the key and the value of a
    // std::pair. Reading replaces the map, in the file's order; of a key that comes again, the later entry holds.
    template <class Key, class Value, class Describe>
    void List(OrderedMap<Key, Value>& map, int leastEntrySize, Describe&& describe, int since = 0) {
        if (!reading) return List(std::as_const(map), leastEntrySize, describe, since);
        if (!Holds(since)) return;
        std::vector<std::pair<Key, Value>> entries;
        List(entries, leastEntrySize, describe, since);
        map.Clear();
        for (auto& [key, value] : entries) map[key] = std::move(value);
    }

    // A map read as above, except that of each key it keeps the first entry that passes keep(key, value); the others
    // are read and dropped. Writing writes the whole map.
    template <class Key, class Value, class Describe, std::predicate<const Key&, const Value&> Keep>
    void List(OrderedMap<Key, Value>& map, int leastEntrySize, Describe&& describe, Keep keep, int since = 0) {
        if (!reading) return List(std::as_const(map), leastEntrySize, describe, since);
        if (!Holds(since)) return;
        std::vector<std::pair<Key, Value>> entries;
        List(entries, leastEntrySize, describe, since);
        map.Clear();
        for (auto& [key, value] : entries)
            if (!map.Contains(key) && keep(std::as_const(key), std::as_const(value))) map[key] = std::move(value);
    }
    template <class Key, class Value, class Describe, std::predicate<const Key&, const Value&> Keep>
    void List(const OrderedMap<Key, Value>& map, int leastEntrySize, Describe&& describe, Keep, int since = 0) {
        List(map, leastEntrySize, describe, since);
    }

    // Entries with no count of their own, since an earlier field implies it: all of them are written, and reading
    // replaces the list with `count` of them.
    template <class Entries, class Describe>
    void Repeated(Entries& entries, int count, Describe&& describe) {
        if (!reading) {
            for (const auto& entry : entries) describe(*this, entry);
            return;
        }
        if constexpr (std::is_const_v<Entries>) {
            ReadIntoConstant();
        } else {
            entries.clear();
            for (int left = count; left > 0; --left) describe(*this, entries.emplace_back());
        }
    }

    // A record whose fields lie in the file as if they were this one's.
    template <class Record, class Describe>
    void Nested(Record& record, Describe&& describe, int since = 0) {
        if (Holds(since)) describe(*this, record);
    }

private:
    // A count that must not be negative.
    int StrictCount() {
        const int count = IsSound() ? save.ReadInt(0) : 0;
        return Require(count >= 0) ? count : 0;
    }

    // Reads only while the file is sound, and gives zero, false or empty after that.
    template <class T>
    T StrictRead() {
        if constexpr (IsVector<T>::value) {
            using Entry = typename T::value_type;
            T entries;
            for (int left = StrictCount(); left > 0 && IsSound(); --left) {
                Entry entry = StrictRead<Entry>();
                if (IsSound()) entries.push_back(std::move(entry));
            }
            return entries;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return StrictReadDate();
        } else {
            return IsSound() ? Read(T{}) : T{};
        }
    }

    // Nothing for a read that fails.
    template <class T>
    std::optional<T> ReadOrNothing() {
        if (!save.CanRead()) return std::nullopt;
        const int failedBefore = save.GetFailedReads();
        T value = Read(T{});
        if (save.GetFailedReads() != failedBefore) return std::nullopt;
        return value;
    }

    // The least that a field of this type takes in the file.
    template <class T>
    static constexpr int SizeOf() {
        if constexpr (std::is_same_v<T, std::string>)
            return GameSave::MIN_STRING_SIZE;
        else if constexpr (std::is_same_v<T, bool>)
            return GameSave::BOOL_SIZE;
        else if constexpr (std::is_enum_v<T>)
            return GameSave::INT_SIZE;
        else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>)
            return GameSave::LONG_SIZE;
        else
            return sizeof(T);
    }

    template <class T>
    T Read(const T& fallback) {
        if constexpr (std::is_same_v<T, bool>)
            return save.ReadBool(fallback);
        else if constexpr (std::is_enum_v<T>)
            return save.ReadEnum(fallback);
        else if constexpr (std::is_same_v<T, std::string>)
            return save.ReadString(fallback);
        else if constexpr (std::is_same_v<T, float>)
            return save.ReadFloat(fallback);
        else if constexpr (std::is_same_v<T, double>)
            return save.ReadDouble(fallback);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return save.ReadLong(fallback);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return save.ReadInt(fallback);
        else if constexpr (std::is_same_v<T, DateTime>)
            return ReadDate(fallback);
        else if constexpr (std::is_same_v<T, TimeSpan>)
            return TimeSpan{save.ReadLong(fallback.ticks)};
        else if constexpr (IsVector<T>::value) {
            using Entry = typename T::value_type;
            return save.ReadList(SizeOf<Entry>(), [&] { return Read(Entry{}); });
        } else
            static_assert(sizeof(T) == 0, "a save file holds no field of this type");
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            save.WriteBool(value);
        else if constexpr (std::is_enum_v<T>)
            save.WriteEnum(value);
        else if constexpr (std::is_same_v<T, std::string>)
            save.WriteString(value);
        else if constexpr (std::is_same_v<T, float>)
            save.WriteFloat(value);
        else if constexpr (std::is_same_v<T, double>)
            save.WriteDouble(value);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            save.WriteLong(value);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            save.WriteInt(value);
        else if constexpr (std::is_same_v<T, DateTime>)
            WriteDate(value);
        else if constexpr (std::is_same_v<T, TimeSpan>)
            save.WriteLong(value.ticks);
        else if constexpr (IsVector<T>::value)
            save.WriteList(value, [&](const auto& entry) { Write(entry); });
        else
            static_assert(sizeof(T) == 0, "a save file holds no field of this type");
    }

    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};

    DateTime ReadDate(DateTime fallback);
    // One outside the calendar stops the reading.
    DateTime StrictReadDate();
    void WriteDate(DateTime date);
    // A describe function that takes its record as const was handed one to load into.
    void ReadIntoConstant();

    GameSave& save;
    bool reading;
    bool strict;
    std::string_view fileName; // for the errors
    bool rejected = false;
    std::optional<bool>* entryKept = nullptr; // of the list entry being read strictly, once KeepsEntry has decided it
};

// The describe function of a file that holds a single field or list.
inline constexpr auto DescribeOneField = [](SaveFields& fields, auto& value) { fields.Field(value); };

// One manager's file: its name, which must outlive it, and the version that it is written in.
class SaveFile final {
public:
    // What loading found.
    struct Found {
        int version;
        bool damaged;    // a read ran past the end, or a count had to be cut
        bool fromBackup; // the backup stood in for a file that was empty, could not be read or read damaged
    };

    constexpr SaveFile(std::string_view name, int version, SaveFields::Reading reading = SaveFields::Reading::LENIENT)
        : name(name), version(version), reading(reading) {}

    std::string_view GetName() const { return name; }
    int GetVersion() const { return version; }
    bool Exists() const { return GameSave::Exists(name); }
    // Runs the manager's whole `load`, which calls Load: again from the backup when the file reads damaged (see
    // GameSave::LoadWhole).
    void LoadWhole(const std::function<void()>& load) const { GameSave::LoadWhole(name, load); }
    void Delete() const { GameSave::Delete(name); }

    // Reads the file into `record`, where describe(fields, record) says. Without a file, nothing is read and the result
    // is empty: that is a first start.
    template <class Record, class Describe>
    std::optional<Found> Load(Record& record, Describe&& describe) const {
        static_assert(!std::is_const_v<Record>, "a record is loaded into something that can change");
        if (!Exists()) return std::nullopt;
        GameSave save = GameSave::ForReading(name);
        SaveFields fields(save, reading, name);
        describe(fields, record);
        return Found{save.GetVersion(), save.IsDamaged(), save.IsFromBackup()};
    }

    // Writes the whole file, in the current version, and queues it.
    template <class Record, class Describe>
    void Save(const Record& record, Describe&& describe) const {
        GameSave save = GameSave::ForWriting(version);
        SaveFields fields(save);
        describe(fields, record);
        save.Save(name);
    }

private:
    std::string_view name;
    int version;
    SaveFields::Reading reading;
};
