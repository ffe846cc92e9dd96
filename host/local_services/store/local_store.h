// Stands in for the store: it sells what data/config/store.json lists, at the prices written there, and shows its
// purchase sheet (data/screens/store.xml) for each purchase. It charges nothing.
#pragma once

#include "engine/platform/services/store_service.h"
#include "host/local_services/later_answers.h"

#include <optional>
#include <string_view>

class Fields;
class ServiceJournal;

// One line of the store's list.
struct StoreProduct {
    std::string id;
    std::string title; // what the sheet calls it
    std::string icon;  // what the sheet shows; may be ""
    int cents = 0;     // the price, in US cents

    void Describe(Fields& fields);
};

class LocalStore final : public StoreService {
public:
    explicit LocalStore(ServiceJournal& journal) : journal(journal) {}

    std::string Price(const std::string& productId) const override;
    void Purchase(const std::string& productId, std::function<void(bool bought)> done) override;

    // "$4.99".
    static std::string FormatPrice(int cents);
    // The line that sells the product, or none. Reads the list on first use.
    static std::optional<StoreProduct> Find(std::string_view productId);

    // How the answer to a sheet's press arrives.
    AnswerStyle answering;

private:
    ServiceJournal& journal;
};
