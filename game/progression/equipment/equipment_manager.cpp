// Owning and wearing equipment, and its save file.
#include "game/progression/equipment/equipment_manager.h"

#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/funnels/query.h"
#include "game/data/events/mission_reports.h"
#include "game/data/events/progression_events.h"
#include "game/data/events/user_events.h"
#include "game/data/ui/account_screens.h"
#include "game/progression/equipment/merge_ladder.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"

// Keeps the owned pieces, the worn slots and the blueprints in one save structure, which is read
// and written as a whole. Load either starts a new player off through InitFirstTime or passes the
// stored data through Repair. Public changes end in SaveAndCall, while the Internal methods leave
// saving to their caller, so that a batch is written once. SaveAndCall also raises
// equipmentsChanged, which LateUpdate turns into a fresh cache and one event. Slots refer to
// pieces by id, and a filled slot has to name an owned piece, because the sums and minimums
// dereference it unchecked.
REGISTER_COMPONENT(EquipmentManager);

namespace {

constexpr int NO_PIECE = 0;
// Beyond anything that play reaches. It keeps the ids and counts of a damaged file from overflowing.
constexpr int HIGHEST_STORED_NUMBER = 1'000'000'000;

// A category that fails this has neither a slot nor a blueprint count, so it must not reach the
// maps that are keyed by category.
bool IsReal(EquipmentCategory category) {
    return IsDeclared(category) && category != EquipmentCategory::UNKNOWN;
}

// Nothing owned, every slot empty and no blueprints.
EquipmentManager::EquipmentSave EmptySave() {
    EquipmentManager::EquipmentSave save;
    // Each real category gets its entry up front, since later code looks slots and counts up with
    // At and expects to find them.
    for (const EquipmentCategory category : EquipmentManager::REAL_CATEGORIES) {
        save.equipped[category] = NO_PIECE;
        save.blueprints[category] = 0;
    }
    return save;
}

constexpr SaveFile EQUIPMENT_FILE{EquipmentManager::SAVE_FILE_NAME, EquipmentManager::SAVE_FILE_VERSION};

constexpr auto DescribeByCategory = [](SaveFields& fields, auto& entry) {
    fields.Field(entry.first);
    fields.Field(entry.second);
};

// Load and Save share this description, so the order of the fields is the layout of the file.
// Moving, adding or dropping a field changes how files already written are read.
constexpr auto DescribeEquipment = [](SaveFields& fields, auto& file) {
    fields.Field(file.nextId);
    // The entry size has to agree with the fields described: six here, and a key and a value for
    // each of the two maps below.
    fields.List(file.equipments, 6 * GameSave::INT_SIZE, [](SaveFields& entry, auto& piece) {
        entry.Field(piece.id);
        entry.Field(piece.type);
        entry.Field(piece.category);
        entry.Field(piece.quality);
        entry.Field(piece.grade);
        entry.Field(piece.level);
    });
    fields.List(file.equipped, 2 * GameSave::INT_SIZE, DescribeByCategory);
    fields.List(file.blueprints, 2 * GameSave::INT_SIZE, DescribeByCategory);
};

} // namespace

void EquipmentManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &EquipmentManager::Init);
    EventManager::AddListener<Events::Game::Evolved>(this, &EquipmentManager::OnEvolved);
    EventManager::AddListener<Events::User::CoinChange>(this, &EquipmentManager::OnCoinChanged);
    // Load can therefore run more than once, which is why it replaces all of save and never adds
    // to it.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &EquipmentManager::Load);
}

void EquipmentManager::Init() {
    EQUIPMENT_FILE.LoadWhole([this] { Load(); });
    UnlockManager::AddUnlockable(
        UNLOCKABLE_NAME, [this] { return !save.equipments.Empty(); },
        "Canvas/MainMenu/BottomBar/Buttons/EquipmentButton/Contents/IconParent/Icon");
    AccountScreens::Get().AddTour(Tour::EQUIPMENT);
    // Gives the cache its first value, since LateUpdate refreshes it only after a change.
    anyBetterEquipmentAvailableToEquipCached = IsAnyBetterEquipmentAvailableForEquippedItems(false);
    Query::Add("nothing-equipped-before-starting-ch-2",
               {{"start-ch-2", [] { return ChapterManager::Instance().GetChapterTries(2) > 0; }},
                {"nothing-equipped", [this] { return GetEquippedLevelSum() == 0; }},
                {"equipment-not-unlocked", [] { return UnlockManager::IsUnlocked(UNLOCKABLE_NAME); }}});
}

void EquipmentManager::LateUpdate() {
    if (!equipmentsChanged) return;
    // First, because the badges that hear the event ask for it.
    anyBetterEquipmentAvailableToEquipCached = IsAnyBetterEquipmentAvailableForEquippedItems(false);
    EventManager::Call<Events::Game::EquipmentsChanged>();
    equipmentsChanged = false;
}

EquipmentFunction EquipmentManager::GetFunction(EquipmentCategory category) {
    switch (category) {
    case EquipmentCategory::WEAPON:
    case EquipmentCategory::GLOVES:
    case EquipmentCategory::GADGET: return EquipmentFunction::OFFENSIVE;
    case EquipmentCategory::HELMET:
    case EquipmentCategory::SUIT:
    case EquipmentCategory::SHOES: return EquipmentFunction::DEFENSIVE;
    default: throw std::out_of_range("category");
    }
}

// A type without a config entry gives UNKNOWN. AddEquipmentInternal and KeepStoredPiece rely on
// that to turn such a type away.
EquipmentCategory EquipmentManager::GetEquipmentCategory(EquipmentType type) {
    const EquipmentConfig::Equipment* entry = EquipmentConfig::Get().GetEquipment(type);
    return entry ? entry->category : EquipmentCategory::UNKNOWN;
}

bool EquipmentManager::GetEquipmentSpecial(EquipmentType type) {
    const EquipmentConfig::Set* set = EquipmentConfig::Get().GetSet(type);
    return set && set->special;
}

std::string EquipmentManager::GetCategoryIcon(EquipmentCategory category) {
    return EquipmentConfig::Get().GetCategoryIcon(category);
}

int EquipmentManager::FunctionValueOf(const Equipment& piece) {
    return EquipmentConfig::Get().GetFunctionValue(piece.level, piece.category, piece.quality, piece.grade,
                                                   GetEquipmentSpecial(piece.type));
}

int EquipmentManager::MaxLevelOf(const Equipment& piece) {
    return EquipmentConfig::Get().GetFunctionMaxLevel(piece.category, piece.quality, piece.grade);
}

EquipmentManager::Piece EquipmentManager::GetPiece(int id) const {
    Piece piece = save.equipments.Find(id);
    if (!piece) VDebug::LogError(Format("Equipment with ID \"{0}\" does not exist.", id));
    return piece;
}

// Empty slots are left out, so the size of the result tells how many slots are filled. Code that
// removes a worn piece also has to redirect or clear its slot, as MergeInternal does, or a null
// would end up in this list.
std::vector<EquipmentManager::Piece> EquipmentManager::GetEquippedPieces() const {
    std::vector<Piece> pieces;
    for (const auto& [category, id] : save.equipped)
        if (id != NO_PIECE) pieces.push_back(save.equipments.Find(id));
    return pieces;
}

// With a weapon worth 30, gloves worth 12 and a helmet worth 20, OFFENSIVE gives 42 and DEFENSIVE
// gives 20.
int EquipmentManager::GetFunctionValue(EquipmentFunction function) const {
    int sum = 0;
    for (const Piece& piece : GetEquippedPieces())
        if (GetFunction(piece->category) == function) sum += FunctionValueOf(*piece);
    return sum;
}

EquipmentType EquipmentManager::GetEquippedWeapon() const {
    // An empty slot holds 0, which no piece has as its id, so the lookup finds nothing and the
    // answer is UNKNOWN.
    const Piece weapon = save.equipments.Find(save.equipped.At(EquipmentCategory::WEAPON));
    return weapon ? weapon->type : EquipmentType::UNKNOWN;
}

int EquipmentManager::GetEquippedLevelSum() const {
    int sum = 0;
    for (const Piece& piece : GetEquippedPieces()) sum += piece->level;
    return sum;
}

int EquipmentManager::GetEquippedQualitySum() const {
    int sum = 0;
    for (const Piece& piece : GetEquippedPieces()) sum += MergeLadder::Value(MergeLadder::StepOf(*piece));
    return sum;
}

int EquipmentManager::GetEquippedMinLevel() const {
    const std::vector<Piece> pieces = GetEquippedPieces();
    // The size check also keeps min away from an empty vector. Five pieces at level 9 give 0; a
    // sixth at level 4 makes it 4.
    return pieces.size() < REAL_CATEGORIES.size() ? 0 : std::ranges::min(pieces, {}, &Equipment::level)->level;
}

int EquipmentManager::GetEquippedMinQuality() const {
    const std::vector<Piece> pieces = GetEquippedPieces();
    const auto rankOf = [](const Piece& piece) { return MergeLadder::Rank(piece->quality); };
    // Adding 1 keeps a full set whose lowest rank is 0 apart from the 0 of an incomplete set.
    return pieces.size() < REAL_CATEGORIES.size() ? 0 : rankOf(std::ranges::min(pieces, {}, rankOf)) + 1;
}

// Missions name qualities by their own numbers, not by their places in the merge order.
void EquipmentManager::ReportEquippedMinimums() const {
    // The level is reported even with a slot empty, as 0. The quality is left out in that case,
    // because there is no piece to take it from.
    ReportStatReached(MissionType::EQUIPMENT_EQUIPPED_MIN_LEVEL, GetEquippedMinLevel());
    const std::vector<Piece> pieces = GetEquippedPieces();
    if (pieces.size() < REAL_CATEGORIES.size()) return;
    const auto rankOf = [](const Piece& piece) { return MergeLadder::Rank(piece->quality); };
    ReportStatReached(MissionType::EQUIPMENT_EQUIPPED_MIN_QUALITY,
                      static_cast<int>(std::ranges::min(pieces, {}, rankOf)->quality));
}

bool EquipmentManager::HasAnyEquipment(EquipmentCategory category) const {
    return std::ranges::any_of(save.equipments.Pieces(), [&](const Piece& piece) {
        return category == EquipmentCategory::UNKNOWN || piece->category == category;
    });
}

bool EquipmentManager::IsEquipped(int id) const {
    const Piece piece = GetPiece(id);
    return piece && save.equipped.At(piece->category) == id;
}

// Works in two passes: the first finds the highest merge step of each category, the second marks
// the pieces that stand on it and beat the worn one. Only merge steps are compared, so levels play
// no part. Two equal pieces above the worn one are both marked.
std::map<int, bool> EquipmentManager::CalculateIsBetterThanEquipped() const {
    using namespace MergeLadder;
    const std::vector<Piece> pieces = save.equipments.Pieces();

    std::map<EquipmentCategory, Step> best;
    for (const Piece& piece : pieces) {
        // Materials cannot be worn, so they must not set the mark that pieces are measured
        // against.
        if (piece->type == EquipmentType::UNKNOWN) continue;
        if (!best.contains(piece->category) || IsAbove(StepOf(*piece), best[piece->category]))
            best[piece->category] = StepOf(*piece);
    }

    std::map<int, bool> isBetter;
    for (const Piece& piece : pieces) {
        const Piece worn = save.equipments.Find(save.equipped.At(piece->category));
        // The type is tested first because a category that holds nothing but materials has no
        // entry in best, and at would throw for it.
        const bool isBest = piece->type != EquipmentType::UNKNOWN && StepOf(*piece) == best.at(piece->category);
        // With nothing worn in the slot, being the best of the category is enough.
        isBetter[piece->id] = isBest && (!worn || IsAbove(StepOf(*piece), StepOf(*worn)));
    }
    return isBetter;
}

bool EquipmentManager::IsAnyBetterEquipmentAvailableForEquippedItems(bool cached) const {
    // The uncached answer walks the whole collection, so frequent callers are better served by the
    // stored one.
    if (cached) return anyBetterEquipmentAvailableToEquipCached;
    return std::ranges::any_of(CalculateIsBetterThanEquipped(), [](const auto& entry) { return entry.second; });
}

void EquipmentManager::Equip(int id) {
    const Piece piece = GetPiece(id);
    if (!piece ||
        !VDebug::Assert(piece->type != EquipmentType::UNKNOWN, "Equipment with unknown type can not be equipped."))
        return;
    // This check does not end the call: equipping the worn piece again writes the same id, then
    // reports and saves as usual.
    VDebug::Assert(!IsEquipped(id), "Equipment is already equipped.");

    // A slot holds one id, so this also takes off whatever was worn there. The former piece stays
    // in the collection.
    save.equipped.At(piece->category) = id;
    ReportEquippedMinimums();
    SaveAndCall();
    Journey::Send("EquipmentEquip");
}

void EquipmentManager::Unequip(int id) {
    const Piece piece = GetPiece(id);
    if (!piece) return;
    VDebug::Assert(piece->type != EquipmentType::UNKNOWN, "Equipment with unknown type can not be unequipped.");
    if (!VDebug::Assert(IsEquipped(id), "Equipment is not equipped.")) return;

    save.equipped.At(piece->category) = NO_PIECE;
    SaveAndCall();
}

// The id is only a preview of the next one. Two calls without a Store between them give the same
// id.
EquipmentManager::Equipment EquipmentManager::GetNewEquipment(EquipmentType type, EquipmentQuality quality) const {
    return {.id = save.nextId, .type = type, .category = GetEquipmentCategory(type), .quality = quality};
}

EquipmentManager::Equipment EquipmentManager::GetNewUpgradeMaterial(EquipmentCategory category,
                                                                    EquipmentQuality quality) const {
    return {.id = save.nextId, .category = category, .quality = quality};
}

// Expects a piece made with the current nextId, as the two GetNew methods make it. The id returned
// is the one just used, and the counter moves on: with nextId at 8, the piece is 8 and the next
// one will be 9.
int EquipmentManager::Store(const Equipment& piece) {
    save.equipments.Add(piece);
    return save.nextId++;
}

int EquipmentManager::AddEquipment(EquipmentType type, EquipmentQuality quality) {
    VDebug::Assert(type != EquipmentType::UNKNOWN, "Equipment with unknown type can not be added.");
    const int id = AddEquipmentInternal(type, quality);
    SaveAndCall();
    return id;
}

int EquipmentManager::AddEquipmentInternal(EquipmentType type, EquipmentQuality quality) {
    const Equipment piece = GetNewEquipment(type, quality);
    // The category comes from the config, so this stops UNKNOWN as well as types that the config
    // does not list. Nothing is stored or reported then, and the caller gets 0.
    if (!VDebug::Assert(IsReal(piece.category), "Unknown equipment type is not possible.")) return NO_PIECE;

    Store(piece);
    ReportStatReached(MissionType::EQUIPMENT_LEVEL, 1);
    ReportTaskDone(MissionType::EQUIPMENT_ADD);
    if (quality == EquipmentQuality::EXCELLENT) ReportTaskDone(MissionType::EQUIPMENT_EXCELLENT_ADD);
    ReportStatReached(MissionType::EQUIPMENT_QUALITY, static_cast<int>(quality));
    return piece.id;
}

void EquipmentManager::AddUpgradeMaterial(EquipmentCategory category, EquipmentQuality quality, int count) {
    if (!VDebug::Assert(IsReal(category), "Material with unknown category can not be added.")) return;
    // Each material becomes an entry with an id of its own. A count of 0 or less adds none, and
    // the save is written once after the loop.
    for (int left = count; left > 0; --left) AddUpgradeMaterialInternal(category, quality);
    SaveAndCall();
}

void EquipmentManager::AddUpgradeMaterialInternal(EquipmentCategory category, EquipmentQuality quality) {
    Store(GetNewUpgradeMaterial(category, quality));
}

void EquipmentManager::AddBlueprint(EquipmentCategory category, int amount) {
    if (!VDebug::Assert(IsReal(category), "Blueprint with unknown category can not be added.")) return;
    AddBlueprintInternal(category, amount);
    SaveAndCall();
}

void EquipmentManager::ConsumeBlueprint(EquipmentCategory category, int amount) {
    ConsumeBlueprintInternal(category, amount);
    SaveAndCall();
}

void EquipmentManager::AddBlueprintInternal(EquipmentCategory category, int amount) {
    save.blueprints.At(category) += amount;
    // Blueprint changes are announced at once, unlike equipment changes, which wait for
    // LateUpdate.
    EventManager::Call<Events::Game::BlueprintsChanged>();
}

void EquipmentManager::ConsumeBlueprintInternal(EquipmentCategory category, int amount) {
    int& count = save.blueprints.At(category);
    count -= amount;
    // Taking 5 from 3 logs -2 and leaves 0, so a negative count is never stored. The exchange
    // resets the count while handing the old value to the message.
    if (count < 0) VDebug::LogError(Format("Negative blueprint count: {0}", std::exchange(count, 0)));
    EventManager::Call<Events::Game::BlueprintsChanged>();
}

void EquipmentManager::SaveAndCall() {
    Save();
    equipmentsChanged = true;
}

void EquipmentManager::Load() {
    save = {};
    // Without a usable file the player starts from a fresh save, which also replaces whatever the
    // attempt left behind.
    if (!EQUIPMENT_FILE.Load(save, DescribeEquipment)) {
        save = EmptySave();
        return InitFirstTime();
    }
    Repair();
}

// What a damaged file may hold: ids beyond the range of play, pieces that cannot be told what they are, a piece worn in
// a slot that is not its own, counts below 0.
void EquipmentManager::Repair() {
    // Starts again from an empty save and copies over only what passes, so anything not explicitly
    // kept is gone. Pieces come before slots, because a slot is checked against the pieces already
    // kept.
    EquipmentSave stored = std::exchange(save, EmptySave());
    if (stored.nextId > 0 && stored.nextId <= HIGHEST_STORED_NUMBER) save.nextId = stored.nextId;
    for (const Equipment& piece : stored.equipments) KeepStoredPiece(piece);
    for (const auto& [slot, id] : stored.equipped) {
        // An id of 0 or of a dropped piece finds nothing, and the slot stays empty. Materials are
        // refused as well, as they are in Equip.
        const Piece piece = save.equipments.Find(id);
        if (IsReal(slot) && piece && piece->category == slot && piece->type != EquipmentType::UNKNOWN)
            save.equipped[slot] = id;
    }
    for (const auto& [category, count] : stored.blueprints)
        if (IsReal(category)) save.blueprints[category] = std::clamp(count, 0, HIGHEST_STORED_NUMBER);
}

void EquipmentManager::InitFirstTime() {
    // Uses the internal method so that the starting pieces share a single save. Mission progress
    // is still reported for each.
    for (const EquipmentType type : EquipmentConfig::Get().startEquipments)
        AddEquipmentInternal(type, EquipmentQuality::GOOD);
    Save();
}

// A piece that cannot be told what it is, is dropped. One whose grade or level is out of range is brought back into it.
void EquipmentManager::KeepStoredPiece(Equipment piece) {
    // Of two entries with the same id the first one wins, since slots could not tell them apart.
    if (piece.id <= 0 || piece.id >= HIGHEST_STORED_NUMBER || save.equipments.Find(piece.id)) return;
    if (!IsDeclared(piece.type) || !IsDeclared(piece.quality)) return;
    const bool isMaterial = piece.type == EquipmentType::UNKNOWN;
    // The config decides the category of a piece, whatever the file says. A material has no type
    // to look up, so its stored category is used and has to be real.
    if (!isMaterial) piece.category = GetEquipmentCategory(piece.type);
    if (!IsReal(piece.category)) return;

    piece.grade = isMaterial ? 0 : std::clamp(piece.grade, 0, MergeLadder::GradeCount(piece.quality) - 1);
    // The highest level depends on category, quality and grade, so this has to follow their
    // correction. Before it, the limit would belong to a grade that the piece does not keep.
    piece.level = isMaterial ? 1 : std::clamp(piece.level, 1, MaxLevelOf(piece));
    save.equipments.Add(piece);
    // Keeps nextId above every kept id: a stored counter of 3 and a piece with id 7 give 8.
    // Otherwise a new piece could take an id in use. The bound on ids above keeps the addition
    // from overflowing.
    save.nextId = std::max(save.nextId, piece.id + 1);
}

void EquipmentManager::Save() const {
    EQUIPMENT_FILE.Save(save, DescribeEquipment);
}
