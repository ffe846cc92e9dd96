/*
 * Keeps the pieces in a list of places, with a map from id to place. A removed piece leaves a null
 * behind, so the places of the others stay valid.
 */
#include "game/progression/equipment/equipment_collection.h"

void EquipmentCollection::Add(const OwnedEquipment& piece) {
    size_t place = places.size();
    if (freePlaces.empty()) {
        places.emplace_back();
    } else {
        // After places 1 and then 3 are freed, the next piece takes 3 and the one after it 1.
        place = freePlaces.back();
        freePlaces.pop_back();
    }
    places[place] = std::make_shared<OwnedEquipment>(piece);
    placeOfId[piece.id] = place;
}

void EquipmentCollection::Remove(int id) {
    const size_t place = placeOfId.at(id);
    places[place] = nullptr;
    freePlaces.push_back(place);
    placeOfId.erase(id);
}

EquipmentCollection::Piece EquipmentCollection::Find(int id) const {
    const auto entry = placeOfId.find(id);
    return entry == placeOfId.end() ? nullptr : places[entry->second];
}

std::vector<EquipmentCollection::Piece> EquipmentCollection::Pieces() const {
    std::vector<Piece> pieces = places;
    std::erase(pieces, nullptr);
    return pieces;
}
