// Stands in for the share sheet: what would be shared goes to the journal and the log.
#pragma once

#include "engine/platform/services/share_sheet.h"

class ServiceJournal;

class LocalShareSheet final : public ShareSheet {
public:
    explicit LocalShareSheet(ServiceJournal& journal) : journal(journal) {}

    void Share(const ShareRequest& request) override;

private:
    ServiceJournal& journal;
};
