/*
 * Holds one process-wide pair of hooks. Available needs both, while Export and Import each check
 * just their own and do nothing when it is empty.
 */
#include "platform/save_transfer.h"

#include <utility>

namespace platform {
namespace {
SaveTransfer::Hooks& Installed() {
    static SaveTransfer::Hooks hooks;
    return hooks;
}
}  // namespace

void SaveTransfer::Install(Hooks hooks) { Installed() = std::move(hooks); }
bool SaveTransfer::Available() { return Installed().exportSave && Installed().importSave; }
void SaveTransfer::Export() {
    if (Installed().exportSave) Installed().exportSave();
}
void SaveTransfer::Import() {
    if (Installed().importSave) Installed().importSave();
}

}  // namespace platform
