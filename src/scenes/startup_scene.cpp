// The start-up scene: the objects that live for the whole run.
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "profile/delete_first_open_key.h"
#include "profile/player.h"
#include "scenes/scene_options.h"
#include "scenes/scenes.h"
#include "shell/audio_sound_manager.h"
#include "shell/game_scene_manager.h"

namespace fuelrun {

void BuildStartupScene(engine::Engine& engine) {
    engine::GameObject* root = engine.CreateObject("GameManager");
    engine.DontDestroyOnLoad(root);
    root->AddComponent<Player>();
    root->AddComponent<GameSceneManager>();
    // The music player of the audio manager: loops, through the music group.
    auto* music = root->AddComponent<engine::AudioSource>();
    music->loop = true;
    music->outputAudioMixerGroup = &engine.audio().mixer().music();
    root->AddComponent<AudioSoundManager>();
    // The developer keys never reach a player's build: an accidental Delete would wipe
    // the settings and, at the next start, replace the save with a new profile.
    if (CurrentSceneOptions().devMode) root->AddComponent<DeleteFirstOpenKey>();
}

}  // namespace fuelrun
