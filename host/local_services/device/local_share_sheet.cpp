/*
 * Records a share request as one journal line, then logs that same line by reading it back from
 * the journal.
 */
#include "host/local_services/device/local_share_sheet.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "host/local_services/service_journal.h"

void LocalShareSheet::Share(const ShareRequest& request) {
    journal.Record(Format("share {0} | {1} | {2} | {3}", request.file, request.title, request.subject, request.text));
    Log::Info(journal.Lines().back());
}
