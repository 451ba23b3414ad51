#include "profile/delete_first_open_key.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "profile/player.h"
#include "profile/profile_events.h"
#include "profile/save_system.h"

namespace fuelrun {

void DeleteFirstOpenKey::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Delete)) {
        // A fresh start: the save goes aside (a loaded save would otherwise win over
        // the missing marker), the wiped settings reach the disk at once, and nothing
        // is saved again in this run, so the next start is a first start.
        std::string why;
        const std::string keptAs = SaveSystem::MoveAsideForReset(&why);
        engine::Settings::DeleteAll();
        engine::Settings::Save();
        SaveSystem::HoldSaves("the developer key asked for a fresh start");
        engine::Log::Info("developer key: settings wiped; the next start is a first start; the save " +
                          (keptAs.empty() ? "was not moved (" + why + ")" : "is kept as " + keptAs));
    }
    if (engine::Input::GetKeyDown(engine::Key::V)) {
        engine::Log::Info("GİRİŞ FONKSİYONU ÇALIŞTI");
        if (Player* p = Player::Instance()) {
            p->Earn(10000000);
            p->SavePlayer();
            MoneyChanged();
        }
    }
}

}  // namespace fuelrun
