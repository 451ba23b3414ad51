#include "profile/delete_first_open_key.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "profile/player.h"
#include "profile/profile_events.h"

namespace fuelrun {

void DeleteFirstOpenKey::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Delete)) {
        engine::Settings::DeleteAll();
        engine::Log::Info("developer key: settings wiped; the next start is a first start");
    }
    if (engine::Input::GetKeyDown(engine::Key::V)) {
        engine::Log::Info("GİRİŞ FONKSİYONU ÇALIŞTI");
        if (Player* p = Player::Instance()) {
            p->GiveMoney(10000000);
            p->SavePlayer();
            MoneyChanged();
        }
    }
}

}  // namespace fuelrun
